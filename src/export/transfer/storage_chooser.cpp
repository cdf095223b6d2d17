/*
 * Asks for a storage place in a modal dialog that lists main memory first and the cards after it.
 * The selected row is itself the answer: card 0 of the array is row 1. The caller turns the number
 * back into a card, so the rows must keep the array's order and leave none out.
 */
#include "export/transfer/storage_chooser.h"

#include <algorithm>

#include "foundation/core/path.h"
#include "foundation/locale/messages.h"
#include "gui/controls/button.h"
#include "gui/controls/list_view.h"
#include "gui/services/dialog.h"
#include "gui/services/dialog_layout.h"
#include "gui/services/host_services.h"

namespace tarnwick {
namespace {

constexpr int GAP = 2;
constexpr int BUTTON_STRIP_HEIGHT = 30;
constexpr int MIN_LIST_EXTENT = 20;

class CStorageChooser : public CDialog {
 public:
  explicit CStorageChooser(const CStringArray& cards) : CDialog(DialogFrame::KEEP) {
    places_.AddItem(Message(MSG_MEMORY));
    for (const String& card : cards) places_.AddItem(PathStripExtension(card));
    CentreCompactDialog(*this);
    // With this row selected from the start, OK alone picks main memory.
    places_.SetSelectedRow(STORAGE_MAIN_MEMORY);
  }

  int Run() {
    // A negative row, as when nothing is selected, comes out as STORAGE_CANCELLED even after OK.
    return RunUntilClosed() ? std::max(places_.GetSelectedRow(), STORAGE_CANCELLED)
                            : STORAGE_CANCELLED;
  }

  void OnLayout() override {
    const Rect client = GetClientRect();
    Rect list = {client.x0 + GAP, client.y0 + GAP, client.x1 - GAP,
                 client.y1 - BUTTON_STRIP_HEIGHT};
    // A client area from 0 to 10 would give a list from 2 to 8; its right edge is moved to 22
    // instead.
    list.x1 = std::max(list.x1, list.x0 + MIN_LIST_EXTENT);
    list.y1 = std::max(list.y1, list.y0 + MIN_LIST_EXTENT);
    places_.Place(list.x0, list.y0, list.Width(), list.Height());
    const int left = list.x0 + (list.Width() - 2 * BUTTON_WIDTH - GAP) / 2;
    // Measured from the list and not from the client area, so the buttons stay below a list that
    // was held at its minimum height.
    const int top = list.y1 + 2 * GAP;
    ok_.Place(left, top, BUTTON_WIDTH, BUTTON_HEIGHT);
    cancel_.Place(left + BUTTON_WIDTH + GAP, top, BUTTON_WIDTH, BUTTON_HEIGHT);
  }

  void OnEvent(Event& event) override {
    if (event.type == EVENT_REPAINT_ALL) CentreCompactDialog(*this);
    CDialog::OnEvent(event);
  }

  void OnChildEvent(CWidget* child, const Event& event) override {
    if (event.type == EVENT_CLICKED && child == &ok_) Accept();
    if (event.type == EVENT_CLICKED && child == &cancel_) Close();
  }

 private:
  CStringListView places_{this};
  CTextButton ok_{this, Message(MSG_OK)};
  CTextButton cancel_{this, Message(MSG_CANCEL)};
};

}  // namespace

int ChooseStorage(const CStringArray& cards) { return MakeRef<CStorageChooser>(cards)->Run(); }

}  // namespace tarnwick
