#include "stylesheet/atlas_style.h"

#include <algorithm>
#include <array>

#include "mapdb/map_database.h"
#include "stylesheet/label_font.h"

namespace tarnwick {
namespace {

// Bitmap fonts, drawn by hand for their size, read far better in one bit than outline fonts do.
enum Font { FONT_SMALL, FONT_SMALL_BOLD, FONT_NORMAL, FONT_BOLD, FONT_LARGE };
constexpr char FONT_FOLDER[] = "/usr/share/fonts/X11/75dpi/";
constexpr const char* FONT_FILES[] = {"helvR10", "helvB10", "helvR12", "helvB12", "helvB14"};

constexpr StyleColour WHITE = {0xFFFFFF};
constexpr StyleColour INK = {0x282828};
constexpr StyleColour LAND = {0xF5F0D8};
constexpr StyleColour AREA_COLOURS[] = {LAND, {0xC2E0A8}, {0xA8D0F0}};

// A pen is a radius plus 1, so a line is 2 * pen - 1 pixels wide; 0 hides the layer.
using PensByZoom = std::array<uint8_t, MAX_ZOOM + 1>;

struct Plate {
  StyleColour text;
  StyleColour fill;
  int last_zoom = -1;
};

struct RoadLook {
  StyleColour casing;
  StyleColour fill;
  StyleColour hairline;  // for a pen of 1, which has no room for a casing
  int last_named_zoom;
  Plate plate;
  PensByZoom pens;
};

// From the smallest streets to the motorways.
constexpr RoadLook ROADS[] = {
    {{0xB0A898}, WHITE, {0xC0B8A8}, 4, {}, {12, 10, 7, 5, 3, 2, 1}},
    {{0x989080}, {0xFFFFE0}, {0xA8A090}, 5, {INK, WHITE, 5}, {13, 11, 8, 6, 4, 3, 2, 2, 1, 1}},
    {{0xA89040},
     {0xFFF080},
     {0xC0A850},
     5,
     {INK, {0xFFF080}, 7},
     {14, 12, 9, 6, 5, 4, 3, 3, 2, 2, 1}},
    {{0xB07828},
     {0xFFC860},
     {0xD89838},
     5,
     {WHITE, {0xC03028}, 8},
     {15, 13, 9, 7, 5, 4, 3, 3, 2, 2, 2, 1}},
    {{0xA84828},
     {0xF89868},
     {0xE07048},
     5,
     {WHITE, {0xC03028}, 10},
     {16, 13, 10, 7, 6, 4, 4, 3, 3, 3, 2, 2, 1, 1}},
    {{0x901828}, {0xE85858}, {0xC83040}, 5, {WHITE, {0x2050A8}, 12}, {17, 14, 10, 8, 6, 5, 4, 4,
                                                                      3,  3,  2,  2, 2, 1, 1, 1,
                                                                      1,  1,  1,  1, 1, 1, 1}},
};
// Up to here streets are wide enough for the larger lettering.
constexpr int LAST_CLOSE_ZOOM = 2;
constexpr int LAST_POI_ZOOM = 7;

struct TownLook {
  StyleColour dot;
  uint8_t pen;
  Font font;
  int last_zoom;
};

// From hamlets to cities. A name starts at the middle of its dot, and would cut into a larger one.
constexpr TownLook TOWNS[] = {{{0x605850}, 2, FONT_SMALL, 7},
                              {{0x484038}, 3, FONT_NORMAL, 9},
                              {INK, 3, FONT_BOLD, 11},
                              {{0x901828}, 4, FONT_LARGE, 15}};

// The raster side layers: one of each area layer for each of these shifts, then one of each of the
// two highest road layers for all shifts but the first. A raster serves from the zoom level of its
// shift to that of the next.
constexpr std::array RASTER_SHIFTS = {8, 10, 12, 14, 16};
constexpr size_t FIRST_ROAD_RASTER = 1;
// Up to here the cells of a raster would only coarsen the outlines of its base layer.
constexpr int LAST_ZOOM_WITHOUT_RASTERS = 10;
constexpr int ATLAS_LAYER_COUNT = 37;

LabelStyle Lettering(Font font, StyleColour halo) {
  return {INK, halo, LabelStyle::WordFor(font, /*halo=*/true)};
}

LayerStyleEntry Plain(StyleColour colour, uint8_t pen = 1) {
  return {.colours = {colour}, .pens = {pen}};
}

LayerStyleEntry RoadEntry(const RoadLook& look, int zoom) {
  const uint8_t pen = look.pens[zoom];
  if (pen == 0) return {};
  LayerStyleEntry entry = Plain(look.hairline);
  if (pen > 1) entry = {.colours = {look.casing, look.fill}, .pens = {pen, pen}};
  if (zoom <= look.last_named_zoom) {
    entry.name = Lettering(zoom <= LAST_CLOSE_ZOOM ? FONT_NORMAL : FONT_SMALL, WHITE);
  }
  if (zoom <= look.plate.last_zoom) {
    entry.number = {look.plate.text, look.plate.fill, LabelStyle::WordFor(FONT_SMALL_BOLD, false)};
  }
  return entry;
}

// Icons are framed in the text's colour and stand on the halo's.
LayerStyleEntry PoiEntry(int zoom) {
  if (zoom > LAST_POI_ZOOM) return {};
  LayerStyleEntry entry = Plain(INK);
  entry.name = Lettering(FONT_SMALL, WHITE);
  return entry;
}

LayerStyleEntry TownEntry(const TownLook& look, int zoom) {
  if (zoom > look.last_zoom) return {};
  LayerStyleEntry entry = Plain(look.dot, look.pen);
  entry.name = Lettering(look.font, WHITE);
  return entry;
}

LayerStyleEntry StandardEntry(int layer, int zoom) {
  if (layer <= LAST_AREA_LAYER) return Plain(AREA_COLOURS[layer]);
  if (layer <= LAST_ROAD_LAYER) return RoadEntry(ROADS[layer - FIRST_ROAD_LAYER], zoom);
  return layer == POI_LAYER ? PoiEntry(zoom) : TownEntry(TOWNS[layer - FIRST_PLACE_LAYER], zoom);
}

// A raster looks like its base layer, without the labels.
void StyleRaster(CStyleSheet& sheet, int layer, int base, size_t shift_index) {
  const bool coarsest = shift_index + 1 == RASTER_SHIFTS.size();
  const int end_zoom = coarsest ? MAX_ZOOM + 1 : RASTER_SHIFTS[shift_index + 1];
  for (int zoom = RASTER_SHIFTS[shift_index]; zoom < end_zoom; ++zoom) {
    if (zoom <= LAST_ZOOM_WITHOUT_RASTERS) continue;
    LayerStyleEntry entry = sheet.EntryOf(base, zoom);
    entry.name = entry.number = {};
    sheet.records[layer]->Entry(zoom) = entry;
  }
}

void StyleRasters(CStyleSheet& sheet) {
  int layer = STANDARD_LAYER_COUNT;
  for (size_t i = 0; i < RASTER_SHIFTS.size(); ++i) {
    for (int base = FIRST_AREA_LAYER; base <= LAST_AREA_LAYER; ++base) {
      StyleRaster(sheet, layer++, base, i);
    }
  }
  for (size_t i = FIRST_ROAD_RASTER; i < RASTER_SHIFTS.size(); ++i) {
    for (const int base : {LAST_ROAD_LAYER - 1, LAST_ROAD_LAYER})
      StyleRaster(sheet, layer++, base, i);
  }
}

// The area rasters go under the roads, or the land would cover those that have no raster.
void OrderLayers(CStyleSheet& sheet) {
  constexpr int AREA_RASTER_COUNT = RASTER_SHIFTS.size() * (LAST_AREA_LAYER - FIRST_AREA_LAYER + 1);
  const auto order = sheet.drawing_order.begin();
  std::rotate(order + FIRST_ROAD_LAYER, order + STANDARD_LAYER_COUNT,
              order + STANDARD_LAYER_COUNT + AREA_RASTER_COUNT);
}

}  // namespace

ObjectRef<CStyleSheet> MakeAtlasStyle() {
  const auto sheet = MakeRef<CStyleSheet>(ATLAS_LAYER_COUNT);
  for (const std::string file : FONT_FILES) {
    sheet->fonts.Append(MakeLabelFont(FONT_FOLDER + file + ".pcf.gz", 0));
  }
  for (int layer = 0; layer < STANDARD_LAYER_COUNT; ++layer) {
    for (int zoom = 0; zoom <= MAX_ZOOM; ++zoom) {
      sheet->records[layer]->Entry(zoom) = StandardEntry(layer, zoom);
    }
  }
  StyleRasters(*sheet);
  OrderLayers(*sheet);
  return sheet;
}

}  // namespace tarnwick
