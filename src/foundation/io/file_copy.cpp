#include "foundation/io/file_copy.h"

#include "foundation/containers/array.h"

namespace tarnwick {
namespace {

constexpr int32_t BLOCK_SIZE = 1 << 20;

}  // namespace

bool CopyRestOfFile(CFileStream& source, CFileStream& destination) {
  CByteArray block(BLOCK_SIZE);
  while (source.Position() < source.Size()) {
    const int32_t count = source.Read(block.Data(), BLOCK_SIZE);
    if (count <= 0) return false;
    destination.Write(block.Data(), count);
    if (destination.HasError()) return false;
  }
  return true;
}

bool CopyLocalFile(const String& source_path, const String& destination_path) {
  CFileStream source(/*raise_on_error=*/false);
  CFileStream destination(/*raise_on_error=*/false);
  return source.Open(source_path, /*sequential=*/true, /*read_only=*/true) &&
         destination.Create(destination_path, /*sequential=*/true) &&
         CopyRestOfFile(source, destination);
}

}  // namespace tarnwick
