#include "mapbuilder/scratch_stores.h"

#include <algorithm>

namespace tarnwick {
namespace {

// A tile's draft has a dozen short streams, each of which begins by clearing a page.
constexpr int32_t SCRATCH_PAGE_SIZE = 2048;

}  // namespace

std::span<const ObjectRef<CStore>> ScratchStores::Take(size_t count) {
  count = std::min(count, most_);
  while (stores_.size() < count) {
    files_.push_back(std::make_unique<WorkStore>(destination_, SCRATCH_PAGE_SIZE));
    stores_.push_back(files_.back()->Get());
  }
  return std::span(stores_).first(count);
}

}  // namespace tarnwick
