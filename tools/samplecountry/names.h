// Invented names in the French manner.
#pragma once

#include <set>
#include <string>

#include "samplecountry/chance.h"

namespace tarnwick::sample {

// Avoids repeating a name for as long as its word lists allow.
class Namer {
 public:
  explicit Namer(Chance chance) : chance_(chance) {}

  std::string Town();
  // `kind` is "Rue", "Chemin", "Bois" or the like.
  std::string Called(const std::string& kind);
  std::string Hamlet();
  std::string Poi(int category, const std::string& town);

 private:
  template <typename Make>
  std::string Fresh(Make make);

  Chance chance_;
  std::set<std::string> used_;
};

// "de Lyon" or "d'Aubigny".
std::string Of(const std::string& town);

}  // namespace tarnwick::sample
