/*
 * Grows the streets of one municipality into the shared plan and adds its hamlets and points of
 * interest to the map source. Main roads from the centre to the gates come first, then a city's
 * boulevards, and both sow shoots along their way. The shoots wait in a queue ordered by time;
 * each turn takes one and tries to lengthen it by a step, which may sow more, until none is left.
 * Points of interest come last because they stand at the addresses gathered during growth.
 */
#include "samplecountry/settlement.h"

#include <algorithm>
#include <queue>

#include "samplecountry/names.h"

namespace tarnwick::sample {
namespace {

constexpr double STEP = 52;  // between the nodes of a street
enum Purpose { LAYOUT = 40, STREET_NAMES, WINDING };

// The order counts: ways up to STREET get addresses and side streets, and those from LANE on
// wander.
enum class Way { COLLECTOR, STREET, LANE, FOOTPATH };

// The growing end of a street.
struct Shoot {
  // Turned round because std::priority_queue yields its largest element, and the earliest shoot is
  // wanted.
  bool operator<(const Shoot& other) const { return due > other.due; }

  double due;  // shoots take turns in this order
  Way way;
  int node;
  double heading;
  double bend;  // radians a step
  int steps_left;
  int street = -1;  // begun with the first step
};

class Settlement {
 public:
  // Names draw from a sequence of their own, so a change to the word lists leaves the layout as it
  // is. m_ must be declared before chance_ and namer_, which read it here.
  Settlement(const Municipality& municipality, StreetPlan& plan, MapSource& source)
      : m_(municipality),
        plan_(plan),
        source_(source),
        chance_(m_.site.q, m_.site.r, LAYOUT),
        namer_(Chance(m_.site.q, m_.site.r, STREET_NAMES)) {}

  void Build(std::vector<Arterial>& arterials) {
    const int centre = plan_.AddNode(m_.town.centre);
    for (Arterial& arterial : arterials) LayArterial(centre, arterial);
    if (arterials.size() > 4 || (arterials.size() > 2 && m_.rank > VILLAGE))
      plan_.MakeRoundabout(centre);
    if (m_.rank == CITY) LayBoulevards(arterials);
    while (!shoots_.empty()) {
      const Shoot shoot = shoots_.top();
      shoots_.pop();
      Grow(shoot);
    }
    AddPois();
  }

 private:
  void LayArterial(int centre, Arterial& arterial) {
    const Vec gate = plan_.Position(arterial.gate);
    const Vec direct = Unit(gate - m_.town.centre);
    Line line = Curve(m_.town.centre, direct, gate, arterial.leaving, STEP);
    const size_t last = line.size() - 1;
    for (size_t i = 1; i < last; ++i) {
      // Zero at both ends and one halfway, so the road winds without leaving the centre or the
      // gate. With `last` at 20, point 5 has a freedom of 0.5.
      const double freedom = std::pow(std::sin(FULL_TURN / 2 * i / last), 2);
      const double winding = (m_.rank == CITY ? 50 : 30 + 28 * arterial.road_class) * freedom;
      line[i] = line[i] + LeftOf(direct) * (winding * Noise(line[i], 560, WINDING));
    }

    SourceRoad style = {
        .road_class = arterial.road_class, .number = arterial.number, .place = m_.place};
    style.name = namer_.Called(m_.rank == VILLAGE ? "Rue" : "Avenue");
    int street = arterial.inner = plan_.Begin(style, true, centre);
    for (size_t i = 1; i < last; ++i) {
      const int node = plan_.AddNode(line[i]);
      plan_.Extend(street, node);
      const double heading = Heading(line[i + 1] - line[i - 1]);
      if (street != arterial.inner) {
        if (chance_.Happens(0.07)) Sprout(Way::LANE, node, heading + RightAngle(), 100);
      } else if (m_.BuiltUp(line[i]) < 0 || i + 4 >= last) {
        style.name = "Route " + Of(arterial.destination);
        street = arterial.outer = plan_.Begin(style, false, node);
      } else if (i > 1) {
        SproutBeside(node, heading, m_.rank > VILLAGE && i % 7 == 5);
      }
    }
    plan_.Extend(street, arterial.gate);
  }

  // A ring from arterial to arterial, with roundabouts where they meet.
  void LayBoulevards(const std::vector<Arterial>& arterials) {
    const auto junction = [&](size_t i) {
      const std::vector<int>& nodes = plan_.GetStreet(arterials[i % arterials.size()].inner).nodes;
      // The ring meets a main road at its node 17, or at the last node of a shorter one. Near the
      // river it moves back toward the centre, but not past node 8.
      size_t step = std::min<size_t>(17, nodes.size() - 1);
      while (step > 8 && River(plan_.Position(nodes[step])) > -70) --step;
      return nodes[step];
    };
    for (size_t i = 0; i < arterials.size(); ++i) {
      const Vec from = plan_.Position(junction(i));
      const Vec to = plan_.Position(junction(i + 1));
      // This is the sine of the angle between the two roads. Below 0.3 the next one is within some
      // 17 degrees, almost opposite or clockwise, and gets no boulevard. It relies on the
      // arterials being sorted by side.
      if (Cross(Unit(from - m_.town.centre), Unit(to - m_.town.centre)) < 0.3) continue;
      const Line line = Curve(from, LeftOf(Unit(from - m_.town.centre)), to,
                              LeftOf(Unit(to - m_.town.centre)), STEP);
      const int street =
          plan_.Begin({.road_class = 3, .name = namer_.Called("Boulevard"), .place = m_.place},
                      true, junction(i));
      for (size_t k = 1; k + 1 < line.size(); ++k) {
        const int node = plan_.AddNode(line[k]);
        plan_.Extend(street, node);
        SproutBeside(node, Heading(line[k + 1] - line[k - 1]), k == line.size() / 2);
      }
      plan_.Extend(street, junction(i + 1));
      if (i % 2 == 0) plan_.MakeRoundabout(junction(i));
    }
  }

  double RightAngle() { return FULL_TURN / (chance_.Happens(0.5) ? 4 : -4); }

  void SproutBeside(int node, double heading, bool collector) {
    for (const double turn : {FULL_TURN / 4, -FULL_TURN / 4}) {
      if (collector) {
        Sprout(Way::COLLECTOR, node, heading + turn, 0);
      } else if (chance_.Happens(0.55)) {
        Sprout(Way::STREET, node, heading + turn, chance_.Between(5, 22));
      }
    }
  }

  void Sprout(Way way, int node, double heading, double delay) {
    // Streets run straight in the old centre and curl in the outskirts.
    const double outskirts =
        std::min(1.0, Length(plan_.Position(node) - m_.town.centre) / m_.town.radius);
    const double bend =
        chance_.Between(-0.11, 0.11) * outskirts * (way == Way::COLLECTOR ? 0.4 : 1);
    heading += chance_.Between(-0.08, 0.08);
    const int steps = way == Way::STREET ? 5 + chance_.Below(12) : 14 + chance_.Below(26);
    // Counted from now_, so a new shoot is never due before the one that is growing.
    shoots_.push({now_ + delay + chance_.Between(0, 0.5), way, node, heading, bend, steps});
  }

  // Streets need a Park value below -8 and footpaths one above -70, so both may run in the band
  // between.
  bool Allows(Way way, Vec p) const {
    if (Water(m_, p) > -22 || m_.Inside(p) < 90) return false;
    if (way == Way::LANE) return m_.Inside(p) > 260 && m_.BuiltUp(p) < 0;
    return way == Way::FOOTPATH ? m_.Park(p) > -70 : m_.BuiltUp(p) > 0 && m_.Park(p) < -8;
  }

  SourceRoad Style(Way way, Vec start) {
    SourceRoad style = {.road_class = 8, .place = m_.place};
    if (way == Way::COLLECTOR) {
      style.road_class = 5;
      style.name = namer_.Called("Avenue");
    } else if (way == Way::STREET) {
      style.road_class = chance_.Happens(0.6) ? 6 : 7;
      style.name = namer_.Called(chance_.Happens(0.8) || m_.BuiltUp(start) > 400 ? "Rue" : "Allée");
    } else {
      style.name = namer_.Called(way == Way::LANE ? "Chemin" : "Sentier");
      if (way == Way::FOOTPATH) style.travel = Travel::CLOSED;
    }
    return style;
  }

  // An existing node that the shoot can reach in place of `ahead`.
  std::optional<int> FindJunction(const Shoot& shoot, Vec ahead) const {
    const Vec at = plan_.Position(shoot.node);
    for (const int node : plan_.NodesNear(ahead + Toward(shoot.heading) * 18, 52)) {
      const Vec p = plan_.Position(node);
      // 0.88 is the cosine of some 28 degrees, the most that a way may turn to reach the node. The
      // first node that passes is taken, which need not be the nearest.
      if (node != shoot.node && Dot(Unit(p - at), Toward(shoot.heading)) > 0.88 &&
          plan_.HasRoomToward(shoot.node, p) && plan_.HasRoomToward(node, at) &&
          plan_.IsOpen(shoot.node, p) && Water(m_, p) < -10 && m_.Inside(p) > 60) {
        return node;
      }
    }
    return std::nullopt;
  }

  void Grow(Shoot shoot) {
    now_ = shoot.due;
    const Vec at = plan_.Position(shoot.node);
    const Vec ahead = at + Toward(shoot.heading) * STEP;
    const bool fresh = shoot.street < 0;
    if (!Allows(shoot.way, ahead) || (fresh && Water(m_, at) > -22)) {
      // A street that is stopped by a park may go on through it as a footpath.
      if (shoot.way == Way::STREET && m_.Park(ahead) >= -8)
        Sprout(Way::FOOTPATH, shoot.node, shoot.heading, 9);
      // A fresh lane has no street yet, and EndLane looks its street up.
      if (shoot.way == Way::LANE && !fresh) EndLane(shoot);
      return;
    }
    if (fresh && !HasRoomToStart(shoot, ahead)) return;
    const std::optional<int> junction = FindJunction(shoot, ahead);
    if (!junction && !(plan_.IsOpen(shoot.node, ahead) && plan_.IsClear(shoot.node, ahead, 34)))
      return;

    // Begun only now that the first step is certain, so a shoot without room leaves no empty
    // street and uses up no name.
    if (fresh) {
      shoot.street = plan_.Begin(Style(shoot.way, at), shoot.way <= Way::STREET, shoot.node);
    }
    shoot.node = junction ? *junction : plan_.AddNode(ahead);
    plan_.Extend(shoot.street, shoot.node);
    // About half of the ways that run into another end there; collectors carry on.
    if (junction && shoot.way != Way::COLLECTOR && chance_.Happens(0.5)) return;
    if (!junction && shoot.way <= Way::STREET) {
      // An eighth of a turn to the left at 20 metres is about 14 ahead and 14 beside the street.
      addresses_.push_back(ahead + Toward(shoot.heading + FULL_TURN / 8) * 20);
      SproutBeside(shoot.node, shoot.heading, false);
    }
    // As 0.6 of the bend is kept, the random part can't build up beyond 0.17 / 0.4 = 0.425 radians
    // a step.
    if (shoot.way >= Way::LANE) shoot.bend = shoot.bend * 0.6 + chance_.Between(-0.17, 0.17);
    if (shoot.way == Way::LANE && chance_.Happens(0.04))
      Sprout(Way::LANE, shoot.node, shoot.heading + RightAngle(), 5);
    shoot.heading += shoot.bend;
    // One step for each unit of time lets the shoots grow side by side, not one after the other.
    shoot.due += 1;
    if (--shoot.steps_left > 0) {
      shoots_.push(shoot);
    } else if (shoot.way == Way::LANE) {
      EndLane(shoot);
    }
  }

  // Side streets keep a block's width from each other.
  bool HasRoomToStart(const Shoot& shoot, Vec ahead) const {
    if (!plan_.HasRoomToward(shoot.node, ahead)) return false;
    const Vec beside = LeftOf(Toward(shoot.heading)) * 36;
    return plan_.IsClear(shoot.node, ahead + beside, 32) &&
           plan_.IsClear(shoot.node, ahead - beside, 32);
  }

  // A long lane leads to a hamlet.
  void EndLane(const Shoot& shoot) {
    if (plan_.GetStreet(shoot.street).nodes.size() < 14 || !chance_.Happens(0.5)) return;
    source_.towns.push_back(
        {namer_.Hamlet(), HAMLET, m_.place, ToDegrees(plan_.Position(shoot.node))});
  }

  void AddPois() {
    // How many of each category a village, a town and a city have; a fraction is a chance.
    constexpr double COUNTS[][3] = {
        {0, 0, 1},    {0.03, 0.2, 1}, {0.1, 2, 5},  {0, 0, 1},     {1, 1, 1},   {0, 1, 3},
        {0.4, 3, 14}, {0.3, 3, 10},   {0, 1, 6},    {0.4, 2, 7},   {0.6, 1, 1}, {0.1, 1, 1},
        {0, 0.5, 3},  {0, 0.3, 2},    {1.2, 6, 30}, {0.1, 0.3, 1}, {0, 1, 4},   {0.2, 1, 2}};
    if (addresses_.empty()) return;
    // The table needs a row for each category in POI_KINDS, 18 in both.
    for (int category = 0; category < std::ssize(COUNTS); ++category) {
      // The cast cuts off the fraction: 0.4 plus the draw reaches 1 in about four cases out of
      // ten, while 2 stays 2. Ranks must run on from VILLAGE to match the three columns.
      const int count =
          static_cast<int>(COUNTS[category][m_.rank - VILLAGE] + chance_.Between(0, 1));
      for (int i = 0; i < count; ++i) {
        // The airport takes the address that was built last, at the edge of town.
        const Vec p = category == 0 ? addresses_.back() : chance_.Pick(addresses_);
        source_.pois.push_back({namer_.Poi(category, m_.name), category, m_.place, ToDegrees(p)});
      }
    }
  }

  const Municipality& m_;
  StreetPlan& plan_;
  MapSource& source_;
  Chance chance_;
  Namer namer_;
  std::priority_queue<Shoot> shoots_;
  double now_ = 0;
  Line addresses_;  // plots beside the streets
};

}  // namespace

// `arterials` must be sorted by side, with their gates already in the plan. On return they hold
// the streets begun for them, which the caller uses for signs and banned turns.
void Settle(const Municipality& municipality, std::vector<Arterial>& arterials, StreetPlan& plan,
            MapSource& source) {
  Settlement(municipality, plan, source).Build(arterials);
}

}  // namespace tarnwick::sample
