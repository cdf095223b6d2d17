#pragma once

#include "display/labels/labeler.h"
#include "display/labels/road_path_builder.h"

namespace tarnwick {

// Writes the names of a layer's roads along them glyph by glyph: horizontally, upwards or downwards
// by their slope, and as often as they fit.
class CRoadNameLabeler : public CLabeler {
 public:
  CRoadNameLabeler(const LabelScene& scene, int layer)
      : CLabeler(scene, layer), paths_(scene.canvas.ClipRect(), scene.raster) {}

  void Draw();

 private:
  using Path = std::span<const Point>;

  struct PlacedGlyph {
    char character = 0;
    Rect box;
  };

  void Setup() override { name_number_ = -1; }
  void LabelRecord(int record) override;
  void SelectName(int number);
  void Fit(Path path);
  void FitCopies(Path path);
  // Draws copies of the text from the start of the path on: all their glyphs, or none.
  bool Place(Path path, int copies);
  // Lays glyphs along the path and takes their pixels off it. False when one of them has no room.
  bool LayOut(std::string_view text, Path& path);
  Rect GlyphBox(Path path, int advance) const;
  void DrawGlyphs();

  CPolylineTable table_;
  CGlyphFont* font_ = FontOf(style_.name);
  RoadPathBuilder paths_;
  // The name read last, by its number in the tile, between two blanks; empty for no name.
  int name_number_ = -1;
  String text_;
  int text_length_ = 0;
  int orientation_ = TEXT_HORIZONTAL;
  CVector<PlacedGlyph> glyphs_;
};

}  // namespace tarnwick
