/*
 * Writes each road's name along the free pixels of the road, one glyph at a time. For a visited
 * record the name is selected and measured, a path of pixels is built outwards from the record's
 * edge, and a starting place on it is chosen by the room inside the clip rectangle. Glyphs are
 * first laid out into a shared list without drawing, so a text that finds no room leaves canvas
 * and raster untouched. A placed text is marked in the raster, which keeps later names off it.
 */
#include "display/labels/road_name_labeler.h"

#include "display/labels/glyph_text.h"

namespace tarnwick {
namespace {

// Between two copies of a name.
constexpr std::string_view SPACING = "     ";

}  // namespace

void CRoadNameLabeler::Draw() {
  if (font_) VisitAll(table_);
}

void CRoadNameLabeler::SelectName(int number) {
  // The text and its length are kept while the number stays the same. Numbers belong to a tile, so
  // Setup puts back -1 to force a new read.
  if (std::exchange(name_number_, number) == number) return;
  const String name = table_.Text(static_cast<uint16_t>(number));
  text_ = name.IsEmpty() ? name : " " + name + " ";
  text_length_ = GlyphTextLength(*font_, text_.View());
}

void CRoadNameLabeler::LabelRecord(int record) {
  const int polyline = table_.FeatureOf(record);
  SelectName(table_.ReadRecord(polyline).name);
  if (text_length_ == 0) return;
  const RoadEdgeCursor cursor(scene_.map, table_, scene_.view, polyline, record);
  orientation_ = cursor.Orientation();
  Fit(paths_.Build(cursor));
}

void CRoadNameLabeler::Fit(Path path) {
  const auto length = static_cast<int>(path.size());
  if (length < text_length_) return;
  const auto is_visible = [&](Point pixel) { return PointInRect(pixel, scene_.canvas.ClipRect()); };
  const auto first = std::ranges::find_if(path, is_visible);
  // Only the first unbroken run of visible pixels is used, even if the path comes back into view
  // later.
  const Path inside(first, std::find_if_not(first, path.end(), is_visible));
  if (inside.empty()) return;
  const auto inside_length = static_cast<int>(inside.size());
  if (text_length_ < inside_length) return FitCopies(inside);
  // The name is centred on the visible run and may stick out of it at both ends. With 60 visible
  // pixels from index 100 and a text of 100, it starts at 100 + (60 - 100) / 2 = 80. The clamp
  // keeps it on the path, and its upper bound is not negative because shorter paths were turned
  // away above.
  const int centred = static_cast<int>(first - path.begin()) + (inside_length - text_length_) / 2;
  Place(path.subspan(std::clamp(centred, 0, length - text_length_)), 1);
}

void CRoadNameLabeler::FitCopies(Path path) {
  const int spacing = GlyphTextLength(*font_, SPACING);
  // N copies need N periods less one spacing, so one spacing is added to the room. A path of 250
  // with a text of 80 and a spacing of 20 gives 270 / 100 = 2 copies, starting at (270 - 200) / 2
  // = 35 and leaving 35 pixels after them.
  const int room = static_cast<int>(path.size()) + spacing;
  const int period = text_length_ + spacing;
  for (int copies = room / period; copies > 0; --copies) {
    if (Place(path.subspan((room - copies * period) / 2), copies)) return;
  }
  // When no centred arrangement is free, one copy is tried at the very start of the path.
  Place(path, 1);
}

bool CRoadNameLabeler::Place(Path path, int copies) {
  glyphs_.Clear();
  for (int copy = 0; copy < copies; ++copy) {
    if (copy > 0 && !LayOut(SPACING, path)) return false;
    if (!LayOut(text_.View(), path)) return false;
  }
  DrawGlyphs();
  return true;
}

bool CRoadNameLabeler::LayOut(std::string_view text, Path& path) {
  for (const char character : text) {
    if (path.empty()) return false;
    const int advance = font_->GetCharWidth(character);
    const Rect box = GlyphBox(path, advance);
    if (!scene_.raster.IsRectFree(box)) return false;
    glyphs_.Append({character, box});
    // The last glyph may be wider than what is left of the path; it is still accepted, and the
    // path becomes empty.
    path = path.subspan(std::min<size_t>(advance, path.size()));
  }
  return true;
}

// Across the road a glyph is centred halfway between the path's first and last pixel under it.
Rect CRoadNameLabeler::GlyphBox(Path path, int advance) const {
  const Point at = path[0];
  // Without enough pixels under the glyph there is no drift. The test for a positive advance also
  // keeps the index from becoming -1.
  const Point drift = advance > 0 && advance <= std::ssize(path) ? path[advance - 1] - at : Point{};
  const int height = font_->Height();
  if (orientation_ == TEXT_HORIZONTAL) {
    return Rect::FromSize(at.x, at.y - (height + 1) / 2 + drift.y / 2, advance, height);
  }
  // Upwards text runs towards smaller y, so the box ends at the path's pixel: for y = 100 and an
  // advance of 8 it covers rows 93 to 100.
  const int top = orientation_ == TEXT_UPWARDS ? at.y + 1 - advance : at.y;
  return Rect::FromSize(at.x - height / 2 + 1 + drift.x / 2, top, height, advance);
}

void CRoadNameLabeler::DrawGlyphs() {
  if (style_.name.HasHalo()) {
    font_->SetStyle(orientation_, style_.name.ground.ToScreen());
    // All halos come before the first glyph proper, or the halo of one glyph could cover its
    // neighbour.
    for (const auto& [character, box] : glyphs_) {
      font_->DrawCharThick(scene_.canvas, box.x0, box.y0, character);
    }
  }
  font_->SetStyle(orientation_, style_.name.text.ToScreen());
  for (const auto& [character, box] : glyphs_) {
    font_->DrawChar(scene_.canvas, box.x0, box.y0, character);
    scene_.raster.MarkRect(box);
  }
}

}  // namespace tarnwick
