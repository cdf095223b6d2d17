#include "export/cut/scratch_bit_set.h"

#include "foundation/containers/bit_set.h"
#include "foundation/store/store_array.h"

namespace tarnwick {

namespace {

constexpr int32_t WORD_BITS = 32;

class CMemoryBitSet : public CBitSet {
 public:
  explicit CMemoryBitSet(int32_t size) : bits_(size) {}

  bool Test(int32_t bit) const override { return bits_.Test(bit); }
  void Set(int32_t bit) override { bits_.Set(bit); }

 private:
  BitSet bits_;
};

class CStoreBitSet : public CBitSet {
 public:
  CStoreBitSet(int32_t size, const ObjectRef<CStore>& store) {
    words_.Create(store, sizeof(uint32_t));
    words_.Resize(size / WORD_BITS + 1);
  }
  ~CStoreBitSet() override { words_.Destroy(); }

  bool Test(int32_t bit) const override { return (WordOf(bit) & MaskOf(bit)) != 0; }
  void Set(int32_t bit) override { words_.Set(bit / WORD_BITS, WordOf(bit) | MaskOf(bit)); }

 private:
  static uint32_t MaskOf(int32_t bit) { return 1u << bit % WORD_BITS; }
  uint32_t WordOf(int32_t bit) const { return words_.Get<uint32_t>(bit / WORD_BITS); }

  CStoreArray words_;
};

}  // namespace

ObjectRef<CBitSet> CreateBitSet(int32_t size, const ObjectRef<CStore>& scratch) {
  if (size - size % WORD_BITS <= MAX_BITS_IN_MEMORY) return MakeRef<CMemoryBitSet>(size);
  return MakeRef<CStoreBitSet>(size, scratch);
}

}  // namespace tarnwick
