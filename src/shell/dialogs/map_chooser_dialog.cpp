/*
 * Offers a list of map files and hands back the path that belongs to the selected row. The dialog
 * itself knows only names and row numbers; RunMapChooser keeps the paths and does the translation,
 * so the rows must stay in the order of the array.
 */
#include "shell/dialogs/map_chooser_dialog.h"

#include "foundation/core/path.h"
#include "foundation/locale/messages.h"
#include "gui/controls/button.h"
#include "gui/controls/list_view.h"
#include "gui/services/dialog.h"
#include "gui/services/dialog_layout.h"
#include "platform/system_path.h"

namespace tarnwick {
namespace {

class CMapChooserDialog : public CDialog {
 public:
  explicit CMapChooserDialog(const CStringArray& paths)
      : CDialog(WIDGET_DIALOG_FRAME | WIDGET_CLOSE_BUTTON) {
    SetCaption(Message(MSG_TITLE_MAPS));
    CentreInWorkArea(487, 382);
    for (const String& path : paths) {
      // Only the bare name is shown: maps/france.map is cut to france. Two files of the same name
      // in different folders look alike here, but their row numbers still tell them apart.
      list_.AddItem(ReadablePath(PathStripExtension(PathFileName(path))));
    }
    // Lets OK work at once without a click in the list. An empty array leaves no row to select.
    if (!paths.IsEmpty()) list_.SetSelectedRow(0);
  }

  // The chosen row, or -1.
  int Run() { return RunUntilClosed() ? list_.GetSelectedRow() : -1; }

  void OnLayout() override {
    constexpr int GAP = 2;
    constexpr int BUTTON_STRIP = 30;
    constexpr int MIN_LIST_SIZE = 20;
    const Rect client = GetClientRect();
    list_.Place(GAP, GAP, std::max(client.Width() - 2 * GAP, MIN_LIST_SIZE),
                std::max(client.Height() - GAP - BUTTON_STRIP, MIN_LIST_SIZE));
    const Rect list = list_.GetRect();
    // The right edge of OK meets the middle of the list, and Cancel starts GAP pixels further on.
    ok_.Place(list.Centre().x - BUTTON_WIDTH, list.y1 + 4, BUTTON_WIDTH, BUTTON_HEIGHT);
    cancel_.Place(ok_.GetRect().Moved(BUTTON_WIDTH + GAP, 0));
  }

  void OnEvent(Event& event) override {
    CDialog::OnEvent(event);
    // Comes after the base class has handled the activation, so that the list ends up with the
    // focus.
    if (event.type == EVENT_ACTIVATED) list_.SetFocus();
  }

  void OnChildEvent(CWidget* child, const Event& event) override {
    if (event.type != EVENT_CLICKED) return;
    if (child == &ok_) Accept();
    if (child == &cancel_) Close();
  }

 private:
  CStringListView list_{this};
  CTextButton ok_{this, Message(MSG_OK)};
  CTextButton cancel_{this, Message(MSG_CANCEL)};
};

}  // namespace

std::optional<String> RunMapChooser(const CStringArray& paths) {
  const int row = MakeRef<CMapChooserDialog>(paths)->Run();
  // A negative row stands for a cancelled dialog as well as for no selection, and must not be used
  // as an index.
  return row < 0 ? std::nullopt : std::optional(paths[row]);
}

}  // namespace tarnwick
