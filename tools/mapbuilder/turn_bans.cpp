// Routes are searched backwards, so what the search must remember of a route is how it goes on. An
// alias is the first segment of a ban's tail, driven by someone who goes on along that whole tail.
#include "mapbuilder/turn_bans.h"

#include <algorithm>
#include <map>
#include <optional>

namespace tarnwick {
namespace {

using Aliases = std::map<SegmentChain, int32_t>;

// The id under which the search knows the first segment of a drive: the alias of the longest tail
// that the drive begins with, if any. Nothing when the drive begins with a ban.
std::optional<int32_t> IdOfDrive(const SegmentChain& drive, const std::set<SegmentChain>& bans,
                                 const Aliases& aliases) {
  int32_t id = drive.front();
  SegmentChain beginning;
  for (const int32_t segment : drive) {
    beginning.push_back(segment);
    if (bans.contains(beginning)) return std::nullopt;
    if (const auto alias = aliases.find(beginning); alias != aliases.end()) id = alias->second;
  }
  return id;
}

}  // namespace

void WriteTurnBans(const std::set<SegmentChain>& bans, CRoadNetwork& network) {
  Aliases aliases;
  std::map<int32_t, SegmentChain> tails;  // by the id whose list leads into them
  for (const SegmentChain& ban : bans) {
    tails[ban.back()] = {ban.back()};
    for (auto from = ban.begin() + 1; from + 1 != ban.end(); ++from) aliases[{from, ban.end()}];
  }
  for (auto& [tail, id] : aliases) {
    id = network.AppendAlias(tail.front());
    tails[id] = tail;
  }

  for (const auto& [id, tail] : tails) {
    SegmentChain drive = tail;
    drive.insert(drive.begin(), 0);
    std::vector<int32_t> list;
    for (const int32_t before : network.DefaultSuccessors(tail.front())) {
      drive.front() = before;
      if (const auto allowed = IdOfDrive(drive, bans, aliases)) list.push_back(*allowed);
    }
    std::ranges::sort(list);
    network.StoreTurns(id, list);
  }
}

}  // namespace tarnwick
