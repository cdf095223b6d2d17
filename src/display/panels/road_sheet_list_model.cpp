/*
 * Breaks the steps of a road sheet into rows of different kinds, which are then measured and drawn
 * by kind. SetSheet rebuilds all the rows and then notifies. A row keeps the index of its step, so
 * that its time and the step behind a selected line are looked up in the sheet. RowWidth and
 * DrawRow use the same indents and must be changed together.
 */
#include "display/panels/road_sheet_list_model.h"

#include "engine/road_sheet/duration_text.h"
#include "engine/road_sheet/road_sheet_builder.h"
#include "engine/search/result_labels.h"
#include "foundation/core/join.h"
#include "foundation/locale/messages.h"
#include "gui/desktop/ui_colour.h"
#include "gui/graphics/canvas.h"
#include "gui/graphics/ui_text.h"

namespace tarnwick {
namespace {

constexpr int INDENT = 20;
constexpr int SIGN_WIDTH = 15;
constexpr int SIGN_TEXT_INDENT = 39;
constexpr int PLATE_MARGIN = 2;
constexpr int PLATE_GAP = 4;
constexpr int RULE_MARGIN = 10;
constexpr Colour TIME_CELL_COLOUR = PackRgb565(212, 208, 200);
constexpr Colour INSTRUCTION_COLOUR = PackRgb565(255, 0, 0);
constexpr Colour PLATE_COLOUR = PackRgb565(255, 255, 204);
constexpr Colour PLATE_TEXT_COLOUR = PackRgb565(47, 95, 37);

// The text "12|E4" gives "12" and "E4", which JoinRoadNumbers turns into "12, E4". An empty text
// gives no numbers, and a bar at the very end adds no empty one.
CStringArray SplitRoadNumbers(String text) {
  CStringArray numbers;
  while (!text.IsEmpty()) {
    SplitText parts = SplitAtChar(text, '|');
    numbers.Append(parts.before);
    text = parts.after;
  }
  return numbers;
}

String JoinRoadNumbers(const String& text) { return StrJoin(SplitRoadNumbers(text).Span(), ", "); }

String Labelled(MessageId label, const String& value) { return Message(label) + " : " + value; }

}  // namespace

void CRoadSheetListModel::SetSheet(CRoadSheet sheet) {
  // The old rows index into the old sheet, so they are replaced before anyone is notified.
  sheet_ = std::move(sheet);
  rows_.Clear();
  for (int index = 0; index < sheet_.Count(); ++index) AddRowsOfStep(index);
  NotifyChanged();
}

void CRoadSheetListModel::AddRowsOfStep(int index) {
  const CRoadSheetStep& step = *sheet_[index];
  const auto add = [&](RowKind kind, const String& text) { rows_.Append({index, kind, text}); };
  // The last step is the arrival and ends with the totals. This test comes before the one for the
  // departure, so a sheet of a single step is shown as an arrival.
  if (index == sheet_.Count() - 1) {
    add(ROW_TIME, Message(MSG_ARRIVAL));
    add(ROW_RULE, {});
    add(ROW_TEXT, Labelled(MSG_DISTANCE_COVERED, FormatDistance(step.metres_before)));
    add(ROW_TEXT, Labelled(MSG_TOTAL_JOURNEY_TIME, FormatDuration(step.seconds_before)));
    return;
  }
  if (index == 0) {
    add(ROW_TIME, Message(MSG_DEPARTURE));
  } else {
    // The distance driven to reach this step is stored with the step before it. There is one,
    // because the first step took the other branch.
    add(ROW_TIME, Message(MSG_AFTER) + " " + FormatDistance(sheet_[index - 1]->metres));
    add(ROW_INSTRUCTION, InstructionText(step));
  }
  if (!step.road_name.IsEmpty()) add(ROW_TEXT, Labelled(MSG_ON_ROAD, step.road_name));
  if (!step.second_road_number.IsEmpty()) add(ROW_PLATES, step.second_road_number);
  if (!step.first_road_number.IsEmpty())
    add(ROW_ROAD_NUMBERS, JoinRoadNumbers(step.first_road_number));
}

String CRoadSheetListModel::GetRowText(int row) const {
  const Row& line = rows_[row];
  // The time is not part of the stored text, because DrawRow sets it in another font and on its
  // own background. It is put in front here to give the complete line.
  if (line.kind == ROW_TIME) return FormatDuration(RowStep(row).seconds_before) + " " + line.text;
  return line.kind == ROW_PLATES ? JoinRoadNumbers(line.text) : line.text;
}

int CRoadSheetListModel::RowWidth(int row) const {
  const int text_width = TextWidth(UI_FONT_NORMAL, GetRowText(row));
  switch (rows_[row].kind) {
    case ROW_TIME:
      // Time and text are measured separately, since only the text is bold; the 4 is for the space
      // around the time.
      return TextWidth(UI_FONT_NORMAL, FormatDuration(RowStep(row).seconds_before)) + 4 +
             TextWidth(UI_FONT_BOLD, rows_[row].text);
    case ROW_ROAD_NUMBERS: return SIGN_TEXT_INDENT + text_width;
    case ROW_PLATES: return SIGN_TEXT_INDENT + text_width + 2 * PLATE_GAP;
    default: return INDENT + text_width;
  }
}

void CRoadSheetListModel::DrawRowBackground(CCanvas& canvas, int row, int left, int right, int top,
                                            bool selected) const {
  // The base class paints first, or it would cover the rule. The rule is drawn here and not in
  // DrawRow because only this method is given the left and right edges of the row. In a row too
  // narrow for both margins the rectangle is empty and is left out.
  CTextListModel::DrawRowBackground(canvas, row, left, right, top, selected);
  const int middle = top + RowHeight() / 2;
  const Rect rule = {left + RULE_MARGIN, middle, right - RULE_MARGIN, middle + 1};
  if (rows_[row].kind == ROW_RULE && !rule.IsEmpty()) canvas.FillRect(rule, RGB565_BLACK);
}

void CRoadSheetListModel::DrawRow(CCanvas& canvas, int row, int x, int y, bool selected) const {
  const Row& line = rows_[row];
  const Colour ink = TextColour(selected);
  if (line.kind == ROW_TIME) {
    const String time = FormatDuration(RowStep(row).seconds_before);
    const Rect cell = Rect::FromSize(x, y, TextWidth(UI_FONT_NORMAL, time) + 2, RowHeight());
    // A selected row keeps its plain background and ink, so the time cell, the plates and the red
    // of the instructions appear only in rows that are not selected.
    if (!selected) canvas.FillRect(cell, TIME_CELL_COLOUR);
    DrawUiText(canvas, UI_FONT_NORMAL, time, x + 1, y, ink);
    DrawUiText(canvas, UI_FONT_BOLD, line.text, cell.x1 + 3, y, ink);
  } else if (line.kind == ROW_ROAD_NUMBERS || line.kind == ROW_PLATES) {
    DrawSign(canvas, x + INDENT, y, selected);
    // When selected, the plates become one text with commas, which GetRowText supplies below.
    if (line.kind == ROW_PLATES && !selected)
      return DrawPlates(canvas, line.text, x + SIGN_TEXT_INDENT, y);
    DrawUiText(canvas, UI_FONT_NORMAL, GetRowText(row), x + SIGN_TEXT_INDENT, y, ink);
  } else {
    const bool red = line.kind == ROW_INSTRUCTION && !selected;
    DrawUiText(canvas, UI_FONT_NORMAL, line.text, x + INDENT, y, red ? INSTRUCTION_COLOUR : ink);
  }
}

// A road sign with rounded corners and an arrow to the right.
void CRoadSheetListModel::DrawSign(CCanvas& canvas, int x, int y, bool selected) const {
  const Rect sign = Rect::FromSize(x, y + 1, SIGN_WIDTH, RowHeight() - 2);
  canvas.FillRect(sign, UiColour(COLOUR_SELECTION));
  // The corners are rounded by painting their four pixels in the background of the row, which
  // depends on whether it is selected.
  for (const int corner_x : {sign.x0, sign.x1}) {
    for (const int corner_y : {sign.y0, sign.y1})
      canvas.SetPixel(corner_x, corner_y, BackgroundColour(selected));
  }
  const int middle = sign.Centre().y;
  // The shaft begins 2 pixels inside the left edge and the tip, at neck + 3, ends 2 pixels inside
  // the right edge.
  const int neck = sign.x1 - 5;
  canvas.FillRect({sign.x0 + 2, middle - 1, neck, middle + 1}, RGB565_WHITE);
  canvas.FillTriangle(neck, middle - 3, neck + 3, middle, neck, middle + 3, RGB565_WHITE);
}

void CRoadSheetListModel::DrawPlates(CCanvas& canvas, const String& texts, int x, int y) const {
  for (const String& text : SplitRoadNumbers(texts)) {
    // The plate starts to the left of `x`, so that its text lines up with the road numbers of
    // other rows.
    const Rect plate = Rect::FromSize(
        x - PLATE_MARGIN, y, TextWidth(UI_FONT_NORMAL, text) + 2 * PLATE_MARGIN, RowHeight());
    canvas.FillRect(plate, PLATE_COLOUR);
    DrawUiText(canvas, UI_FONT_NORMAL, text, x, y, PLATE_TEXT_COLOUR);
    canvas.DrawRect(plate, PLATE_TEXT_COLOUR);
    // `x` is where a text starts, not a plate. A text 30 wide has a plate of 34, and the next text
    // starts 38 further on, which leaves 4 between the plates.
    x += plate.Width() + PLATE_GAP;
  }
}

}  // namespace tarnwick
