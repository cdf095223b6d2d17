#include "foundation/core/object.h"

namespace tarnwick {

void CObject::DestroyUnreferenced() const {
  // A reference that the destructor takes and drops must not destroy the object a second time.
  ref_count_ = INT32_MIN / 2;
  delete this;
}

}  // namespace tarnwick
