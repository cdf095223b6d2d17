#pragma once

#include "export/cut/temporary_file.h"
#include "foundation/store/store.h"

namespace tarnwick {

// The store in which an export keeps the tables that grow with the map. It must outlive them, and
// takes its file with it.
class CExportScratch : public CObject {
 public:
  CExportScratch();
  ~CExportScratch() override;

  const ObjectRef<CStore>& Store() const { return store_; }

 private:
  TemporaryFile file_;
  ObjectRef<CStore> store_;
};

}  // namespace tarnwick
