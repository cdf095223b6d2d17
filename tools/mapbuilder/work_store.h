// A store that the builder writes in a work file beside the map it makes.
#pragma once

#include "foundation/io/file_replacement.h"
#include "foundation/store/store.h"

namespace tarnwick {

// Throws std::runtime_error naming the destination unless it was written.
void RequireWritten(bool written, const String& destination);

// A new store in a work file beside the destination, which is deleted unless it takes that one's
// place. It keeps STORE_FILES files open.
class WorkStore {
 public:
  // The work file, and the stream of the store on it.
  static constexpr int STORE_FILES = 2;

  WorkStore(const String& destination, int32_t page_size);
  ~WorkStore();
  WorkStore(const WorkStore&) = delete;
  WorkStore& operator=(const WorkStore&) = delete;

  const ObjectRef<CStore>& Get() const { return store_; }
  // Closes the store and puts its file in the destination's place.
  bool Commit();

 private:
  FileReplacement file_;
  ObjectRef<CStore> store_;
};

}  // namespace tarnwick
