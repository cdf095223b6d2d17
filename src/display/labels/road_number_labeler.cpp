/*
 * Draws road numbers on small framed plates at the middle of the visible part of an edge. A record
 * passes from the cheap test of one raster pixel through the filter's limits to the test of the
 * whole plate. The filter is held by reference, so its counts and distances also cover plates
 * remembered by other users of the same filter.
 */
#include "display/labels/road_number_labeler.h"

#include "display/labels/glyph_text.h"

namespace tarnwick {
namespace {

constexpr int MAX_PLATES = 500;
constexpr int MAX_PLATES_PER_NUMBER = 5;
constexpr int64_t MIN_SQUARED_DISTANCE = 20000;  // about 141 pixels

}  // namespace

bool RoadNumberFilter::Allows(const String& number, Point at) const {
  // This limit counts the plates of all numbers together; the one below applies to a single
  // number.
  if (plate_count_ >= MAX_PLATES) return false;
  const int road = roads_.IndexOf(number);
  if (road < 0) return true;
  const CPairArray& plates = roads_[road].plates;
  return plates.Count() < MAX_PLATES_PER_NUMBER && std::ranges::all_of(plates, [&](Point plate) {
           // Squares are compared, which saves the root. A plate 100 across and 90 down from
           // another has 18100 and is refused; at 100 and 100 it has exactly 20000 and is allowed.
           return Dot64(plate - at, plate - at) >= MIN_SQUARED_DISTANCE;
         });
}

void RoadNumberFilter::Remember(const String& number, Point at) {
  if (!roads_.Contains(number)) roads_.Append({number, {}});
  roads_[roads_.IndexOf(number)].plates.Append(at);
  ++plate_count_;
}

void CRoadNumberLabeler::Draw() {
  if (!font_) return;
  font_->SetStyle(TEXT_HORIZONTAL, style_.number.text.ToScreen());
  VisitAll(table_);
}

void CRoadNumberLabeler::LabelRecord(int record) {
  const std::optional<SegmentEnds> edge = VisiblePart(table_.ReadSegment(record));
  if (!edge) return;
  const Point middle = RectAround(edge->from, edge->to).Centre();
  if (!scene_.raster.IsFree(middle)) return;
  const String number = table_.Text(table_.ReadRecord(table_.FeatureOf(record)).second_name);
  // DrawPlate comes last because it draws, and a plate is remembered only once drawn, so numbers
  // without room do not use up the limits.
  if (!number.IsEmpty() && filter_.Allows(number, middle) && DrawPlate(number, middle)) {
    filter_.Remember(number, middle);
  }
}

bool CRoadNumberLabeler::DrawPlate(const String& number, Point centre) {
  const auto [width, height] = MeasureGlyphText(*font_, number.View());
  const Point text = centre - Point{width / 2, height / 2};
  const Rect plate = {text.x - 2, text.y - 1, text.x + width + 2, text.y + height};
  // The same grown rectangle is tested here and marked below, so two plates keep at least two
  // pixels between them.
  if (!scene_.raster.IsRectFree(plate.Grown(1))) return false;
  scene_.canvas.FillRect(plate, style_.number.ground.ToScreen());
  DrawGlyphText(*font_, scene_.canvas, text, number.View());
  scene_.canvas.DrawRect(plate, style_.number.text.ToScreen());
  scene_.raster.MarkRect(plate.Grown(1));
  return true;
}

}  // namespace tarnwick
