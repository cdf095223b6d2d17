/*
 * Checks the balanced tree of stored keys, and the index that keeps its keys in such a tree,
 * against a sorted vector, by walking the links and by comparing bytes. Both use a comparator that
 * sees only half of a key, so keys that compare equal can still be told apart. The comparator is
 * not stored and is passed again at each Open.
 */
#include "foundation/store/store_index.h"

#include "foundation/core/math.h"
#include "store/store_fixture.h"

namespace tarnwick {
namespace {

// Orders keys by their low half, so that equal keys can be told apart by the high one.
class LowHalfOrder : public CProbeComparator {
 public:
  // Narrowing to int32_t drops the high half: 5 << 32 | 7 and 9 << 32 | 7 compare equal.
  int Compare(StoreKey a, StoreKey b) override { return CompareValues<int32_t>(a, b); }
  int CompareProbe(StoreKey key, const void* probe) override {
    return Compare(key, *static_cast<const int32_t*>(probe));
  }
};

// Checks links, counts and balances below a node and returns its height.
int CheckedHeight(const CStoreTree& tree, StoreAddress at, StoreAddress parent) {
  if (at.IsNone()) return 0;
  const StoreTreeNode node = tree.ReadNode(at);
  const int left = CheckedHeight(tree, node.child[0], at);
  const int right = CheckedHeight(tree, node.child[1], at);
  EXPECT_EQ(node.parent, parent);
  // Balance 1 means that both sides are equally high, so a leaf stores 1 and a node with only a
  // right leaf stores 2.
  EXPECT_EQ(node.balance, 1 + right - left);
  EXPECT_EQ(node.count, 1 + tree.SubtreeCount(node.child[0]) + tree.SubtreeCount(node.child[1]));
  return 1 + std::max(left, right);
}

TEST(StoreIndex, AgreesWithASortedVector) {
  const auto before = [](StoreKey a, StoreKey b) { return int32_t(a) < int32_t(b); };
  for (const bool duplicates : {false, true}) {
    const auto store = NewStore();
    CStoreIndex index;
    index.Create(store, duplicates, MakeRef<LowHalfOrder>());
    const StoreAddress address = index.Address();
    std::mt19937 random(7);
    std::vector<StoreKey> model;
    for (StoreKey serial = 0; serial < 1500; ++serial) {
      if (serial % 400 == 0) {
        index.Close();
        index.Open(store, address, MakeRef<LowHalfOrder>());
      }
      const StoreKey key = serial << 32 | random() % 1000;
      const auto [first, last] = std::equal_range(model.begin(), model.end(), key, before);
      const bool refused = first != last && !duplicates;
      // An equal key goes behind those already there, while Find below gives the first of them.
      ASSERT_EQ(index.Insert(key), refused ? -1 : last - model.begin());
      if (!refused) model.insert(last, key);
    }
    EXPECT_EQ(store->Device()->StreamSize(65), std::ssize(model) * 56) << "refused nodes are freed";

    index.Open(OpenImage(ImageOf(store), 32768), address, MakeRef<LowHalfOrder>());
    ASSERT_EQ(index.Count(), std::ssize(model));
    for (int32_t at = 0; at < index.Count(); ++at) ASSERT_EQ(index.KeyAt(at), model[at]);
    // The low halves of the keys lie in 0 to 999, so the first and last probes fall outside all of
    // them.
    for (int32_t probe = -1; probe <= 1000; ++probe) {
      const auto [first, last] = std::equal_range(model.begin(), model.end(), probe, before);
      ASSERT_EQ(index.Find(&probe), first == last ? -1 : first - model.begin());
    }
    EXPECT_CORRUPT(index.KeyAt(index.Count()));
  }
}

class StoreTreeTest : public testing::Test {
 protected:
  StoreTreeTest() { tree_.Create(store_, MakeRef<LowHalfOrder>()); }

  void Add(StoreKey key) { tree_.Insert(tree_.NewNode(key), /*allow_duplicates=*/true); }
  int32_t RankOf(StoreAddress node) const { return node.IsNone() ? -1 : tree_.Rank(node); }

  ObjectRef<CStore> store_ = NewStore();
  CStoreTree tree_;
};

TEST_F(StoreTreeTest, StaysBalancedWhateverTheOrder) {
  std::mt19937 random(3);
  for (int i = 0; i < 300; ++i) {
    for (const StoreKey key : {1000 + i, -i, int(random() % 1000)}) Add(key);
  }
  // A tree whose sides differ in height by at most one needs 986 nodes to reach height 14, and
  // this one has 900.
  EXPECT_LE(CheckedHeight(tree_, tree_.Root(), {}), 13);
}

TEST_F(StoreTreeTest, StoresNodesAsDocumented) {
  for (const StoreKey key : {5, 9}) Add(key);
  EXPECT_EQ(BytesAt(*store_->Device(), tree_.Address(), 28), Words({5, 0, 28, 5, 32, 65, 0}));
  // Each node opens with its own address and size, here 65, 0 and 56, and -1, -1 spells no
  // address. Key 9 hangs to the right of key 5, whose balance and count are therefore both 2.
  EXPECT_EQ(StreamBytes(*store_->Device(), 65),
            Words({65, 0, 56, 2, -1, -1, -1, -1, 65, 56, 2, 0, 5, 0}) +
                Words({65, 56, 56, 1, 65, 0, -1, -1, -1, -1, 1, 0, 9, 0}));
}

TEST_F(StoreTreeTest, SearchesFallBackToTheirOwnNeighbour) {
  for (const StoreKey key : {20, 10, 20, 30, 20}) Add(key);
  // Sorted, the keys are 10, 20, 20, 20, 30. FindByProbe gives the first equal key or else the
  // last smaller one, FindByKey the last equal key or else the first greater one, so 15 gives
  // ranks 0 and 1.
  const struct {
    int32_t value, by_probe, by_key;
  } cases[] = {{5, -1, 0}, {10, 0, 0}, {15, 0, 1}, {20, 1, 3}, {25, 3, 4}, {35, 4, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(RankOf(tree_.FindByProbe(&c.value)), c.by_probe) << c.value;
    EXPECT_EQ(RankOf(tree_.FindByKey(c.value)), c.by_key) << c.value;
  }
  EXPECT_TRUE(tree_.NodeAt(-1).IsNone());
  EXPECT_TRUE(tree_.NodeAt(5).IsNone());
}

TEST_F(StoreTreeTest, ACycleIsCorruptNotEndless) {
  Add(1);
  StoreTreeNode root = tree_.ReadNode(tree_.Root());
  // The root becomes its own parent and both of its own children, so following links up or down
  // never reaches an end.
  root.parent = root.child[0] = root.child[1] = tree_.Root();
  store_->Device()->WriteValue(tree_.Root(), root);
  EXPECT_CORRUPT(Add(2));
  EXPECT_CORRUPT(tree_.FindByKey(2));
  EXPECT_CORRUPT(tree_.Rank(tree_.Root()));
  EXPECT_CORRUPT(tree_.NodeAt(0));
}

}  // namespace
}  // namespace tarnwick
