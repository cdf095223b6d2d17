#pragma once

#include <cstdint>

#include "foundation/containers/array.h"
#include "foundation/io/file_stream.h"

namespace tarnwick {

// A large array of bytes in pages of a file, of which only some are in memory; the buffers are
// reused in turn. docs/formats/map-state.md gives the layout. The file raises its own errors while
// pages come and go.
class StatePageCache {
 public:
  static constexpr int32_t PAGE_SIZE = 8192;
  static constexpr uint8_t BLANK_BYTE = 0xFF;

  // Takes over the pages that the file holds after `offset`, or lengthens it to hold them. Without
  // a file every page stays in memory. Call Reset unless the file's bytes are wanted.
  void Init(const ObjectRef<CFileStream>& file, int64_t offset, int32_t size, int32_t max_buffers);
  // Writes the pages back and frees the buffers. False when a write failed.
  bool Close();

  // Where the pages end in the file; -1 without one.
  int64_t EndOffset() const { return file_ ? pages_offset_ + size_ : -1; }

  uint8_t Get(uint32_t index) { return GetPage(index / PAGE_SIZE).bytes[index % PAGE_SIZE]; }
  void Set(uint32_t index, uint8_t value) {
    Page& page = GetPage(index / PAGE_SIZE);
    page.dirty = true;
    page.bytes[index % PAGE_SIZE] = value;
  }
  // Makes every byte BLANK_BYTE, without touching the file.
  void Reset();

 private:
  static constexpr int32_t NO_PAGE = -1;

  struct Page {
    uint8_t* bytes = nullptr;  // while it is in a buffer
    bool dirty = false;
  };
  struct Buffer {
    SharedBuffer<uint8_t> bytes;  // allocated at first use
    int32_t page = NO_PAGE;
  };

  Page& GetPage(uint32_t number) {
    Page& page = pages_[static_cast<int>(number)];
    if (page.bytes == nullptr) [[unlikely]]
      LoadPage(static_cast<int32_t>(number));
    return page;
  }
  void LoadPage(int32_t number);
  bool Evict(Buffer& buffer);
  bool WriteAt(int64_t offset, const uint8_t* bytes, int32_t count);
  int64_t OffsetOf(int32_t page) const { return pages_offset_ + int64_t{page} * PAGE_SIZE; }
  int32_t SizeOf(int32_t page) const { return std::min(PAGE_SIZE, size_ - page * PAGE_SIZE); }

  ObjectRef<CFileStream> file_;
  int64_t flags_offset_ = 0;
  int64_t pages_offset_ = 0;
  int32_t size_ = 0;
  CVector<Page> pages_;
  CByteArray blank_flags_;  // per page: 1 when it is all blank, whatever the file holds
  CVector<Buffer> buffers_;
  int32_t next_buffer_ = 0;
};

}  // namespace tarnwick
