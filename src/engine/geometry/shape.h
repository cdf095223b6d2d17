// Measuring on and cutting the shapes of roads. A piece is the straight line between two
// consecutive points of a shape.
#pragma once

#include <cstdint>

#include "foundation/containers/array.h"
#include "mapdb/roads/network_position.h"

namespace tarnwick {

// The point of the piece that is nearest to `point`. A piece may have no length.
Point ProjectOntoPiece(Point point, Point from, Point to);

// The sum of the pieces' lengths, each rounded down.
int32_t ShapeLength(const CPairArray& shape);

// The location of a point on the piece `from`, `to` of a signed segment with this shape. When the
// shape has no such piece, the index is 0 and the distance the whole length.
RoadLocation LocateOnShape(int32_t segment, const CPairArray& shape, Point from, Point to,
                           Point point);

// The shape after a place on piece `index`: `start`, then the points from index + 1 on.
CPairArray CopyPointsWithStart(const CPairArray& shape, int index, Point start);
// The shape before a place on piece `index`: the points up to `index`, then `end`.
CPairArray CopyPointsAndAppend(const CPairArray& shape, int index, Point end);

}  // namespace tarnwick
