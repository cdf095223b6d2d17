#pragma once

#include <map>

#include "samplecountry/settlement.h"

namespace tarnwick::sample {

using ArterialsBySite = std::map<Site, std::vector<Arterial>>;

// Dual carriageways between the rows of towns, with ramps to the main roads that they bridge. The
// one that passes the city has a branch to the south.
class Motorways {
 public:
  Motorways(const Land& land, const ArterialsBySite& arterials, StreetPlan& plan);

  // The signs and the fork; call it when the plan has written its roads.
  void WriteAnnotations(MapSource& source) const;

 private:
  // Where a motorway crosses from one municipality into the next.
  struct Station {
    const Municipality* left;
    int side;   // of `left`, toward the municipality on the right
    int place;  // that the stretch after it runs through
    Vec position;
    Vec direction;
  };
  // Index 0 runs along the stations and 1 against them; nodes are in driving order.
  struct Carriageways {
    int before[2];
    int after[2];
    int bridge[2];  // the street between them
    int onward[2];  // the streets to and from the next station
  };

  std::vector<Station> Survey(Site first, int side, int other_side) const;
  std::vector<Carriageways> Build(const std::vector<Station>& stations, const std::string& number);
  void BuildRamps(const Station& station, const Carriageways& ways, const std::string& number,
                  bool first, bool last);
  void BuildBranch(const std::vector<Station>& trunk, const std::vector<Carriageways>& trunk_ways);
  int Connect(const SourceRoad& style, int from, Vec leaving, int to, Vec arriving);
  const Arterial* ArterialAt(Site site, int side) const;

  const Land& land_;
  const ArterialsBySite& arterials_;
  StreetPlan& plan_;
  std::vector<std::pair<int, std::string>> signs_;  // by street
  std::vector<int> fork_;                           // streets: the incoming one, then the branches
};

}  // namespace tarnwick::sample
