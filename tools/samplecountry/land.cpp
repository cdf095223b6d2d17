/*
 * Founds municipalities on a jittered honeycomb and describes towns, parks, lakes, river and woods
 * as fields that are positive inside, from which TraceContours makes the cover polygons.
 * Everything springs from site coordinates and fixed seeds, so a municipality can work out a
 * neighbour's seed point without looking it up, and both get the same corners. The Land
 * constructor fills municipalities_ and index_ together; the writing and tracing methods only read
 * them, and a null from At is what marks the frontier.
 */
#include "samplecountry/land.h"

#include <algorithm>

#include "samplecountry/contours.h"
#include "samplecountry/names.h"

namespace tarnwick::sample {
namespace {

constexpr double SPACING = 4200;  // between neighbouring towns
constexpr int CITY_PERIOD = 8;    // sites from one city to the next
constexpr double RIVER_HALF_WIDTH = 42;
constexpr double ISLAND_RADIUS = 120;
// Water and woods reach this far over a border, so that no seam shows between their halves.
constexpr double OVERLAP = 25;

enum FixedPlace { COUNTRY = 1, NORTHERN_REGION, SOUTHERN_REGION, FIRST_MUNICIPALITY };
// WOODS and COAST are followed by gaps, as noise is also drawn with WOODS + 1, WOODS + 2 and COAST
// + 1.
enum Purpose {
  SEED = 1,
  CHARACTER,
  TOWN_NAMES,
  COVER_NAMES,
  TOWN_EDGE,
  SHORE,
  WOODS = 20,
  COAST = 30
};

Vec LatticePoint(Site site) {
  return Vec{site.q + site.r / 2.0, site.r * std::numbers::sqrt3 / 2} * SPACING;
}

// In whole metres, so that neighbours add up their common corners to the very same numbers.
Vec Seed(Site site) {
  Chance chance(site.q, site.r, SEED);
  const Vec p = LatticePoint(site) + Vec{chance.Between(-480, 480), chance.Between(-380, 380)};
  return site == Site() ? Vec() : Vec{std::round(p.x), std::round(p.y)};
}

// The straight line about which the river meanders.
double ValleyX(double y) { return 520 + 0.12 * y; }

// The waves add up to at most 1390 m, far less than the 12600 m from the valley line beyond which
// River takes its short cut.
double RiverX(double y) {
  return ValleyX(y) + 900 * std::sin(y / 2600) - 420 * std::sin(y / 610) + 70 * std::sin(y / 250);
}

// The wobble stays within 0.38 of the radius, so a patch reaches at most 1.38 radii from its
// centre. AddCover relies on this when it traces a lake within 1.5 radii.
double Blob(const Patch& patch, Vec p, int seed) {
  const double wobble =
      0.3 * Noise(p, patch.radius, seed) + 0.08 * Noise(p, patch.radius / 3, seed);
  return patch.radius * (1 + wobble) - Length(p - patch.centre);
}

// The distance from a side's line, positive toward the town.
double InsideSide(const Municipality& m, int side, Vec p) {
  return Cross(Unit(m.corners[(side + 1) % SIDE_COUNT] - m.corners[side]), p - m.corners[side]);
}

// The draws share one Chance, so adding, dropping or reordering one changes what follows it, such
// as ranks, lakes and parks.
Municipality Found(Site site) {
  Chance chance(site.q, site.r, CHARACTER);
  Municipality m = {.site = site, .town = {Seed(site), chance.Between(300, 560)}};
  for (int side = 0; side < SIDE_COUNT; ++side) {
    // A corner is the mean of the three seeds around it; side + 5 is the side before, without
    // going negative. The two neighbours average the same three.
    m.corners[side] =
        (Seed(site) + Seed(Neighbour(site, side + 5)) + Seed(Neighbour(site, side))) * (1.0 / 3);
  }
  if (site.q % CITY_PERIOD == 0 && site.r % CITY_PERIOD == 0) {
    m.rank = CITY;
    m.town.radius = 1850;
  } else if (site.q % 2 == 0 && site.r % 2 == 0 && chance.Happens(0.7)) {
    m.rank = TOWN;
    m.town.radius = chance.Between(800, 1150);
  }

  // Towns stand beside the river, not in it.
  const double river = RiverX(m.town.centre.y);
  // Only the town moves, keeping its side of the river; the corners hang on the seed. A centre 100
  // m west of the river ends up 300 m west of it.
  if (std::abs(m.town.centre.x - river) < 300)
    m.town.centre.x = river + std::copysign(300, m.town.centre.x - river);

  // Roads run to the middles of the sides, which leaves the corners free.
  const Vec shore = chance.Pick(m.corners) * 0.68 + m.town.centre * 0.32;
  if (m.rank == VILLAGE && River(shore) < -900 && (site == Site{1, 0} || chance.Happens(0.16))) {
    m.lake = {shore, chance.Between(340, 470)};
  }
  const int parks = m.rank == CITY ? int{SIDE_COUNT} : m.rank == TOWN;
  for (int i = 0; i < parks; ++i) {
    const Vec centre =
        m.town.centre + Unit(m.corners[i] - m.town.centre) * (m.town.radius * (i % 2 ? 0.28 : 0.7));
    m.parks.push_back({centre, chance.Between(75, 110) * (i % 2 || m.rank == TOWN ? 1 : 2)});
  }
  return m;
}

}  // namespace

Site Neighbour(Site site, int side) {
  // In the order of Side. Callers may pass sides beyond 5, which wrap round, but not negative
  // ones.
  constexpr Site STEPS[] = {{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}};
  return {site.q + STEPS[side % SIDE_COUNT].q, site.r + STEPS[side % SIDE_COUNT].r};
}

double Municipality::Inside(Vec p) const {
  double inside = SPACING;
  for (int side = 0; side < SIDE_COUNT; ++side)
    inside = std::min(inside, InsideSide(*this, side, p));
  return inside;
}

double Municipality::BuiltUp(Vec p) const { return Blob(town, p, TOWN_EDGE); }

double Municipality::Park(Vec p) const {
  double inside = -SPACING;
  for (const Patch& park : parks) inside = std::max(inside, Blob(park, p, SHORE));
  return inside;
}

double River(Vec p) {
  // Most of a large country lies so far from the river that the exact distance changes nothing.
  if (std::abs(p.x - ValleyX(p.y)) > 3 * SPACING) return -2 * SPACING;
  // Dividing the gap along x by the root below gives roughly the distance across the stream: at a
  // slope of 1, 100 m become about 71.
  const double slope = RiverX(p.y + 0.5) - RiverX(p.y - 0.5);
  return RIVER_HALF_WIDTH - std::abs(p.x - RiverX(p.y)) / std::sqrt(1 + slope * slope);
}

double Lake(const Municipality& m, Vec p) {
  if (!m.lake) return -SPACING;
  const double lake = Blob(*m.lake, p, SHORE);
  // An odd q, negative ones included, cuts out the island: its negated field is the smaller one
  // there.
  return m.site.q % 2 ? std::min(lake, -Blob({m.lake->centre, ISLAND_RADIUS}, p, SHORE)) : lake;
}

double Water(const Municipality& m, Vec p) { return std::max(River(p), Lake(m, p)); }

Land::Land(int count) {
  const auto remoteness = [](Site site) {
    const Vec p = LatticePoint(site);
    return Length({p.x / 1.25, p.y});
  };
  // The square of candidates holds more than `count` sites, so sites[i] stays in range: a count of
  // 100 gives a reach of 12 and 625 sites.
  const int reach = static_cast<int>(std::sqrt(count)) + 2;
  std::vector<Site> sites;
  for (int r = -reach; r <= reach; ++r) {
    for (int q = -reach; q <= reach; ++q) sites.push_back({q, r});
  }
  // Site (0, 0) has remoteness 0 and comes first; dividing x by 1.25 stretches the country from
  // east to west. Equal distances keep their scan order, so the numbering is repeatable.
  std::ranges::stable_sort(sites, {}, remoteness);

  Namer namer(Chance(0, 0, TOWN_NAMES));
  for (int i = 0; i < count; ++i) {
    index_[sites[i]] = i;
    Municipality& m = municipalities_.emplace_back(Found(sites[i]));
    m.place = FIRST_MUNICIPALITY + i;
    m.name = i == 0 ? "Saint-Émilien" : namer.Town();
  }
}

const Municipality* Land::At(Site site) const {
  const auto found = index_.find(site);
  return found == index_.end() ? nullptr : &municipalities_[found->second];
}

void Land::WritePlaces(MapSource& source) const {
  source.name = "Europe";
  source.places = {{COUNTRY, std::nullopt, "Valdorée"},
                   {NORTHERN_REGION, COUNTRY, "Haute-Aurance"},
                   {SOUTHERN_REGION, COUNTRY, "Basse-Aurance"}};
  for (const Municipality& m : municipalities_) {
    source.places.push_back(
        {m.place, m.site.r > 0 ? NORTHERN_REGION : SOUTHERN_REGION, m.name, {{Outline(m)}}});
    source.towns.push_back({m.name, m.rank, m.place, ToDegrees(m.town.centre)});
  }
}

std::vector<SourceArea> Land::TraceCover() const {
  std::vector<SourceArea> areas;
  for (const Municipality& m : municipalities_) AddCover(m, areas);
  return areas;
}

SourceRing Land::Outline(const Municipality& m) const {
  Line outline;
  for (int side = 0; side < SIDE_COUNT; ++side) {
    const Vec from = m.corners[side];
    const Vec to = m.corners[(side + 1) % SIDE_COUNT];
    const bool frontier = !At(Neighbour(m.site, side));
    // A frontier swells outward, most where it leaves a notch between two municipalities.
    const int steps = frontier ? 48 : 16;
    // The end point is left to the next side. Neighbours walk a common side in opposite directions
    // but in equal steps, and so get the same points.
    for (int i = 0; i < steps; ++i) {
      const Vec p = (from * (steps - i) + to * i) * (1.0 / steps);
      // Ranges from 10 to 1030 m, so a frontier never dents inward; the sine below is 0 at the
      // start, which keeps the corner in place.
      const double swell = 520 + 400 * Noise(p, 800, COAST) + 110 * Noise(p, 220, COAST + 1);
      const double bulge = frontier ? swell * std::sin(FULL_TURN / 2 * i / steps) : 0;
      outline.push_back(p - LeftOf(Unit(to - from)) * bulge);
    }
  }
  return ToDegrees(outline);
}

double Land::Forest(const Municipality& m, Vec p) const {
  const double ragged = 260 * Noise(p, 700, WOODS) + 90 * Noise(p, 240, WOODS + 1);
  const double woods = 900 * Noise(p, 2900, WOODS + 2) + ragged - 200;
  double built_up = m.BuiltUp(p);
  // Towns next door clear woods too, but are looked up only within 900 m of the side, and not
  // where `woods` is negative, as the result is negative there anyway.
  for (int side = 0; side < SIDE_COUNT && woods > 0; ++side) {
    const Municipality* neighbour =
        InsideSide(m, side, p) < 900 ? At(Neighbour(m.site, side)) : nullptr;
    if (neighbour) built_up = std::max(built_up, neighbour->BuiltUp(p));
  }
  const double clearing = std::max(built_up + 330 + ragged / 2, Water(m, p) + 60);
  double inside = 3 * std::min(woods, -clearing);  // steep, so that borders cut it cleanly
  for (int side = 0; side < SIDE_COUNT && inside > -SPACING / 8; ++side) {
    const double distance = InsideSide(m, side, p);
    // At the frontier the woods draw back from the straight side by up to 350 m; elsewhere they
    // overrun it by OVERLAP to meet the neighbour's.
    const bool near_frontier = distance < 600 && !At(Neighbour(m.site, side));
    inside = std::min(inside, near_frontier ? distance - std::abs(ragged) : distance + OVERLAP);
  }
  return inside;
}

void Land::AddCover(const Municipality& m, std::vector<SourceArea>& areas) const {
  // The namer is seeded by the site and asked once per polygon, so names do not depend on other
  // municipalities but do depend on the order of the calls below.
  Namer namer(Chance(m.site.q, m.site.r, COVER_NAMES));
  const auto add = [&](Cover cover, const std::function<std::string()>& name, Patch around,
                       double step, const std::function<double(Vec)>& field) {
    const Vec reach = {around.radius, around.radius};
    for (SourcePolygon& polygon :
         TraceContours(field, around.centre - reach, around.centre + reach, step)) {
      areas.push_back({cover, name(), m.place, std::move(polygon)});
    }
  };
  const auto within = [&](double field, Vec p) {
    return std::min(3 * field, m.Inside(p) + OVERLAP);
  };
  Patch whole = {Seed(m.site)};
  for (const Vec corner : m.corners)
    whole.radius = std::max(whole.radius, Length(corner - whole.centre));

  add(
      Cover::GREEN, [&] { return namer.Called("Bois"); }, whole, 75,
      [&](Vec p) { return Forest(m, p); });
  if (!m.parks.empty()) {
    add(
        Cover::GREEN, [&] { return namer.Called("Parc"); }, {m.town.centre, m.town.radius}, 20,
        [&](Vec p) { return std::min(m.Park(p), -River(p) - 15); });
  }
  if (m.lake) {
    add(
        Cover::WATER, [&] { return "Lac " + Of(m.name); }, {m.lake->centre, 1.5 * m.lake->radius},
        25, [&](Vec p) { return within(Lake(m, p), p); });
  }
  if (std::abs(RiverX(whole.centre.y) - whole.centre.x) < 2 * SPACING) {
    add(
        Cover::WATER, [] { return "L'Aurance"; }, whole, 25,
        [&](Vec p) { return within(River(p), p); });
  }
}

}  // namespace tarnwick::sample
