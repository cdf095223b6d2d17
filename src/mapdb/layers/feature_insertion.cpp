// InsertFeature of the three kinds of layer.
#include <utility>

#include "mapdb/geometry/outline_triangulator.h"
#include "mapdb/geometry/quadrant_split.h"
#include "mapdb/layers/quad_layer.h"

namespace tarnwick {
namespace {

// A part of a shape that lies in one quadrant of a cell. InsertFeature uses the quadrant to pick
// the child node.
template <typename Shape>
struct Piece {
  Shape shape;
  int quadrant = 0;
};

// What differs between the kinds. Add may replace the shape by one that covers the same.

struct PointKind {
  using Shape = Point;
  using Table = CPointTable;

  static Shape Read(const Table& table, int32_t feature) { return table.ReadPoint(feature); }
  static bool Add(Table& table, Shape& point, const CRow& row) {
    return table.AddPoint(point, row);
  }
  // A point lands in exactly one quadrant, even on a half-way line, so cutting a cell does not
  // multiply points.
  static CVector<Piece<Shape>> Split(Shape point, Point centre) {
    return {{point, PointQuadrant(point, centre)}};
  }
};

struct PolylineKind {
  using Shape = CPairArray;
  using Table = CPolylineTable;

  static Shape Read(const Table& table, int32_t feature) { return table.ReadPolyline(feature); }
  static bool Add(Table& table, Shape& points, const CRow& row) {
    return table.AddPolyline(points, row);
  }
  static CVector<Piece<Shape>> Split(const Shape& points, Point centre) {
    CVector<Piece<Shape>> pieces;
    for (PolylinePiece& piece : SplitPolylineToQuadrants(points, centre)) {
      pieces.Append({std::move(piece.points), piece.quadrant});
    }
    return pieces;
  }
};

struct AreaKind {
  using Shape = CTriangleArray;
  using Table = CAreaTable;

  static Shape Read(const Table& table, int32_t feature) { return table.ReadTriangles(feature); }
  // Every cut multiplies the triangles; rebuilding them from their outline undoes that.
  static bool Add(Table& table, Shape& triangles, const CRow& row) {
    // The rebuilt mesh goes back through the reference: if the table refuses it and the cell is
    // split, the next cut starts from this mesh and not from the fragments.
    triangles = RebuildMesh(triangles);
    return table.AddTriangles(triangles, row);
  }
  static CVector<Piece<Shape>> Split(const Shape& triangles, Point centre) {
    QuadrantTriangles parts = SplitTrianglesToQuadrants(triangles, centre);
    CVector<Piece<Shape>> pieces;
    for (int quadrant = 0; quadrant < QUADRANT_COUNT; ++quadrant) {
      // An empty part is left out because AddTriangles refuses an empty list, and InsertFeature
      // would take that refusal for a full leaf and split it.
      if (!parts[quadrant].IsEmpty()) pieces.Append({std::move(parts[quadrant]), quadrant});
    }
    return pieces;
  }
};

struct Subtree {
  int32_t node = NO_QUAD_NODE;
  QuadCell cell;
};

// Walks down from the root, tries each leaf it meets and cuts the feature into quadrants where a
// node has children. A leaf that refuses a feature is split first, which sends its old features
// through the same recursion.
template <typename Kind>
class Inserter {
 public:
  using Shape = typename Kind::Shape;

  explicit Inserter(CQuadLayer& layer) : layer_(layer), nodes_(layer.GetNodeStore()) {}

  bool Insert(const Shape& shape, const Rect& bounds, const CRow& row) {
    const QuadCell root = nodes_.RootCell();
    if (!RectInside(bounds, root.Bounds())) return false;
    // An empty tree gets an empty leaf as its root, so that the recursion starts at an existing
    // node. The bounds check comes first, so a feature outside the root cell leaves the tree
    // untouched.
    if (nodes_.GetRoot() == NO_QUAD_NODE) AttachLeaf({nodes_.MakeNodeFor(root), root});
    return InsertFeature({nodes_.GetRoot(), root}, shape, row);
  }

 private:
  // The shape is taken by value because Kind::Add may replace it and each piece is moved into the
  // next call.
  bool InsertFeature(const Subtree& tree, Shape shape, const CRow& row) {
    if (const int32_t leaf = nodes_.GetLeafId(tree.node); leaf != NO_QUAD_NODE) {
      table_.Open(layer_.GetStore(), nodes_.ReadLeaf(leaf));
      if (Kind::Add(table_, shape, row)) return true;
      // A cell of level 0 cannot be split, so a refusal there is final. After a successful split
      // the node is no longer a leaf, and the code below treats it like any node with children.
      if (tree.cell.level == 0 || !SplitCell(tree)) return false;
    }
    CheckData(tree.cell.level > 0);
    auto pieces = Kind::Split(shape, tree.cell.Centre());
    const CRefArray<CRow> rows = CLayerSchema(layer_.Kind()).CollectRows(pieces.Count(), row);
    for (int i = 0; i < pieces.Count(); ++i) {
      const Subtree child = ChildOf(tree, pieces[i].quadrant);
      if (!InsertFeature(child, std::move(pieces[i].shape), *rows[i])) return false;
    }
    return true;
  }

  // Moves the features of a leaf into four new ones under the smallest cell that holds them all.
  bool SplitCell(const Subtree& tree) {
    // The node gives up the address, but the old table stays in the store: InsertLeafFeatures
    // still reads it, and a failure puts it back.
    const StoreAddress old_table = nodes_.TakeLeafAddress(tree.node);
    const Subtree parent =
        layer_.IsLeafEmpty(old_table) ? tree : DescendToCell(tree, layer_.GetLeafBounds(old_table));
    for (int quadrant = 0; quadrant < QUADRANT_COUNT; ++quadrant) ChildOf(parent, quadrant);
    if (!InsertLeafFeatures(parent, old_table)) {
      // The old leaf comes back, so that nothing is lost but the room of the new ones.
      nodes_.WriteNode(tree.node, {});
      nodes_.SetLeafAddress(tree.node, old_table);
      return false;
    }
    layer_.DeleteLeaf(old_table);
    return true;
  }

  // It stops at level 1, the last that has children. Touching a half-way line does not stop it.
  Subtree DescendToCell(Subtree tree, const Rect& bounds) {
    // With centre.x at 100, bounds from 40 to 100 or from 100 to 150 go on down, while 40 to 150
    // stops here because the line runs through the inside.
    while (tree.cell.level > 1) {
      const Point centre = tree.cell.Centre();
      if (bounds.x0 < centre.x && centre.x < bounds.x1) break;
      if (bounds.y0 < centre.y && centre.y < bounds.y1) break;
      const int quadrant = PointQuadrant(bounds.TopLeft(), centre);
      // Nodes on the way down get just this one child. ChildOf makes a missing sibling when a
      // later feature needs it.
      tree = {nodes_.MakeChild(tree.node, quadrant), tree.cell.Child(quadrant)};
    }
    return tree;
  }

  // Reads through a table object of its own, since InsertFeature reopens table_ at other leaves
  // while this loop runs.
  bool InsertLeafFeatures(const Subtree& tree, StoreAddress table) {
    typename Kind::Table source;
    source.Open(layer_.GetStore(), table);
    for (int32_t feature = 0; feature < source.FeatureCount(); ++feature) {
      if (!InsertFeature(tree, Kind::Read(source, feature), *source.ReadRow(feature))) return false;
    }
    return true;
  }

  // A missing child is made as an empty leaf.
  Subtree ChildOf(const Subtree& tree, int quadrant) {
    Subtree child = {nodes_.ReadNode(tree.node)[quadrant], tree.cell.Child(quadrant)};
    if (child.node == NO_QUAD_NODE) {
      child.node = nodes_.MakeChild(tree.node, quadrant);
      AttachLeaf(child);
    }
    return child;
  }

  void AttachLeaf(const Subtree& tree) {
    nodes_.SetLeafAddress(tree.node, layer_.CreateLeaf(tree.cell));
  }

  CQuadLayer& layer_;
  CQuadNodeStore& nodes_;
  typename Kind::Table table_;  // reopened for each leaf that is tried
};

}  // namespace

bool CPointLayer::InsertFeature(Point point, const CRow& row) {
  return Inserter<PointKind>(*this).Insert(point, RectAround(point, point), row);
}

bool CPolylineLayer::InsertFeature(const CPairArray& points, const CRow& row) {
  Rect bounds = EMPTY_BOUNDS;
  for (const Point point : points) bounds = RectUnion(bounds, point);
  // The count is tested first, so a line of fewer than two points is refused before the tree is
  // touched.
  return points.Count() >= 2 && Inserter<PolylineKind>(*this).Insert(points, bounds, row);
}

bool CAreaLayer::InsertFeature(const CTriangleArray& triangles, const CRow& row) {
  Rect bounds = EMPTY_BOUNDS;
  for (const Triangle& triangle : triangles) bounds = RectUnion(bounds, triangle.Bounds());
  return !triangles.IsEmpty() && Inserter<AreaKind>(*this).Insert(triangles, bounds, row);
}

}  // namespace tarnwick
