/*
 * Lays motorways through the gates along rows of municipalities and ties them to the main roads.
 * Survey turns a row into stations; Build lays both carriageways from station to station and calls
 * BuildRamps, which needs the nodes before and after the crossing to exist; BuildBranch then forks
 * one motorway off another. The constructor sets all this going, and the streets end up in the
 * shared plan. WriteAnnotations later turns the street numbers kept in signs_ and fork_ into the
 * plan's roads.
 */
#include "samplecountry/motorways.h"

#include <algorithm>

namespace tarnwick::sample {
namespace {

constexpr int ROW_PERIOD = 8;
constexpr double HALF_WIDTH = 13;  // from the middle to a carriageway
constexpr double RAMP_REACH = 330;

int Opposite(int side) { return (side + 3) % SIDE_COUNT; }

SourceRoad Carriageway(const std::string& number, int place) {
  return {.road_class = 0, .travel = Travel::FORWARD, .number = number, .place = place};
}

}  // namespace

Motorways::Motorways(const Land& land, const ArterialsBySite& arterials, StreetPlan& plan)
    : land_(land), arterials_(arterials), plan_(plan) {
  int count = 0;
  for (const Municipality& m : land.Municipalities()) {
    // Takes rows such as -9, -1 and 7, starting where there is no neighbour to the west. A row
    // without usable stations still uses up its number.
    if ((m.site.r + 1) % ROW_PERIOD != 0 || land.At(Neighbour(m.site, WEST))) continue;
    const std::vector<Station> stations = Survey(m.site, SOUTH_WEST, SOUTH_EAST);
    const std::vector<Carriageways> ways =
        Build(stations, "A " + std::to_string(10 + 10 * count++));
    if (m.site.r == -1) BuildBranch(stations, ways);
  }
}

// The gates on two adjacent sides of a line of municipalities, from the first to the last that has
// a main road for the motorway to end at.
std::vector<Motorways::Station> Motorways::Survey(Site first, int side, int other_side) const {
  std::vector<Station> stations;
  // The walk leaves by side other_side + 1: after SOUTH_EAST that wraps round to EAST, after
  // SOUTH_WEST it is SOUTH_EAST.
  for (Site site = first; const Municipality* m = land_.At(site);
       site = Neighbour(site, other_side + 1)) {
    // A station's place is the municipality that the stretch after it crosses: from m's first gate
    // to its second the road is in m, from there on in the one to the right.
    if (land_.At(Neighbour(site, side))) stations.push_back({m, side, m->place, m->Gate(side)});
    if (const Municipality* right = land_.At(Neighbour(site, other_side))) {
      stations.push_back({m, other_side, right->place, m->Gate(other_side)});
    }
  }
  const auto has_road = [&](const Station& s) {
    return ArterialAt(s.left->site, s.side) != nullptr;
  };
  stations.erase(stations.begin(), std::ranges::find_if(stations, has_road));
  while (!stations.empty() && !has_road(stations.back())) stations.pop_back();
  if (stations.size() < 2) return {};

  for (size_t i = 0; i < stations.size(); ++i) {
    // The direction runs from the gate before to the gate after; an end uses itself instead, which
    // works because there are at least two stations.
    stations[i].direction = Unit(stations[std::min(i + 1, stations.size() - 1)].position -
                                 stations[i == 0 ? 0 : i - 1].position);
  }
  return stations;
}

std::vector<Motorways::Carriageways> Motorways::Build(const std::vector<Station>& stations,
                                                      const std::string& number) {
  std::vector<Carriageways> all(stations.size());
  for (size_t i = 0; i < stations.size(); ++i) {
    const Station& station = stations[i];
    const bool first = i == 0;
    const bool last = i + 1 == stations.size();
    Carriageways& ways = all[i];
    for (const int way : {0, 1}) {
      // Way 0 follows the stations and way 1 comes back. `before` and `after` are meant in the
      // direction of travel, so way 1's `after` lies on the previous station's side.
      const Vec ahead = station.direction * (way == 0 ? 1 : -1);
      const Vec middle = station.position - LeftOf(ahead) * HALF_WIDTH;
      ways.before[way] = plan_.AddNode(middle - ahead * RAMP_REACH);
      ways.after[way] = plan_.AddNode(middle + ahead * RAMP_REACH);
      // The ends get no bridge: there, ramps alone join the carriageways to the main road.
      if (first || last) continue;
      ways.bridge[way] = Connect(Carriageway(number, station.place), ways.before[way], ahead,
                                 ways.after[way], ahead);
    }
    BuildRamps(station, ways, number, first, last);
    if (first) continue;
    const Station& previous = stations[i - 1];
    const SourceRoad style = Carriageway(number, previous.place);
    Carriageways& behind = all[i - 1];
    behind.onward[0] =
        Connect(style, behind.after[0], previous.direction, ways.before[0], station.direction);
    behind.onward[1] = Connect(style, ways.after[1], station.direction * -1, behind.before[1],
                               previous.direction * -1);
  }
  return all;
}

void Motorways::BuildRamps(const Station& station, const Carriageways& ways,
                           const std::string& number, bool first, bool last) {
  const Arterial* left = ArterialAt(station.left->site, station.side);
  // An end gets ramps whatever the class of its road; in between, only classes up to 3 do.
  if (!left || !(first || last || left->road_class <= 3)) return;
  const Municipality* right = land_.At(Neighbour(station.left->site, station.side));
  for (const int way : {0, 1}) {
    // Traffic keeps to the right, so each carriageway meets the main road on its own side.
    const Municipality& m = way == 0 ? *right : *station.left;
    // Relies on the right-hand municipality having an arterial at the opposite side whenever the
    // left one has one here.
    const Arterial* road = way == 0 ? ArterialAt(m.site, Opposite(station.side)) : left;
    const std::vector<int>& nodes = plan_.GetStreet(road->outer).nodes;
    // The third node from the end, so the outer street must have at least three.
    const int junction = nodes[nodes.size() - 3];
    const Vec ahead = station.direction * (way == 0 ? 1 : -1);
    const Vec outward = LeftOf(ahead) * -0.25;
    SourceRoad ramp = {.road_class = 1, .travel = Travel::FORWARD, .place = m.place};
    // No exit where the carriageway starts and no access where it ends: at the first station way 0
    // gets only an access, way 1 only an exit.
    if (!(way == 0 ? first : last)) {
      ramp.form = RoadForm::EXIT;
      signs_.emplace_back(Connect(ramp, ways.before[way], Unit(ahead + outward * 0.5), junction,
                                  Unit(ahead + outward)),
                          road->number + ";" + m.name);
    }
    if (!(way == 0 ? last : first)) {
      ramp.form = RoadForm::ACCESS;
      signs_.emplace_back(Connect(ramp, junction, Unit(ahead - outward), ways.after[way],
                                  Unit(ahead - outward * 0.5)),
                          number + ";" + (way == 0 ? "Est" : "Ouest"));
    }
  }
}

void Motorways::BuildBranch(const std::vector<Station>& trunk,
                            const std::vector<Carriageways>& trunk_ways) {
  const auto split = std::ranges::find_if(trunk, [](const Station& s) {
    return s.left->site == Site{1, -1} && s.side == SOUTH_WEST;
  });
  const std::vector<Station> stations = Survey({2, -2}, WEST, SOUTH_WEST);
  // The split needs a station on either side of it, as the ends have no bridge for the fork to
  // start from; `stations` must not be empty for front() to be valid.
  if (split == trunk.end() || split == trunk.begin() || split + 1 == trunk.end() ||
      stations.empty())
    return;

  const std::string number = "A 11";
  const Carriageways& from = trunk_ways[split - trunk.begin()];
  const Carriageways to = Build(stations, number).front();
  const SourceRoad style = Carriageway(number, stations[0].place);
  const Vec ahead = stations[0].direction;
  // Subtracted from the trunk's direction, this bends the branch off to the right.
  const Vec aside = LeftOf(split->direction) * 0.2;
  const int branch =
      Connect(style, from.after[0], Unit(split->direction - aside), to.after[0], ahead);
  Connect(style, to.before[1], ahead * -1, from.before[1], Unit(aside * -1 - split->direction));
  // The approach first, then the two ways on.
  fork_ = {from.bridge[0], from.onward[0], branch};
  signs_.emplace_back(branch, number + ";" + stations.back().left->name);
}

int Motorways::Connect(const SourceRoad& style, int from, Vec leaving, int to, Vec arriving) {
  const double step = style.form == RoadForm::ORDINARY ? 150 : 60;
  return plan_.Lay(style, from,
                   Curve(plan_.Position(from), leaving, plan_.Position(to), arriving, step), to);
}

// The pointer leads into arterials_ and is null if no road leaves by that side.
const Arterial* Motorways::ArterialAt(Site site, int side) const {
  const std::vector<Arterial>& roads = arterials_.at(site);
  const auto found = std::ranges::find(roads, side, &Arterial::side);
  return found == roads.end() ? nullptr : &*found;
}

void Motorways::WriteAnnotations(MapSource& source) const {
  for (const auto& [street, text] : signs_)
    source.signs.push_back({plan_.GetStreet(street).roads, text});
  if (fork_.empty()) return;
  DirectedRoads& fork = source.forks.emplace_back();
  for (const int street : fork_) fork.push_back(plan_.GetStreet(street).roads.front());
}

}  // namespace tarnwick::sample
