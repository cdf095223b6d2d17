
#include "bench.h"
#include "export/cut/export_job.h"
#include "foundation/store/container_file.h"
#include "foundation/store/store_file.h"
#include "mapdb/places/admin_area_section.h"
#include "mapdb/roads/road_network.h"
#include "support/maps/test_map.h"

namespace tarnwick::bench {

namespace {

// Cuts and packs as for a Pocket PC, and returns the number of segments.
int32_t Export(const CMapDatabase& source, const CExportArea& area) {
  const TempFolder folder;
  CExportProgressSink unseen;
  CutMapArea(source, {&area, 1}, folder.Path("cut"), unseen);
  const ObjectRef<CStore> store = StoreOpenFile(folder.Path("cut"), CUT_MAP_CACHE_BYTES);
  CMapDatabase map;
  map.Open(store, store->GetRoot());
  const int32_t segments = map.GetRoadNetwork().SegmentArrayCount();
  WriteContainerFile(CONTAINER_BLOCKS, store, map.GetRoadNetwork().SegmentStream(),
                     folder.Path("cut.fdp"), CONTAINER_BLOCK_SIZE, /*zlib_allowed=*/true, nullptr);
  map.Close();
  StoreClose(store);
  return segments;
}

}  // namespace

BENCH(export) {
  const TestMap large = GeneratedMap(LARGE_MAP_ROADS);
  const CMapDatabase& map = *large.Database();
  const Rect all = map.GetAdminSection().GetAreaTable().ReadArea(0).bounds;
  // With the whole cells along its edges, this strip holds about a tenth of the country.
  const Rect strip = {all.Centre().x, all.y0, all.Centre().x + all.Width() / 16, all.y1};

  ResetPeakMemory();
  int32_t many = 0;
  int32_t few = 0;
  // The strip is exported as many times in a row as take about as long as the whole map once, so
  // that a load that comes and goes is as likely to fall into either.
  constexpr int STRIPS = 8;
  const auto [long_run, strips_run] = BestSecondsInTurn(
      {.rounds = 3}, [&] { many = Export(map, {all}); },
      [&] {
        for (int i = 0; i < STRIPS; ++i) few = Export(map, {strip});
      });
  const double short_run = strips_run / STRIPS;
  Report("peak memory exporting a million roads / 256 MB", PeakMegabytes() / 256, 1);
  Report("exporting " + std::to_string(many) + " roads / " + std::to_string(few) +
             ", scaled to tenfold",
         10 * (long_run / many) / (short_run / few), 13);
}

}  // namespace tarnwick::bench
