// Everything that the program reads from outside, as functions of some bytes. A target may end in a
// fatal error, but must not crash, hang or allocate without bounds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/maps/test_map.h"
#include "support/scoped_program_folder.h"

namespace tarnwick {

using Bytes = std::vector<uint8_t>;

struct FuzzTarget {
  std::string name;
  Bytes seed;  // a sound input
  std::function<void(const Bytes&)> run;
};

// The targets, with the small map and the program folder that they work on.
class FuzzTargets {
 public:
  FuzzTargets();

  const std::vector<FuzzTarget>& All() const { return targets_; }

 private:
  // For an input that the program reads as this file of its folder, which exists and is the seed.
  void AddFile(const std::string& name, const std::string& file, const std::function<void()>& read);
  void AddMapTargets();
  void AddUserFileTargets();
  void AddSmallTargets();

  TestMap map_;
  ScopedProgramFolder program_folder_{map_.Folder()};
  std::vector<FuzzTarget> targets_;
};

}  // namespace tarnwick
