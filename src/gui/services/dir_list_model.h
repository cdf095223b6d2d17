#pragma once

#include "foundation/containers/sorted_array.h"
#include "gui/controls/list_model.h"

namespace tarnwick {

enum DirEntryKind { ENTRY_FOLDER, ENTRY_DRIVE, ENTRY_FILE };

// The rows of a file browser: "ROOT", which stands for the drives, then the components of the
// current path as an indented chain, then the contents of that folder. It starts at the drives.
// Names read as the rest of the system spells them, so the drive that is the root reads "/".
class CDirListModel : public CTextListModel {
 public:
  CDirListModel();

  // These return false when the path had to be cut back to the part of it that exists. The
  // extensions are in upper case without the dot; none means all files.
  bool SetPath(const String& path, bool folders_only, CStringSortedArray extensions);
  bool ChangeDir(const String& path);

  // The row of the current folder, the last of the chain.
  int CurrentFolderRow() const { return chain_length_ - 1; }
  DirEntryKind EntryKind(int row) const { return rows_[row].kind; }
  String EntryPath(int row) const { return rows_[row].path; }

  int RowCount() const override { return rows_.Count(); }
  String GetRowText(int row) const override { return rows_[row].name; }
  int RowWidth(int row) const override;
  void DrawRowBackground(CCanvas& canvas, int row, int left, int right, int top,
                         bool selected) const override;
  void DrawRow(CCanvas& canvas, int row, int x, int y, bool selected) const override;

 private:
  struct Row {
    String name;  // as the user reads it; the path is the one to open
    String path;
    DirEntryKind kind = ENTRY_FOLDER;
  };

  bool Refresh();
  bool AppendChain();
  int Indent(int row) const;
  int IconOf(int row) const;

  String path_;
  bool folders_only_ = false;
  CStringSortedArray extensions_;
  CVector<Row> rows_;
  int chain_length_ = 0;  // "ROOT" included
};

}  // namespace tarnwick
