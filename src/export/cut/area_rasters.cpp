/*
 * Draws the map's area and road layers at small scales onto a canvas and stores which pixels were
 * touched. A list of plans is made first, one for each layer and shift, and its summed cost
 * becomes the progress total. CAreaRasterSet then works through the plans in order, strip by strip
 * and block by block, on one shared canvas. Area layers become rows of run edges, road layers a
 * matrix of bits.
 */
#include "export/cut/area_rasters.h"

#include "display/drawing/layer_drawers.h"
#include "mapdb/layers/feature_table.h"

namespace tarnwick {

namespace {

// The order of the side layers is fixed by the style sheet: areas before roads, shift by shift.
constexpr int AREA_SHIFTS[] = {8, 10, 12, 14, 16};
constexpr int AREA_LAYERS[] = {ADMIN_CELL_LAYER, GREEN_SPACE_LAYER, WATER_LAYER};
constexpr int ROAD_SHIFTS[] = {10, 12, 14, 16};
constexpr int ROAD_LAYERS[] = {LAST_ROAD_LAYER - 1, LAST_ROAD_LAYER};

// Rasters are drawn in squares of this many pixels.
constexpr int32_t BLOCK_SIDE = 1024;

// Rounds up: 1024 pixels need one block, 1025 need two.
int32_t BlocksIn(int32_t pixels) { return (pixels - 1) / BLOCK_SIDE + 1; }

struct RasterPlan {
  // DrawStrip makes one progress step per block, so this must count the blocks exactly as its
  // loops cut them.
  int64_t Cost() const { return int64_t{BlocksIn(cells.Width())} * BlocksIn(cells.Height()); }

  int layer = 0;
  int shift = 0;
  Rect cells;
};

// The grids of the tiles that hold features.
Rect LayerBounds(const CQuadLayer& layer) {
  // The union takes the whole grid of each tile that has a feature, not the extent of the
  // features, so it may be larger than what is drawn.
  Rect bounds = EMPTY_BOUNDS;
  CFeatureTable table(layer.Kind());
  layer.GetNodeStore().ForEachLeaf([&](const QuadLeaf& leaf) {
    table.Open(layer.GetStore(), leaf.table);
    if (table.FeatureCount() > 0)
      bounds = RectUnion(bounds, table.GetGrid().GetTileGrid().Bounds());
    return true;
  });
  // A layer without features still gets bounds, and so its rasters are still planned.
  if (bounds.IsEmpty()) return {0, 0, 0, 0};
  CheckData(RectInside(bounds, layer.GetNodeStore().RootCell().Bounds()));
  return bounds;
}

void PlanRasters(CMapDatabase& map, std::span<const int> shifts, std::span<const int> layers,
                 CVector<RasterPlan>& plans) {
  CRectArray bounds;
  for (const int layer : layers) {
    bounds.Append(LayerBounds(map.GetLayerDirectory().OpenQuadLayer(layer)));
  }
  // The shift is the outer loop, which yields all layers of shift 10 before the first of shift 12.
  for (const int shift : shifts) {
    for (int i = 0; i < bounds.Count(); ++i) {
      const auto [x0, y0, x1, y1] = bounds[i];
      // The right shift rounds down, for negative coordinates too: at shift 10, 3000 falls in cell
      // 2 and -1 in cell -1.
      plans.Append({layers[i], shift, {x0 >> shift, y0 >> shift, x1 >> shift, y1 >> shift}});
    }
  }
}

// Each raster's base layer is opened in an object of its own: the directory holds the raster.
class CAreaRasterSet {
 public:
  CAreaRasterSet(CMapDatabase& map, CExportProgressSink& progress)
      : map_(map), directory_(map.GetLayerDirectory()), progress_(progress) {}

  bool BuildAreaRaster(const RasterPlan& plan) {
    CAreaLayer layer;
    layer.Open(map_.GetStore(), directory_.AddressOf(plan.layer));
    map_.AddRecordLayer(plan.cells, plan.shift, plan.layer);
    for (int32_t top = 0; top < plan.cells.Height(); top += BLOCK_SIDE) {
      // Blocks arrive from west to east, but a row is appended to the layer whole. The strip's
      // rows therefore collect their edges here until its last block is drawn.
      CVector<CIntArray> rows(std::min(BLOCK_SIDE, plan.cells.Height() - top));
      const auto append_runs = [&](int32_t row, int32_t left, std::span<const Colour> pixels) {
        AppendRuns(rows[row - top], left, pixels);
      };
      if (!DrawStrip<CAreaDrawer>(layer, plan, top, append_runs)) return false;
      for (const CIntArray& row : rows) directory_.GetRecordLayer().AppendRow(row.Span());
    }
    return true;
  }

  bool BuildRoadRaster(const RasterPlan& plan) {
    CPolylineLayer layer;
    layer.Open(map_.GetStore(), directory_.AddressOf(plan.layer));
    map_.AddBitMatrixLayer(plan.cells, plan.shift, plan.layer);
    CBitMatrixLayer& matrix = directory_.GetBitMatrixLayer();
    matrix.SetBounds(plan.cells);
    // Cells can be set block by block, so no rows are held back. Row and column count from the
    // raster's top left corner, not from the map's origin.
    const auto set_cells = [&](int32_t row, int32_t column, std::span<const Colour> pixels) {
      for (const Colour pixel : pixels) {
        if (pixel != RGB565_WHITE) matrix.SetCell(column, row);
        ++column;
      }
    };
    for (int32_t top = 0; top < plan.cells.Height(); top += BLOCK_SIDE) {
      if (!DrawStrip<CEdgeDrawer>(layer, plan, top, set_cells)) return false;
    }
    return true;
  }

 private:
  // An odd number of edges means that a run is open, perhaps since the block before.
  static void AppendRuns(CIntArray& edges, int32_t column, std::span<const Colour> pixels) {
    // Edges alternate between the first column of a run and the first column after it. White,
    // black, black, white from column 1024 on gives 1025 and 1027. A run that reaches the raster's
    // last column gets no closing edge, so its row keeps an odd count.
    bool inside = edges.Count() % 2 != 0;
    for (const Colour pixel : pixels) {
      if ((pixel != RGB565_WHITE) != inside) {
        edges.Append(column);
        inside = !inside;
      }
      ++column;
    }
  }

  // Draws one row of blocks from west to east, and calls scan(row, first column, pixels) for each
  // row of each block.
  template <typename Drawer, typename Layer, typename Scan>
  bool DrawStrip(const Layer& layer, const RasterPlan& plan, int32_t top, Scan scan) {
    const int32_t height = std::min(BLOCK_SIDE, plan.cells.Height() - top);
    for (int32_t left = 0; left < plan.cells.Width(); left += BLOCK_SIDE) {
      // The last block may be narrower: a width of 2500 is drawn as 1024, 1024 and 452.
      const int32_t width = std::min(BLOCK_SIDE, plan.cells.Width() - left);
      canvas_.SetClipRect(Rect::FromSize(0, 0, width, height));
      // The canvas still holds the block before, and any pixel that is not white would count as
      // covered.
      canvas_.ClearWhite();
      Drawer().DrawLayer(canvas_, layer,
                         Viewport{plan.cells.TopLeft() + Point{left, top}, plan.shift});
      // One pixel is one cell of the raster, so the rows can be scanned without scaling.
      for (int32_t y = 0; y < height; ++y) {
        scan(top + y, left, {canvas_.Surface().Row(y), static_cast<size_t>(width)});
      }
      if (!progress_.Step()) return false;
    }
    return true;
  }

  CMapDatabase& map_;
  CLayerDirectory& directory_;
  CExportProgressSink& progress_;
  CCanvas canvas_{BLOCK_SIDE, BLOCK_SIDE};
};

}  // namespace

bool ExportAreaRasters(CMapDatabase& map, CExportProgressSink& progress) {
  CVector<RasterPlan> plans;
  PlanRasters(map, AREA_SHIFTS, AREA_LAYERS, plans);
  PlanRasters(map, ROAD_SHIFTS, ROAD_LAYERS, plans);
  int64_t cost = 0;
  for (const RasterPlan& plan : plans) cost += plan.Cost();
  progress.SetTotal(cost);

  CAreaRasterSet rasters(map, progress);
  // Stops at the first raster that returns false; the ones after it are not added.
  return std::ranges::all_of(plans, [&](const RasterPlan& plan) {
    return StandardLayerKind(plan.layer) == LAYER_AREA ? rasters.BuildAreaRaster(plan)
                                                       : rasters.BuildRoadRaster(plan);
  });
}

}  // namespace tarnwick
