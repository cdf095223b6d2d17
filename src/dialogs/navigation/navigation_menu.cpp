/*
 * Shows the navigation menu as a modal dialog and returns what was picked. Each entry pairs a
 * button with its choice, and the one list serves both the layout from top to bottom and the
 * lookup of the clicked button.
 */
#include "dialogs/navigation/navigation_menu.h"

#include "foundation/locale/messages.h"
#include "gui/controls/button.h"
#include "gui/services/dialog.h"

namespace tarnwick {
namespace {

constexpr int MENU_WIDTH = 218;
constexpr int MENU_HEIGHT = 210;
constexpr int MARGIN = 10;
constexpr int BUTTON_HEIGHT = 30;
// Tops lie 39 apart, so the five buttons start at 10, 49, 88, 127 and 166.
constexpr int BUTTON_PITCH = BUTTON_HEIGHT - 1 + MARGIN;

class CNavigationMenu : public CDialog {
 public:
  explicit CNavigationMenu(bool sound_on) : CDialog(WIDGET_BORDER_DOUBLE) {
    Add(MSG_MENU_SELECT_ARRIVAL, NavigationChoice::SELECT_ARRIVAL);
    // The label names what a click will do, so it is the opposite of the present state.
    Add(sound_on ? MSG_DISABLE_SOUND : MSG_ENABLE_SOUND, NavigationChoice::TOGGLE_SOUND);
    Add(MSG_MENU_PARAMETERS, NavigationChoice::PARAMETERS);
    Add(MSG_MENU_GPS_PARAMETERS, NavigationChoice::GPS_PARAMETERS);
    Add(MSG_CLOSE, NavigationChoice::CLOSE);
    CentreInWorkArea(MENU_WIDTH, MENU_HEIGHT);
  }

  NavigationChoice Choice() const { return choice_; }

  void OnLayout() override {
    int y = MARGIN;
    for (const Entry& entry : entries_) {
      entry.button->Place(MARGIN, y, GetClientRect().Width() - 2 * MARGIN, BUTTON_HEIGHT);
      y += BUTTON_PITCH;
    }
  }

  void OnChildEvent(CWidget* child, const Event& event) override {
    if (event.type != EVENT_CLICKED) return;
    for (const Entry& entry : entries_) {
      if (entry.button.Get() == child) choice_ = entry.choice;
    }
    Close();
  }

 private:
  struct Entry {
    ObjectRef<CTextButton> button;
    NavigationChoice choice = NavigationChoice::CLOSE;
  };

  void Add(int message, NavigationChoice choice) {
    entries_.Append({MakeChild<CTextButton>(Message(message)), choice});
    entries_.Last().button->SetFont(UI_FONT_BOLD);
  }

  CVector<Entry> entries_;
  // Stays CLOSE when the dialog ends without a click on a button, and the caller then changes
  // nothing.
  NavigationChoice choice_ = NavigationChoice::CLOSE;
};

}  // namespace

NavigationChoice RunNavigationMenu(bool sound_on) {
  CNavigationMenu menu(sound_on);
  menu.RunModal();
  return menu.Choice();
}

}  // namespace tarnwick
