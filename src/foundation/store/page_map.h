#pragma once

#include <cstdint>

#include "foundation/store/page_table.h"

namespace tarnwick {

// A page table with the look-ups that an open file needs: each stream's pages in order, and the
// pages and stream numbers that can be used again. It knows nothing of the file and trusts the
// stream numbers it is given.
class CPageMap {
 public:
  CPageMap() = default;
  // Corrupt unless each stream owns each of its ordinals exactly once and all other pages are free.
  explicit CPageMap(CPageTable table);

  const CPageTable& Table() const { return table_; }
  int32_t PageSize() const { return table_.page_size; }
  int32_t StreamCount() const { return table_.stream_sizes.Count(); }
  int32_t StreamSize(int32_t stream) const { return table_.stream_sizes[stream]; }
  const CIntArray& PagesOf(int32_t stream) const { return rows_[stream]; }
  const CIntArray& FreePages() const { return free_pages_; }
  // How many pages hold a stream of this size.
  int32_t PagesFor(int32_t size) const { return size <= 0 ? 0 : (size - 1) / PageSize() + 1; }

  int32_t CreateStream();
  // The stream must have no pages left.
  void DeleteStream(int32_t stream);
  // The caller adds or releases pages to match.
  void SetStreamSize(int32_t stream, int32_t size) { table_.stream_sizes[stream] = size; }
  // Gives the stream the page freed last, else a new one after all others, and returns it.
  int32_t AddPage(int32_t stream);
  // Frees the stream's last page and returns it.
  int32_t ReleasePage(int32_t stream);

 private:
  void MakeRows();

  CPageTable table_;
  CVector<CIntArray> rows_;  // Per stream: its pages by ordinal.
  CIntArray free_pages_;
  CIntArray deleted_streams_;
};

}  // namespace tarnwick
