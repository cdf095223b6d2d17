// The tree of areas, the cells that features name, and the name index.
#include <algorithm>
#include <set>
#include <tuple>

#include "foundation/core/text.h"
#include "mapcheck/inspection.h"
#include "mapdb/picking/area_hit_tester.h"
#include "mapdb/places/admin_area_section.h"
#include "mapdb/places/tile_groups.h"

namespace tarnwick {
namespace {

constexpr const char* FEATURE_SUBJECTS[TILE_GROUP_COUNT] = {"point", "piece", "area feature"};

// The kind under which the name index lists the feature's name.
int KindOf(const SeenFeature& feature) {
  // The tests go upwards through the layer numbers, so their order matters: a layer is taken for a
  // road layer only after the area layers are ruled out.
  if (feature.layer <= LAST_AREA_LAYER) return SEARCH_KIND_AREA + feature.layer;
  if (feature.layer <= LAST_ROAD_LAYER) return SEARCH_KIND_STREET;
  return feature.layer == POI_LAYER ? SEARCH_KIND_FIRST_POI + feature.category : SEARCH_KIND_PLACE;
}

// Relies on the kinds being numbered with areas first, then roads, then points.
TileGroup GroupOfKind(int kind) {
  if (kind <= SEARCH_KIND_WATER) return AREA_TILES;
  return kind <= SEARCH_KIND_ROAD_NUMBER ? ROAD_TILES : POINT_TILES;
}

// A road on a border may be listed under the cell on either side. A record of a road number is
// compared with the second name, any other with the first name and the kind.
bool IsListedRightly(const SeenFeature& feature, const NameIndexRecord& record,
                     const String& name) {
  const PolylineAttributes& has = feature.attributes;
  if (has.left.area_id != record.area_id && has.right.area_id != record.area_id) return false;
  if (record.kind == SEARCH_KIND_ROAD_NUMBER) return has.second_name == name;
  return KindOf(feature) == record.kind && has.name == name;
}

// Neighbours are cut at whole map units, so they may overlap by slivers.
bool IsSliver(const Triangle& triangle) {
  constexpr int64_t LEAST_THICKNESS = 20;
  const Rect bounds = triangle.Bounds();
  // Compares the area with the extent, so long thin triangles count as slivers and compact ones do
  // not. With a doubled area of 10000, bounds of 1000 by 10 give a limit of 20200 and make a
  // sliver; bounds of 100 by 100 give 4000 and do not. The sum is taken in 64 bits so that it
  // cannot overflow.
  return triangle.DoubledArea() < LEAST_THICKNESS * (int64_t{bounds.Width()} + bounds.Height());
}

// Checks areas, names, index records and features in that order. The records have to come before
// the features, because CheckRecord fills listed_ and CheckFeature looks there for each named
// feature.
class PlaceChecker {
 public:
  explicit PlaceChecker(Inspection& inspection)
      : inspection_(inspection),
        section_(inspection.map.GetAdminSection()),
        areas_(section_.GetAreaTable()) {}

  void Run() {
    if (!inspection_.Expect(areas_.Count() > 0, "area", 0, "there is no root")) return;
    for (int32_t index = 0; index < areas_.Count(); ++index) CheckArea(index);
    CheckNamePool();
    for (int32_t object = 0; object < section_.IndexRecordCount(); ++object) CheckRecord(object);
    for (const TileGroup group : {POINT_TILES, ROAD_TILES, AREA_TILES}) {
      const std::vector<SeenFeature>& features = inspection_.features[group];
      for (int32_t i = 0; i < std::ssize(features); ++i) CheckFeature(features[i], i);
    }
  }

 private:
  // Climbs the parent links until it meets the ancestor or passes the root.
  bool IsAtOrBelow(int32_t index, int32_t ancestor) const {
    while (index != NO_AREA && index != ancestor) index = areas_.ReadArea(index).parent;
    return index == ancestor;
  }

  void CheckArea(int32_t index) {
    const auto expect = [&](bool sound, const char* fault) {
      return inspection_.Expect(sound, "area", index, fault);
    };
    const AdminArea area = areas_.ReadArea(index);
    if (index == 0) {
      expect(area.id == 0 && area.parent == NO_AREA, "it is not the root with id 0");
    } else if (expect(area.parent != NO_AREA, "it is a second root")) {
      // Ids that rise strictly also rule out two areas with the same id.
      expect(areas_.ReadArea(index - 1).id < area.id, "its id does not ascend");
      // In pre-order the parent of an area is the area just before it or one of that one's
      // ancestors. If areas 1 and 3 are children of 0, and 2 is a child of 1, then a fourth area
      // may hang below 3 or 0, but no longer below 1.
      expect(IsAtOrBelow(index - 1, area.parent), "it is not in pre-order");
      expect(RectInside(area.bounds, areas_.ReadArea(area.parent).bounds),
             "its rectangle reaches beyond its parent's");
    }
  }

  void CheckNamePool() {
    const CStringPool& pool = section_.GetNamePool();
    for (int32_t number = 1; number < pool.Count(); ++number) {
      // Neighbours that collate as equal are allowed.
      inspection_.Expect(StrCollate(pool.Get(number - 1), pool.Get(number)) <= 0, "name", number,
                         "it is not in alphabetical order");
    }
  }

  void CheckRecord(int32_t object) {
    const auto expect = [&](bool sound, const char* fault) {
      return inspection_.Expect(sound, "index record", object, fault);
    };
    const NameIndexRecord record = section_.ReadIndexRecord(object);
    // The first record is compared with itself and so passes.
    const NameIndexRecord before = section_.ReadIndexRecord(std::max(object - 1, 0));
    // Only kind and area have to ascend; the order of names within them is left open. A repeated
    // record is found through the set below, wherever it stands.
    expect(std::tie(before.kind, before.area_id) <= std::tie(record.kind, record.area_id),
           "it is out of order");
    expect(records_.emplace(record.kind, record.area_id, record.name).second, "it is repeated");
    const int32_t area = areas_.FindById(record.area_id);
    if (!expect(area != NO_AREA, "its area does not exist")) return;

    const CIntArray numbers = section_.ReadFeatures(object);
    const bool in_cell = areas_.ReadArea(area).first_child == NO_AREA;
    const bool is_area = record.kind == SEARCH_KIND_AREA;
    expect(is_area || in_cell, "it is not filed under a cell");
    // Only a record of an area may be empty: in a whole map that of an area with children, in a
    // cut-out also that of a cell.
    expect(!numbers.IsEmpty() || (is_area && !(in_cell && inspection_.whole)), "it lists nothing");

    const TileGroup group = GroupOfKind(record.kind);
    const std::vector<SeenFeature>& features = inspection_.features[group];
    const String name = section_.GetNamePool().Get(record.name);
    for (const int32_t number : numbers) {
      // The range is tested first, as the number is then used to index the features.
      expect(number >= 0 && number < std::ssize(features) &&
                 IsListedRightly(features[number], record, name),
             "it lists a feature of another name, kind or cell");
      listed_.emplace(group, number);
    }
  }

  void CheckFeature(const SeenFeature& feature, int32_t number) {
    const TileGroup group = GroupOfLayer(feature.layer);
    const auto expect = [&](bool sound, const char* fault) {
      return inspection_.Expect(sound, FEATURE_SUBJECTS[group], number, fault);
    };
    // Counts sides, not different cells: a feature inside one cell names it twice and reaches 2.
    // In a cut-out one side is enough, since the cell across the border may be gone.
    int cells = 0;
    for (const int id : {feature.attributes.left.area_id, feature.attributes.right.area_id}) {
      const int32_t index = areas_.FindById(id);
      if (index == NO_AREA) continue;
      ++cells;
      const AdminArea cell = areas_.ReadArea(index);
      // The root is refused as a cell even when it has no children.
      expect(index != 0 && cell.first_child == NO_AREA, "it names an area that is no cell");
      expect(
          std::ranges::all_of(feature.points, [&](Point p) { return PointInRect(p, cell.bounds); }),
          "it reaches beyond its cell's rectangle");
    }
    expect(cells >= (inspection_.whole ? 2 : 1), "its cell does not exist");
    expect(feature.attributes.name.IsEmpty() || listed_.contains({group, number}),
           "the name index does not list it");
    if (feature.layer == ADMIN_CELL_LAYER) expect(!IsCovered(feature), "another cell overlaps it");
  }

  // Takes the points in threes as triangles and asks the hit tester which area lies at the middle
  // of each. Any answer but the cell itself counts as covered. One point per triangle is tried, so
  // an overlap that misses all the middles goes unnoticed.
  bool IsCovered(const SeenFeature& cell) const {
    for (int i = 0; i + 2 < cell.points.Count(); i += 3) {
      const Triangle t = {cell.points[i], cell.points[i + 1], cell.points[i + 2]};
      if (IsSliver(t)) continue;
      // The middle is the first corner plus a third of the offsets to the other two, which keeps
      // the sums small. For (10,10), (40,10) and (10,70) the offsets add up to (30,60) and the
      // middle is (20,30).
      const Point sum = (t.p1 - t.p0) + (t.p2 - t.p0);
      const Point middle = t.p0 + Point{sum.x / 3, sum.y / 3};
      if (CAreaHitTester().FindAreaAt(inspection_.map, middle) != cell.attributes.left.area_id) {
        return true;
      }
    }
    return false;
  }

  Inspection& inspection_;
  const CAdminAreaSection& section_;
  const CAdminAreaTable& areas_;
  // Kind, area id and name number of the records met so far.
  std::set<std::tuple<int, int, int32_t>> records_;
  // The group is part of the key because each group numbers its features from 0.
  std::set<std::pair<TileGroup, int32_t>> listed_;
};

}  // namespace

void CheckPlaces(Inspection& inspection) { PlaceChecker(inspection).Run(); }

}  // namespace tarnwick
