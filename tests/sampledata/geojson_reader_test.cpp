/*
 * Parses GeoJSON texts with ParseMapSource and compares the resulting MapSource, or the message of
 * the SourceError, with what is expected. One long text is checked member by member. A table of
 * faulty texts then checks that the message tells the fault and, in several cases, the feature it
 * lies in. The texts are inline, and the one file that is asked for does not exist.
 */
#include "mapsource/geojson_reader.h"

#include <gmock/gmock.h>

namespace tarnwick {
namespace {

// The pieces are pasted in unchecked: properties is the inside of an object, without its braces,
// while geometry is a complete JSON value. A caller can therefore add a member by appending text
// that starts with a comma, or pass faulty geometry.
std::string Collection(const std::string& properties, const std::string& geometry) {
  return R"({"features": [{"properties": {)" + properties + R"(}, "geometry": )" + geometry + "}]}";
}

TEST(GeoJsonReader, ReadsEveryMember) {
  const MapSource source = ParseMapSource(R"({"name": "World", "unknown": 1,
    "view": {"centre": [3, 46.5], "zoom": 4}, "banned_turns": [[1, -2, 3]], "forks": [[4, 5, 6]],
    "continuations": [[7, 8]], "signs": [{"roads": [-9], "text": "A 1;Nord"}], "features": [
    {"properties": {"kind": "place", "id": 1, "name": "Côte"}, "geometry": null},
    {"properties": {"kind": "place", "id": 2, "parent": 1}, "geometry": {"type": "MultiPolygon",
     "coordinates": [[[[0, 0], [1, 0], [1, 1], [0, 0]]], [[[2, 0], [3, 0], [3, 1], [2, 0]]]]}},
    {"properties": {"kind": "road", "id": 5, "from": 6, "to": 7, "class": 3, "travel": "backward",
     "form": "exit", "number": "D 1", "place": 2, "right_place": 4, "right_numbers": ["2", "8B"]},
     "geometry": {"type": "LineString", "coordinates": [[0, 1], [2, 3, 99]]}},
    {"properties": {"kind": "water", "place": 2}, "geometry": {"type": "Polygon",
     "coordinates": [[[0, 0], [9, 0], [9, 9], [0, 0]], [[5, 1], [6, 1], [6, 2], [5, 1]]]}},
    {"properties": {"kind": "poi", "category": 17, "place": 2},
     "geometry": {"type": "Point", "coordinates": [1, 2]}},
    {"properties": {"kind": "town", "rank": 3, "place": 2},
     "geometry": {"type": "Point", "coordinates": [3, 4]}}]})");

  EXPECT_EQ(source.name, "World");
  EXPECT_EQ(source.view->centre, (LonLat{3, 46.5}));
  EXPECT_EQ(source.banned_turns.at(0), (DirectedRoads{1, -2, 3}));
  EXPECT_EQ(source.forks.at(0), (DirectedRoads{4, 5, 6}));
  EXPECT_EQ(source.continuations.at(0), (DirectedRoads{7, 8}));
  EXPECT_EQ(source.signs.at(0).text, "A 1;Nord");
  EXPECT_EQ(source.places.at(0).name, "Côte");
  // Place 1 gives no parent, which must stay distinct from any id, so the optional is empty.
  EXPECT_EQ(source.places.at(0).parent, std::nullopt);
  // A GeoJSON ring repeats its first position at the end and the source ring does not, so the four
  // positions of the second polygon come back as three.
  EXPECT_EQ(source.places.at(1).outline.at(1), (SourcePolygon{{{2, 0}, {3, 0}, {3, 1}}}));
  const SourceRoad& road = source.roads.at(0);
  EXPECT_EQ(std::tuple(road.id, road.from, road.to, road.road_class, road.place, road.right_place),
            std::tuple(5, 6, 7, 3, 2, std::optional(4)));
  EXPECT_EQ(std::tuple(road.travel, road.form), std::tuple(Travel::BACKWARD, RoadForm::EXIT));
  EXPECT_EQ(road.right_numbers, (HouseNumbers{"2", "8B"}));
  // The third number of a position is dropped: [2, 3, 99] becomes {2, 3}.
  EXPECT_EQ(road.points, (std::vector<LonLat>{{0, 1}, {2, 3}}));
  EXPECT_EQ(source.areas.at(0).cover, Cover::WATER);
  EXPECT_EQ(source.areas.at(0).polygon.size(), 2u);
  EXPECT_EQ(source.pois.at(0).category, 17);
  EXPECT_EQ(source.towns.at(0).rank, 3);
}

TEST(GeoJsonReader, SaysWhatIsWrongAndWhere) {
  const std::string point = R"({"type": "Point", "coordinates": [1, 2]})";
  const std::string inn = R"("kind": "poi", "name": "Inn", "place": 1)";
  // A list nested 100000 deep, where a parser that called itself for each level could exhaust the
  // stack. The test wants an ordinary message instead.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::pair<std::string, const char*> cases[] = {
      {R"({"features": [)", "broken JSON"},
      {"[1]", "not a GeoJSON FeatureCollection"},
      {R"({"features": [7]})", "feature 1"},
      {R"({"features": [], "forks": [3]})", "forks: expected a list"},
      {Collection(inn, point), R"(feature 1 ("poi" "Inn"): "category" is missing)"},
      {Collection(inn + R"(, "category": 1.5)", point), "expected a whole number"},
      {Collection(inn + R"(, "category": 1)", R"({"type": "Polygon"})"), "must be a Point"},
      {Collection(inn + R"(, "category": 1)", R"({"type": "Point", "coordinates": [1]})"), "Inn"},
      {Collection(inn + R"(, "category": )" + deep, point), "whole number, found a list"},
      {Collection(R"("kind": "rail")", point), R"(unknown kind "rail")"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { ParseMapSource(c.first); },
                testing::ThrowsMessage<SourceError>(testing::HasSubstr(c.second)));
  }
  EXPECT_THROW(ReadMapSource("absent.geojson"), SourceError);
}

}  // namespace
}  // namespace tarnwick
