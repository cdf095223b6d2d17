#include "gui/services/dir_list_model.h"

#include "foundation/locale/built_in_images.h"
#include "gui/graphics/image.h"
#include "gui/graphics/ui_text.h"
#include "gui/services/dir_listing.h"
#include "platform/system_path.h"

namespace tarnwick {
namespace {

constexpr int MIN_ROW_HEIGHT = 16;
constexpr int LEFT_MARGIN = 2;
constexpr int ICON_CELL = 20;  // also one level of indentation

DirEntryKind KindOf(uint32_t attributes) {
  if (attributes & ATTR_FOLDER) return ENTRY_FOLDER;
  return attributes & ATTR_DRIVE ? ENTRY_DRIVE : ENTRY_FILE;
}

String Descend(const String& folder, const String& name) {
  return folder.IsEmpty() ? name : folder + "\\" + name;
}

}  // namespace

CDirListModel::CDirListModel() : CTextListModel(MIN_ROW_HEIGHT) { Refresh(); }

bool CDirListModel::SetPath(const String& path, bool folders_only, CStringSortedArray extensions) {
  folders_only_ = folders_only;
  extensions_ = std::move(extensions);
  return ChangeDir(path);
}

bool CDirListModel::ChangeDir(const String& path) {
  path_ = path;
  const bool complete = Refresh();
  NotifyChanged();
  return complete;
}

bool CDirListModel::Refresh() {
  rows_ = {{"ROOT", "", ENTRY_FOLDER}};
  const bool complete = AppendChain();
  chain_length_ = rows_.Count();
  path_ = rows_.Last().path;
  if (const auto entries = ListDirectorySorted(path_, folders_only_, extensions_)) {
    for (const DirEntry& entry : *entries) {
      rows_.Append(
          {PathForDisplay(entry.name), Descend(path_, entry.name), KindOf(entry.attributes)});
    }
  }
  return complete;
}

bool CDirListModel::AppendChain() {
  for (const String& component : SplitPathComponents(path_)) {
    const String path = Descend(rows_.Last().path, component);
    const std::optional<uint32_t> attributes = OsGetFileAttributes(path);
    if (!attributes) return false;
    rows_.Append({PathForDisplay(component), path, KindOf(*attributes)});
  }
  return true;
}

int CDirListModel::Indent(int row) const {
  return LEFT_MARGIN + ICON_CELL * std::min(row, chain_length_);
}

int CDirListModel::IconOf(int row) const {
  if (row == 0) return DIR_ICON_COMPUTER;
  const bool open = row < chain_length_;
  switch (EntryKind(row)) {
    case ENTRY_FOLDER: return open ? DIR_ICON_OPEN_FOLDER : DIR_ICON_CLOSED_FOLDER;
    case ENTRY_DRIVE: return open ? DIR_ICON_OPEN_DRIVE : DIR_ICON_DRIVE;
    default: return DIR_ICON_DOCUMENT;
  }
}

int CDirListModel::RowWidth(int row) const {
  return Indent(row) + ICON_CELL + TextWidth(UI_FONT_NORMAL, GetRowText(row));
}

// Only the name is highlighted.
void CDirListModel::DrawRowBackground(CCanvas& canvas, int row, int left, int right, int top,
                                      bool /*selected*/) const {
  CTextListModel::DrawRowBackground(canvas, row, left, right, top, false);
}

void CDirListModel::DrawRow(CCanvas& canvas, int row, int x, int y, bool selected) const {
  const ResourceBitmap* icon = DirIcon(IconOf(row));
  x += Indent(row);
  DrawResourceImage(icon, x + (ICON_CELL - icon->Width()) / 2,
                    y + (RowHeight() - icon->Height()) / 2, canvas, SkipKeyColour);
  CTextListModel::DrawRow(canvas, row, x + ICON_CELL, y, selected);
}

}  // namespace tarnwick
