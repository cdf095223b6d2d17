#pragma once

#include <cstdint>

#include "foundation/containers/array.h"
#include "foundation/io/stream.h"

namespace tarnwick {

// Which part of which stream a page holds.
struct PageOwner {
  bool IsFree() const { return stream == -1 && ordinal == -1; }

  int32_t stream = -1;
  int32_t ordinal = -1;
};

// The table at the end of a paged file, as it is stored.
struct CPageTable {
  static constexpr int32_t MAX_PAGE_SIZE = 1 << 24;

  // Reads the table at the stream's position. Corrupt unless the page size is possible and the
  // counts fit into what is left of the stream.
  static CPageTable Read(CStream& stream);
  void Write(CStream& stream) const;

  int32_t page_size = 0;
  CVector<PageOwner> owners;  // Per page.
  CIntArray stream_sizes;     // Per stream number; -1 for a deleted one.
};

}  // namespace tarnwick
