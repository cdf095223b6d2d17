#include "foundation/store/cached_file.h"

#include <algorithm>
#include <cstring>

namespace tarnwick {
namespace {

// A stream that decodes its bytes block by block is read in pieces of its own blocks, so that a
// read of a few bytes decodes one of them instead of all that fill a block of the cache. A piece
// costs a pointer, so there are never more than a few per block.
constexpr int32_t MAX_PIECES_PER_BLOCK = 16;

int32_t PieceSize(const CStream& stream, int32_t block_size) {
  const int32_t decoded = stream.ReadBlockSize();
  return decoded > 0 ? std::max(decoded, block_size / MAX_PIECES_PER_BLOCK) : block_size;
}

}  // namespace

CCachedFile::CCachedFile(const ObjectRef<CStream>& stream, int32_t cache_bytes, int32_t block_size)
    : stream_(stream),
      size_(stream->Size()),
      block_size_(block_size),
      cache_(stream, block_size, cache_bytes / block_size, PieceSize(*stream, block_size)) {}

CCachedFile::~CCachedFile() {
  cache_.FlushAll();
  stream_->Close();
}

template <typename Visit>
void CCachedFile::ForEachPiece(uint64_t offset, int32_t length, Visit visit) {
  CheckData(length >= 0 && offset <= size_ && static_cast<uint64_t>(length) <= size_ - offset);
  auto block = static_cast<int32_t>(offset / block_size_);
  for (auto start = static_cast<int32_t>(offset % block_size_); length > 0; start = 0) {
    const int32_t piece = std::min(block_size_ - start, length);
    visit(block++, start, piece);
    length -= piece;
  }
}

void CCachedFile::Read(uint64_t offset, int32_t length, void* buffer) {
  auto* to = static_cast<uint8_t*>(buffer);
  ForEachPiece(offset, length, [&](int32_t block, int32_t start, int32_t piece) {
    std::memcpy(to, cache_.GetBytes(block, start, piece) + start, piece);
    to += piece;
  });
}

void CCachedFile::Write(uint64_t offset, int32_t length, const void* bytes) {
  const auto* from = static_cast<const uint8_t*>(bytes);
  ForEachPiece(offset, length, [&](int32_t block, int32_t start, int32_t piece) {
    std::memcpy(cache_.GetBlockForWriting(block) + start, from, piece);
    from += piece;
  });
}

}  // namespace tarnwick
