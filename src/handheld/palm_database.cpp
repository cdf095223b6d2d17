#include "handheld/palm_database.h"

#include "foundation/containers/array.h"
#include "foundation/core/byte_order.h"
#include "foundation/core/text.h"
#include "foundation/io/file_copy.h"

namespace tarnwick {

namespace {

constexpr int32_t RECORD_BYTES = 32768;
// The last byte of the name is always a zero, which readers of the format rely on.
constexpr int NAME_BYTES = 32;
constexpr int CODE_BYTES = 4;
constexpr int HEADER_BYTES = 78;
constexpr int ENTRY_BYTES = 8;
constexpr int GAP_BYTES = 2;

// Seconds since 1904. A fixed date makes the same contents give the same file.
constexpr uint32_t DATABASE_DATE = 0xB08823AD;

// Everything before the records. Numbers are big-endian.
class CPdbWriter {
 public:
  void WriteHeader(const String& name, const String& type, const String& creator) {
    Text(name, NAME_BYTES - 1);
    Text("", 1);
    Number<uint16_t>(0);        // attributes
    Number<uint16_t>(0);        // version
    Number(DATABASE_DATE);      // created
    Number(DATABASE_DATE);      // modified
    Number(DATABASE_DATE - 1);  // backed up
    Number<uint32_t>(0);        // modification number
    Number<uint32_t>(0);        // application info
    Number<uint32_t>(0);        // sort info
    Text(type, CODE_BYTES);
    Text(creator, CODE_BYTES);
    Number<uint32_t>(0);  // unique id seed
    Number<uint32_t>(0);  // next record list
  }

  void WriteRecordList(uint16_t count) {
    Number(count);
    const uint32_t first_record = HEADER_BYTES + ENTRY_BYTES * count + GAP_BYTES;
    for (uint32_t record = 0; record < count; ++record) {
      Number(first_record + RECORD_BYTES * record);
      Number(record);  // no attributes, and the unique id
    }
    Text("", GAP_BYTES);
  }

  const CByteArray& Bytes() const { return bytes_; }

 private:
  template <typename T>
  void Number(T value) {
    constexpr int SIZE = sizeof(T);
    bytes_.Resize(bytes_.Count() + SIZE);
    StoreBe<T>(bytes_.end() - SIZE, value);
  }

  // Cut or padded with zeros.
  void Text(const String& text, int length) {
    for (int i = 0; i < length; ++i) bytes_.Append(i < text.Length() ? text[i] : 0);
  }

  CByteArray bytes_;
};

}  // namespace

bool TryWritePdbFile(const String& source_path, const String& destination_path, const String& name,
                     const String& type, const String& creator) {
  CFileStream source(/*raise_on_error=*/false);
  if (!source.Open(source_path, /*sequential=*/true, /*read_only=*/true)) return false;
  const int64_t record_count = (source.Size() + RECORD_BYTES - 1) / RECORD_BYTES;
  if (record_count > UINT16_MAX) return false;

  CPdbWriter head;
  head.WriteHeader(StrUpper(name), type, creator);
  head.WriteRecordList(static_cast<uint16_t>(record_count));
  CFileStream destination(/*raise_on_error=*/false);
  if (!destination.Create(destination_path, /*sequential=*/true)) return false;
  destination.Write(head.Bytes().Data(), head.Bytes().Count());
  return !destination.HasError() && CopyRestOfFile(source, destination);
}

void WritePdbFile(const String& source_path, const String& destination_path, const String& name,
                  const String& type, const String& creator) {
  if (!TryWritePdbFile(source_path, destination_path, name, type, creator)) {
    RaiseFatalError(FATAL_FILE_ERROR);
  }
}

}  // namespace tarnwick
