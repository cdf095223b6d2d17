/*
 * Stores growable streams in the pages of one file, through a block cache in which page n is block
 * n. Create or Open sets up the map and cache, reads and writes are split at page borders, and
 * Close writes the table and its offset behind the pages. The modified_ flag records whether the
 * table must be written again; Discard ends the use of a file without doing so.
 */
#include "foundation/store/paged_file.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "foundation/core/math.h"
#include "foundation/io/file_stream.h"
#include "foundation/store/read_exact.h"

namespace tarnwick {

void CPagedFile::Create(const ObjectRef<CStream>& file, int32_t cache_bytes, int32_t page_size) {
  TW_ASSERT(page_size > 0 && page_size <= CPageTable::MAX_PAGE_SIZE);
  file->SetSize(0);
  // Modified from the start, so that Close writes a table even when no stream was ever made.
  Start(file, cache_bytes, {.page_size = page_size}, /*modified=*/true);
}

void CPagedFile::Open(const ObjectRef<CStream>& file, int32_t cache_bytes) {
  // An offset outside the file is first the stream's to refuse, in its own way.
  const auto seek = [&](int64_t offset) {
    file->Seek(offset);
    CheckData(file->Position() == offset);
  };
  int64_t table_offset = 0;
  const int64_t trailer_offset = file->Size() - int64_t{sizeof table_offset};
  seek(trailer_offset);
  ReadExact(*file, &table_offset, sizeof table_offset);
  seek(table_offset);
  CPageTable table = CPageTable::Read(*file);
  // The table must end before the trailer and start right behind the last page: 3 pages of 4096
  // bytes put it at 12288.
  CheckData(file->Position() <= trailer_offset &&
            table_offset == int64_t{table.owners.Count()} * table.page_size);
  Start(file, cache_bytes, std::move(table), /*modified=*/false);
}

void CPagedFile::CreatePath(const String& path, int32_t cache_bytes, int32_t page_size) {
  const auto file = MakeRef<CFileStream>(/*raise_on_error=*/true);
  file->Create(path, /*sequential=*/true);
  Create(file, cache_bytes, page_size);
}

void CPagedFile::OpenPath(const String& path, int32_t cache_bytes) {
  const auto file = MakeRef<CFileStream>(/*raise_on_error=*/false);
  // Raising is off for this try, since its failure is expected and leads to the read-only one.
  const bool writable = file->Open(path, /*sequential=*/true, /*read_only=*/false);
  file->SetRaiseOnError(true);
  // Maps are only read, and may be write-protected or lie on a disc.
  if (!writable) file->Open(path, /*sequential=*/true, /*read_only=*/true);
  Open(file, cache_bytes);
}

void CPagedFile::Start(const ObjectRef<CStream>& file, int32_t cache_bytes, CPageTable table,
                       bool modified) {
  file_ = file;
  modified_ = modified;
  // The map comes first, because the cache is built with its page size.
  map_ = CPageMap(std::move(table));
  cache_.emplace(file, map_.PageSize(), cache_bytes / map_.PageSize());
  page_shift_ = Log2Floor(map_.PageSize());
  // 4096 gives shift 12 and is kept; 6000 also gives shift 12, but 1 << 12 is not 6000, so 0 marks
  // a size that no shift can stand for.
  shifted_page_size_ = map_.PageSize() == 1 << page_shift_ ? map_.PageSize() : 0;
}

void CPagedFile::Close() {
  if (!IsOpen()) return;
  if (modified_) {
    // What a freed page held would otherwise depend on when the cache last wrote it.
    for (const int32_t page : map_.FreePages()) cache_->ClearBlock(page);
  }
  // The pages go out before the file's size is taken as the table's offset.
  cache_->FlushAll();
  if (modified_) {
    const int64_t table_offset = file_->Size();
    file_->Seek(table_offset);
    map_.Table().Write(*file_);
    file_->Write(&table_offset, sizeof table_offset);
  }
  Discard();
}

void CPagedFile::Discard() {
  if (!IsOpen()) return;
  file_->Close();
  file_ = nullptr;
  cache_.reset();
  map_ = CPageMap();
}

// Drops the blocks behind the last page, where the old table lies, so that the next new page's
// number equals the block count. Waiting for the first change leaves the table in place in a file
// that is only read.
void CPagedFile::TrimOnFirstWrite() {
  if (modified_) return;
  modified_ = true;
  while (cache_->BlockCount() > map_.Table().owners.Count()) cache_->RemoveLastBlock();
}

int32_t CPagedFile::CreateStream() {
  TrimOnFirstWrite();
  return map_.CreateStream();
}

void CPagedFile::DeleteStream(int32_t stream) {
  // Releases the pages, as the map requires, and refuses a stream that is already deleted.
  SetStreamSize(stream, 0);
  map_.DeleteStream(stream);
}

bool CPagedFile::IsStream(int32_t stream) const {
  return stream >= 0 && stream < map_.StreamCount() &&
         map_.StreamSize(stream) != DELETED_STREAM_SIZE;
}

int32_t CPagedFile::StreamSize(int32_t stream) const {
  // Unlike IsStream, this lets a deleted stream through, with size -1.
  CheckData(stream >= 0 && stream < map_.StreamCount());
  return map_.StreamSize(stream);
}

template <typename Visit>
void CPagedFile::ForEachPiece(int32_t stream, int32_t offset, int32_t length, Visit visit) {
  CheckData(offset >= 0 && length >= 0 && int64_t{offset} + length <= StreamSize(stream));
  const CIntArray& pages = map_.PagesOf(stream);
  const int32_t page_size = map_.PageSize();
  // With pages of 4096 bytes, offset 4000 and length 5000 give 96 bytes of the first page, 4096 of
  // the second and 808 of the third. After the first piece, each starts at 0.
  for (int32_t ordinal = offset / page_size, start = offset % page_size; length > 0; start = 0) {
    const int32_t piece = std::min(page_size - start, length);
    visit(pages[ordinal++], start, piece);
    length -= piece;
  }
}

void CPagedFile::SetStreamSize(int32_t stream, int32_t size) {
  CheckData(IsStream(stream) && size >= 0);
  TrimOnFirstWrite();
  const int32_t old_size = map_.StreamSize(stream);
  // A reference to the map's own row, so its count follows the pages released and added below.
  const CIntArray& pages = map_.PagesOf(stream);
  const int32_t page_count = map_.PagesFor(size);

  // In the page that both sizes share, the bytes between them are cleared: those gained must read
  // as zero, and those lost must not linger in the file.
  const int32_t low = std::min(size, old_size);
  const int32_t high = std::max(size, old_size);
  // With pages of 100 bytes, going from 150 to 350 or back shares two pages, which end at 200, so
  // bytes 150 to 199 are cleared.
  const int64_t shared_end = int64_t{std::min(page_count, pages.Count())} * map_.PageSize();
  // Zero tests its range against the stream's size, so the larger size must stand while it runs.
  map_.SetStreamSize(stream, high);
  Zero(stream, low, static_cast<int32_t>(std::min<int64_t>(high, shared_end)) - low);
  map_.SetStreamSize(stream, size);

  while (pages.Count() > page_count) cache_->Discard(map_.ReleasePage(stream));
  while (pages.Count() < page_count) {
    const int32_t page = map_.AddPage(stream);
    // A new page needs a block of its own; a reused one has its block already. Both are cleared,
    // as gained bytes must read as zero.
    if (page == cache_->BlockCount()) cache_->AppendBlock();
    cache_->ClearBlock(page);
  }
}

void CPagedFile::Read(int32_t stream, int32_t offset, int32_t length, void* buffer) {
  auto* to = static_cast<uint8_t*>(buffer);
  ForEachPiece(stream, offset, length, [&](int32_t page, int32_t start, int32_t piece) {
    std::memcpy(to, cache_->GetBlock(page) + start, piece);
    to += piece;
  });
}

// Changes neither sizes nor owners, so modified_ stays as it is and the stored table remains
// valid.
void CPagedFile::Write(int32_t stream, int32_t offset, int32_t length, const void* bytes) {
  const auto* from = static_cast<const uint8_t*>(bytes);
  ForEachPiece(stream, offset, length, [&](int32_t page, int32_t start, int32_t piece) {
    std::memcpy(cache_->GetBlockForWriting(page) + start, from, piece);
    from += piece;
  });
}

void CPagedFile::Zero(int32_t stream, int32_t offset, int32_t length) {
  ForEachPiece(stream, offset, length, [&](int32_t page, int32_t start, int32_t piece) {
    std::memset(cache_->GetBlockForWriting(page) + start, 0, piece);
  });
}

}  // namespace tarnwick
