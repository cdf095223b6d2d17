/*
 * Lets the user pick the message language from a list of language names, each written in its own
 * language. The table links a list row to a language, in both directions: the constructor uses it
 * to select the current language and Run to turn the selected row back into one.
 */
#include "shell/dialogs/language_dialog.h"

#include "foundation/core/code_page.h"
#include "foundation/locale/messages.h"
#include "gui/controls/button.h"
#include "gui/controls/list_view.h"
#include "gui/services/dialog.h"
#include "gui/services/dialog_layout.h"

namespace tarnwick {
namespace {

// The row number in the list is the index here. The size is fixed by LANGUAGE_COUNT, so a language
// added to the count but not to this table would leave a row with a null name.
constexpr struct {
  const char* name;  // UTF-8
  MessageLanguageId language;
} LANGUAGE_ROWS[LANGUAGE_COUNT] = {{"English", LANGUAGE_ENGLISH}, {"Français", LANGUAGE_FRENCH},
                                   {"Deutsch", LANGUAGE_GERMAN},  {"Italiano", LANGUAGE_ITALIAN},
                                   {"Español", LANGUAGE_SPANISH}, {"Nederlands", LANGUAGE_DUTCH}};

class CLanguageDialog : public CDialog {
 public:
  CLanguageDialog() : CDialog(WIDGET_DIALOG_FRAME | WIDGET_CLOSE_BUTTON) {
    CentreInWorkArea(160, 140);
    for (const auto& row : LANGUAGE_ROWS) list_.AddItem(FromUtf8(row.name));
    for (int row = 0; row < LANGUAGE_COUNT; ++row) {
      if (LANGUAGE_ROWS[row].language == MessageLanguage()) list_.SetSelectedRow(row);
    }
  }

  // The result of the modal loop is ignored on purpose: the selection counts even when the dialog
  // is closed without OK. With no row selected, the current language comes back and nothing
  // changes.
  MessageLanguageId Run() {
    RunModal();
    const int row = list_.GetSelectedRow();
    return row < 0 ? MessageLanguage() : LANGUAGE_ROWS[row].language;
  }

  void OnLayout() override {
    constexpr int BUTTON_STRIP = 30;
    constexpr int MIN_LIST_SIZE = 20;
    const Rect client = GetClientRect();
    list_.Place(0, 0, std::max(client.Width(), MIN_LIST_SIZE),
                std::max(client.Height() - BUTTON_STRIP, MIN_LIST_SIZE));
    ok_.Place((list_.GetWidth() - BUTTON_WIDTH) / 2, list_.GetHeight() + 3, BUTTON_WIDTH,
              BUTTON_HEIGHT);
  }

  void OnChildEvent(CWidget* child, const Event& event) override {
    if (child == &ok_ && event.type == EVENT_CLICKED) Accept();
  }

 private:
  CStringListView list_{this};
  CTextButton ok_{this, Message(MSG_OK)};
};

}  // namespace

bool RunLanguageDialog() {
  // Has to be read before the dialog's choice is set, or there would be nothing to compare with.
  const MessageLanguageId before = MessageLanguage();
  SetMessageLanguage(MakeRef<CLanguageDialog>()->Run());
  return MessageLanguage() != before;
}

}  // namespace tarnwick
