#pragma once

#include "foundation/containers/array.h"
#include "foundation/containers/listener_set.h"
#include "gui/graphics/canvas.h"

namespace tarnwick {

// What a model tells its list.
inline constexpr int LIST_MODEL_ROW_CHANGED = 0;  // the data is the row
inline constexpr int LIST_MODEL_RESET = 1;

// A source of equally high rows that draws them itself. One list at a time shows it and holds a
// reference to it, so make it with MakeRef.
class CListModel : public CObject {
 public:
  virtual int RowCount() const = 0;
  // The width in pixels that the row needs.
  virtual int RowWidth(int row) const = 0;
  virtual int RowHeight() const = 0;
  // Fills the row's whole height from left to right.
  virtual void DrawRowBackground(CCanvas& canvas, int row, int left, int right, int top,
                                 bool selected) const = 0;
  // x is negative while the list is scrolled sideways.
  virtual void DrawRow(CCanvas& canvas, int row, int x, int y, bool selected) const = 0;

  void NotifyRowChanged(int row);
  // The list forgets its selection and scrolls back to the start.
  void NotifyChanged();

  // For the list; the listener is not owned.
  void SetListener(CListener* listener) { listener_ = listener; }
  CListener* GetListener() const { return listener_; }

 private:
  CListener* listener_ = nullptr;
};

// Rows of one text each, black on white, or white on the selection colour. A subclass gives
// RowCount and GetRowText, and overrides whatever else looks different.
class CTextListModel : public CListModel {
 public:
  // Rows are as high as the ordinary UI font, and at least `min_row_height`.
  explicit CTextListModel(int min_row_height = 0);

  virtual String GetRowText(int row) const = 0;

  int RowWidth(int row) const override;
  int RowHeight() const override { return row_height_; }
  void DrawRowBackground(CCanvas& canvas, int row, int left, int right, int top,
                         bool selected) const override;
  void DrawRow(CCanvas& canvas, int row, int x, int y, bool selected) const override;

 protected:
  static Colour BackgroundColour(bool selected);
  static Colour TextColour(bool selected);

  // A text centred in the row's height on a box of its own, 4 pixels wider than the text.
  void DrawTextCell(CCanvas& canvas, const String& text, int x, int y, Colour background,
                    Colour colour) const;

 private:
  int row_height_;
};

// A text model that keeps its texts. Every change but SetItem resets the list.
class CStringListModel : public CTextListModel {
 public:
  int RowCount() const override { return items_.Count(); }
  String GetRowText(int row) const override { return items_[row]; }

  void SetItem(int row, const String& text);
  void AddItem(const String& text);
  void Clear() { SetItems({}); }
  void SetItems(CStringArray items);

 private:
  CStringArray items_;
};

}  // namespace tarnwick
