/*
 * Serves streams straight from a packed image. Attach reads the trailer to find the directory and
 * derives the stream count from the directory's size; each access then reads and checks its entry
 * afresh before touching the stream's bytes.
 */
#include "foundation/store/packed_image.h"

namespace tarnwick {
namespace {

constexpr uint64_t ENTRY_SIZE = STORED_SIZE_OF<PackedDirectoryEntry>;

}  // namespace

void CPackedImage::Attach(const ObjectRef<CByteDevice>& bytes) {
  CheckData(bytes->Size() >= sizeof directory_offset_);
  const uint64_t trailer_offset = bytes->Size() - sizeof directory_offset_;
  bytes->Read(trailer_offset, sizeof directory_offset_, &directory_offset_);
  CheckData(directory_offset_ <= trailer_offset);
  const uint64_t directory_size = trailer_offset - directory_offset_;
  // No entries at all is accepted and gives a last stream of -1.
  CheckData(directory_size % ENTRY_SIZE == 0 && directory_size / ENTRY_SIZE <= INT32_MAX);
  last_stream_ = static_cast<int32_t>(directory_size / ENTRY_SIZE) - 1;
  bytes_ = bytes;
}

void CPackedImage::Detach() {
  bytes_ = nullptr;
  // With this no number passes IsStream, so Entry fails before it would use the null device.
  last_stream_ = -1;
}

int32_t CPackedImage::CreateStream() {
  DebugTrap();
  return 0;
}

void CPackedImage::DeleteStream(int32_t /*stream*/) { DebugTrap(); }

void CPackedImage::SetStreamSize(int32_t /*stream*/, int32_t /*size*/) { DebugTrap(); }

void CPackedImage::Read(int32_t stream, int32_t offset, int32_t length, void* buffer) {
  bytes_->Read(Locate(stream, offset, length), length, buffer);
}

void CPackedImage::Write(int32_t stream, int32_t offset, int32_t length, const void* bytes) {
  bytes_->Write(Locate(stream, offset, length), length, bytes);
}

PackedDirectoryEntry CPackedImage::Entry(int32_t stream) const {
  CheckData(IsStream(stream));
  StoredBytes<PackedDirectoryEntry> stored;
  bytes_->Read(directory_offset_ + stream * ENTRY_SIZE, ENTRY_SIZE, stored.data());
  const auto entry = DecodeStored<PackedDirectoryEntry>(stored.data());
  // The size is a wrapped 32-bit difference: a deleted stream at 0 ends at 0xFFFFFFFF, which gives
  // -1. The sum is taken in 64 bits so that it cannot wrap too.
  CheckData(entry.Size() >= DELETED_STREAM_SIZE &&
            int64_t{entry.start} + entry.Size() <= directory_offset_);
  return entry;
}

uint64_t CPackedImage::Locate(int32_t stream, int32_t offset, int32_t length) const {
  const PackedDirectoryEntry entry = Entry(stream);
  // A deleted stream fails even for length 0, since 0 exceeds its size of -1.
  CheckData(offset >= 0 && length >= 0 && int64_t{offset} + length <= entry.Size());
  return uint64_t{entry.start} + offset;
}

}  // namespace tarnwick
