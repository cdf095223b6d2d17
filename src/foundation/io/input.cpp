#include "foundation/io/input.h"

#include "foundation/core/byte_order.h"
#include "foundation/io/file_stream.h"

namespace tarnwick {
namespace {

template <typename T>
std::optional<T> ReadNumber(CInput& input) {
  constexpr int32_t SIZE = sizeof(T);
  uint8_t bytes[SIZE];
  if (input.Read(bytes, SIZE) != SIZE) return std::nullopt;
  return LoadLe<T>(bytes);
}

}  // namespace

ObjectRef<CStreamReader> CStreamReader::FromPath(const String& path) {
  const auto file = MakeRef<CFileStream>(/*raise_on_error=*/true);
  file->Open(path, /*sequential=*/true, /*read_only=*/true);
  return MakeRef<CStreamReader>(file);
}

int32_t CStreamReader::Read(void* buffer, int32_t count) {
  return count > 0 ? stream_->Read(buffer, count) : 0;
}

int32_t InputRead(CInput& input, void* buffer, int32_t count) {
  return count == 0 ? 0 : input.Read(buffer, count);
}

std::optional<uint8_t> ReadByte(CInput& input) { return ReadNumber<uint8_t>(input); }

std::optional<int32_t> ReadInt32(CInput& input) { return ReadNumber<int32_t>(input); }

bool ReadChars(CInput& input, String& text) {
  if (text.IsEmpty()) return true;
  String read = String::InitBlank(text.Length());
  if (input.Read(read.MutableData(), read.Length()) != read.Length()) return false;
  text = std::move(read);
  return true;
}

}  // namespace tarnwick
