#pragma once

#include "foundation/containers/array.h"
#include "gui/desktop/popup_window.h"

namespace tarnwick {

class CPopupMenu;

enum MenuItemKind { MENU_ITEM_COMMAND, MENU_ITEM_SEPARATOR };

// A row of a menu, made by the menu. Changes show at once.
class CMenuItem : public CObject {
 public:
  const String& GetText() const { return text_; }
  void SetText(const String& text);
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // -1 for a separator.
  int GetCommandId() const { return command_id_; }
  MenuItemKind GetKind() const { return kind_; }

 private:
  friend class CPopupMenu;

  CMenuItem(CPopupMenu* menu, const String& text, int command_id)
      : text_(text), menu_(menu), command_id_(command_id), kind_(MENU_ITEM_COMMAND) {}
  explicit CMenuItem(CPopupMenu* menu) : menu_(menu) {}

  String text_;
  CPopupMenu* menu_;  // null once it is removed
  int command_id_ = -1;
  bool enabled_ = true;
  MenuItemKind kind_ = MENU_ITEM_SEPARATOR;
};

// A column of commands that sizes itself, opened with ShowAt. Releasing any button over an enabled
// command closes it and sends EVENT_MENU_COMMAND to the target's OnEvent.
class CPopupMenu : public CPopup {
 public:
  explicit CPopupMenu(CDesktop* desktop) : CPopup(desktop, WIDGET_BORDER_RAISED, true) {}
  ~CPopupMenu() override { ReleaseItems(); }

  ObjectRef<CMenuItem> InsertItem(int index, const String& text, int command_id);
  ObjectRef<CMenuItem> InsertSeparator(int index);
  void RemoveAll();
  int GetItemCount() const { return items_.Count(); }
  ObjectRef<CMenuItem> GetItem(int index) const { return items_[index]; }

  // The command row at a client point, or -1.
  int HitTest(Point point) const;
  // Fits the size to the items.
  void Layout();

  // Hides it and sends EVENT_MENU_CLOSED to the target's OnEvent.
  void Close() override;
  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;

 private:
  ObjectRef<CMenuItem> Insert(int index, ObjectRef<CMenuItem> item);
  void ReleaseItems();
  void SetHotRow(int row);
  void ChooseHotRow();

  CRefArray<CMenuItem> items_;
  int hot_ = -1;
};

}  // namespace tarnwick
