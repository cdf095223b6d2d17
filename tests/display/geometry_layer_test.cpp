/*
 * Checks the drawing of the map's geometry by comparing it, pixel by pixel, with a slow reference
 * that draws each stored feature without asking whether it is in view. The fixture gives the
 * layers different colours and pens, so a lost feature or a wrong order changes the picture. Tests
 * choose a view, let CGeometryLayer draw it on one white canvas and the reference on another, and
 * compare the two. The raster layers are added on request, and the cells set in them are
 * remembered for the reference.
 */
#include "display/drawing/geometry_layer.h"

#include "display/drawing_fixture.h"

namespace tarnwick {
namespace {

constexpr int RUN_LAYER = 14;
constexpr int BIT_LAYER = 15;
// A raster cell is 1 << 6 = 64 map units wide and high.
constexpr int RASTER_SHIFT = 6;

// Draws every feature of the map, near or far.
class BruteForce {
 public:
  // Keeps references, so the map, styles, view and canvas must outlive this object.
  BruteForce(CMapDatabase& map, const CStyleSheet& styles, const Viewport& view, CCanvas& canvas)
      : map_(map),
        layers_(map.GetLayerDirectory()),
        styles_(styles),
        view_(view),
        canvas_(canvas) {}

  void Areas(int layer) {
    CAreaTable table;
    ForEachFeature(layer, table, [&](int feature) {
      for (const Triangle& t : table.ReadTriangles(feature)) Fill(layer, t.p0, t.p1, t.p2);
    });
  }

  // A pass selects one of the three pens and colours of the style. Counting starts at 1, so a
  // polyline of fewer than two points draws nothing.
  void Lines(int layer, int pass) {
    CPolylineTable table;
    ForEachFeature(layer, table, [&](int feature) {
      const CPairArray points = table.ReadPolyline(feature);
      for (int i = 1; i < points.Count(); ++i) Stroke(layer, pass, points[i - 1], points[i]);
    });
  }

  void Runs() {
    layers_.OpenLayer(RUN_LAYER);
    const CRecordLayer& layer = layers_.GetRecordLayer();
    for (int row = 0; row < layer.RowCount(); ++row) {
      CIntArray edges = layer.ReadRow(row);
      // The row holds columns where runs start and end by turns; the appended column count closes
      // a run left open. With 70 columns, {3, 5, 9} becomes {3, 5, 9, 70} and fills 3 to 4 and 9
      // to 69, while for {3, 5} the extra 70 has no partner and is ignored.
      edges.Append(layer.Extent().Columns());
      for (int i = 0; i + 1 < edges.Count(); i += 2) {
        const Rect r = layer.Extent().RunRect(row, edges[i], edges[i + 1] - 1);
        // Two triangles that share the diagonal fill the rectangle.
        Fill(RUN_LAYER, r.TopLeft(), {r.x1, r.y0}, r.BottomRight());
        Fill(RUN_LAYER, r.TopLeft(), {r.x0, r.y1}, r.BottomRight());
      }
    }
  }

  void Stroke(int layer, int pass, Point from, Point to) {
    const LayerStyleEntry& entry = styles_.EntryOf(layer, view_.zoom);
    const Point a = Pixel(from), b = Pixel(to);
    canvas_.DrawLine(a.x, a.y, b.x, b.y, pass == 1, entry.pens[pass] - 1,
                     entry.colours[pass].ToScreen());
  }

 private:
  Point Pixel(Point point) const {
    const Point rotated = view_.rotation.Rotate(point);
    const auto scale = [&](int64_t units, int64_t origin) {
      // The origin is in pixels, so it is scaled up to map units first, in 64 bits because the
      // shift can exceed an int. The right shift rounds down: at zoom 3 with origin 10, 95 gives
      // 15 >> 3 = 1, and 75 gives -5 >> 3 = -1, where a division would give 0.
      return static_cast<int>((units - (origin << view_.zoom)) >> view_.zoom);
    };
    return {scale(rotated.x, view_.origin.x), scale(rotated.y, view_.origin.y)};
  }

  void Fill(int layer, Point p0, Point p1, Point p2) {
    const LayerStyleEntry& entry = styles_.EntryOf(layer, view_.zoom);
    const Point a = Pixel(p0), b = Pixel(p1), c = Pixel(p2);
    // The pattern is passed with the negated origin, the same shift that Pixel applies to the
    // corners, so that it moves along with the map.
    if (const CCanvas* pattern = styles_.PatternOf(entry)) {
      canvas_.FillTrianglePattern(a.x, a.y, b.x, b.y, c.x, c.y, *pattern, -view_.origin.x,
                                  -view_.origin.y);
    } else {
      canvas_.FillTriangle(a.x, a.y, b.x, b.y, c.x, c.y, entry.colours[0].ToScreen());
    }
  }

  // The caller's table is reopened for each leaf, so a feature number is good only inside the
  // visit that receives it.
  void ForEachFeature(int layer, CFeatureTable& table, FunctionRef<void(int)> visit) {
    layers_.OpenQuadLayer(layer).GetNodeStore().ForEachLeaf([&](const QuadLeaf& leaf) {
      table.Open(map_.GetStore(), leaf.table);
      for (int feature = 0; feature < table.FeatureCount(); ++feature) visit(feature);
      return true;
    });
  }

  CMapDatabase& map_;
  CLayerDirectory& layers_;
  const CStyleSheet& styles_;
  const Viewport& view_;
  CCanvas& canvas_;
};

class GeometryLayer : public testing::Test {
 protected:
  GeometryLayer() {
    const auto pattern = MakeRef<CCanvas>(5, 3);
    // One dot off the centre makes a pattern shifted along either axis show up as a difference.
    pattern->SetPixel(1, 2, 0x1234);
    styles_->images.Append(pattern);
    for (int layer = 0; layer <= BIT_LAYER; ++layer) {
      StyleLayer(*styles_, layer, [&](LayerStyleEntry& entry) {
        // Layer and pass occupy separate bits, so no two pairs share a number: layer 5 in pass 2
        // gets 0x500080.
        for (uint32_t pass = 0; pass < 3; ++pass) entry.colours[pass] = {layer << 20 | pass << 6};
        const auto pen = static_cast<uint8_t>(layer == BIT_LAYER ? 2 : 1 + layer % 6);
        // Odd layers have a third pen of 0, which reaches the line drawing as -1.
        entry.pens = {pen, pen, static_cast<uint8_t>(layer % 2 == 0)};
        entry.pattern = layer == GREEN_SPACE_LAYER || layer == RUN_LAYER;
      });
    }
  }

  void AddRasters() {
    const Point corner = map_.At(200, 200);
    const Rect cells = Rect::FromSize(corner.x >> RASTER_SHIFT, corner.y >> RASTER_SHIFT, 70, 50);
    CLayerDirectory& layers = Map().GetLayerDirectory();
    Map().AddRecordLayer(cells, RASTER_SHIFT, WATER_LAYER);
    for (int row = 0; row < cells.Height(); ++row) {
      CIntArray edges;
      for (int column = 0; column < cells.Width(); ++column) {
        // About one column in four toggles the run. A row with an odd number of edges leaves its
        // last run open up to the right side.
        if (random_() % 4 == 0) edges.Append(column);
      }
      layers.GetRecordLayer().AppendRow(edges.Span());
    }
    Map().AddBitMatrixLayer(cells, RASTER_SHIFT, LAST_ROAD_LAYER);
    CBitMatrixLayer& bits = layers.GetBitMatrixLayer();
    bits.SetBounds(cells);
    for (int i = 0; i < 300; ++i) {
      const int column = random_() % cells.Width(), row = random_() % cells.Height();
      bits.SetCell(column, row);
      // Keeps the map position of the cell's top-left corner, where the reference puts its dot. A
      // cell drawn by lot twice is listed twice, which changes nothing in the picture.
      set_cells_.Append({(cells.x0 + column) << RASTER_SHIFT, (cells.y0 + row) << RASTER_SHIFT});
    }
  }

  ObjectRef<CCanvas> Draw(const Viewport& view, int width, int height) {
    const auto canvas = WhiteCanvas(width, height);
    CGeometryLayer geometry;
    geometry.SetMap(&Map().GetLayerDirectory(), styles_);
    geometry.Draw(*canvas, view);
    return canvas;
  }

  // The pass is the outer loop for roads: the first strokes of all road layers lie below the
  // second strokes of any, so the order of the loops matters where roads cross. Set bits are
  // expected from zoom 6 on, where a cell of 64 units is at most one pixel.
  testing::AssertionResult MatchesBruteForce(const Viewport& view, int width, int height) {
    const auto expected = WhiteCanvas(width, height);
    BruteForce all(Map(), *styles_, view, *expected);
    for (int layer = FIRST_AREA_LAYER; layer <= LAST_AREA_LAYER; ++layer) all.Areas(layer);
    for (int pass = 0; pass < 3; ++pass) {
      for (int layer = FIRST_ROAD_LAYER; layer <= LAST_ROAD_LAYER; ++layer) all.Lines(layer, pass);
    }
    all.Runs();
    for (int pass = 0; pass < 3 && view.zoom >= RASTER_SHIFT; ++pass) {
      for (const Point cell : set_cells_) all.Stroke(BIT_LAYER, pass, cell, cell);
    }
    return SamePixels(*Draw(view, width, height), *expected);
  }

  CMapDatabase& Map() { return *map_.Database(); }

  TestMap map_{DenseTown(), {.tile_features = 8}, "Test.dtb"};
  ObjectRef<CStyleSheet> styles_ = MakeRef<CStyleSheet>(BIT_LAYER + 1);
  // AddRasters and the tests draw from this one generator, so the order of their calls decides the
  // views.
  std::mt19937 random_{1};
  CPairArray set_cells_;
};

TEST_F(GeometryLayer, CullingLosesNoPixel) {
  AddRasters();
  for (int i = 0; i < 120; ++i) {
    const Point centre = map_.At(random_() % 800, random_() % 800);
    // Mixes no rotation, odd angles and quarter turns with canvases that may be two pixels narrow
    // or low. For i = 5 the angle is PI / 2, the zoom 5 and the canvas 2 by 70.
    const double angle = i % 3 == 0 ? 0 : i % 3 == 1 ? i * 0.37 : i % 4 * PI / 2;
    const Viewport view = Viewport::CentredOn(centre, {0, 0}, i % 8, angle);
    ASSERT_TRUE(MatchesBruteForce(view, i % 5 == 0 ? 2 : 90, i % 5 == 1 ? 2 : 70)) << "view " << i;
  }
}

TEST_F(GeometryLayer, ViewsFarLargerThanTheMapShowAllOfIt) {
  AddRasters();
  // At zoom 21 a width of 1920 pixels spans 4,026,531,840 map units, more than a 32-bit int holds.
  for (const int zoom : {7, 21, MAX_ZOOM}) {
    for (const double angle : {0.0, 0.8, -2.5}) {
      const Viewport view = Viewport::CentredOn(map_.At(500, 500), {960, 100}, zoom, angle);
      EXPECT_TRUE(MatchesBruteForce(view, 1920, 200)) << zoom << " " << angle;
    }
  }
}

TEST_F(GeometryLayer, AnAreaEndsARunOfLinesAndLayersThatAreMissingAreSkipped) {
  // Layers 4 and 3 share their passes although skipped entries stand between and after them. The
  // water area ends that run, so 6 gets passes of its own. After the resize there are styles for 0
  // to 7, which leaves out 8 and RUN_LAYER.
  styles_->drawing_order = {99, 4, POI_LAYER, 3, -1, RUN_LAYER, WATER_LAYER, 6, 8};
  styles_->records.Resize(8);
  const Viewport view = Viewport::CentredOn(map_.At(500, 500), {150, 150}, 5, 0);

  const auto expected = WhiteCanvas(300, 300);
  BruteForce all(Map(), *styles_, view, *expected);
  for (int pass = 0; pass < 3; ++pass) {
    for (const int layer : {4, 3}) all.Lines(layer, pass);
  }
  all.Areas(WATER_LAYER);
  for (int pass = 0; pass < 3; ++pass) all.Lines(6, pass);
  EXPECT_TRUE(SamePixels(*Draw(view, 300, 300), *expected));
}

TEST_F(GeometryLayer, PlainDrawersDrawThinAndBlack) {
  for (const int layer : {WATER_LAYER, LAST_ROAD_LAYER}) {
    StyleLayer(*styles_, layer, [](LayerStyleEntry& entry) { entry = {.pens = {1}}; });
  }
  styles_->drawing_order = {WATER_LAYER, LAST_ROAD_LAYER};
  const Viewport view = Viewport::CentredOn(map_.At(500, 500), {100, 100}, 6, 0);

  const auto plain = WhiteCanvas(200, 200);
  CLayerDirectory& layers = Map().GetLayerDirectory();
  // The directory hands out the layer opened last, so each OpenLayer must precede its drawer.
  layers.OpenLayer(WATER_LAYER);
  CAreaDrawer().DrawLayer(*plain, layers.GetAreaLayer(), view);
  layers.OpenLayer(LAST_ROAD_LAYER);
  CEdgeDrawer().DrawLayer(*plain, layers.GetPolylineLayer(), view);
  // Rules out that two empty canvases count as a match.
  EXPECT_GT(CountPixels(*plain, RGB565_BLACK), 1000);
  EXPECT_TRUE(SamePixels(*plain, *Draw(view, 200, 200)));
}

}  // namespace
}  // namespace tarnwick
