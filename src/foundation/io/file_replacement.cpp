#include "foundation/io/file_replacement.h"

#include "foundation/io/file_stream.h"

namespace tarnwick {
namespace {

// Replaces the destination by what `fill` writes, unless `fill` returns false.
template <typename Fill>
bool ReplaceWith(const String& destination, Fill fill) {
  FileReplacement replacement(destination);
  CFileStream file(/*raise_on_error=*/false);
  if (!replacement.IsReady() || !file.Create(replacement.WorkPath(), /*sequential=*/true) ||
      !fill(file)) {
    return false;
  }
  file.Close();
  return replacement.Commit();
}

bool CopyStream(CFileStream& source, CFileStream& destination) {
  uint8_t chunk[16384];
  for (;;) {
    const int32_t count = source.Read(chunk, sizeof chunk);
    if (count <= 0) return count == 0;
    destination.Write(chunk, count);
    if (destination.HasError()) return false;
  }
}

}  // namespace

bool WriteWholeFile(const String& destination, std::span<const uint8_t> bytes) {
  return bytes.size() <= INT32_MAX && ReplaceWith(destination, [&](CFileStream& file) {
           file.Write(bytes.data(), static_cast<int32_t>(bytes.size()));
           return !file.HasError();
         });
}

bool CopyFileContents(const String& source, const String& destination) {
  CFileStream input(/*raise_on_error=*/false);
  return input.Open(source, /*sequential=*/true, /*read_only=*/true) &&
         CopyFileContents(input, destination);
}

bool CopyFileContents(CFileStream& source, const String& destination) {
  source.Seek(0);
  return !source.HasError() &&
         ReplaceWith(destination, [&](CFileStream& file) { return CopyStream(source, file); });
}

}  // namespace tarnwick
