#include "foundation/io/output.h"

#include "foundation/core/byte_order.h"
#include "foundation/io/file_stream.h"

namespace tarnwick {

ObjectRef<CStreamWriter> CStreamWriter::FromPath(const String& path, WriteMode mode) {
  const auto file = MakeRef<CFileStream>(/*raise_on_error=*/true);
  if (mode == WRITE_CREATE) {
    file->Create(path, /*sequential=*/true);
  } else if (mode == WRITE_APPEND) {
    file->Open(path, /*sequential=*/true, /*read_only=*/false);
    file->Seek(file->Size());
  }
  return MakeRef<CStreamWriter>(file);
}

void CStreamWriter::Write(const void* buffer, int32_t count) {
  if (count > 0) stream_->Write(buffer, count);
}

void OutputWrite(COutput& output, const void* buffer, int32_t count) {
  if (count != 0) output.Write(buffer, count);
}

void WriteByte(COutput& output, uint8_t value) { output.Write(&value, sizeof value); }

void WriteInt32(COutput& output, int32_t value) {
  uint8_t bytes[sizeof value];
  StoreLe<int32_t>(bytes, value);
  WriteByteArray(output, bytes);
}

void WriteByteArray(COutput& output, std::span<const uint8_t> bytes) {
  OutputWrite(output, bytes.data(), static_cast<int32_t>(bytes.size()));
}

void WriteStringChars(COutput& output, const String& text) {
  OutputWrite(output, text.CStr(), text.Length());
}

}  // namespace tarnwick
