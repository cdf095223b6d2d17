/*
 * Labels the points of one layer, either with a dot and a name or with a category icon. The public
 * call sets the mode, then the shared record walk comes back to LabelRecord, which chooses by
 * whether categories are set. Without a font for names at this zoom neither mode draws anything.
 */
#include "display/labels/place_labeler.h"

#include "display/labels/glyph_text.h"
#include "display/labels/place_name_layout.h"
#include "display/labels/poi_icon_box.h"
#include "mapdb/places/tile_directory.h"

namespace tarnwick {

void CPlaceLabeler::DrawNames() {
  categories_ = nullptr;
  if (font_) VisitAll(table_);
}

void CPlaceLabeler::DrawIcons(const CPoiCategorySource& categories, CIconCandidateArray& icons) {
  categories_ = &categories;
  icons_ = &icons;
  if (font_) VisitAll(table_);
}

void CPlaceLabeler::LabelRecord(int record) {
  const Point at = scene_.view.ToPixel(table_.ReadPoint(record));
  if (categories_) {
    DrawIcon(record, at);
  } else {
    DrawName(record, at);
  }
}

void CPlaceLabeler::DrawName(int record, Point at) {
  const String name = table_.Text(table_.ReadRecord(record).name);
  font_->SetStyle(TEXT_HORIZONTAL, style_.name.ground.ToScreen());
  // The placed lines are views into `name`, which therefore has to live until the last one is
  // drawn.
  const CVector<PlacedLine> lines = LayOutPlaceName(name.View(), at, *font_, scene_.raster);
  if (lines.IsEmpty()) return;

  CCanvas& canvas = scene_.canvas;
  canvas.FillCircle(at.x, at.y, style_.PenRadius(), style_.colours[0].ToScreen());
  // Every halo is drawn before any text; otherwise the halo of the second line could cover letters
  // of the first.
  for (const PlacedLine& line : lines) {
    ReserveLabelBox(scene_.raster, line.box);
    if (style_.name.HasHalo()) DrawGlyphTextThick(*font_, canvas, line.box.TopLeft(), line.text);
  }
  font_->SetStyle(TEXT_HORIZONTAL, style_.name.text.ToScreen());
  for (const PlacedLine& line : lines) DrawGlyphText(*font_, canvas, line.box.TopLeft(), line.text);
}

void CPlaceLabeler::DrawIcon(int record, Point at) {
  const int category = table_.ReadRecord(record).category;
  if (!IsBuiltInCategory(category) || !categories_->IsVisible(category)) return;
  // Record numbers start again in each tile, while an icon's id counts through the directory:
  // record 3 of a tile whose first point is 120 gets id 123. The check keeps a record from running
  // into the next tile's ids.
  const TileRange tile = scene_.map.GetTileDirectory().ReadRange(POINT_TILES, table_.Tag());
  CheckData(record < tile.count);
  const IconCandidate icon = {/*user_poi=*/false, at.x, at.y, tile.first + record};
  if (DrawPoiIconBox(scene_.canvas, scene_.raster, icon, categories_->GetIcon(category),
                     style_.name.text.ToScreen(), style_.name.ground.ToScreen())) {
    icons_->Append(icon);
  }
}

}  // namespace tarnwick
