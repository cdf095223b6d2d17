/*
 * Ties a store's packed image to the block container: writing picks the ranges for LZ77 and hands
 * the image to CBlockWriter, while opening and checking look at the first word before a
 * CBlockReader takes over.
 */
#include "foundation/store/container_file.h"

#include "foundation/io/file_stream.h"
#include "foundation/store/multi_part_stream.h"
#include "platform/file_system.h"

namespace tarnwick {
namespace {

// Whether the stream starts with the word of a block container. One too short for the word says
// nothing of what it was meant to be.
bool StartsAsContainer(CStream& container) {
  StoredBytes<uint32_t> kind = {};
  container.Seek(0);
  // The length is tested first, so a word read only in part is never decoded.
  return container.Read(kind.data(), std::ssize(kind)) == std::ssize(kind) &&
         DecodeStored<uint32_t>(kind.data()) == CONTAINER_BLOCKS;
}

}  // namespace

bool WriteContainerFile(uint32_t kind, const ObjectRef<CStore>& store, int32_t segment_stream,
                        const String& path, int32_t block_size, bool zlib_allowed,
                        CBlockProgress* progress, int threads) {
  // Refused before the file is created, so whatever is at `path` stays as it is.
  if (kind != CONTAINER_BLOCKS || !IsContainerBlockSize(block_size)) return false;
  CMultiPartStream image(store);
  CVector<ByteRange> lz77_ranges;
  if (segment_stream != NO_STREAM) lz77_ranges.Append(PackedStreamRange(*store, segment_stream));
  // Covers the whole image, so no block is left to zlib. An empty image gives the range 0 to -1,
  // which the writer skips.
  if (!zlib_allowed) lz77_ranges.Append({0, image.Size() - 1});
  CBlockWriter writer(std::move(lz77_ranges));

  CFileStream file(/*raise_on_error=*/true);
  file.Create(path, /*sequential=*/true);
  const bool finished = writer.WriteFile(image, block_size, progress, file, threads);
  // Closed before the deletion, which some systems refuse for an open file.
  file.Close();
  if (!finished) FileDelete(path);
  return finished;
}

ObjectRef<CBlockReader> OpenContainerFile(const ObjectRef<CStream>& container) {
  if (!StartsAsContainer(*container)) return nullptr;
  auto reader = MakeRef<CBlockReader>();
  reader->Open(container);
  return reader;
}

ContainerCheck CheckContainerFile(const ObjectRef<CStream>& container) {
  if (!StartsAsContainer(*container)) return ContainerCheck::NOT_A_CONTAINER;
  return CBlockReader().Load(container) ? ContainerCheck::SOUND : ContainerCheck::DAMAGED;
}

}  // namespace tarnwick
