/*
 * Checks a source feature by feature and stops at the first fault, thrown as a SourceError that
 * names the feature. SourceChecker first indexes the places, then checks the features and collects
 * roads and nodes on the way, and last checks the lists of signed roads against that index. The
 * order of the steps in Run therefore matters, and one checker serves for one run. Its indexes
 * point into the source, which must stay in place meanwhile.
 */
#include "mapbuilder/source_check.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "foundation/core/code_page.h"
#include "mapbuilder/house_numbers.h"
#include "mapdb/map_database.h"
#include "mapdb/places/admin_area_section.h"
#include "mapdb/roads/segment_record.h"

namespace tarnwick {
namespace {

// A conic projection cannot show the poles.
constexpr double MAX_LATITUDE = 85;
constexpr double MAX_LONGITUDE = 180;
// The route search notes a step in 7 bits, as a position among the other roads of the node.
constexpr int MAX_ENDS_AT_NODE = 129;
constexpr int POI_CATEGORIES = SEARCH_KIND_COUNT - SEARCH_KIND_FIRST_POI;
// Both layers belong to the range, hence the 1.
constexpr int TOWN_RANKS = LAST_PLACE_LAYER - FIRST_PLACE_LAYER + 1;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string At(LonLat position) {
  return " at " + std::to_string(position.lon) + ", " + std::to_string(position.lat);
}

// Gives, for instance, "banned turn [7, -3]".
std::string Describe(const std::string& kind, const DirectedRoads& roads) {
  std::string list;
  for (const int road : roads) list += (list.empty() ? "" : ", ") + std::to_string(road);
  return kind + " [" + list + "]";
}

// The checks throw the bare fault, and this puts the feature's description in front.
template <typename Check, typename Description>
void Within(Description describe, Check check) {
  // The description is built only after a check has failed. Exceptions other than SourceError pass
  // through unchanged.
  try {
    check();
  } catch (const SourceError& error) {
    throw SourceError(describe() + std::string(": ") + error.what());
  }
}

void Require(bool sound, const char* fault) {
  if (!sound) throw SourceError(fault);
}

// The count itself is out of range: with a count of 5, the values 0 to 4 pass.
void CheckRange(const char* what, int value, int count) {
  if (value >= 0 && value < count) return;
  throw SourceError(std::string("the ") + what + " must be 0 to " + std::to_string(count - 1));
}

void CheckText(const std::string& text) {
  if (!FromUtf8Exactly(text)) throw SourceError(Quoted(text) + " does not fit Windows-1252");
  // The parameter is unsigned because bytes of multi-byte UTF-8 characters are negative where char
  // is signed, and would count as control characters.
  Require(std::ranges::none_of(text, [](unsigned char c) { return c < ' '; }),
          "a text holds a control character");
}

// The limits themselves are allowed. A coordinate that is not a number fails the comparison and is
// refused as well.
void CheckPosition(LonLat position) {
  Require(std::abs(position.lon) <= MAX_LONGITUDE && std::abs(position.lat) <= MAX_LATITUDE,
          "a position lies beyond 180 degrees of longitude or 85 of latitude");
}

void CheckPolygon(const SourcePolygon& polygon) {
  Require(!polygon.empty(), "a polygon has no outline");
  for (const SourceRing& ring : polygon) {
    Require(ring.size() >= 3, "a ring has fewer than three points");
    std::ranges::for_each(ring, CheckPosition);
  }
}

// A side without numbers passes unread. Otherwise each entry must be readable as a house number,
// so a single bad one fails the road.
void CheckHouseNumbers(const HouseNumbers& numbers) {
  if (!HasNumbers(numbers)) return;
  for (const std::string& number : numbers) {
    CheckText(number);
    if (!HouseNumberValue(number)) throw SourceError(Quoted(number) + " is no house number");
  }
}

class SourceChecker {
 public:
  explicit SourceChecker(const MapSource& source) : source_(source) {}

  void Run() {
    Within([] { return "name"; }, [&] { CheckText(source_.name); });
    if (source_.view) Within([] { return "view"; }, [&] { Check(*source_.view); });
    // Comes before the features because they look up their cells here, and the walk up the parents
    // relies on each parent being present.
    IndexPlaces();
    CheckAll(source_.places);
    CheckAll(source_.roads);
    CheckAll(source_.areas);
    CheckAll(source_.pois);
    CheckAll(source_.towns);
    // From here on, the lists look up roads by id, so all roads must have been checked and
    // indexed.
    CheckLists("banned turn", source_.banned_turns, [&](auto& roads) { CheckDrive(roads, 2, 3); });
    CheckLists("continuation", source_.continuations,
               [&](auto& roads) { CheckDrive(roads, 2, 2); });
    CheckLists("fork", source_.forks, [&](auto& roads) { CheckFork(roads); });
    for (const SourceSign& sign : source_.signs) {
      Within([&] { return Describe("sign", sign.roads); }, [&] { Check(sign); });
    }
  }

 private:
  struct Node {
    LonLat position;
    // Counts road ends, not roads: a road that returns to its own start adds two.
    int ends = 0;
  };

  template <typename Feature>
  void CheckAll(const std::vector<Feature>& features) {
    for (const Feature& feature : features) {
      Within([&] { return tarnwick::Describe(feature); },
             [&] {
               // Names are checked here for all kinds of feature, so the overloads of Check deal
               // only with a feature's other texts.
               CheckText(feature.name);
               Check(feature);
             });
    }
  }

  template <typename CheckList>
  void CheckLists(const char* kind, const std::vector<DirectedRoads>& lists, CheckList check) {
    for (const DirectedRoads& roads : lists) {
      Within([&] { return Describe(kind, roads); }, [&] { check(roads); });
    }
  }

  void IndexPlaces() {
    Require(!source_.places.empty(), "the source has no place");
    // Strictly fewer, as the place index adds a root of its own above the places.
    Require(std::ssize(source_.places) < CAdminAreaTable::MAX_AREAS, "there are too many places");
    for (const SourcePlace& place : source_.places) {
      if (!places_.emplace(place.id, &place).second) Reject(place, "its id is taken");
      if (place.parent) parents_.insert(*place.parent);
    }
    // A second pass, since a parent may be listed after its children.
    for (const SourcePlace& place : source_.places) {
      if (place.parent && !places_.contains(*place.parent)) {
        Reject(place, "its parent " + std::to_string(*place.parent) + " does not exist");
      }
    }
  }

  // A cell is a place that no other place names as its parent. Features may lie only in cells.
  void CheckCell(int id) const {
    if (places_.contains(id) && !parents_.contains(id)) return;
    throw SourceError("place " + std::to_string(id) +
                      (places_.contains(id) ? " is not a cell" : " does not exist"));
  }

  static void Check(const SourceView& view) {
    CheckPosition(view.centre);
    CheckRange("zoom", view.zoom, MAX_ZOOM + 1);
  }

  void Check(const SourcePlace& place) const {
    size_t depth = 0;
    for (const SourcePlace* at = &place; at->parent; at = places_.at(*at->parent)) {
      // Among n places, a chain without repeats has at most n - 1 steps up. With two places that
      // are each other's parent, the first step passes (1 < 2) and the second fails (2 < 2). The
      // error names the place where the walk began, which may lie below the circle.
      Require(++depth < places_.size(), "its parents form a circle");
    }
    if (parents_.contains(place.id)) {
      Require(place.outline.empty(), "only a place without children has an outline");
    } else {
      Require(!place.outline.empty(), "a place without children needs an outline");
    }
    std::ranges::for_each(place.outline, CheckPolygon);
  }

  void Check(const SourceRoad& road) {
    // The sign of a road number tells the direction of driving, so ids must be positive.
    Require(road.id > 0, "ids count from 1");
    Require(roads_.emplace(road.id, &road).second, "its id is taken");
    CheckRange("class", road.road_class, ROAD_CLASS_COUNT);
    CheckText(road.number);
    CheckCell(road.place);
    if (road.right_place) CheckCell(*road.right_place);
    CheckHouseNumbers(road.left_numbers);
    CheckHouseNumbers(road.right_numbers);
    // Must precede the use of the first and last points below, which an empty list does not have.
    Require(road.points.size() >= 2, "it has fewer than two points");
    std::ranges::for_each(road.points, CheckPosition);
    CheckEnd(road.from, road.points.front());
    CheckEnd(road.to, road.points.back());
  }

  void CheckEnd(int number, LonLat position) {
    // The first road end to mention a node fixes its position, and later ones leave the entry as
    // it is. They must match it exactly, without tolerance.
    Node& node = nodes_.try_emplace(number, Node{position}).first->second;
    if (node.position != position) {
      throw SourceError("node " + std::to_string(number) + " lies" + At(node.position) +
                        ", not where this road ends");
    }
    // With 129 ends, each has 128 others, whose positions 0 to 127 just fit 7 bits. The 130th end
    // is refused.
    Require(++node.ends <= MAX_ENDS_AT_NODE, "too many roads meet at one of its nodes");
  }

  void Check(const SourceArea& area) const {
    CheckCell(area.place);
    CheckPolygon(area.polygon);
  }

  void Check(const SourcePoi& poi) const {
    CheckCell(poi.place);
    CheckRange("category", poi.category, POI_CATEGORIES);
    CheckPosition(poi.position);
  }

  void Check(const SourceTown& town) const {
    CheckCell(town.place);
    CheckRange("rank", town.rank, TOWN_RANKS);
    CheckPosition(town.position);
  }

  void Check(const SourceSign& sign) const {
    CheckText(sign.text);
    // A sign may stand on a single road, and its drive has no upper limit.
    CheckDrive(sign.roads, 1, SIZE_MAX);
  }

  // Returns the node where a drive along the signed road begins. If road 7 runs from node 1 to
  // node 4, 7 gives 1 and -7 gives 4, so the end of a drive is the start of its reverse.
  int StartOf(int road) const {
    // The smallest int has no positive counterpart, so taking its absolute value would be
    // undefined. Zero is never an id and is reported as unknown.
    const auto found = road == INT32_MIN ? roads_.end() : roads_.find(std::abs(road));
    if (found == roads_.end()) throw SourceError("there is no road " + std::to_string(road));
    return road > 0 ? found->second->from : found->second->to;
  }

  // Negates the road, so it relies on CheckRoads having already refused numbers that are not in
  // the index.
  void CheckStep(int road, int next) const {
    if (StartOf(-road) == StartOf(next)) return;
    throw SourceError("road " + std::to_string(next) + " does not begin where road " +
                      std::to_string(road) + " ends");
  }

  void CheckRoads(const DirectedRoads& roads, size_t fewest, size_t most) const {
    Require(roads.size() >= fewest, "it lists too few roads");
    Require(roads.size() <= most, "it lists too many roads");
    // Called only for its exception on an unknown road.
    for (const int road : roads) StartOf(road);
  }

  void CheckDrive(const DirectedRoads& roads, size_t fewest, size_t most) const {
    CheckRoads(roads, fewest, most);
    // A list of one road has no steps to check. Turning back, as in 7 then -7, counts as
    // connected.
    for (size_t i = 1; i < roads.size(); ++i) CheckStep(roads[i - 1], roads[i]);
  }

  void CheckFork(const DirectedRoads& roads) const {
    CheckRoads(roads, 3, 4);
    // The first road is the approach, and the two or three others must all begin where it ends, so
    // they are compared with it and not with each other.
    for (size_t i = 1; i < roads.size(); ++i) CheckStep(roads[0], roads[i]);
  }

  const MapSource& source_;
  std::unordered_map<int, const SourcePlace*> places_;
  std::unordered_set<int> parents_;
  std::unordered_map<int, const SourceRoad*> roads_;
  std::unordered_map<int, Node> nodes_;
};

}  // namespace

void CheckSource(const MapSource& source) { SourceChecker(source).Run(); }

std::string Describe(const SourcePlace& place) {
  return "place " + std::to_string(place.id) + " " + Quoted(place.name);
}

std::string Describe(const SourceRoad& road) {
  return "road " + std::to_string(road.id) + " " + Quoted(road.name);
}

std::string Describe(const SourceArea& area) {
  // Areas carry no id in the message, so their first point helps to find them. The guard is needed
  // because an area may be described precisely for having an empty polygon.
  const bool has_point = !area.polygon.empty() && !area.polygon[0].empty();
  return (area.cover == Cover::GREEN ? "green " : "water ") + Quoted(area.name) +
         (has_point ? At(area.polygon[0][0]) : "");
}

std::string Describe(const SourcePoi& poi) { return "poi " + Quoted(poi.name) + At(poi.position); }

std::string Describe(const SourceTown& town) {
  return "town " + Quoted(town.name) + At(town.position);
}

}  // namespace tarnwick
