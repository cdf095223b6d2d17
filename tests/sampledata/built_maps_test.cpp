// The sample country and the real maps, read back and compared with their sources.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "foundation/core/code_page.h"
#include "mapbuilder/map_builder.h"
#include "mapcheck/map_checker.h"
#include "mapdb/roads/road_accessor.h"
#include "mapdb/roads/road_network.h"
#include "mapsource/geojson_reader.h"
#include "samplecountry/sample_country.h"
#include "support/maps/test_map.h"
#include "support/printers.h"
#include "support/privileges.h"
#include "support/test_data.h"

namespace tarnwick {
namespace {

// The shape holds the road's points in order; any other lies on the way between two of them.
bool FollowsRoad(const CPairArray& shape, const SourceRoad& road, const TestMap& map) {
  int at = 0;
  Point from = map.At(road.points[0]);
  if (shape[0] != from) return false;
  for (const LonLat position : road.points) {
    const Point to = map.At(position);
    for (; at < shape.Count() && shape[at] != to; ++at) {
      const int64_t off_line = std::abs(Cross64(to - from, shape[at] - from));
      if (off_line > 3 * int64_t{PointDistance(from, to)}) return false;
    }
    from = to;
  }
  return at == shape.Count() - 1;
}

void ExpectRoadsOfSource(const TestMap& map) {
  RoadAccessor roads(map.Database());
  const CRoadNetwork& network = map.Database()->GetRoadNetwork();
  std::map<int, std::set<int32_t>> nodes;
  for (const SourceRoad& road : map.Source().roads) {
    SCOPED_TRACE(road.id);
    CPairArray shape;
    for (const int32_t id : map.Numbering().Segments({road.id})) {
      const CPairArray points = roads.GetSegmentPoints(id);
      shape.AppendAll(points.Span().subspan(shape.IsEmpty() ? 0 : 1));
      const SegmentDetails details = roads.GetSegmentDetails(id);
      ASSERT_EQ(ToUtf8(details.name), road.name);
      ASSERT_EQ(ToUtf8(details.second_name), road.number);
      ASSERT_EQ(IsRoundaboutForm(details.form), road.form == RoadForm::ROUNDABOUT);
      ASSERT_EQ(details.ramp == RAMP_EXIT, road.form == RoadForm::EXIT);
      ASSERT_EQ(details.ramp == RAMP_ACCESS, road.form == RoadForm::ACCESS);
      ASSERT_EQ(network.ReadSegment(id).RoadClass(), road.road_class);
      const bool both = road.travel == Travel::BOTH;
      ASSERT_EQ(network.ReadSegment(id).IsDrivable(), both || road.travel == Travel::FORWARD);
      ASSERT_EQ(network.ReadSegment(-id).IsDrivable(), both || road.travel == Travel::BACKWARD);
    }
    ASSERT_TRUE(FollowsRoad(shape, road, map));
    nodes[road.from].insert(map.Segment(road.id));
    nodes[road.to].insert(map.Segment(-road.id));
  }
  for (const auto& [node, members] : nodes) {
    const std::vector others(std::next(members.begin()), members.end());
    ASSERT_TRUE(std::ranges::equal(network.NodeRing(*members.begin()), others)) << node;
  }
}

void ExpectAreasOfSource(const TestMap& map) {
  struct Sums {
    double source = 0;
    double perimeter = 0;
    double built = 0;
  };
  std::map<std::pair<int, std::string>, Sums> areas;  // by layer and name
  const auto add = [&](int layer, const std::string& name, const SourcePolygon& polygon) {
    Sums& sums = areas[{layer, name}];
    for (const SourceRing& ring : polygon) {
      int64_t doubled = 0;
      Point from = map.At(ring.back());
      for (const LonLat position : ring) {
        const Point to = map.At(position);
        doubled += Cross64(from, to);
        sums.perimeter += PointDistance(from, to);
        from = to;
      }
      sums.source += std::abs(doubled) / (&ring == &polygon[0] ? 2.0 : -2.0);
    }
  };
  for (const SourcePlace& place : map.Source().places) {
    for (const SourcePolygon& polygon : place.outline) add(ADMIN_CELL_LAYER, place.name, polygon);
  }
  for (const SourceArea& area : map.Source().areas) {
    add(area.cover == Cover::GREEN ? GREEN_SPACE_LAYER : WATER_LAYER, area.name, area.polygon);
  }
  CMapDatabase& database = *map.Database();
  for (int layer = FIRST_AREA_LAYER; layer <= LAST_AREA_LAYER; ++layer) {
    const CQuadNodeStore& nodes = database.GetLayerDirectory().OpenQuadLayer(layer).GetNodeStore();
    nodes.ForEachLeaf([&](const QuadLeaf& leaf) {
      CAreaTable table;
      table.Open(database.GetStore(), leaf.table);
      for (int32_t i = 0; i < table.FeatureCount(); ++i) {
        areas[{layer, ToUtf8(table.ReadAttributes(i).name)}].built +=
            DoubledMeshArea(table.ReadTriangles(i)) / 2.0;
      }
      return true;
    });
  }
  // A cut moves an edge by less than a map unit.
  for (const auto& [key, sums] : areas) {
    EXPECT_NEAR(sums.built, sums.source, sums.perimeter / 2) << key.second;
  }
}

void ExpectSoundAndTrue(const TestMap& map) {
  EXPECT_THAT(CheckMap(*map.Database()), testing::IsEmpty());
  ExpectRoadsOfSource(map);
  ExpectAreasOfSource(map);
  EXPECT_EQ(map.Database()->GetDefaultCentre(), map.At(map.Source().view->centre));
  EXPECT_EQ(map.Database()->GetDefaultZoom(), map.Source().view->zoom);
}

TEST(BuiltMap, SampleCountryIsTrueToItsSource) { ExpectSoundAndTrue(TestMap::Sample()); }

class RealBuiltMap : public testing::TestWithParam<std::string> {};

TEST_P(RealBuiltMap, IsTrueToItsSourceAlsoInSmallTiles) {
  const TestMap map = TestMap::Real(GetParam());
  ExpectSoundAndTrue(map);
  ExpectSoundAndTrue(TestMap(map.Source(), {.tile_features = 8}));
}

// The threads share the work differently at every build, and at every count of threads.
void ExpectTheSameBytesOnAnyNumberOfThreads(const MapSource& source, BuildOptions options,
                                            const std::string& name) {
  const TempFolder folder;
  options.threads = 1;
  BuildMap(source, folder.Native("one-" + name), options);
  const std::vector<uint8_t> one = ReadFileBytes(folder.Native("one-" + name));
  for (const int threads : {3, 16}) {
    options.threads = threads;
    BuildMap(source, folder.Native(name), options);
    EXPECT_TRUE(ReadFileBytes(folder.Native(name)) == one) << name << " on " << threads;
  }
}

TEST(BuiltMap, OneThreadAndManyGiveTheSameBytes) {
  const MapSource country = GenerateCountry(2'000);
  ExpectTheSameBytesOnAnyNumberOfThreads(country, {}, "country.fdb");
  ExpectTheSameBytesOnAnyNumberOfThreads(country, {.tile_features = 8, .rasters = true},
                                         "small-tiles.fdb");
  ExpectTheSameBytesOnAnyNumberOfThreads(country, {.compact_tiles = false}, "linked.fdb");
  ExpectTheSameBytesOnAnyNumberOfThreads(country, {}, "paged.dtb");
}

TEST_P(RealBuiltMap, IsTheSameOnOneThreadAndMany) {
  const std::string& name = GetParam();
  ExpectTheSameBytesOnAnyNumberOfThreads(ReadMapSource(TestDataPath("maps/" + name + ".geojson")),
                                         {.tile_features = 8}, name + ".fdb");
}

INSTANTIATE_TEST_SUITE_P(Maps, RealBuiltMap, testing::ValuesIn(TestDataNames("maps", ".geojson")),
                         TestDataParamName);
// Without the test data there are no maps to take.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RealBuiltMap);

// In a copy of the test program: sets the number of files that it may have open at once, at most
// to the hard limit.
void LimitOpenFilesTo(rlim_t files) {
  rlimit limit;
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = std::min(files, limit.rlim_max);
  if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(2);
}

// The number that the next file opened takes: every one below it is taken, so that under a limit of
// that many files none can be opened.
rlim_t FirstFreeNumber() {
  const int probe = open("/dev/null", O_RDONLY | O_CLOEXEC);
  close(probe);
  return probe;
}

// In a copy of the test program: builds the map, and ends with 0 when it has the bytes expected.
// What stopped it is printed.
[[noreturn]] void BuildInCopy(const MapSource& source, const std::filesystem::path& path,
                              const BuildOptions& options, const std::vector<uint8_t>& expected) {
  try {
    BuildMap(source, path, options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "stopped: %s\n", error.what());
    _exit(1);
  }
  _exit(ReadFileBytes(path) == expected ? 0 : 1);
}

// A machine of hundreds of cores has the usual limit of 1,024 open files; a small one may have a
// lower limit.
TEST(BuiltMap, AnyNumberOfThreadsGivesTheSameBytesUnderALimitOfOpenFiles) {
  const TempFolder folder;
  const MapSource country = GenerateCountry(2'000);
  BuildOptions options = {.tile_features = 8, .threads = 1};
  BuildMap(country, folder.Native("one.fdb"), options);
  const std::vector<uint8_t> one = ReadFileBytes(folder.Native("one.fdb"));
  const struct {
    int threads;
    rlim_t files;
  } cases[] = {{200, 1024}, {7, 40}, {130, 1024}, {16, 30}};
  for (const auto& c : cases) {
    options.threads = c.threads;
    EXPECT_EXIT(
        (LimitOpenFilesTo(c.files), BuildInCopy(country, folder.Native("many.fdb"), options, one)),
        testing::ExitedWithCode(0), "")
        << c.threads << " threads under a limit of " << c.files;
  }
}

// Where the system starts fewer threads than asked for, or none, those it starts do the work.
TEST(BuiltMap, FewerThreadsThanAskedForGiveTheSameBytes) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may take the user that the limit binds";
  const TempFolder folder;
  const MapSource country = GenerateCountry(2'000);
  BuildOptions options = {.tile_features = 8, .threads = 1};
  BuildMap(country, folder.Native("one.fdb"), options);
  const std::vector<uint8_t> one = ReadFileBytes(folder.Native("one.fdb"));
  options.threads = 16;
  for (const int started : {0, 2}) {
    // A new name each time: whether an old file may be replaced is asked as the child's user
    // without its rights, to whom the folders above are closed.
    const std::filesystem::path path = folder.Native("on-" + std::to_string(started) + ".fdb");
    EXPECT_EXIT((LimitThreadsTo(started), BuildInCopy(country, path, options, one)),
                testing::ExitedWithCode(0), "")
        << started << " threads started";
  }
}

// Each limit of open files, from none left over upwards, is told to be too low and leaves the old
// map as it was, until from one limit on the map comes out as ever: on one thread at first, on more
// as the limit rises.
TEST(BuiltMap, ALimitOfOpenFilesTooLowToBuildIsNamed) {
  constexpr int NAMED_THE_LIMIT = 7;
  const TempFolder folder;
  // A grid of streets, quick to build, that small tiles cut into many.
  MapSketch sketch;
  for (int x = 0; x < 20; ++x) {
    for (int y = 0; y < 20; ++y) {
      sketch.Road({{x * 50.0, y * 50.0}, {x * 50.0 + 50, y * 50.0}});
      sketch.Road({{x * 50.0, y * 50.0}, {x * 50.0, y * 50.0 + 50}});
    }
  }
  const MapSource town = sketch.Finish();
  const auto sweep = [&](const std::string& name, BuildOptions options, int threads) {
    options.threads = 1;
    BuildMap(town, folder.Native("one-" + name), options);
    const std::vector<uint8_t> one = ReadFileBytes(folder.Native("one-" + name));
    options.threads = threads;
    const std::string old_map = "the map that was there";
    std::optional<rlim_t> first_built;
    // Each thread takes a scratch store, which keeps two files open.
    for (rlim_t more = 0; !first_built || more < *first_built + 2 * options.threads; ++more) {
      ASSERT_LT(more, 40u) << name << " never built";
      WriteFileText(folder.Native(name), old_map);
      const auto build = [&] {
        const rlim_t files = FirstFreeNumber() + more;
        LimitOpenFilesTo(files);
        try {
          BuildMap(town, folder.Native(name), options);
        } catch (const std::runtime_error& error) {
          const std::string told = error.what();
          // Reading the map back takes a file of its own.
          LimitOpenFilesTo(RLIM_INFINITY);
          const bool kept = ReadFileText(folder.Native(name)) == old_map;
          std::fprintf(stderr, "%s: %s\n", kept ? "kept" : "lost", told.c_str());
          _exit(kept && told.find("(ulimit -n) is " + std::to_string(files)) != std::string::npos
                    ? NAMED_THE_LIMIT
                    : 1);
        }
        _exit(ReadFileBytes(folder.Native(name)) == one ? 0 : 1);
      };
      EXPECT_EXIT(
          build(),
          [&](int status) {
            const bool built = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (built && !first_built) first_built = more;
            return built ||
                   (!first_built && WIFEXITED(status) && WEXITSTATUS(status) == NAMED_THE_LIMIT);
          },
          "")
          << name << " with " << more << " files to spare";
    }
  };
  sweep("town.fdb", {.tile_features = 8}, 4);
  sweep("paged.dtb", {.tile_features = 8}, 1);
  sweep("linked.fdb", {.tile_features = 8, .compact_tiles = false}, 1);
}

TEST(BuiltMap, BuildingAgainGivesTheSameBytes) {
  const TempFolder folder;
  BuildMap(GenerateCountry(), folder.Native("again.fdb"), {.rasters = true});
  EXPECT_TRUE(ReadFileBytes(folder.Native("again.fdb")) ==
              ReadFileBytes(BuiltDataPath("Valdoree.fdb")));
}

}  // namespace
}  // namespace tarnwick
