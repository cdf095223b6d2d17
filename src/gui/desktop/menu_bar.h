#pragma once

#include "foundation/containers/array.h"
#include "gui/desktop/popup_menu.h"
#include "gui/desktop/popup_window.h"

namespace tarnwick {

// A row of titles, one line high. A left press on one highlights it and sends EVENT_CLICKED.
class CMenuStrip : public CWidget {
 public:
  // The padding lies around each title and the margin before the first; all are pixels.
  CMenuStrip(CWidget* parent, int pad_x, int pad_y, int gap, int margin);

  void AddItem(const String& title);
  void SetItems(const CStringArray& titles);
  // In client coordinates.
  Rect ItemRect(int index) const;
  // The title at a client point, or -1.
  int HitTest(Point point) const;
  // -1 stands for none.
  int GetHotItem() const { return hot_; }
  void SetHotItem(int index);
  int TotalWidth() const;

  void AdjustRect(int& x, int& y, int& width, int& height) override;
  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;

 private:
  int LineHeight() const;

  CStringArray titles_;
  CRectArray item_rects_;  // without the margin
  int hot_ = -1;
  int pad_x_;
  int pad_y_;
  int gap_;
  int margin_;
};

// Titles that open their menus. It keeps its own height. A chosen command reaches the parent's
// OnEvent as EVENT_MENU_COMMAND.
class CMenuBar : public CWidget {
 public:
  explicit CMenuBar(CWidget* parent);

  // One menu for each title. An old menu that is open is closed.
  void SetMenus(const CStringArray& titles, const CRefArray<CPopupMenu>& menus);
  // Opens the menu that was opened last, if any.
  void ReopenMenu();

  void AdjustRect(int& x, int& y, int& width, int& height) override;
  void OnLayout() override;
  void OnEvent(Event& event) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  CMenuStrip strip_;
  CRefArray<CPopupMenu> menus_;
  int last_opened_ = -1;
};

// The handheld layout's menu bar, which pops up with the menu that was used last. A chosen command
// closes it and goes to its target.
class CMenuBarWindow : public CPopupWindow {
 public:
  explicit CMenuBarWindow(CDesktop* desktop);

  CMenuBar& GetBar() { return bar_; }

  void AdjustRect(int& x, int& y, int& width, int& height) override;
  void OnLayout() override;
  void OnEvent(Event& event) override;

 private:
  CMenuBar bar_{this};
  bool reopened_ = false;
};

}  // namespace tarnwick
