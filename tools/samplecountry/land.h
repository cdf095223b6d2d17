// The ground under the roads: municipalities on an uneven honeycomb, with their water and woods.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "samplecountry/plane.h"

namespace tarnwick::sample {

// A place in the honeycomb: q counts to the east, r to the north-east.
struct Site {
  // Clang-tidy takes the zero of a defaulted comparison's result for a null pointer.
  friend auto operator<=>(Site, Site) = default;  // NOLINT(modernize-use-nullptr)

  int q = 0;
  int r = 0;
};

// Counter-clockwise from the east; the opposite of a side is three further on.
enum Side { EAST, NORTH_EAST, NORTH_WEST, WEST, SOUTH_WEST, SOUTH_EAST, SIDE_COUNT };

Site Neighbour(Site site, int side);

enum Rank { HAMLET, VILLAGE, TOWN, CITY };

struct Patch {
  Vec centre;
  double radius = 0;
};

// Fields are in metres: how far a point lies inside something, negative outside it.
struct Municipality {
  // Where roads cross to the neighbour: the middle of that side.
  Vec Gate(int side) const { return (corners[side] + corners[(side + 1) % SIDE_COUNT]) * 0.5; }
  double Inside(Vec p) const;
  double BuiltUp(Vec p) const;
  double Park(Vec p) const;

  Site site;
  int place = 0;
  std::string name;
  Rank rank = VILLAGE;
  Patch town;
  std::array<Vec, SIDE_COUNT> corners;  // side i runs from corner i to the next
  std::optional<Patch> lake;            // at an odd q, with an island in its middle
  std::vector<Patch> parks;
};

double River(Vec p);
double Lake(const Municipality& municipality, Vec p);
double Water(const Municipality& municipality, Vec p);

class Land {
 public:
  // A roundish country of about that many municipalities.
  explicit Land(int count);

  // The city comes first.
  const std::vector<Municipality>& Municipalities() const { return municipalities_; }
  // Null abroad.
  const Municipality* At(Site site) const;

  // Adds the places and their labels.
  void WritePlaces(MapSource& source) const;
  // The water and the green.
  std::vector<SourceArea> TraceCover() const;

 private:
  SourceRing Outline(const Municipality& municipality) const;
  double Forest(const Municipality& municipality, Vec p) const;
  void AddCover(const Municipality& municipality, std::vector<SourceArea>& areas) const;

  std::vector<Municipality> municipalities_;
  std::map<Site, size_t> index_;
};

}  // namespace tarnwick::sample
