/*
 * Creates a paged store on a temporary file and gives it up again without keeping its contents.
 */
#include "export/cut/export_scratch.h"

#include "foundation/store/paged_file.h"
#include "foundation/store/store_file.h"

namespace tarnwick {

namespace {

constexpr int32_t CACHE_BYTES = 10 * 1024 * 1024;
constexpr int32_t PAGE_BYTES = 8192;

}  // namespace

// Relies on file_ being declared before store_, since its path is needed here.
CExportScratch::CExportScratch() : store_(StoreCreateFile(file_.Path(), CACHE_BYTES, PAGE_BYTES)) {}

CExportScratch::~CExportScratch() {
  static_cast<CPagedFile&>(*store_->Device()).Discard();
  store_->Detach();
}

}  // namespace tarnwick
