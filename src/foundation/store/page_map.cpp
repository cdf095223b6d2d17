/*
 * Keeps a page table and its reverse, the rows of pages per stream, in step. The constructor
 * builds the rows from the stored sizes and fills them from the page owners; later changes update
 * both sides together. Freed pages and stream numbers go on lists whose last entry is reused
 * first.
 */
#include "foundation/store/page_map.h"

#include <algorithm>
#include <utility>

#include "foundation/store/store_device.h"

namespace tarnwick {
namespace {

constexpr int32_t NO_PAGE = -1;

}  // namespace

CPageMap::CPageMap(CPageTable table) : table_(std::move(table)) {
  MakeRows();
  for (int32_t page = 0; page < table_.owners.Count(); ++page) {
    const PageOwner owner = table_.owners[page];
    if (owner.IsFree()) {
      free_pages_.Append(page);
      continue;
    }
    CheckData(owner.stream >= 0 && owner.stream < StreamCount());
    CIntArray& row = rows_[owner.stream];
    // A slot that is already filled means that two pages claim the same ordinal.
    CheckData(owner.ordinal >= 0 && owner.ordinal < row.Count() && row[owner.ordinal] == NO_PAGE);
    row[owner.ordinal] = page;
  }
  // A slot still empty means that no page claims that part of the stream.
  for (const CIntArray& row : rows_) CheckData(!row.Contains(NO_PAGE));
}

void CPageMap::MakeRows() {
  rows_.Resize(StreamCount());
  int32_t unclaimed_pages = table_.owners.Count();
  for (int32_t stream = 0; stream < StreamCount(); ++stream) {
    const int32_t size = StreamSize(stream);
    const int32_t pages = PagesFor(size);
    // Tested before the row is allocated, so the rows together never have more slots than the
    // table has pages, whatever sizes it states.
    CheckData(size >= CStoreDevice::DELETED_STREAM_SIZE && pages <= unclaimed_pages);
    unclaimed_pages -= pages;
    if (size == CStoreDevice::DELETED_STREAM_SIZE) deleted_streams_.Append(stream);
    rows_[stream] = CIntArray(pages);
    std::ranges::fill(rows_[stream], NO_PAGE);
  }
}

int32_t CPageMap::CreateStream() {
  if (deleted_streams_.IsEmpty()) {
    table_.stream_sizes.Append(0);
    rows_.Append({});
    return StreamCount() - 1;
  }
  const int32_t stream = deleted_streams_.TakeLast();
  SetStreamSize(stream, 0);
  return stream;
}

void CPageMap::DeleteStream(int32_t stream) {
  TW_ASSERT(rows_[stream].IsEmpty());
  // The last number is dropped from the table. Others must stay as deleted entries, or the numbers
  // after them would shift.
  if (stream == StreamCount() - 1) {
    table_.stream_sizes.TakeLast();
    rows_.TakeLast();
    return;
  }
  SetStreamSize(stream, CStoreDevice::DELETED_STREAM_SIZE);
  rows_[stream] = CIntArray();
  deleted_streams_.Append(stream);
}

int32_t CPageMap::AddPage(int32_t stream) {
  if (free_pages_.IsEmpty()) {
    // A page's number is its index in the owners, so the new page's number is their count before
    // the append.
    free_pages_.Append(table_.owners.Count());
    table_.owners.Append({});
  }
  const int32_t page = free_pages_.TakeLast();
  // The ordinal is the row's length before the page joins it.
  table_.owners[page] = {stream, rows_[stream].Count()};
  rows_[stream].Append(page);
  return page;
}

int32_t CPageMap::ReleasePage(int32_t stream) {
  const int32_t page = rows_[stream].TakeLast();
  table_.owners[page] = {};
  free_pages_.Append(page);
  return page;
}

}  // namespace tarnwick
