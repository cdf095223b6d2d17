/*
 * Shows one place with its name, coordinates, icon and administrative areas, in fields that cannot
 * be edited. OnLayout gives the controls their places, and Paint and PlaceAction work from the
 * resulting rectangles, so layout has to come first.
 */
#include "dialogs/common/point_dialog.h"

#include "gui/graphics/image.h"

namespace tarnwick {

CPointDialog::CPointDialog(int title, const String& name, CoordinatePair position,
                           const ResourceBitmap* icon, bool is_poi)
    : CDialog(WIDGET_DIALOG_FRAME | WIDGET_CLOSE_BUTTON), icon_(icon), is_poi_(is_poi) {
  SetCaption(Message(title));
  ShowFixed(name_, name);
  ShowFixed(latitude_, FormatLatitude(position.latitude));
  ShowFixed(longitude_, FormatLongitude(position.longitude));
  areas_.SetVisible(true);
}

void CPointDialog::OnLayout() {
  const Rect client = GetClientRect();
  const int height = name_.GetHeight();
  // Starts at 32 to clear the icon box, which ends at 27, and leaves 8 free on the right.
  name_.Place(32, MARGIN, std::max(client.Width() - 40, 0), height);
  // Keeps a column free on the right for the buttons that PlaceAction puts there.
  const int width = std::max(client.Width() - ACTION_WIDTH - 21, 0);
  latitude_.Place(MARGIN, 99, width, height);
  longitude_.Place(MARGIN, 139, width, height);
  // The lower limits keep the list at least 20 high in a small window. The 30 left below it hold
  // the OK button.
  const Rect list = {MARGIN, 179, std::max(client.x1 - MARGIN, 28), std::max(client.y1 - 30, 199)};
  areas_.SetRect(list);
  // Centred under the list: for a list 200 wide and a button of 80, it starts 60 in from the
  // list's left edge.
  ok_.Place(list.x0 + (list.Width() - BUTTON_WIDTH) / 2, list.y1 + 4, BUTTON_WIDTH, BUTTON_HEIGHT);
}

void CPointDialog::Paint(CCanvas& canvas) {
  constexpr Rect ICON_BOX = {8, 8, 27, 27};
  CDialog::Paint(canvas);
  DrawLabelAbove(canvas, MSG_LATITUDE, latitude_);
  DrawLabelAbove(canvas, MSG_LONGITUDE, longitude_);
  DrawLabelAbove(canvas, MSG_ADMIN_AREA_LABEL, areas_);
  // A second frame, one to the left and one down, marks a POI. It is drawn first, so that the icon
  // box covers all but its edge.
  if (is_poi_) canvas.DrawRect(ICON_BOX.Moved(-1, 1), UiColour(COLOUR_BLACK));
  canvas.DrawRect(ICON_BOX, UiColour(COLOUR_BLACK));
  // One smaller on each side, so the fill leaves the black frame standing.
  canvas.FillRect(ICON_BOX.Grown(-1), UiColour(COLOUR_WHITE));
  DrawResourceImage(icon_, ICON_BOX.x0 + 2, ICON_BOX.y0 + 2, canvas);
}

void CPointDialog::ShowFixed(CEditField& field, const String& text) {
  field.SetText(text);
  field.SetReadOnly(true);
  field.SetEnabled(false);
}

void CPointDialog::DrawLabelAbove(CCanvas& canvas, int message, const CWidget& field) {
  constexpr int RISE = 16;
  // A hidden field gets no label. For the latitude at y = 99 the label is drawn at 83.
  if (field.IsVisible()) DrawLabel(canvas, message, MARGIN, field.GetRect().y0 - RISE);
}

// Uses the current place of latitude_, so a derived layout must run CPointDialog::OnLayout before
// it calls this.
void CPointDialog::PlaceAction(CWidget& button, int top) const {
  constexpr int GAP = 5;
  button.Place(latitude_.GetRect().x1 + GAP, top, ACTION_WIDTH, ACTION_HEIGHT);
}

}  // namespace tarnwick
