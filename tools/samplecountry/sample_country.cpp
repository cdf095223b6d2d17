#include "samplecountry/sample_country.h"

#include <algorithm>
#include <future>

#include "samplecountry/motorways.h"
#include "samplecountry/names.h"

namespace tarnwick {
namespace sample {
namespace {

constexpr int ROADS_PER_MUNICIPALITY = 235;
constexpr int FEWEST_MUNICIPALITIES = 23;
constexpr int CITY_ZOOM = 6;
constexpr int LINKS = 60;

// Whether a road between two towns would run along the river instead of bridging it.
bool FollowsRiver(Vec from, Vec gate, Vec to) {
  constexpr int SAMPLES = 40;
  int wet = 0;
  for (int i = 0; i < SAMPLES; ++i) {
    const double t = static_cast<double>(i) / SAMPLES;
    wet += (River(from + (gate - from) * t) > -60) + (River(to + (gate - to) * t) > -60);
  }
  return wet > 11;
}

// Roads follow the three axes of the honeycomb, and a line of them keeps its class and number.
void Link(const Municipality& m, int side, const Municipality& next, StreetPlan& plan,
          ArterialsBySite& arterials) {
  const int line = side == EAST ? m.site.r : side == NORTH_EAST ? m.site.q : m.site.q + m.site.r;
  Chance chance(m.site.q, m.site.r, LINKS + side);
  int road_class = chance.Happens(0.5) ? 4 : 5;
  if (line % 2 == 0 && side != NORTH_WEST) road_class = 3;
  if (line % 8 == 0) road_class = side == EAST ? 1 : 2;
  const bool optional = side != EAST && road_class > 2;
  if (optional && FollowsRiver(m.town.centre, m.Gate(side), next.town.centre)) return;
  if (optional && road_class > 3 && chance.Happens(0.55)) return;

  const int serial = 3 * (2 * std::abs(line) - (line < 0)) + side;
  const std::string number = road_class <= 2 ? "N " + std::to_string(serial / 8 + side + 7)
                                             : "D " + std::to_string(serial + 20);
  const int gate = plan.AddNode(m.Gate(side));
  const Vec across = Unit(next.town.centre - m.town.centre);
  arterials[m.site].push_back({side, road_class, number, next.name, gate, across});
  arterials[next.site].push_back({side + 3, road_class, number, m.name, gate, across * -1});
}

// A lane on the border of the city, and one on an island that no other road reaches.
void LayOddLanes(const Land& land, const ArterialsBySite& arterials, StreetPlan& plan) {
  const Municipality& city = land.Municipalities().front();
  const Municipality& neighbour = *land.At(Neighbour(city.site, EAST));
  const auto lay = [&](const SourceRoad& style, int from, Vec end) {
    const Vec ahead = Unit(end - plan.Position(from));
    plan.Lay(style, from, Curve(plan.Position(from), ahead, end, ahead, 100), plan.AddNode(end));
  };
  lay({.road_class = 7,
       .name = "Chemin de la Limite",
       .place = city.place,
       .right_place = neighbour.place},
      arterials.at(city.site).front().gate, city.corners[1] * 0.6 + city.Gate(EAST) * 0.4);
  lay({.name = "Chemin de l'Île", .place = neighbour.place},
      plan.AddNode(neighbour.lake->centre - Vec{55, 20}), neighbour.lake->centre + Vec{55, 20});
}

// Some side streets are one-way. A street that closes a block joins two ways that were there before
// it, so making it one-way strands nobody.
void MakeOneWayStreets(const StreetPlan& plan, MapSource& source) {
  std::map<int, int> first_street;  // by node
  for (int index = 0; index < plan.StreetCount(); ++index) {
    for (const int node : plan.GetStreet(index).nodes) first_street.emplace(node, index);
  }
  for (int index = 0; index < plan.StreetCount(); index += 3) {
    const Street& street = plan.GetStreet(index);
    const int joined = first_street[street.nodes.back()];
    if (street.style.road_class != 7 || !street.has_houses || joined == index) continue;
    if (plan.GetStreet(joined).style.road_class > 6) continue;
    for (const int road : street.roads) {
      source.roads[road - 1].travel = index % 2 ? Travel::FORWARD : Travel::BACKWARD;
    }
  }
}

// Signs at the ends of main roads, and the main road's way through each village.
void SignMainRoads(const std::vector<Arterial>& arterials, const StreetPlan& plan,
                   MapSource& source) {
  for (const Arterial& out : arterials) {
    if (out.road_class > 3) continue;
    const int leaving = plan.GetStreet(out.inner).roads.front();
    source.signs.push_back({{leaving}, out.number + ";" + out.destination});
    for (const Arterial& in : arterials) {
      const int entering = plan.GetStreet(in.inner).roads.front();
      const bool meet = source.roads[entering - 1].from == source.roads[leaving - 1].from;
      if (meet && std::abs(in.side - out.side) == 3)
        source.continuations.push_back({-entering, leaving});
    }
  }
}

// On a city's avenues some side streets may not be entered by traffic that is leaving town; the
// first only by traffic that has come straight through the junction before it.
void BanTurns(const std::vector<Arterial>& arterials, const StreetPlan& plan, int first_road,
              int end_road, MapSource& source) {
  for (const Arterial& arterial : arterials) {
    const DirectedRoads& avenue = plan.GetStreet(arterial.inner).roads;
    for (size_t i = 2; i + 1 < avenue.size(); i += 6) {
      for (int id = first_road; id < end_road; ++id) {
        const SourceRoad& side = source.roads[id - 1];
        if (side.from != source.roads[avenue[i] - 1].to || side.road_class < 6) continue;
        source.banned_turns.push_back(i == 2 ? DirectedRoads{avenue[i - 1], avenue[i], id}
                                             : DirectedRoads{avenue[i], id});
        break;
      }
    }
  }
}

MapSource Generate(int roads) {
  const Land land(std::max(roads / ROADS_PER_MUNICIPALITY, FEWEST_MUNICIPALITIES));
  MapSource source = {.view = SourceView{ToDegrees(Vec()), CITY_ZOOM}};
  land.WritePlaces(source);
  // The roads do not depend on the outlines of woods and water, which are slow to trace.
  auto cover = std::async(std::launch::async, [&] { return land.TraceCover(); });

  StreetPlan plan;
  ArterialsBySite arterials;
  for (const Municipality& m : land.Municipalities()) {
    for (const int side : {EAST, NORTH_EAST, NORTH_WEST}) {
      if (const Municipality* next = land.At(Neighbour(m.site, side)))
        Link(m, side, *next, plan, arterials);
    }
  }
  std::vector<int> first_streets;
  for (const Municipality& m : land.Municipalities()) {
    first_streets.push_back(plan.StreetCount());
    std::ranges::sort(arterials[m.site], {}, &Arterial::side);
    Settle(m, arterials[m.site], plan, source);
  }
  first_streets.push_back(plan.StreetCount());
  LayOddLanes(land, arterials, plan);
  const Motorways motorways(land, arterials, plan);

  plan.WriteRoads(source);
  motorways.WriteAnnotations(source);
  MakeOneWayStreets(plan, source);
  const auto first_road = [&](size_t i) { return plan.GetStreet(first_streets[i]).roads.front(); };
  for (size_t i = 0; i < land.Municipalities().size(); ++i) {
    const Municipality& m = land.Municipalities()[i];
    SignMainRoads(arterials[m.site], plan, source);
    if (m.rank == CITY) BanTurns(arterials[m.site], plan, first_road(i), first_road(i + 1), source);
  }
  source.areas = cover.get();
  return source;
}

}  // namespace
}  // namespace sample

MapSource GenerateCountry(int roads) { return sample::Generate(roads); }

}  // namespace tarnwick
