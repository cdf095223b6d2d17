#include "gui/services/file_open_dialog.h"

#include "foundation/locale/messages.h"
#include "gui/native/screen.h"
#include "gui/services/host_services.h"
#include "gui/services/message_box.h"
#include "platform/system_path.h"

namespace tarnwick {
namespace {

constexpr int WIDTH = 500;
constexpr int HEIGHT = 290;
constexpr int LABEL_COLUMN = 100;
constexpr int BUTTON_WIDTH = 76;
constexpr int BUTTON_HEIGHT = 25;
constexpr int GAP = 4;
// From the bottom of the client area.
constexpr int BROWSER_BOTTOM = 60;
constexpr int FILE_ROW_TOP = 56;
constexpr int TYPE_ROW_TOP = 28;

WidgetFlags FrameFlags() {
  return WIDGET_DIALOG_FRAME | (HandheldLayout ? 0 : WIDGET_CLOSE_BUTTON | WIDGET_RESIZABLE);
}

void PlaceRow(const Rect& client, int above_bottom, CWidget& field, CWidget& button) {
  const int top = client.y1 - above_bottom;
  const int left = HandheldLayout ? 0 : LABEL_COLUMN;
  button.Place(client.Width() - BUTTON_WIDTH, top, BUTTON_WIDTH, BUTTON_HEIGHT);
  field.Place(left, top + 2, std::max(button.GetRect().x0 - GAP - left, 1), field.GetHeight());
}

void DrawLabel(CCanvas& canvas, int message, const CWidget& field) {
  DrawUiText(canvas, UI_FONT_NORMAL, Message(message) + " :", 2, field.GetRect().y0 + 3,
             UiColour(COLOUR_BLACK));
}

}  // namespace

std::optional<String> RunFileOpenDialog(const String& folder) {
  return MakeRef<CFileOpenDialog>()->Run(folder);
}

CFileOpenDialog::CFileOpenDialog()
    : CDialog(FrameFlags()),
      ok_button_(this, Message(MSG_OK)),
      cancel_button_(this, Message(MSG_CANCEL)),
      type_choice_(this, {"fichiers BMP (*.bmp)"}) {
  SetCaption(Message(MSG_MENU_OPEN));
  ok_button_.SetEnabled(false);
  file_field_.SetReadOnly(true);
  type_choice_.SetSelection(0);
  Centre();
}

std::optional<String> CFileOpenDialog::Run(const String& folder) {
  CStringSortedArray extensions;
  extensions.Insert("BMP");
  browser_.SetPath(folder, false, std::move(extensions));
  browser_.SetFocus();
  if (!RunUntilClosed()) return std::nullopt;
  return chosen_path_;
}

void CFileOpenDialog::Centre() {
  const Rect area = GetWorkArea();
  // On a handheld the frame lies off the screen.
  SetRect(HandheldLayout ? Rect{area.x0 - 4, area.y0 - 2, area.x1 + 4, area.y1 + 2}
                         : CentreRect(area, WIDTH, HEIGHT, false));
}

void CFileOpenDialog::OnLayout() {
  const Rect client = GetClientRect();
  browser_.Place({0, 0, client.x1, std::max(client.y1 - BROWSER_BOTTOM, 0)});
  PlaceRow(client, FILE_ROW_TOP, file_field_, ok_button_);
  PlaceRow(client, TYPE_ROW_TOP, type_choice_, cancel_button_);
}

void CFileOpenDialog::Paint(CCanvas& canvas) {
  CDialog::Paint(canvas);
  if (HandheldLayout) return;
  DrawLabel(canvas, MSG_FILE, file_field_);
  DrawLabel(canvas, MSG_FILE_TYPE, type_choice_);
}

void CFileOpenDialog::OnEvent(Event& event) {
  CDialog::OnEvent(event);
  if (event.type == EVENT_REPAINT_ALL) Centre();
}

void CFileOpenDialog::OnChildEvent(CWidget* child, const Event& event) {
  if (child == &browser_) OnBrowserEvent(event);
  if (event.type != EVENT_CLICKED) return;
  if (child == &ok_button_) Accept();
  if (child == &cancel_button_) Close();
}

void CFileOpenDialog::OnBrowserEvent(const Event& event) {
  if (event.type == EVENT_VALUE_CHANGED) {
    chosen_path_ = browser_.GetSelectedPath();
    file_field_.SetText(PathForDisplay(chosen_path_));
    // The name of the file is the end of its path, which a narrow field would cut off.
    file_field_.CaretToEnd();
    ok_button_.SetEnabled(!chosen_path_.IsEmpty());
  } else if (event.type == EVENT_FOLDER_MISSING) {
    QueryMessageBox(GetDesktop(), {}, Message(MSG_FOLDER_INACCESSIBLE), Message(MSG_OK), {},
                    BOX_ICON_ERROR);
  }
}

}  // namespace tarnwick
