/*
 * Writes a new store in a work file and closes it before that file takes the destination's place;
 * a destination that is not ready ends in an exception.
 */
#include "mapbuilder/work_store.h"

#include <stdexcept>

#include "foundation/store/store_file.h"
#include "platform/system_path.h"

namespace tarnwick {
namespace {

constexpr int32_t CACHE_BYTES = 16 * 1024 * 1024;

}  // namespace

void RequireWritten(bool written, const String& destination) {
  if (!written) throw std::runtime_error("cannot write " + ToSystemPath(destination));
}

WorkStore::WorkStore(const String& destination, int32_t page_size) : file_(destination) {
  RequireWritten(file_.IsReady(), destination);
  store_ = StoreCreateFile(file_.WorkPath(), CACHE_BYTES, page_size);
}

WorkStore::~WorkStore() { StoreClose(store_); }

bool WorkStore::Commit() {
  // The store has to be closed before its file is moved.
  StoreClose(store_);
  return file_.Commit();
}

}  // namespace tarnwick
