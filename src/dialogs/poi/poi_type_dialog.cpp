#include "dialogs/poi/poi_type_dialog.h"

#include "foundation/core/path.h"
#include "foundation/locale/built_in_images.h"
#include "foundation/locale/messages.h"
#include "gui/controls/button.h"
#include "gui/controls/edit_field.h"
#include "gui/desktop/ui_colour.h"
#include "gui/graphics/bmp_file.h"
#include "gui/graphics/image.h"
#include "gui/services/dialog_layout.h"
#include "gui/services/file_open_dialog.h"
#include "gui/services/message_box.h"
#include "mapdb/poi/poi_category_model.h"
#include "platform/process.h"

namespace tarnwick {
namespace {

constexpr int ICON_SIZE = 16;
constexpr int MARGIN = 8;

class CPoiTypeDialog : public CDialog {
 public:
  CPoiTypeDialog(bool is_new, const PoiType& type) : icon_(type.icon) {
    SetCaption(Message(is_new ? MSG_TITLE_NEW_POI_TYPE : MSG_TITLE_POI_TYPE));
    CentreInWorkArea(261, 135);
    name_.SetText(type.name);
    name_.CaretToEnd();
  }

  std::optional<PoiType> Run() {
    if (!RunUntilClosed()) return std::nullopt;
    return PoiType{name_.GetText(), icon_};
  }

  void OnLayout() override {
    const Rect client = GetClientRect();
    PlaceOkAndCancel(client, ok_, cancel_);
    name_.Place(MARGIN, 38, std::max(client.Width() - 2 * MARGIN, 1), name_.GetHeight());
    change_icon_.Place(MARGIN + 41, 8, 100, BUTTON_HEIGHT);
  }

  void Paint(CCanvas& canvas) override {
    CDialog::Paint(canvas);
    const Rect icon = Rect::FromSize(MARGIN + 3, 12, ICON_SIZE, ICON_SIZE);
    canvas.FillRect(icon.Grown(3), UiColour(COLOUR_BLACK));
    canvas.FillRect(icon.Grown(1), UiColour(COLOUR_WHITE));
    DrawResourceImage(ResourceBitmap::FromBytes(icon_.Span()), icon.x0, icon.y0, canvas);
  }

  void OnEvent(Event& event) override {
    CDialog::OnEvent(event);
    if (event.type == EVENT_ACTIVATED) name_.SetFocus();
  }

  void OnChildEvent(CWidget* child, const Event& event) override {
    if (event.type != EVENT_CLICKED) return;
    if (child == &change_icon_) ChooseIcon();
    if (child == &ok_) Accept();
    if (child == &cancel_) Close();
  }

 private:
  void ChooseIcon() {
    const std::optional<String> path = RunFileOpenDialog(PathDirectory(ProgramFilePath()));
    if (!path) return;
    // A file that is no bitmap is as good as no choice.
    const ObjectRef<CCanvas> image = LoadBmpFile(*path);
    if (!image) return;
    if (image->Width() != ICON_SIZE || image->Height() != ICON_SIZE) {
      return ShowMessage(MSG_WRONG_BITMAP_SIZE);
    }
    icon_ = CByteArray(MakeImageFromCanvas(*image).Span());
    Repaint();
  }

  CByteArray icon_;
  CTextButton ok_{this, Message(MSG_OK)};
  CTextButton cancel_{this, Message(MSG_CANCEL)};
  CTextButton change_icon_{this, Message(MSG_CHANGE_ICON) + "..."};
  CEditField name_{this};
};

}  // namespace

CByteArray CopyDefaultPoiIcon() { return CByteArray(GetDefaultPoiIcon()->Bytes()); }

std::optional<PoiType> RunPoiTypeDialog(bool is_new, const PoiType& type) {
  return MakeRef<CPoiTypeDialog>(is_new, type)->Run();
}

std::optional<int32_t> AddPoiTypeByDialog() {
  if (!GetPoiCategoryModel()->HasFile()) return std::nullopt;
  const std::optional<PoiType> type = RunPoiTypeDialog(true, {.icon = CopyDefaultPoiIcon()});
  if (!type) return std::nullopt;
  return GetPoiCategoryModel()->AddCategory(type->icon, type->name);
}

}  // namespace tarnwick
