/*
 * Paints the top strip of the navigation window and passes on the click of its close button. Paint
 * divides the client rectangle with PanelAreas, lays the background and fills the areas from the
 * guidance model: a status message while there is no guidance, otherwise the pictogram, distances,
 * time and road. The satellite count arrives separately through SetFix, so its indicator is
 * painted with or without a model. The right and bottom edges of a rectangle belong to it.
 */
#include "dialogs/navigation/guidance_panel.h"

#include <algorithm>

#include "dialogs/navigation/navigation_text.h"
#include "dialogs/navigation/pictogram.h"
#include "engine/road_sheet/duration_text.h"
#include "foundation/locale/built_in_images.h"
#include "foundation/locale/messages.h"
#include "gui/graphics/image.h"
#include "gui/native/screen.h"

namespace tarnwick {
namespace {

constexpr int MIN_WIDTH = 220;
constexpr int DEFAULT_WIDTH = 240;
constexpr int BACKGROUND_BITMAP_WIDTH = 65;
constexpr Rect PICTOGRAM_AREA = {0, 0, 52, 52};

// Right of the pictogram lie the journey's band and the manoeuvre's; the road's row is below all.
constexpr int BANDS_LEFT = 54;
constexpr int MANOEUVRE_TOP = 23;
constexpr int MANOEUVRE_BOTTOM = 52;
constexpr int ROAD_ROW_TOP = 55;
constexpr int SATELLITE_COLUMN_WIDTH = 20;

constexpr Colour PANEL_BLUE = PackRgb565(95, 138, 197);

// Each band lasts until the next one begins.
constexpr struct {
  // Tops must ascend: PaintBackground fills from each top down to the panel's bottom, and the next
  // band then covers the lower part.
  int top;
  Colour colour;
} BANDS[] = {{0, RGB565_BLACK},
             {22, PackRgb565(31, 43, 62)},
             {23, PackRgb565(73, 107, 152)},
             {24, PANEL_BLUE},
             {53, PackRgb565(8, 12, 33)},
             {54, PackRgb565(16, 32, 74)},
             {55, PackRgb565(24, 40, 99)}};

// By status.
constexpr int STATUS_MESSAGES[GUIDANCE_GUIDING] = {MSG_GPS_PORT_FAILED, MSG_GPS_UNRELIABLE,
                                                   MSG_NO_ARRIVAL, MSG_START_DRIVING,
                                                   MSG_NO_PATH_POSSIBLE};

// Splits the client rectangle at a one-pixel divider. With a right edge of 239 the divider is
// column 219, the journey and the manoeuvre take columns 54 to 218 and the satellites 220 to 239.
// The status area overlaps pictogram, journey and manoeuvre, because a message takes their place.
struct PanelAreas {
  explicit PanelAreas(const Rect& client)
      : divider_x(client.x1 - SATELLITE_COLUMN_WIDTH),
        journey{BANDS_LEFT, 0, divider_x - 1, MANOEUVRE_TOP},
        manoeuvre{BANDS_LEFT, MANOEUVRE_TOP, divider_x - 1, MANOEUVRE_BOTTOM},
        status{0, 0, divider_x - 1, MANOEUVRE_BOTTOM},
        satellites{divider_x + 1, MANOEUVRE_TOP, client.x1, MANOEUVRE_BOTTOM},
        road{0, ROAD_ROW_TOP, client.x1, client.y1} {}

  // Must stay ahead of the rectangles: members are initialised in the order of declaration, and
  // four of them are computed from it.
  int divider_x;
  Rect journey;
  Rect manoeuvre;
  Rect status;
  Rect satellites;
  Rect road;
};

void PaintBackground(CCanvas& canvas, const Rect& client, const PanelAreas& areas) {
  DrawResourceImage(NavigationPanelBitmap(PANEL_BITMAP_BACKGROUND), 0, 0, canvas);
  for (const auto& band : BANDS) {
    canvas.FillRectLTRB(BACKGROUND_BITMAP_WIDTH, band.top, client.x1, client.y1, band.colour);
  }
  canvas.FillRectLTRB(areas.divider_x, MANOEUVRE_TOP - 1, areas.divider_x, MANOEUVRE_BOTTOM,
                      RGB565_BLACK);
}

// The text comes by value because TakeLineThatFits eats it from the front. All lines are collected
// before the first is drawn, since their number decides where the block starts.
void PaintStatusMessage(CCanvas& canvas, const Rect& area, String text) {
  canvas.FillRect(area, PANEL_BLUE);
  const int line_height = MeasureNavigationText(NAVIGATION_FONT_SMALL, text).height;
  CStringArray lines;
  for (String line;
       !(line = TakeLineThatFits(text, NAVIGATION_FONT_SMALL, area.Width())).IsEmpty();) {
    lines.Append(line);
  }
  int y = area.y0 + (area.Height() - lines.Count() * line_height) / 2;
  for (const String& line : lines) {
    DrawCentredText(canvas, line, Rect::FromSize(area.x0, y, area.Width(), line_height));
    y += line_height;
  }
}

void PaintPictogram(CCanvas& canvas, const CInstruction& instruction) {
  const std::optional<PictogramId> id = PictogramOf(instruction);
  if (!id) return;
  const ResourceBitmap* bitmap = GetNavigationBitmap(*id);
  const Rect place = CentreRect(PICTOGRAM_AREA, bitmap->Width(), bitmap->Height(), false);
  DrawResourceImage(bitmap, place.x0, place.y0, canvas,
                    [](Colour stored) { return stored == PICTOGRAM_KEY_COLOUR ? -1 : stored; });
}

// Figure and unit are centred as one piece although their fonts differ. With a figure 50 wide and
// a unit 20 wide the pair measures 74; in an area of 164 the figure starts 45 from the left and
// the unit at 99.
void PaintManoeuvreDistance(CCanvas& canvas, const Rect& area, int32_t metres) {
  constexpr int GAP = 4;
  constexpr int FIGURE_Y = -5;
  constexpr int UNIT_Y = 10;
  const auto [figure, in_kilometres] = RoundDistance(metres);
  const String unit = in_kilometres ? "km" : Message(MSG_GUIDANCE_METRES);
  const int unit_offset = MeasureNavigationText(NAVIGATION_FONT_LARGE, figure).width + GAP;
  const int width = unit_offset + MeasureNavigationText(NAVIGATION_FONT_MEDIUM, unit).width;
  const int x = area.x0 + (area.Width() - width) / 2;
  DrawNavigationText(canvas, NAVIGATION_FONT_LARGE, figure, {x, area.y0 + FIGURE_Y});
  DrawNavigationText(canvas, NAVIGATION_FONT_MEDIUM, unit, {x + unit_offset, area.y0 + UNIT_Y});
}

void PaintJourney(CCanvas& canvas, const Rect& area, int32_t metres, int32_t seconds) {
  constexpr int DIVIDER_INSET = 4;
  const int middle = area.Centre().x;
  canvas.FillRectLTRB(middle, area.y0 + DIVIDER_INSET, middle, area.y1 - DIVIDER_INSET,
                      RGB565_WHITE);
  const auto [figure, in_kilometres] = RoundDistance(metres);
  DrawCentredText(canvas, figure + (in_kilometres ? " km" : " m"),
                  {area.x0, area.y0, middle, area.y1});
  DrawCentredText(canvas, FormatDuration(seconds), {middle, area.y0, area.x1, area.y1});
}

void PaintArrow(CCanvas& canvas, int left, int axis_y) {
  constexpr int TIP = 17;
  constexpr int HEAD_LENGTH = 5;
  canvas.FillRectLTRB(left + 2, axis_y - 2, left + 14, axis_y + 3, RGB565_WHITE);
  // From the tip backwards each column gains a pixel at both ends: it covers axis_y to axis_y + 1
  // at the tip and axis_y - 4 to axis_y + 5 at the last. The last two columns overlap the shaft.
  for (int back = 0; back < HEAD_LENGTH; ++back) {
    const int x = left + TIP - back;
    canvas.FillRectLTRB(x, axis_y - back, x, axis_y + 1 + back, RGB565_WHITE);
  }
}

// What the signs say, after an arrow; without signs, the name of the road to take.
void PaintRoadRow(CCanvas& canvas, Rect area, const CGuidanceModel& model) {
  constexpr int ARROW_ROOM = 25;
  const String& sign = model.NextRoadLabel();
  // The step is used without a check, so the caller must know that the model has one; Paint does.
  if (sign.IsEmpty()) return DrawCentredText(canvas, model.GetStep()->road_name, area);
  area.x0 += ARROW_ROOM;
  // The arrow moves with the text. The text starts at least 2 pixels inside the shortened area, so
  // the arrow never begins left of the full one.
  PaintArrow(canvas, CentredTextOrigin(sign, area).x - ARROW_ROOM, area.Centre().y);
  DrawCentredText(canvas, sign, area);
}

void PaintSatellites(CCanvas& canvas, Rect area, int32_t count) {
  constexpr int BOX_SIZE = 14;
  constexpr int BAR_COUNT = 4;
  constexpr int BAR_PITCH = 4;
  constexpr int BAR_RISE = 2;
  constexpr int TEXT_DESCENT = 4;
  const String number = StrFromInt(count);
  const TextSize size = MeasureNavigationText(NAVIGATION_FONT_SMALL, number);
  DrawNavigationText(canvas, NAVIGATION_FONT_SMALL, number,
                     {area.x0 + (area.Width() - size.width) / 2, area.y0 - 1});
  area.y0 += size.height - TEXT_DESCENT;
  const Rect box = CentreRect(area, BOX_SIZE, BOX_SIZE, false);
  for (int bar = 0; bar < BAR_COUNT; ++bar) {
    const int x = box.x0 + bar * BAR_PITCH;
    // The first bar starts 6 pixels below the top of the box and each further one 2 higher. A
    // count of 2 lights the first two bars; 4 or more light them all.
    canvas.FillRectLTRB(x, box.y0 + (BAR_COUNT - 1 - bar) * BAR_RISE, x + 1, box.y1,
                        bar < count ? RGB565_WHITE : RGB565_BLACK);
  }
}

}  // namespace

void CNavigationCloseButton::Paint(CCanvas& canvas) {
  const int bitmap = press_.IsPushed() ? PANEL_BITMAP_CLOSE_PRESSED : PANEL_BITMAP_CLOSE;
  DrawResourceImage(NavigationPanelBitmap(bitmap), 0, 0, canvas);
}

void CNavigationCloseButton::OnEvent(Event& event) {
  const PressTracker::Step step = press_.Handle(*this, event);
  if (step == PressTracker::Step::PRESSED) SendEvent(EVENT_PRESSED);
  if (step == PressTracker::Step::CLICKED) NotifyClicked();
}

CGuidancePanel::CGuidancePanel(CWidget* parent) : CGuidanceStrip(parent) {
  SetGeometry(0, 0, DEFAULT_WIDTH, HEIGHT);
}

void CGuidancePanel::SetFix(bool received, const NavFix& fix) {
  // Without a fix, or with one whose satellite field is not valid, the indicator falls back to 0
  // and no bar is lit.
  satellites_ = received && fix.satellites_valid ? fix.satellites_used : 0;
  Repaint();
}

void CGuidancePanel::AdjustRect(int& /*x*/, int& /*y*/, int& width, int& height) {
  width = std::max(width, MIN_WIDTH);
  height = HEIGHT;
}

void CGuidancePanel::OnLayout() {
  constexpr int SIZE = CNavigationCloseButton::SIZE;
  close_.Place(GetClientRect().x1 - SIZE, 1, SIZE, SIZE);
}

void CGuidancePanel::Paint(CCanvas& canvas) {
  const PanelAreas areas(GetClientRect());
  PaintBackground(canvas, GetClientRect(), areas);
  const CGuidanceModel* model = Model();
  // The message table has no entry for GUIDANCE_GUIDING, so that status must not reach it. While
  // guiding without a step, the bands stay empty.
  if (model && model->GetStatus() != GUIDANCE_GUIDING) {
    PaintStatusMessage(canvas, areas.status, Message(STATUS_MESSAGES[model->GetStatus()]));
  } else if (model && model->GetStep()) {
    PaintPictogram(canvas, model->GetStep()->instruction);
    PaintManoeuvreDistance(canvas, areas.manoeuvre, model->MetresToManoeuvre());
    PaintJourney(canvas, areas.journey, model->RemainingMetres(), model->RemainingSeconds());
    PaintRoadRow(canvas, areas.road, *model);
  }
  PaintSatellites(canvas, areas.satellites, satellites_);
}

void CGuidancePanel::OnChildEvent(CWidget* child, const Event& event) {
  // The button's click goes out as EVENT_PRESSED because EVENT_CLICKED from this panel already
  // means a click on the strip itself, which opens the menu in the navigation window.
  if (child == &close_ && event.type == EVENT_CLICKED) SendEvent(EVENT_PRESSED);
}

}  // namespace tarnwick
