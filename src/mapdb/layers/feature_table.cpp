/*
 * Ties a vertex table and a feature grid together under one stored header and keeps their
 * numbering consistent. The geometry holds vertex numbers, and a record in the grid is a position
 * in that geometry, so a change to either numbering has to be carried through. Adding a feature
 * therefore plans its links and vertices first and writes them only when they fit. Rebuilding the
 * grid derives the links again from the stored points, and copying renumbers the geometry when the
 * vertices change order.
 */
#include "mapdb/layers/feature_table.h"

#include <algorithm>
#include <tuple>

#include "foundation/containers/comparator.h"
#include "mapdb/layers/grid_plan.h"

namespace tarnwick {
namespace {

constexpr int TRIANGLE_CORNERS = 3;

// Open compares the stored vertex table with this choice, so changing it makes existing tables
// fail that check.
VertexIndexKind IndexKindFor(LayerKind kind, bool compact) {
  if (kind == LAYER_POINT) return VERTEX_INDEX_NONE;
  return compact ? VERTEX_INDEX_SORTED : VERTEX_INDEX_KEYED;
}

GridPlanner PlannerOf(const CFeatureTable& table) {
  GridPlanner planner(table.Kind());
  for (int32_t feature = 0; feature < table.FeatureCount(); ++feature) {
    // ItemStart supplies the position, so the planner's records are the same numbers that the grid
    // stores.
    planner.AddFeature(table.ReadVertices(feature).Span(), table.GetGeometry().ItemStart(feature));
  }
  return planner;
}

// The vertex index of each point of a new feature, and the vertices to append for that.
struct VertexPlan {
  CVector<uint16_t> indices;
  CPairArray added;
};

// Works out the numbers without writing anything. With 10 vertices stored, B being number 4, the
// points A, B, A give found -1, 4, -1; A is added once and the indices become 10, 4, 10.
VertexPlan PlanVertices(const CVertexTable& vertices, std::span<const Point> points) {
  const auto is_before = [](Point a, Point b) { return DefaultCompare(a, b) < 0; };
  const bool shared = vertices.IndexKind() != VERTEX_INDEX_NONE;
  VertexPlan plan;
  CIntArray found;
  for (const Point point : points) {
    found.Append(shared ? vertices.Find(point) : -1);
    if (found.Last() < 0) plan.added.Append(point);
  }
  CPairArray& added = plan.added;
  // Sorting serves both steps that follow: unique drops only neighbouring duplicates, and
  // lower_bound needs the same order to find a point's rank.
  std::sort(added.begin(), added.end(), is_before);
  added.Resize(static_cast<int>(std::unique(added.begin(), added.end()) - added.begin()));

  // New vertices are numbered from the present end in sorted order, so AddFeature must append them
  // in exactly this order.
  const int32_t first_added = vertices.Count();
  for (int i = 0; i < found.Count(); ++i) {
    const auto rank =
        std::lower_bound(added.begin(), added.end(), points[i], is_before) - added.begin();
    plan.indices.Append(static_cast<uint16_t>(found[i] >= 0 ? found[i] : first_added + rank));
  }
  return plan;
}

}  // namespace

void CFeatureTable::Create(const ObjectRef<CStore>& store, bool compact, const TileGrid& layout) {
  header_.Create(store);
  vertices_.Create(store, IndexKindFor(kind_, compact));
  grid_.Create(store, compact, layout, CLayerSchema(kind_).GetColumnTypes());
  // The addresses exist only once both parts are created, so the header is filled in and saved
  // last.
  header_->vertices = vertices_.Address();
  header_->grid = grid_.Address();
  header_.Save();
}

void CFeatureTable::Open(const ObjectRef<CStore>& store, StoreAddress address) {
  header_.Open(store, address);
  vertices_.Open(store, header_->vertices);
  grid_.Open(store, header_->grid);
  // The index kind tells points from the other kinds. Polylines and areas share their index kinds,
  // so only the columns below can tell those two apart.
  CheckData(vertices_.IndexKind() == IndexKindFor(kind_, IsCompact()));
  CheckData(
      std::ranges::equal(GetAttributeTable().ColumnTypes(), CLayerSchema(kind_).GetColumnTypes()));
}

void CFeatureTable::Close() {
  vertices_.Close();
  grid_.Close();
  header_.Close();
}

void CFeatureTable::Destroy() {
  vertices_.Destroy();
  grid_.Destroy();
  header_.Destroy();
}

void CFeatureTable::SetTag(int32_t tag) {
  header_->tag = tag;
  header_.Save();
}

int32_t CFeatureTable::FeatureOf(int32_t record) const {
  const int32_t feature = GetGeometry().FindItem(record);
  CheckData(feature >= 0 && feature < FeatureCount());
  return feature;
}

CPairArray CFeatureTable::ReadVertices(int32_t feature) const {
  const CVector<uint16_t> indices = GetGeometry().GetItem<uint16_t>(feature);
  CPairArray points(indices.Count());
  for (int i = 0; i < indices.Count(); ++i) points[i] = vertices_.Read(indices[i]);
  return points;
}

bool CFeatureTable::AddFeature(std::span<const Point> points, const CRow& row) {
  const TileGrid& layout = grid_.GetTileGrid();
  const int32_t position = GetGeometry().Data().Count();
  const auto is_inside = [&](Point point) { return PointInRect(point, layout.Bounds()); };
  // With 65530 indices stored, five more points still fit and six do not.
  if (IsCompact() || position + std::ssize(points) > MAX_COUNT) return false;
  if (!std::ranges::all_of(points, is_inside)) return false;

  GridPlanner planner(kind_);
  // The position is the present end of the geometry, where AppendItem will put the indices, so the
  // planned records match the stored ones.
  planner.AddFeature(points, position);
  const int32_t max_links = CFeatureGrid::MAX_LINKS - (kind_ == LAYER_POLYLINE ? 1 : 0);
  // The planner counts only the new links, so it is given the room that the grid has left.
  const auto links = planner.LinksIn(layout, max_links - grid_.LinkCount());
  if (!links) return false;
  const VertexPlan plan = PlanVertices(vertices_, points);
  // This also bounds the casts to 16 bits in PlanVertices, whose indices are not used before this
  // test.
  if (vertices_.Count() + plan.added.Count() > MAX_COUNT) return false;

  // The row goes first because it is the one write that can still be refused.
  if (!GetAttributeTable().AppendRow(row)) return false;
  for (const Point point : plan.added) vertices_.Append(point);
  CheckData(GetGeometry().AppendItem(plan.indices.Span()));
  for (const CellLink& link : *links) grid_.AddToCell(link.cell, link.record);
  return true;
}

TileGrid CFeatureTable::GetBounds() const {
  const GridPlanner planner = PlannerOf(*this);
  // Without records the total extents would be zero, and ProposeLayout divides by them.
  return planner.IsEmpty() ? grid_.GetTileGrid() : planner.ProposeLayout();
}

bool CFeatureTable::BuildGrid(bool tune, bool coarsen) {
  const GridPlanner planner = PlannerOf(*this);
  if (planner.IsEmpty()) return true;
  std::optional<GridPlan> plan = planner.Plan(tune, coarsen, CFeatureGrid::MAX_LINKS);
  if (!plan) return false;
  if (IsCompact()) {
    // The plan lists links by record, but a compact grid takes them by cell. If record 0 touches
    // cells (0,0) and (1,0) and record 1 touches (0,0), the order becomes (0,0) with 0, (0,0) with
    // 1, then (1,0) with 0.
    std::sort(plan->links.begin(), plan->links.end(), [](const CellLink& a, const CellLink& b) {
      return std::tie(a.cell.y, a.cell.x, a.record) < std::tie(b.cell.y, b.cell.x, b.record);
    });
  }
  // The plan is complete by now, so a failure above has left the old cells in place.
  grid_.Reset(plan->layout);
  for (const CellLink& link : plan->links) grid_.AddToCell(link.cell, link.record);
  return true;
}

void CFeatureTable::CopyTablesFrom(const CFeatureTable& source) {
  TW_ASSERT(source.kind_ == kind_ && FeatureCount() == 0);
  source.vertices_.CopyTo(vertices_);
  source.grid_.CopyTo(grid_);
  SetTag(source.Tag());
}

void CFeatureTable::CopyFrom(const CFeatureTable& source) {
  CopyTablesFrom(source);
  // Vertices of the other index kinds keep their numbers, so the copied geometry is already right.
  if (source.vertices_.IndexKind() != VERTEX_INDEX_KEYED) return;

  // Maps old vertex numbers to new ones. If the source holds C, A, B and the copy A, B, C, the map
  // is 2, 0, 1, and an index 0 becomes 2.
  CVector<uint16_t> new_index(source.vertices_.Count());
  for (int32_t vertex = 0; vertex < source.vertices_.Count(); ++vertex) {
    new_index[vertex] = static_cast<uint16_t>(vertices_.Find(source.vertices_.Read(vertex)));
  }
  const CStoreArray& data = source.GetGeometry().Data();
  CVector<uint16_t> indices = data.GetRange<uint16_t>(0, data.Count());
  for (uint16_t& index : indices) {
    CheckData(index < new_index.Count());
    index = new_index[index];
  }
  // Only the values change, not their positions, so the records in the copied cells stay valid.
  GetGeometry().Data().Write(0, indices.Span());
}

void CFeatureTable::SwapByteOrder(const ObjectRef<CStore>& store, StoreAddress address) {
  StoredHeader<Header> header;
  header.Open(store, address);
  CVertexTable::SwapByteOrder(store, header->vertices);
  CFeatureGrid::SwapByteOrder(store, header->grid);
  header.SaveSwapped();
}

Rect FeatureTableBounds(const CFeatureTable& table) {
  const CStoreArray& data = table.GetGeometry().Data();
  Rect bounds = EMPTY_BOUNDS;
  for (const uint16_t index : data.GetRange<uint16_t>(0, data.Count())) {
    bounds = RectUnion(bounds, table.GetVertices().Read(index));
  }
  return bounds;
}

CPairArray CPolylineTable::ReadPolyline(int32_t feature) const {
  CPairArray points = ReadVertices(feature);
  CheckData(points.Count() >= 2);
  return points;
}

SegmentEnds CPolylineTable::ReadEnds(int32_t feature) const {
  const ItemExtent extent = GetGeometry().Extent(feature);
  // With start 12 and length 4 the ends are read at positions 12 and 15; an empty item would put
  // the second one before the first.
  CheckData(extent.length >= 2);
  return {ReadRun<1>(extent.start)[0], ReadRun<1>(extent.start + extent.length - 1)[0]};
}

CTriangleArray CAreaTable::ReadTriangles(int32_t feature) const {
  const ItemExtent extent = GetGeometry().Extent(feature);
  CheckData(extent.length % TRIANGLE_CORNERS == 0);
  CTriangleArray triangles;
  for (int32_t i = 0; i < extent.length; i += TRIANGLE_CORNERS) {
    triangles.Append(ReadTriangle(extent.start + i));
  }
  return triangles;
}

// Corners are laid out three to a triangle, the step in which the planner and ReadTriangles go
// through them. Two triangles with a common edge give six indices but, when all are new, four
// vertices.
bool CAreaTable::AddTriangles(const CTriangleArray& triangles, const CRow& row) {
  CPairArray corners;
  for (const Triangle& triangle : triangles) {
    corners.AppendAll(std::array{triangle.p0, triangle.p1, triangle.p2});
  }
  return !corners.IsEmpty() && AddFeature(corners.Span(), row);
}

}  // namespace tarnwick
