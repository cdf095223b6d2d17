/*
 * Reads and writes the page table as raw values: the page size, then two arrays, each led by its
 * count. Read tests the numbers before they are used to allocate.
 */
#include "foundation/store/page_table.h"

#include "foundation/store/read_exact.h"

namespace tarnwick {
namespace {

static_assert(sizeof(PageOwner) == 8, "owners are read and written as they lie in memory");

template <typename T>
CVector<T> ReadCounted(CStream& stream) {
  int32_t count = 0;
  ReadExact(stream, &count, sizeof count);
  // In 64 bits a count of 536870912 owners gives 4294967296 bytes, where 32 bits would wrap to 0.
  // A negative count gives a negative length, which is refused below.
  const int64_t length = int64_t{count} * int64_t{sizeof(T)};
  CheckData(length >= 0 && length <= INT32_MAX && length <= stream.Size() - stream.Position());
  CVector<T> values(count);
  ReadExact(stream, values.Data(), static_cast<int32_t>(length));
  return values;
}

template <typename T>
void WriteCounted(CStream& stream, const CVector<T>& values) {
  const int32_t count = values.Count();
  stream.Write(&count, sizeof count);
  if (count > 0) stream.Write(values.Data(), static_cast<int32_t>(values.Span().size_bytes()));
}

}  // namespace

CPageTable CPageTable::Read(CStream& stream) {
  CPageTable table;
  ReadExact(stream, &table.page_size, sizeof table.page_size);
  // The page map divides by the page size, so zero must not get through.
  CheckData(table.page_size > 0 && table.page_size <= MAX_PAGE_SIZE);
  table.owners = ReadCounted<PageOwner>(stream);
  table.stream_sizes = ReadCounted<int32_t>(stream);
  return table;
}

void CPageTable::Write(CStream& stream) const {
  stream.Write(&page_size, sizeof page_size);
  WriteCounted(stream, owners);
  WriteCounted(stream, stream_sizes);
}

}  // namespace tarnwick
