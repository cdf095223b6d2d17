/*
 * Pages a byte array in and out of a file through a few buffers. The first access to a page calls
 * LoadPage, which takes the next buffer in turn and evicts the page in it, writing it back if
 * dirty. Blank flags spare the reading of pages never touched since Reset; they reach the file
 * only in Close.
 */
#include "engine/routing/state_page_cache.h"

#include <algorithm>

#include "engine/stored_record.h"

namespace tarnwick {
namespace {

constexpr int64_t FLAGS_ALIGNMENT = 512;

int64_t RoundUp(int64_t value, int64_t multiple) {
  return (value + multiple - 1) / multiple * multiple;
}

}  // namespace

void StatePageCache::Init(const ObjectRef<CFileStream>& file, int64_t offset, int32_t size,
                          int32_t max_buffers) {
  // A size of 20000 makes 3 pages, the last with 3616 bytes in use.
  const auto page_count = static_cast<int32_t>(RoundUp(size, PAGE_SIZE) / PAGE_SIZE);
  file_ = file;
  size_ = size;
  pages_ = CVector<Page>(page_count);
  blank_flags_ = CByteArray(page_count);
  // Without a file each page has a buffer of its own, so none is evicted and the file is never
  // needed.
  buffers_ = CVector<Buffer>(file ? std::min(page_count, max_buffers) : page_count);
  Reset();
  if (!file) return;

  flags_offset_ = RoundUp(offset, FLAGS_ALIGNMENT);
  pages_offset_ = RoundUp(flags_offset_ + page_count, PAGE_SIZE);
  // A file too short for the pages holds no flags to read, so those set by Reset stand and every
  // page starts blank.
  if (file->Size() < EndOffset()) {
    file->SetSize(EndOffset());
  } else {
    file->Seek(flags_offset_);
    file->Read(blank_flags_.Data(), page_count);
  }
}

bool StatePageCache::Close() {
  bool written = true;
  if (file_) {
    const QuietFileErrors quiet(*file_);
    written = WriteAt(flags_offset_, blank_flags_.Data(), blank_flags_.Count());
    for (Buffer& buffer : buffers_) written = written && Evict(buffer);
  }
  *this = {};
  return written;
}

void StatePageCache::Reset() {
  std::fill(pages_.begin(), pages_.end(), Page());
  std::fill(blank_flags_.begin(), blank_flags_.end(), 1);
  // Changed pages are dropped unwritten; the buffers keep their memory for reuse.
  for (Buffer& buffer : buffers_) buffer.page = NO_PAGE;
  next_buffer_ = 0;
}

void StatePageCache::LoadPage(int32_t number) {
  Buffer& buffer = buffers_[next_buffer_];
  next_buffer_ = (next_buffer_ + 1) % buffers_.Count();
  Evict(buffer);
  if (buffer.bytes.Count() == 0) buffer.bytes = SharedBuffer<uint8_t>(PAGE_SIZE);
  buffer.page = number;

  const bool blank = std::exchange(blank_flags_[number], 0) != 0;
  // A page that was blank starts dirty: its flag is now cleared, so the file must receive its
  // bytes even if no Set follows.
  pages_[number] = {buffer.bytes.Data(), /*dirty=*/blank};
  if (blank) {
    std::fill(buffer.bytes.begin(), buffer.bytes.end(), BLANK_BYTE);
  } else {
    file_->Seek(OffsetOf(number));
    file_->Read(buffer.bytes.Data(), SizeOf(number));
  }
}

bool StatePageCache::Evict(Buffer& buffer) {
  const int32_t number = std::exchange(buffer.page, NO_PAGE);
  if (number == NO_PAGE) return true;
  const Page page = std::exchange(pages_[number], {});
  return !page.dirty || WriteAt(OffsetOf(number), page.bytes, SizeOf(number));
}

bool StatePageCache::WriteAt(int64_t offset, const uint8_t* bytes, int32_t count) {
  if (!TrySeek(*file_, offset)) return false;
  file_->Write(bytes, count);
  return !file_->HasError();
}

}  // namespace tarnwick
