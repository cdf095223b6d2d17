#pragma once

#include "foundation/store/store_file.h"
#include "support/temp_folder.h"

namespace tarnwick {

// A new store in a temporary file.
class ScratchStore {
 public:
  ScratchStore() : store_(StoreCreateFile(Path(), CACHE_BYTES, PAGE_BYTES)) {}
  ~ScratchStore() { StoreClose(store_); }

  const ObjectRef<CStore>& Get() const { return store_; }

  // Closes a persistent object and the file, and opens both again.
  template <typename Persistent>
  void Reopen(Persistent& object) {
    const StoreAddress address = object.Address();
    object.Close();
    StoreClose(store_);
    store_ = StoreOpenFile(Path(), CACHE_BYTES);
    object.Open(store_, address);
  }

 private:
  static constexpr int CACHE_BYTES = 8 << 20;
  static constexpr int PAGE_BYTES = 2048;

  String Path() const { return folder_.Path("scratch.dtb"); }

  TempFolder folder_;
  ObjectRef<CStore> store_;
};

}  // namespace tarnwick
