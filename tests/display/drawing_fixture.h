// Maps and style sheets whose pictures tests can reason about.
#pragma once

#include <random>

#include "display/drawing/viewport.h"
#include "mapdb/style/style_sheet.h"
#include "support/graphics/image_file.h"
#include "support/maps/test_map.h"
#include "support/printers.h"

namespace tarnwick {

// A square kilometre of crooked, named streets of all classes, with woods, ponds and places.
inline MapSketch DenseTown() {
  constexpr int SIDE = 11;
  // The fixed seed gives the same town on each run. Braced lists are evaluated left to right, so
  // the order of the draws is fixed too; adding or moving a call of near changes what follows it.
  std::mt19937 random(7);
  const auto near = [&](double metres) { return metres + static_cast<int>(random() % 61) - 30; };
  Metres crossings[SIDE][SIDE];
  for (int i = 0; i < SIDE; ++i) {
    for (int j = 0; j < SIDE; ++j) crossings[i][j] = {near(i * 100), near(j * 100)};
  }
  MapSketch sketch;
  for (int i = 0; i < SIDE; ++i) {
    // Both streets take their points from the one grid with the indices swapped, so they meet in
    // shared crossings.
    std::vector<Metres> down, across;
    for (int j = 0; j < SIDE; ++j) {
      down.push_back(crossings[i][j]);
      across.push_back(crossings[j][i]);
    }
    const std::string number = std::to_string(i);
    sketch.Street(down, {.road_class = i % 9, .name = "Rd" + number});
    sketch.Street(across, {.road_class = 8 - i % 9, .name = "Av" + number, .number = number});
    // As 7 and 11 have no common factor, the shapes get different rows: i = 2 gives 14 % 11 * 90 =
    // 270 metres, i = 3 gives 900, before near shifts them.
    const Metres at = {near(i * 90), near(i * 7 % SIDE * 90)};
    const std::vector<Metres> outline = {at, {at.x + 170, at.y + 9}, {at.x + 40, at.y + 130}};
    i % 2 == 0 ? sketch.Green("", outline) : sketch.Water("", outline);
    // The places lie 15 metres apart, so their names compete for room.
    sketch.Town("Upper Place " + number, i % 4, {near(450), near(400 + i * 15)});
  }
  return sketch;
}

// Calls style(entry) for a layer at every zoom.
template <typename Style>
void StyleLayer(CStyleSheet& sheet, int layer, Style style) {
  for (int zoom = 0; zoom <= MAX_ZOOM; ++zoom) style(sheet.records[layer]->Entry(zoom));
}

inline ObjectRef<CCanvas> WhiteCanvas(int width, int height) {
  auto canvas = MakeRef<CCanvas>(width, height);
  canvas->ClearWhite();
  return canvas;
}

// The edges are inclusive: a single matching pixel gives a rectangle one wide and one high.
// Without a match the result stays EMPTY_BOUNDS.
inline Rect BoundsOf(const CCanvas& canvas, Colour colour) {
  Rect bounds = EMPTY_BOUNDS;
  for (int y = 0; y < canvas.Height(); ++y) {
    const Colour* row = canvas.Surface().Row(y);
    for (int x = 0, width = canvas.Width(); x < width; ++x) {
      if (row[x] == colour) bounds = RectUnion(bounds, Point{x, y});
    }
  }
  return bounds;
}

}  // namespace tarnwick
