#include "export/cut/id_table.h"

#include "foundation/containers/bisect.h"

namespace tarnwick {

CIdTable::CIdTable(int32_t capacity, const ObjectRef<CStore>& scratch)
    : capacity_(capacity), members_(CreateBitSet(capacity, scratch)) {
  numbers_.Create(scratch, sizeof(int32_t));
}

void CIdTable::AddUnique(int32_t number) {
  CheckData(IsInRange(number));
  if (members_->Test(number)) return;
  members_->Set(number);
  numbers_.Append(number);
}

int32_t CIdTable::LowerBound(int32_t number) const {
  if (!Contains(number)) return ABSENT;
  return FirstIndexNotBefore(Count(), [&](int32_t i) { return Read(i) < number; });
}

}  // namespace tarnwick
