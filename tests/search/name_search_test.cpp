/*
 * Checks the search for named places against small maps built in memory. Word matching and
 * distance labels are tested on tables, the query and the candidate list through a fixture. Its
 * Populate fills the map and records the hotels that a query should find, Scan picks the expected
 * ones from that record, and FetchAll joins the query's pages for comparison. Scan and FetchAll
 * therefore need Populate to have run first.
 */
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "engine/search/candidate_list.h"
#include "engine/search/result_labels.h"
#include "engine/search/search_query.h"
#include "engine/search/search_words.h"
#include "foundation/core/text.h"
#include "foundation/locale/built_in_images.h"
#include "support/maps/scoped_poi_model.h"
#include "support/maps/test_map.h"
#include "support/printers.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

constexpr int HOTEL = 6;

// Each word typed has to begin a word of the name, in whatever order. Hyphens and apostrophes
// separate words too, so "rue" finds Grand-Rue but not Laruelle, and text made of separators alone
// holds no words and matches anything.
TEST(SearchWords, MatchPrefixesOfWordsWhateverCaseAndAccents) {
  const struct {
    const char *text, *name;
    bool matches;
  } cases[] = {{"rue", "La Grand-Rue", true},      {"rue", "RUELLE", true},
               {"rue", "Laruelle", false},         {"etienne sain", "Saint-Étienne", true},
               {"st", "Saint-Étienne", false},     {"saint", "St Denis", false},
               {"égl", "Rue de l'Eglise", true},   {"a 7", "A 70", true},
               {"rue x", "Rue de la Paix", false}, {" -'", "anything", true},
               {"ruelles", "Ruelle", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(MatchAllWords(FromUtf8(c.name), SplitSearchWords(FromUtf8(c.text))), c.matches)
        << c.text << " in " << c.name;
  }
}

TEST(ResultLabels, RoundDistancesByTheirSize) {
  // The step grows with the distance: 263 goes to the nearest 25, while 1050 is already shown in
  // kilometres with a tenth. Halves go up, so 12500 gives 13 km.
  const std::pair<int, const char*> cases[] = {{3, "5 m"},       {101, "100 m"},   {263, "275 m"},
                                               {1004, "1000 m"}, {1050, "1.1 km"}, {2000, "2 km"},
                                               {12499, "12 km"}, {12500, "13 km"}};
  for (const auto& [metres, text] : cases) EXPECT_EQ(FormatPoiHitDistance(metres), text);
}

struct Named {
  friend auto operator<=>(const Named&, const Named&) = default;

  std::string name;
  int area = 0;
  bool own = false;
};

// A region of two towns, and a third town outside it, full of hotels of the map's and the user's.
class NameSearch : public testing::Test {
 protected:
  // These ids follow the order in which ThreeTowns adds the areas, so the two have to change
  // together.
  static constexpr int REGION = 1, WEST = 2, MIDDLE = 3, EAST = 4;

  static MapSketch ThreeTowns() {
    MapSketch sketch;
    sketch.Region("Region");
    sketch.Cell("West", {0, 0}, {1000, 1000}, REGION);
    sketch.Cell("Middle", {1000, 0}, {2000, 1000}, REGION);
    sketch.Cell("East", {2000, 0}, {3000, 1000});
    return sketch;
  }

  void Populate(int of_map, int of_user) {
    const char* words[] = {"Hôtel", "hotel", "Étoile", "etang", "Gare", "Grand-Café", "Zénith"};
    std::mt19937 random(1);
    MapSketch sketch = ThreeTowns();
    // Repeats among the map's hotels still go to the sketch but enter the expected list once. The
    // user's hotels are all kept, repeats included.
    std::set<Named> seen;
    for (int i = 0; i < of_map + of_user; ++i) {
      std::string name = std::string(words[random() % 7]) + " ";
      name += std::to_string(random() % 400);
      // Places run from 10 to 988 metres across a town 1000 wide, and i % 3 picks the town: i =
      // 980 gives x = 10 + 2000 + 1 and y = 60, in East.
      const Metres at = {10 + i % 3 * 1000 + i % 979 * 1.0, 10 + i / 979 * 50.0};
      const Named hotel = {name, WEST + i % 3, i >= of_map};
      if (hotel.own) {
        pois->AddPoi({pois.Position(sketch.Degrees(at)), HOTEL, FromUtf8(name)});
      } else {
        sketch.Poi(name, HOTEL, at);
      }
      // The index lists a name once for each town.
      if (hotel.own || seen.insert(hotel).second) hotels.push_back(hotel);
    }
    // Three decoys that stay out of the expected list: two of another category and one to the west
    // of all towns, though their names all match "HOT".
    sketch.Poi("Hotel garage", HOTEL + 1, {5, 5});
    pois->AddPoi({pois.Position(sketch.Degrees({7, 7})), HOTEL + 1, "Hotel annex"});
    pois->AddPoi({pois.Position(sketch.Degrees({-40, 500})), HOTEL, "Hotel in no town"});
    map.emplace(sketch);
  }

  std::multiset<Named> Scan(int area, const String& text) const {
    std::multiset<Named> found;
    for (const Named& hotel : hotels) {
      const bool inside = area == 0 || hotel.area == area || (area == REGION && hotel.area != EAST);
      if (inside && MatchAllWords(FromUtf8(hotel.name), SplitSearchWords(text)))
        found.insert(hotel);
    }
    return found;
  }

  // Fetches every page, again after a Cancel, and checks how they join.
  std::multiset<Named> FetchAll(CSearchQuery& query) {
    std::vector<SearchHit> hits;
    // A cancelled page must still say that more is to come, since continue returns to this
    // condition and would otherwise end the loop early.
    for (bool more = true; more;) {
      const SearchPage page = query.Fetch();
      more = page.more;
      if (page.WasCancelled()) {
        ++cancelled_pages;
        continue;
      }
      if (more) {
        EXPECT_EQ(page.hits.Count(), SEARCH_PAGE_SIZE);
      }
      // Pages overlap by one: a later page starts with the last hit of the one before, so one copy
      // is dropped.
      if (!hits.empty()) {
        EXPECT_EQ(page.hits[0], hits.back());
        hits.pop_back();
      }
      hits.insert(hits.end(), page.hits.begin(), page.hits.end());
    }
    // The multiset built below forgets the order, so it is checked here. Where names collate as
    // equal, the map's hits come before the user's.
    EXPECT_TRUE(std::ranges::is_sorted(hits, [](const SearchHit& a, const SearchHit& b) {
      const int order = StrCollate(a.name, b.name);
      return order != 0 ? order < 0 : a.is_user_poi < b.is_user_poi;
    }));
    std::multiset<Named> found;
    for (const SearchHit& hit : hits)
      found.insert({ToUtf8(hit.name), hit.area_id, hit.is_user_poi});
    return found;
  }

  ScopedPoiModel pois;
  std::vector<Named> hotels;
  std::optional<TestMap> map;
  int cancelled_pages = 0;
};

TEST_F(NameSearch, PagesAgreeWithALinearScan) {
  Populate(700, 350);
  CSearchQuery query;
  for (const int area : {0, REGION, MIDDLE, EAST}) {
    for (const char* text : {"", "HOT", "ét 1", "cafe", "nothing"}) {
      query.Start(map->Database(), SEARCH_POI_FIRST + HOTEL, area, FromUtf8(text));
      EXPECT_TRUE(FetchAll(query) == Scan(area, FromUtf8(text))) << text << " in " << area;
    }
  }
}

TEST_F(NameSearch, ACancelledPageIsEmptyAndLosesNothing) {
  Populate(1500, 900);
  struct Impatient : CProgress {
    bool SetProgress(int) override {
      // Static, so that the count goes on from one object to the next: calls 1, 5, 7, 9, 13 and 14
      // cancel. A count kept in each object would cancel its first call every time, and a page
      // might never be finished.
      static int calls = 0;
      return ++calls % 4 != 1 && calls % 7 != 0;
    }
  };
  const ProgressFactory before = SetProgressFactory(
      [](int, const char*) -> ObjectRef<CProgress> { return MakeRef<Impatient>(); });
  CSearchQuery query;
  query.Start(map->Database(), SEARCH_POI_FIRST + HOTEL, 0, "g");
  EXPECT_TRUE(FetchAll(query) == Scan(0, "g"));
  EXPECT_GE(cancelled_pages, 2);
  SetProgressFactory(before);
}

std::vector<std::string> Labels(const CCandidateList& candidates) {
  std::vector<std::string> labels;
  for (const String& label : candidates.GetNames()) labels.push_back(ToUtf8(label));
  return labels;
}

// Gare and Garé count as one name and lie in West and Middle, so they share a line under Region.
// The user's Gare stays apart from them, and the two Ports, in Middle and East, have no area in
// common below World. Without grouping the lines are 2 + 1 + 2.
TEST_F(NameSearch, CandidatesGroupEqualNamesUnderTheirCommonArea) {
  MapSketch sketch = ThreeTowns();
  sketch.Poi("Gare", HOTEL, {500, 500});
  sketch.Poi("Garé", HOTEL, {1500, 500});
  sketch.Poi("Port", HOTEL, {1500, 600});
  sketch.Poi("Port", HOTEL, {2500, 600});
  pois->AddPoi({pois.Position(sketch.Degrees({2500, 100})), HOTEL, "Gare"});
  map.emplace(sketch);
  CSearchQuery query;
  CCandidateList candidates(map->Database());

  query.Start(map->Database(), SEARCH_POI_FIRST + HOTEL, 0, "");
  candidates.SetResults(query.Fetch().hits, true);
  EXPECT_THAT(Labels(candidates),
              ElementsAre("Gare (Region/World)", "Gare (East/World)", "Port (World)"));
  EXPECT_EQ(candidates.GetMembers(0).Count(), 2);
  ASSERT_TRUE(candidates.IsFlagged(1));
  EXPECT_LE(PointDistance(candidates.LocateUserPoi(1).point, map->At(2500, 100)), 2);
  candidates.SetGrouping(false);
  EXPECT_EQ(candidates.GetCount(), 5);

  query.Start(map->Database(), SEARCH_ADMIN_AREA, REGION, "");
  candidates.SetResults(query.Fetch().hits, false);
  EXPECT_THAT(Labels(candidates),
              ElementsAre("Middle (Middle/Region/World)", "West (West/Region/World)"));

  const int32_t own = pois->AddCategory(CByteArray(GetDefaultPoiIcon()->Bytes()), "Friends");
  pois->AddPoi({pois.Position(sketch.Degrees({100, 100})), own, "Anna"});
  query.Start(map->Database(), own, 0, "");
  candidates.SetResults(query.Fetch().hits, false);
  EXPECT_THAT(Labels(candidates), ElementsAre("Anna (West/Region/World)"));
}

}  // namespace
}  // namespace tarnwick
