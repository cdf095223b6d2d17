/*
 * Builds small maps and asks the locators for the crossing of two streets, the centre of a street,
 * a point inside an area, the bounds of a place and house numbers. Objects first turns a name into
 * records by a real search, and these records are the input of the locators. Results that are
 * segments become points through NodePoint, so that they can be compared with positions of the
 * sketch.
 */
#include "engine/search/locators.h"

#include <gmock/gmock.h>

#include "engine/search/house_number_finder.h"
#include "engine/search/search_query.h"
#include "mapdb/roads/road_accessor.h"
#include "support/maps/test_map.h"
#include "support/printers.h"

namespace tarnwick {
namespace {

// Returns the records of a single Fetch, in the order of the hits.
CIntArray Objects(const TestMap& map, int32_t kind, const char* name) {
  CSearchQuery query;
  query.Start(map.Database(), kind, 0, name);
  CIntArray objects;
  for (const SearchHit& hit : query.Fetch().hits) objects.Append(hit.record);
  return objects;
}

// The point where the segment starts. Without a segment it gives a point that matches none of the
// expected ones, so the comparison fails instead of reading an empty optional.
Point NodePoint(const TestMap& map, std::optional<int32_t> segment) {
  return segment ? RoadAccessor(map.Database()).PositionAtDistance(*segment, 0).point
                 : Point{-1, -1};
}

TEST(Locators, FindCrossingsCentresAndPoints) {
  MapSketch sketch;
  sketch.Cell("Town", {-500, -500}, {1500, 1500});
  sketch.Street({{0, 0}, {100, 0}, {450, 0}, {700, 0}, {1000, 0}}, {.name = "Long Street"});
  sketch.Street({{700, 300}, {700, 0}}, {.name = "Side Street"});
  sketch.Road({{200, -100}, {200, 100}}, {.name = "Bridge"});
  // Shaped like a C, so that the middle of its box lies outside it.
  sketch.Green(
      "Wood",
      {{0, 500}, {400, 500}, {400, 600}, {100, 600}, {100, 800}, {400, 800}, {400, 900}, {0, 900}});
  sketch.Town("Centre", 1, {33, 44});
  const TestMap map(sketch, {.largest_tile_level = 12});
  const CMapDatabase& database = *map.Database();
  const CIntArray long_street = Objects(map, SEARCH_STREET, "long");
  const CIntArray side_street = Objects(map, SEARCH_STREET, "side");

  EXPECT_EQ(NodePoint(map, CCrossingFinder::Find(database, long_street, side_street)),
            map.At(700, 0));
  // The order of the two streets must not change the result.
  EXPECT_EQ(NodePoint(map, CCrossingFinder::Find(database, side_street, long_street)),
            map.At(700, 0));
  // The bridge passes over the street at x = 200, between the joints at 100 and 450. They share no
  // node, so this is no crossing.
  EXPECT_FALSE(CCrossingFinder::Find(database, long_street, Objects(map, SEARCH_STREET, "bridge")));
  // The middle of the 1000 metres is at 500, and the joint nearest to it is at 450.
  EXPECT_EQ(NodePoint(map, CStreetCentreLocator::Locate(database, long_street)), map.At(450, 0));
  EXPECT_EQ(LocatePointObject(database, Objects(map, SEARCH_CITY_CENTRE, "centre")),
            map.At(33, 44));

  const Point in_wood =
      LocateAreaObject(database, Objects(map, SEARCH_GREEN_SPACE, "wood")).value();
  // The point must lie in the box of the wood but not in the bay of the C. The middle of the box,
  // (200, 700), would fail the second check.
  EXPECT_TRUE(PointInRect(in_wood, RectAround(map.At(0, 500), map.At(400, 900))));
  EXPECT_FALSE(PointInRect(in_wood, RectAround(map.At(100, 600), map.At(400, 800))));

  const AreaBounds town =
      ReadObjectBounds(database, Objects(map, SEARCH_ADMIN_AREA, "town")).value();
  EXPECT_EQ(town.area_id, 1);
  EXPECT_EQ(town.bounds, RectAround(map.At(-500, -500), map.At(1500, 1500)));
}

TEST(HouseNumbers, AreListedInOrderWithTheNearestChosen) {
  MapSketch sketch;
  sketch.Road({{0, 0}, {30, 0}},
              {.name = "Short", .left_numbers = {"10", "12"}, .right_numbers = {"7", "12A"}});
  sketch.Road({{30, 0}, {60, 0}}, {.name = "Short", .left_numbers = {"12", "16"}});
  sketch.Road({{0, 50}, {30, 50}}, {.name = "Bare"});
  // Each road adds two numbers, so the street runs from 1 to 200.
  for (int i = 0; i < 100; ++i) {
    sketch.Road({{i * 30.0, 90}, {i * 30.0 + 30, 90}},
                {.name = "Endless",
                 .left_numbers = {std::to_string(2 * i + 1), std::to_string(2 * i + 2)}});
  }
  const TestMap map(sketch);
  const auto find = [&](const char* street, const char* asked) {
    return CHouseNumberFinder::Find(map.Database(), Objects(map, SEARCH_STREET, street), asked);
  };

  std::vector<String> texts;
  for (const HouseNumber& house : find("short", "").candidates) texts.push_back(house.text);
  // The two roads share the number 12 where they meet, and it is listed once. The 14 between 12
  // and 16 is not listed, since only the numbers at the ends of a road are.
  EXPECT_THAT(texts, testing::ElementsAre("7", "10", "12", "12A", "16"));

  const struct {
    const char *asked, *chosen;
    // Letters match in either case, and 8 is nearer to 7 than to 10. At equal distance the higher
    // number wins: 11 gives 12 and 14 gives 16. An empty text gives the first, and a number too
    // large for 32 bits the last.
    double x;
  } cases[] = {{"12", "12", 30},
               {"12a", "12A", 30},
               {"8", "7", 0},
               {"11", "12", 30},
               {"14", "16", 60},
               {"", "7", 0},
               {"99999999999999", "16", 60}};
  for (const auto& c : cases) {
    const HouseNumberChoice choice = find("short", c.asked);
    EXPECT_EQ(choice.candidates[choice.nearest].text, c.chosen) << c.asked;
    EXPECT_EQ(NodePoint(map, choice.candidates[choice.nearest].node), map.At(c.x, 0)) << c.asked;
  }

  // Without candidates nearest is -1, so it must be tested before it is used as an index.
  EXPECT_EQ(find("bare", "1").nearest, -1);
  const HouseNumberChoice many = find("endless", "120");
  // The list is cut to 50 numbers around the one asked for: 95 to 144, with 120 at index 25.
  ASSERT_EQ(many.candidates.Count(), 50);
  EXPECT_EQ(many.candidates[0].number, 95);
  EXPECT_EQ(many.candidates.Last().number, 144);
  EXPECT_EQ(many.candidates[many.nearest].number, 120);
}

}  // namespace
}  // namespace tarnwick
