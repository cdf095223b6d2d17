/*
 * Runs the POI category model against a file in a temporary folder and judges it by its return
 * values, the three integers it was given pointers to, and the codes its listener hears. One
 * fixture repeats random changes on plain containers and compares both sides after each round, at
 * times after reopening the file. User categories have negative ids starting at -1, so ~id is the
 * index into such a container. Other tests overwrite stored records or raise fatal errors to see
 * how these are noticed and classified.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "foundation/containers/sorted_array.h"
#include "foundation/locale/built_in_images.h"
#include "mapdb/poi/poi_category_model.h"
#include "mapdb/poi/poi_file_use.h"
#include "scratch_store.h"
#include "support/expect_fatal.h"
#include "support/printers.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

// Refuses the step whose number was given: StopAfter(3) allows two steps and refuses the third,
// while 0 and 1 both refuse the first.
struct StopAfter : CProgressCounter {
  explicit StopAfter(int steps) : steps_left(steps) {}
  void Begin(int64_t) override {}
  bool Step() override { return --steps_left > 0; }
  int steps_left;
};

struct Heard : CListener {
  void OnNotify(int code, intptr_t) override {
    if (code > LISTENER_REMOVED) codes.push_back(code);
  }
  std::vector<int> Take() { return std::exchange(codes, {}); }
  std::vector<int> codes;
};

class PoiModel : public testing::Test {
 protected:
  PoiModel() { Restart(); }
  ~PoiModel() override { DestroyPoiCategoryModel(); }

  // Opens the same path with the same three integers, so a test sees what the file has kept. The
  // listener must be added again, as it was registered with the previous model.
  void Restart() {
    CreatePoiCategoryModelObject({&mask_, &place_kind_, &poi_kind_}, folder_.Path("PPOIs.POI"));
    model_ = GetPoiCategoryModel();
    model_->Add(&heard_);
  }

  TempFolder folder_;
  uint32_t mask_ = 0;
  int32_t place_kind_ = 0;
  int32_t poi_kind_ = 0;
  Heard heard_;
  ObjectRef<CPoiCategoryModel> model_;
};

// Does everything twice: to the real model, and to plain containers.
class PoiModelAgainstMemory : public PoiModel {
 protected:
  struct Category {
    CByteArray icon;
    String name;
    bool visible = true;
  };
  using Pois = std::map<std::pair<int, int>, Poi>;

  int Below(size_t limit) { return static_cast<int>(random_() % limit); }
  String AnyName() { return std::string(Below(38), 'a' + Below(26)).c_str(); }
  CByteArray AnyIcon() {
    CByteArray icon(Below(600));
    for (uint8_t& byte : icon) byte = Below(256);
    return icon;
  }
  // Yields 1, 0 or an existing user id: with two user categories, 1 - Below(4) runs from 1 down to
  // -2.
  int32_t AnyCategory() { return 1 - Below(categories_.size() + 2); }
  // Tight clusters, two of them in corners of the world, make the tree as deep as it can get.
  Point AnyPosition() {
    // Each corner starts a square of 7 by 7 positions, so the second is moved back by 6 to end
    // exactly at BottomRight. Half of the draws fall on these 147 places, so additions often meet
    // a taken position and deletions often find a POI.
    const Point corners[] = {POI_WORLD.TopLeft(), POI_WORLD.BottomRight() - Point{6, 6}, {-3, -3}};
    if (Below(2)) return corners[Below(3)] + Point{Below(7), Below(7)};
    return {Below(2000000000) - 1000000000, Below(1000000000) - 500000000};
  }

  void AddPoi() {
    const Poi poi = {AnyPosition(), AnyCategory(), AnyName()};
    const bool added = pois_.insert({{poi.position.x, poi.position.y}, poi}).second;
    ASSERT_EQ(model_->AddPoi(poi), added);
    // Adding a POI to a hidden user category shows that category again.
    if (added && poi.category < 0) categories_[~poi.category].visible = true;
  }
  void DeletePoi() {
    const Point position = AnyPosition();
    ASSERT_EQ(model_->DeletePoi(position), pois_.erase({position.x, position.y}) == 1);
  }
  void AddOrChangeCategory() {
    const Category fresh = {AnyIcon(), AnyName(), Below(2) == 0};
    int32_t id = AnyCategory();
    if (id >= 0) {
      id = model_->AddCategory(fresh.icon, fresh.name);
      categories_.emplace_back();
    } else {
      model_->ModifyCategory(id, fresh.name, fresh.icon);
    }
    model_->SetCategoryVisible(id, fresh.visible);
    // This also checks the id of a new category: with two present it must be -3, as ~-3 is 2, the
    // index of the element just appended. A larger index would throw.
    categories_.at(~id) = fresh;
  }
  void CancelThenRetryDeletion() {
    const int32_t id = AnyCategory();
    const auto belongs = [&](const auto& entry) { return entry.second.category == id; };
    // With 10 POIs the fifth step is refused and the deletion must return false. With none there
    // is no step to refuse, so it succeeds.
    StopAfter half(pois_.size() / 2);
    ASSERT_EQ(model_->DeleteCategory(id, &half), pois_.empty());
    std::erase_if(pois_, belongs);
    // How many POIs of the category are already gone is left open, so both sides are compared
    // without them; those of other categories must be untouched.
    Pois others = Stored(POI_WORLD);
    std::erase_if(others, belongs);
    ASSERT_TRUE(others == pois_);

    ASSERT_TRUE(model_->DeleteCategory(id, nullptr));
    if (id >= 0) return;
    categories_.erase(categories_.begin() + ~id);
    // Ids below the deleted one move up to close the gap: once -2 is gone, -3 becomes -2 and -1
    // stays. A built-in category loses only its POIs, so nothing moves.
    for (auto& [key, poi] : pois_) poi.category += poi.category < id;
  }

  Pois Stored(const Rect& rect) {
    Pois found;
    model_->GetStore()->GetTree().ForEachInRect(rect, [&](int32_t id) {
      const Poi poi = model_->GetPoi(id);
      EXPECT_TRUE(found.insert({{poi.position.x, poi.position.y}, poi}).second);
    });
    return found;
  }
  void Compare() {
    // Whatever the changes leave must pass the check that a start makes of the file, or a sound
    // file would be taken for damaged.
    model_->GetStore()->CheckWhole();
    ASSERT_EQ(model_->UserCategoryCount(), std::ssize(categories_));
    for (int i = 0; i < model_->UserCategoryCount(); ++i) {
      ASSERT_EQ(model_->GetUserCategoryIcon(~i), categories_[i].icon);
      ASSERT_EQ(model_->GetName(~i), categories_[i].name);
      ASSERT_EQ(model_->IsVisible(~i), categories_[i].visible);
    }
    // The random rectangle tests the search for parts of the tree. PointInRect decides which edges
    // count as inside, and both visiting and counting must agree with it.
    for (const Rect& rect : {POI_WORLD, RectAround(AnyPosition(), AnyPosition())}) {
      Pois inside = pois_;
      std::erase_if(inside, [&](const auto& p) { return !PointInRect(p.second.position, rect); });
      ASSERT_TRUE(Stored(rect) == inside);
      ASSERT_EQ(model_->GetStore()->GetTree().CountInRect(rect), std::ssize(inside));
    }
  }

  std::mt19937 random_{1};
  std::vector<Category> categories_;
  Pois pois_;
};

TEST_F(PoiModelAgainstMemory, AgreesThroughRandomChangesAndRestarts) {
  // A failed ASSERT leaves only the helper it stands in, so the loop has to look for failures
  // itself.
  for (int round = 0; round < 40 && !HasFailure(); ++round) {
    for (int i = 0; i < 2; ++i) AddOrChangeCategory();
    for (int i = 0; i < 40; ++i) AddPoi();
    for (int i = 0; i < 30; ++i) DeletePoi();
    if (round % 2 == 1) CancelThenRetryDeletion();
    if (round % 5 == 4) Restart();
    Compare();
  }
  for (const auto& [key, poi] : std::exchange(pois_, {})) {
    ASSERT_TRUE(model_->DeletePoi(poi.position));
  }
  AddPoi();
  Compare();
}

TEST_F(PoiModel, RememberedCategoriesFollowADeletion) {
  for (const char* name : {"One", "Two", "Three"}) model_->AddCategory({}, name);
  model_->AddPoi({{1, 1}, -3, "Home"});
  place_kind_ = -3;
  poi_kind_ = -1;
  heard_.Take();

  StopAfter at_once(1);
  EXPECT_FALSE(model_->DeleteCategory(-2, &at_once));
  EXPECT_THAT(heard_.Take(), ElementsAre(502));
  EXPECT_TRUE(model_->DeleteCategory(-2, nullptr));
  EXPECT_THAT(heard_.Take(), ElementsAre(501, 502));
  // Three has moved from -3 to -2 and the remembered ids follow it. When it is deleted in turn,
  // they fall back to 0.
  EXPECT_EQ(std::tuple(model_->LastCategory(), place_kind_, poi_kind_), std::tuple(-2, -2, -1));
  model_->DeleteCategory(-2, nullptr);
  EXPECT_EQ(std::tuple(model_->LastCategory(), place_kind_, poi_kind_), std::tuple(0, 0, -1));
}

TEST_F(PoiModel, VisibilityIsBroadcastOnlyWhenItChanges) {
  EXPECT_EQ(model_->AddCategory({}, "Friends"), -1);
  EXPECT_THAT(heard_.Take(), ElementsAre(501, 502));
  model_->AddPoi({{1, 1}, 17, ""});
  EXPECT_EQ(mask_, 1u << 17);
  // The POI has already made category 17 visible, so this call sends nothing. The refused POI is
  // silent too, which leaves the single 502 of the first addition.
  model_->SetCategoryVisible(17, true);
  EXPECT_FALSE(model_->AddPoi({{POI_WORLD.x1 + 1, 0}, 3, "Off the world"}));
  EXPECT_THAT(heard_.Take(), ElementsAre(502));

  CSortedArray<int32_t> shown;
  for (const int32_t category : {0, 5}) shown.Insert(category);
  // The second pass repeats the selection and must be silent. The list replaces the whole
  // selection, so bit 17 is cleared and the user category hidden.
  for (int i = 0; i < 2; ++i) model_->SetVisibleCategories(shown);
  EXPECT_THAT(heard_.Take(), ElementsAre(501, 502));
  EXPECT_EQ(mask_, 0b100001u);
  EXPECT_FALSE(model_->IsVisible(-1));
}

TEST_F(PoiModel, KnowsNamesAndIconsAndToleratesUnknownIds) {
  EXPECT_EQ(model_->GetName(14), "Restaurant");
  EXPECT_EQ(model_->GetName(15), "Rest area");
  EXPECT_EQ(GetPoiIconBitmap(6), model_->GetIcon(0));
  EXPECT_EQ(GetPoiIconBitmap(3), SearchKindIcon(KIND_ICON_STREET));

  const auto bytes = BuiltInPoiIcon(4)->Bytes();
  EXPECT_TRUE(std::ranges::equal(
      model_->GetIcon(model_->AddCategory(CByteArray(bytes), "Sound"))->Bytes(), bytes));
  EXPECT_EQ(model_->GetIcon(model_->AddCategory({1, 2, 3}, "Damaged")), GetDefaultPoiIcon());
  // With every bit set, an unknown id cannot seem hidden just because its bit is clear. The ids
  // cover the first number after the built-in ones, one beyond the mask's 32 bits, one past the
  // two user categories, and the lowest integer.
  mask_ = ~0u;
  for (const int32_t unknown : {18, 40, -3, INT32_MIN}) {
    EXPECT_FALSE(model_->IsVisible(unknown));
    EXPECT_EQ(model_->GetIcon(unknown), GetDefaultPoiIcon());
    EXPECT_EQ(model_->GetName(unknown), "");
  }
}

TEST_F(PoiModel, WithoutItsFileItOffersTheBuiltInCategories) {
  model_->AddCategory({}, "Friends");
  // The first model still uses this path, and the second is left without a file: it refuses POIs,
  // but built-in categories can still be shown through the mask.
  CPoiCategoryModel second({&mask_}, folder_.Path("PPOIs.POI"));
  EXPECT_FALSE(second.HasFile());
  EXPECT_EQ(second.UserCategoryCount() + second.PoiCount(), 0);
  EXPECT_FALSE(second.AddPoi({{1, 1}, 0, "Lost"}));
  second.SetCategoryVisible(2, true);
  EXPECT_EQ(mask_, 0b100u);
}

TEST(PoiTree, CyclesAreCorrupt) {
  ScratchStore store;
  CPoiTree tree;
  tree.Create(store.Get());
  tree.Insert({{1, 1}, 0, "A name of two chunks"});
  // Finds a heap through the address stored in the tree's header, so the offsets must match that
  // header's layout. Writes through the heap reach the records that the tree reads.
  const auto open_heap = [&](CRecordHeap& heap, int header_offset) {
    const StoreAddress link = {tree.Address().stream, tree.Address().offset + header_offset};
    heap.Open(store.Get(), store.Get()->Device()->ReadValue<StoreAddress>(link));
  };
  CRecordHeap nodes, records;
  open_heap(nodes, 16);
  open_heap(records, 24);

  records.Set(2, std::array<int32_t, 4>{0, 0, 0, 2});
  EXPECT_FATAL(tree.GetPoi(1), FATAL_DATA_CORRUPT);
  nodes.Set(0, std::array<int32_t, 6>{0, 1, 1, 1, 1, 1});
  EXPECT_FATAL(tree.ForEachInRect(POI_WORLD, [](int32_t) {}), FATAL_DATA_CORRUPT);
  EXPECT_FATAL(tree.Insert({}), FATAL_DATA_CORRUPT);
}

// What a fatal error finds the POI file doing, which tells whether the fault may lie in it and
// whether its store could still be closed cleanly.
TEST_F(PoiModel, AFatalErrorFindsOutWhetherThePoiFileWasAtWorkOrInTheMiddleOfAChange) {
  const int32_t category = model_->AddCategory(CByteArray(GetDefaultPoiIcon()->Bytes()), "Mine");
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(model_->AddPoi({{i * 1000, 0}, category, "A"}));
  // Damage found elsewhere, as in a map that a step of the progress or a visitor draws.
  struct RaiseAtStep : CProgressCounter {
    void Begin(int64_t) override {}
    bool Step() override { RaiseFatalError(FATAL_DATA_CORRUPT); }
  };
  const auto elsewhere = [] { RaiseFatalError(FATAL_DATA_CORRUPT); };

  // Code called back by the model does not count as work on the file, even during a deletion, but
  // the change that the deletion has begun still counts as open.
  const struct {
    const char* when;
    std::function<void()> fail;
    const char* found;
  } cases[] = {
      {"no work", elsewhere, "work 0, change 0"},
      {"a visitor of the tree",
       [&] {
         model_->GetStore()->GetTree().ForEachInRect(POI_WORLD, [&](int32_t) { elsewhere(); });
       },
       "work 0, change 0"},
      {"a step of a deletion",
       [&] {
         RaiseAtStep progress;
         model_->DeleteCategory(category, &progress);
       },
       "work 0, change 1"},
      {"the file's own damage", [&] { model_->GetPoi(12345); }, "work 1, change 0"},
  };
  for (const auto& c : cases) {
    // Each case dies in a child process, so the hook and the error never reach the test itself.
    // The hook prints to stderr because EXPECT_EXIT matches its pattern against that stream.
    EXPECT_EXIT(
        {
          SetFatalErrorHook([](FatalError) {
            std::fprintf(stderr, "work %d, change %d\n", IsWorkingOnPoiFile(), IsChangingPoiFile());
            std::_Exit(FATAL_EXIT_STATUS);
          });
          c.fail();
        },
        testing::ExitedWithCode(FATAL_EXIT_STATUS), c.found)
        << c.when;
  }
  EXPECT_FALSE(IsWorkingOnPoiFile() || IsChangingPoiFile());
}

}  // namespace
}  // namespace tarnwick
