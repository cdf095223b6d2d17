#include "foundation/store/container_file.h"

#include "foundation/io/file_stream.h"
#include "foundation/store/multi_part_stream.h"
#include "platform/file_system.h"

namespace tarnwick {

bool WriteContainerFile(uint32_t kind, const ObjectRef<CStore>& store, int32_t segment_stream,
                        const String& path, int32_t block_size, bool zlib_allowed,
                        CBlockProgress* progress, int threads) {
  if (kind != CONTAINER_BLOCKS || !IsContainerBlockSize(block_size)) return false;
  CMultiPartStream image(store);
  CVector<ByteRange> lz77_ranges;
  if (segment_stream != NO_STREAM) lz77_ranges.Append(PackedStreamRange(*store, segment_stream));
  if (!zlib_allowed) lz77_ranges.Append({0, image.Size() - 1});
  CBlockWriter writer(std::move(lz77_ranges));

  CFileStream file(/*raise_on_error=*/true);
  file.Create(path, /*sequential=*/true);
  const bool finished = writer.WriteFile(image, block_size, progress, file, threads);
  file.Close();
  if (!finished) FileDelete(path);
  return finished;
}

ObjectRef<CBlockReader> OpenContainerFile(const ObjectRef<CStream>& container) {
  uint32_t kind = 0;
  container->Seek(0);
  if (container->Read(&kind, sizeof kind) != sizeof kind || kind != CONTAINER_BLOCKS)
    return nullptr;
  auto reader = MakeRef<CBlockReader>();
  reader->Open(container);
  return reader;
}

}  // namespace tarnwick
