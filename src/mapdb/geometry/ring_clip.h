// Convex rings: point lists whose last point repeats the first.
#pragma once

#include <cstdint>

#include "foundation/containers/array.h"
#include "mapdb/geometry/triangle.h"

namespace tarnwick {

// The part north of the line, if any, then the part south of it. A ring wholly on one side comes
// back unchanged; one that lies on the line counts as south.
CVector<CPairArray> ClipRingAtY(const CPairArray& ring, int32_t y);
// Likewise west, then east.
CVector<CPairArray> ClipRingAtX(const CPairArray& ring, int32_t x);

// The triangles from the ring's first point to each of its other sides.
CTriangleArray FanTriangulate(const CPairArray& ring);

}  // namespace tarnwick
