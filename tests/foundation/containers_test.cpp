/*
 * Runs the program's own containers next to simple models, such as std::vector and linear scans,
 * and demands the same answers after random steps. The generators have fixed seeds, so a failure
 * can be repeated. The later tests cover what a model cannot show: the order in which listeners
 * are told about changes made during a broadcast, and the moment a counted object dies.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "foundation/containers/listener_set.h"
#include "foundation/containers/merge_sort.h"
#include "foundation/containers/sorted_array.h"
#include "foundation/containers/sorted_tree.h"
#include "foundation/containers/tree_array.h"
#include "support/printers.h"

namespace tarnwick {
namespace {

template <typename Array>
void CheckAgainstVector() {
  // Compared again after the inner scope has destroyed the array and the model, so an element that
  // was not released shows as a difference.
  const size_t bytes_before = GetHeapStatistics().bytes_in_use;
  {
    std::mt19937 random(1);
    Array array;
    std::vector<String> model;
    for (int step = 0; step < 6000; ++step) {
      // The larger the array, the likelier a removal, so the size drifts towards 300. In the last
      // 1000 steps the limit drops to 2, which drains the array almost to nothing and exercises
      // shrinking.
      if (model.size() > random() % (step < 5000 ? 600 : 2)) {
        const int index = random() % model.size();
        array.RemoveAt(index);
        model.erase(model.begin() + index);
      } else {
        const int index = random() % (model.size() + 1);
        model.insert(model.begin() + index, StrFromInt(step));
        array.InsertAt(index, model[index]);
      }
      ASSERT_EQ(array.Count(), std::ssize(model));
      if (step % 50 != 0) continue;
      int index = 0;
      for (const String& element : array) {
        ASSERT_EQ(element, model[index]);
        ASSERT_EQ(array.At(index++), element);
      }
      ASSERT_EQ(index, array.Count());
    }
  }
  EXPECT_EQ(GetHeapStatistics().bytes_in_use, bytes_before);
}

TEST(Arrays, ContiguousAgreesWithVector) { CheckAgainstVector<CStringArray>(); }
TEST(Arrays, TreeAgreesWithVector) { CheckAgainstVector<CTreeArray<String>>(); }

TEST(Arrays, RemoveAtLeavesItsSlotAndTakeAtDoesNot) {
  const ObjectRef<CObject> object = MakeRef<CObject>();
  CRefArray<CObject> array = {object};
  array.RemoveAt(0);
  // The array is empty, yet its old slot still holds a reference. Append then overwrites that
  // slot, and TakeAt clears it, which leaves the one held by the local variable.
  EXPECT_EQ(object->RefCount(), 2);
  array.Append(object);
  array.TakeAt(0);
  EXPECT_EQ(object->RefCount(), 1);
}

// Returns the height.
int CheckShape(const AvlNode* node) {
  if (!node) return 0;
  const int left = CheckShape(node->child[0]);
  const int right = CheckShape(node->child[1]);
  // Right height minus left height, so a node whose left side is one deeper holds -1.
  EXPECT_EQ(node->balance, right - left);
  EXPECT_LE(std::abs(right - left), 1);
  // The count includes the node itself. Finding a node by its rank depends on it.
  EXPECT_EQ(node->count, AvlSize(node->child[0]) + AvlSize(node->child[1]) + 1);
  return std::max(left, right) + 1;
}

TEST(AvlTree, StaysBalancedAndKnowsEveryRank) {
  std::mt19937 random(2);
  NodeTree<int> tree;
  // Stops at the first failure, as CheckShape returns a value and so can use no ASSERT.
  for (int step = 0; step < 3000 && !HasFailure(); ++step) {
    if (tree.Count() > static_cast<int>(random() % 200)) {
      tree.Take(tree.NodeAt(random() % tree.Count()));
    } else {
      // Odd steps append at the end, which keeps weighing down the right side and forces
      // rebalancing.
      const int index = step % 2 ? tree.Count() : random() % (tree.Count() + 1);
      EXPECT_EQ(AvlIndexOf(tree.InsertAt(index, step)), index);
    }
    CheckShape(tree.Root());
  }
  EXPECT_EQ(AvlNodeAt(tree.Root(), -1), nullptr);
  EXPECT_EQ(AvlNodeAt(tree.Root(), tree.Count()), nullptr);
}

// Keys are ordered by x alone, so y tells equal keys apart.
int CompareX(Point a, Point b) { return a.x - b.x; }

template <typename Collection>
void CheckAgainstLinearScans(Duplicates duplicates) {
  std::mt19937 random(3);
  Collection keys(duplicates, MakeComparator<Point>(CompareX));
  std::vector<Point> model;
  for (int step = 0; step < 4000; ++step) {
    const Point key = {static_cast<int>(random() % 40), step};
    const int size = model.size();
    // With x values 1, 3, 3, 5 and key 3, smaller is 1, equal is 2 and last is 2. With key 4 they
    // are 3, 0 and -1, the floor is index 2 and the ceiling index 3.
    const int smaller = std::ranges::count_if(model, [&](Point p) { return p.x < key.x; });
    const int equal = std::ranges::count(model, key.x, &Point::x);
    const int last = equal ? smaller + equal - 1 : -1;
    ASSERT_EQ(keys.Find(key), equal ? smaller : -1);
    ASSERT_EQ(keys.FindLast(key), last);

    // The argument goes in as the key and comes out as the element found; without a match it must
    // stay as it was.
    Point found = key;
    const int floor = equal ? smaller : smaller - 1;
    ASSERT_EQ(keys.FindFloor(found), floor);
    ASSERT_EQ(found, floor < 0 ? key : model[floor]);
    found = key;
    // Among equal keys the floor is the first and the ceiling the last. A key above all others has
    // no ceiling.
    const int ceiling = equal ? last : smaller < size ? smaller : -1;
    ASSERT_EQ(keys.FindCeiling(found), ceiling);
    ASSERT_EQ(found, ceiling < 0 ? key : model[ceiling]);

    if (random() % 2) {
      const bool refused = equal && !duplicates;
      // A new key goes behind its equals, so its index is the number of keys not greater than it.
      ASSERT_EQ(keys.Insert(key), refused ? -1 : smaller + equal);
      if (!refused) model.insert(model.begin() + smaller + equal, key);
    } else {
      // Of several equal keys the last one goes, and its former index is returned, or -1 if there
      // was none.
      ASSERT_EQ(keys.Remove(key), last);
      if (equal) model.erase(model.begin() + last);
    }
    ASSERT_EQ(keys.Count(), std::ssize(model));
    for (int i = 0; i < keys.Count(); i += 3) ASSERT_EQ(keys.At(i), model[i]);
  }
}

TEST(SortedCollections, AgreeWithLinearScans) {
  for (const Duplicates duplicates : {REFUSE_DUPLICATES, ALLOW_DUPLICATES}) {
    CheckAgainstLinearScans<CSortedArray<Point>>(duplicates);
    CheckAgainstLinearScans<CSortedTree<Point>>(duplicates);
  }
}

TEST(MergeSort, ReversesTies) {
  std::mt19937 random(4);
  CPairArray points;
  for (int i = 0; i < 500; ++i) points.Append({static_cast<int>(random() % 20), i});
  std::vector<Point> expected(points.begin(), points.end());
  // Reversing before a stable sort puts ties in the opposite of their input order, which is what
  // MergeSort must produce.
  std::ranges::reverse(expected);
  std::ranges::stable_sort(expected, {}, &Point::x);
  MergeSort(points, CompareX);
  EXPECT_TRUE(std::ranges::equal(points, expected));

  SortPairArray(points);
  EXPECT_TRUE(std::ranges::is_sorted(points, {}, &Point::y));
}

struct Recorder final : CListener {
  Recorder(char name, std::string& log) : name(name), log(log) {}
  void OnNotify(int code, intptr_t) override {
    log += name + std::to_string(code) + ' ';
    // Being added or removed, codes 0 and 1, does not set off the reaction. It is cleared before
    // it runs, so it runs once even if it causes further notices.
    if (code > LISTENER_REMOVED && reaction) std::exchange(reaction, nullptr)();
  }

  char name;
  std::string& log;
  std::function<void()> reaction;
};

TEST(ListenerSet, NotifiesEveryRemainingListenerOnceInOrder) {
  std::string log;
  Recorder d('d', log), c('c', log), b('b', log), a('a', log), e('e', log);
  CListenerSet subject;
  subject.AddAll({&a, &b, &c, &d});
  EXPECT_FALSE(subject.Add(&a));
  EXPECT_FALSE(subject.Remove(&e));
  EXPECT_EQ(std::exchange(log, ""), "a0 b0 c0 d0 ");

  a.reaction = [&] { subject.Remove(&a); };
  b.reaction = [&] {
    subject.Remove(&c);
    subject.Add(&e);
  };
  subject.Broadcast(7);
  // a hears 7 and leaves. b hears 7, removes c before its turn and adds e, which still gets this
  // broadcast, after d.
  EXPECT_EQ(std::exchange(log, ""), "a7 a1 b7 c1 e0 d7 e7 ");

  const CListenerArray detached = subject.Snapshot();
  subject.RemoveAll();
  subject.Broadcast(8);
  subject.AddAll(detached);
  // The snapshot outlives RemoveAll and brings the same listeners back in order. Nobody hears the
  // 8.
  EXPECT_EQ(log, "b1 d1 e1 b0 d0 e0 ");
}

TEST(Objects, DieOnceWithTheirLastReference) {
  struct Counted : CObject {
    // Nobody owns the object yet, so the end of this temporary hold must not destroy it.
    explicit Counted(int& deaths) : deaths(deaths) { const KeepAlive unowned(this); }
    ~Counted() override {
      // Taking and dropping a reference during destruction must not start a second one.
      const ObjectRef<Counted> passing = this;
      ++deaths;
    }
    int& deaths;
  };
  int deaths = 0;
  ObjectRef<Counted> first = MakeRef<Counted>(deaths);
  ObjectRef<CObject> second = first;
  first = nullptr;
  // Assigning an object to its own last reference must not release it first.
  second = second.Get();
  {
    const KeepAlive alive(second.Get());
    // From here the KeepAlive holds the last reference, and the object dies at the end of the
    // scope.
    second = nullptr;
    EXPECT_EQ(deaths, 0);
  }
  EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace tarnwick
