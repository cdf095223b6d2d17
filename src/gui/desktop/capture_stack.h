#pragma once

#include "foundation/containers/array.h"

namespace tarnwick {

class CDesktopNode;

// The nodes that lost the mouse capture and want it back, each at most once.
class CCaptureStack {
 public:
  void Push(CDesktopNode* node) {
    Remove(node);
    nodes_.Append(node);
  }
  // Returns whether it stood in the stack.
  bool Remove(const CDesktopNode* node) {
    const int index = nodes_.IndexOf(node);
    if (index >= 0) nodes_.RemoveAt(index);
    return index >= 0;
  }
  // Null when empty.
  CDesktopNode* Pop() { return IsEmpty() ? nullptr : nodes_.TakeLast(); }
  bool IsEmpty() const { return nodes_.IsEmpty(); }

 private:
  CVector<CDesktopNode*> nodes_;
};

}  // namespace tarnwick
