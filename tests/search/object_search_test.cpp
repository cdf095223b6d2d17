/*
 * Compares the search for places around a centre with a linear scan over the same objects, some on
 * the map and some the user's. The expected area is a square reaching 100 km each way, not a
 * circle, and the hits must come sorted by distance.
 */
#include "engine/search/object_search.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "support/maps/scoped_poi_model.h"
#include "support/maps/test_map.h"
#include "support/printers.h"

namespace tarnwick {
namespace {

TEST(ObjectSearch, ListsWhatALinearScanFindsInTheSquareNearestFirst) {
  struct Object {
    std::string name;
    int category;
    Metres at;
    bool own;
  };
  std::vector<Object> objects;
  std::mt19937 random(1);
  for (int i = 0; i < 400; ++i) {
    // Coordinates end in 500 metres, so these random objects stay at least 500 metres from the
    // edges of both squares, and rounding cannot move them across.
    const auto metres = [&] { return static_cast<double>(random() % 300) * 1000 - 149'500; };
    objects.push_back(
        {(i % 5 ? "Inn " : "Café ") + std::to_string(i), i % 2, {metres(), metres()}, i % 3 == 0});
  }
  // Just inside and outside the middles of the edges, where a parallel bulges most.
  for (const double y : {-100'010.0, -99'990.0, 99'990.0, 100'010.0}) {
    objects.push_back({"Inn at the edge " + std::to_string(y), 0, {0, y}, true});
  }

  ScopedPoiModel pois;
  MapSketch sketch;
  sketch.Cell("Land", {-150'000, -150'000}, {150'000, 150'000});
  // The predicate also does the placing: each object goes to the user's model or to the sketch,
  // and one that AddPoi refuses is dropped from the expected objects.
  std::erase_if(objects, [&](const Object& o) {
    if (o.own)
      return !pois->AddPoi({pois.Position(sketch.Degrees(o.at)), o.category, FromUtf8(o.name)});
    sketch.Poi(o.name, o.category, o.at);
    return false;
  });
  const TestMap map(sketch, {.tile_features = 16});
  CObjectSearch search;
  search.SetMap(map.Database());

  for (const Metres centre : {Metres{0, 0}, Metres{-140'000, 120'000}}) {
    for (const std::string text : {"", "cafe"}) {
      std::set<std::string> expected, found;
      for (const Object& o : objects) {
        const bool near = std::abs(o.at.x - centre.x) <= 1e5 && std::abs(o.at.y - centre.y) <= 1e5;
        if (near && o.category == 0 && (text.empty() || o.name[0] == 'C')) expected.insert(o.name);
      }
      const CPoiHitArray hits = search.Run(map.At(centre.x, centre.y), 0, text.c_str());
      for (const PoiHit& hit : hits) {
        // Names are unique, as each carries its index or its position, so a name is enough to find
        // the object again.
        const Object& o = *std::ranges::find(objects, ToUtf8(hit.name), &Object::name);
        found.insert(o.name);
        EXPECT_EQ(hit.is_user_poi, o.own);
        EXPECT_EQ(hit.area_id, 1);
        // Distances are in tenths of a metre, so the tolerance of 3 is 30 cm.
        EXPECT_NEAR(hit.distance, 10 * std::hypot(o.at.x - centre.x, o.at.y - centre.y), 3);
      }
      EXPECT_EQ(found, expected);
      // The set would hide a hit listed twice; the count shows it.
      EXPECT_EQ(hits.Count(), std::ssize(expected));
      EXPECT_TRUE(std::ranges::is_sorted(hits, {}, &PoiHit::distance));
    }
  }
}

}  // namespace
}  // namespace tarnwick
