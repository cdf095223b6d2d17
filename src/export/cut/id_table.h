#pragma once

#include "export/cut/external_sort.h"
#include "export/cut/scratch_bit_set.h"

namespace tarnwick {

// The numbers of the source's items that an export keeps, in the scratch store. Once they ascend,
// the position of a number is the item's number in the target.
class CIdTable : public CObject {
 public:
  static constexpr int32_t ABSENT = -1;

  // For numbers from 0 to capacity - 1.
  CIdTable(int32_t capacity, const ObjectRef<CStore>& scratch);
  CIdTable(const CIdTable&) = delete;
  CIdTable& operator=(const CIdTable&) = delete;
  ~CIdTable() override { numbers_.Destroy(); }

  int32_t Count() const { return numbers_.Count(); }
  int32_t Read(int32_t index) const { return numbers_.Get<int32_t>(index); }
  bool Contains(int32_t number) const { return IsInRange(number) && members_->Test(number); }

  // A number outside the capacity raises FATAL_DATA_CORRUPT.
  void AddUnique(int32_t number);

  int64_t SortCost() const { return tarnwick::SortCost(Count()); }
  bool Sort(CExportProgressSink& progress) { return SortIdTable(numbers_, progress); }

  // The position of the number, or ABSENT. The table must be sorted or filled in order.
  int32_t LowerBound(int32_t number) const;

 private:
  bool IsInRange(int32_t number) const { return number >= 0 && number < capacity_; }

  int32_t capacity_;
  ObjectRef<CBitSet> members_;
  CStoreArray numbers_;
};

}  // namespace tarnwick
