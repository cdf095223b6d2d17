/*
 * Counts nested scopes, so an inner one that ends does not clear the state of an outer one.
 */
#include "mapdb/poi/poi_file_use.h"

#include <utility>

namespace tarnwick {
namespace {

int work_depth = 0;
int change_depth = 0;

}  // namespace

PoiFileWork::PoiFileWork() { ++work_depth; }

PoiFileWork::~PoiFileWork() { --work_depth; }

// Zeroes the count however deep the nesting: 2 becomes 0 until the destructor restores 2.
PoiFileWorkAside::PoiFileWorkAside() : depth_(std::exchange(work_depth, 0)) {}

PoiFileWorkAside::~PoiFileWorkAside() { work_depth = depth_; }

PoiFileChange::PoiFileChange() { ++change_depth; }

PoiFileChange::~PoiFileChange() { --change_depth; }

bool IsWorkingOnPoiFile() { return work_depth > 0; }

bool IsChangingPoiFile() { return change_depth > 0; }

}  // namespace tarnwick
