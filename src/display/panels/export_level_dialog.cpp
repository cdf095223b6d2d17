/*
 * Translates the bits of an export level into a check box and a combo box, and back into bits once
 * the dialog is accepted. The result is put together from these two controls alone.
 */
#include "display/panels/export_level_dialog.h"

#include "display/areas/export_area.h"
#include "foundation/locale/messages.h"
#include "gui/controls/button.h"
#include "gui/controls/combo_box.h"
#include "gui/controls/option_button.h"
#include "gui/services/dialog.h"
#include "gui/services/dialog_layout.h"

namespace tarnwick {
namespace {

class CExportLevelDialog : public CDialog {
 public:
  CExportLevelDialog() {
    SetCaption(Message(MSG_TITLE_EXPORT_LEVEL));
    ok_.Place(9, 54, BUTTON_WIDTH, BUTTON_HEIGHT);
    cancel_.Place(89, 54, BUTTON_WIDTH, BUTTON_HEIGHT);
    polygons_.Place(9, 5, polygons_.GetWidth(), polygons_.GetHeight());
    roads_.Place(9, 25, 155, roads_.GetHeight());
    CentreInWorkArea(181, 111);
  }

  std::optional<int32_t> Run(int32_t level) {
    polygons_.SetChecked(level & EXPORT_LEVEL_POLYGONS);
    // Entry 0 stands for trunk roads only and entry 1 adds the streets, so a level of 0 selects
    // entry 1 and leaves the box unchecked.
    roads_.SetSelection(level & EXPORT_LEVEL_TRUNK_ONLY ? 0 : 1);
    // An empty result means cancelled; it differs from 0, which is a valid level.
    if (!RunUntilClosed()) return std::nullopt;
    return (polygons_.IsChecked() ? EXPORT_LEVEL_POLYGONS : 0) |
           (roads_.GetSelection() == 0 ? EXPORT_LEVEL_TRUNK_ONLY : 0);
  }

  void OnChildEvent(CWidget* child, const Event& event) override {
    if (event.type == EVENT_CLICKED && child == &ok_) Accept();
    if (event.type == EVENT_CLICKED && child == &cancel_) Close();
  }

 private:
  CTextButton ok_{this, Message(MSG_OK)};
  CTextButton cancel_{this, Message(MSG_CANCEL)};
  CCheckBox polygons_{this, Message(MSG_EXPORT_POLYGONS)};
  // Run relies on the order of these entries, so both must be changed together.
  CComboBox roads_{this, {Message(MSG_TRUNK_ROADS_ONLY), Message(MSG_TRUNK_ROADS_AND_STREETS)}};
};

}  // namespace

std::optional<int32_t> RunExportLevelDialog(int32_t level) {
  return MakeRef<CExportLevelDialog>()->Run(level);
}

}  // namespace tarnwick
