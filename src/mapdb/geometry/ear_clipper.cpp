#include "mapdb/geometry/ear_clipper.h"

namespace tarnwick {
namespace {

class CEarClipper {
 public:
  CEarClipper(COutlineGraph& graph, CPointQuadtree& vertices)
      : graph_(graph), vertices_(vertices) {}

  CTriangleArray Run() {
    Setup();
    return ClipEars();
  }

 private:
  static constexpr int64_t NO_EAR = -1;

  struct Corner {
    Point point;
    int prev = 0;
    int next = 0;
    int64_t weight = NO_EAR;  // twice the ear's area
  };

  void Setup() {
    const CPairArray ring = TraceOutline(graph_);
    live_ = ring.Count();
    for (int i = 0; i < live_; ++i) {
      corners_.Append({ring[i], (i + live_ - 1) % live_, (i + 1) % live_});
    }
    for (int i = 0; i < live_; ++i) ConsiderEar(i);
  }

  CTriangleArray ClipEars() {
    CTriangleArray triangles;
    while (!queue_.IsEmpty()) {
      const int corner = queue_.At(0).second;
      triangles.Append(EarAt(corner));
      CutTriangle(graph_, vertices_, triangles.Last());
      RemoveVertex(corner);
    }
    return triangles;
  }

  Triangle EarAt(int index) const {
    const Corner& corner = corners_[index];
    return {corners_[corner.prev].point, corner.point, corners_[corner.next].point};
  }

  bool IsEar(const Triangle& ear) const {
    if (live_ <= 2) return false;
    const int64_t turn = Cross64(ear.p2 - ear.p1, ear.p0 - ear.p1);
    if (turn < 0) return false;
    // Cutting a straight corner that has further edges would leave them touching the new edge.
    if (turn == 0 && HasFurtherEdges(ear.p1)) return false;
    return !FindVertexInTriangle(vertices_, ear);
  }

  bool HasFurtherEdges(Point point) const {
    const int vertex = graph_.FindVertex(point);
    return vertex >= 0 && graph_.NeighboursAt(vertex).Count() > 2;
  }

  void ConsiderEar(int index) {
    const Triangle ear = EarAt(index);
    if (!IsEar(ear)) return;
    corners_[index].weight = ear.DoubledArea();
    queue_.Insert({corners_[index].weight, index});
  }

  void Forget(int index) {
    const int64_t weight = std::exchange(corners_[index].weight, NO_EAR);
    if (weight != NO_EAR) queue_.Remove({weight, index});
  }

  void RemoveVertex(int index) {
    const int prev = corners_[index].prev;
    const int next = corners_[index].next;
    for (const int changed : {index, prev, next}) Forget(changed);
    corners_[prev].next = next;
    corners_[next].prev = prev;
    --live_;
    ConsiderEar(prev);
    ConsiderEar(next);
  }

  COutlineGraph& graph_;
  CPointQuadtree& vertices_;
  CVector<Corner> corners_;
  int live_ = 0;
  CSortedTree<std::pair<int64_t, int>> queue_;  // the ears by weight, then by index
};

}  // namespace

void CutTriangle(COutlineGraph& graph, CPointQuadtree& vertices, const Triangle& triangle) {
  AddTriangleEdges(graph, triangle);
  for (const Point corner : {triangle.p0, triangle.p1, triangle.p2}) {
    if (graph.FindVertex(corner) < 0) vertices.Remove(corner);
  }
}

CTriangleArray EarClipOutline(COutlineGraph& graph, CPointQuadtree& vertices) {
  return CEarClipper(graph, vertices).Run();
}

}  // namespace tarnwick
