#include "foundation/store/record_table.h"

#include <algorithm>

namespace tarnwick {
namespace {

constexpr int32_t COLUMNS_PER_WORD = 16;
constexpr uint32_t LOW_TYPE_BITS = 3;
constexpr uint32_t TEXT_TYPE_BIT = 4;

int32_t TypeShift(int32_t column) { return 2 * (column % COLUMNS_PER_WORD); }

// Lays columns out one after the other, each aligned to its own size.
class RecordLayout {
 public:
  // Returns the column's offset.
  int32_t Add(ColumnType type) {
    const int32_t size = ColumnSize(type);
    if (size == 0) return end_;
    alignment_ = std::max(alignment_, size);
    end_ = RoundUp(end_, size) + size;
    return end_ - size;
  }
  int32_t RecordSize() const { return RoundUp(end_, alignment_); }

 private:
  static int32_t RoundUp(int32_t value, int32_t step) { return (value + step - 1) / step * step; }

  int32_t end_ = 0;
  int32_t alignment_ = 1;
};

bool CanHoldTextNumber(ColumnType type, int32_t number) {
  return number >= 0 && (type != COL_TEXT16 || number <= UINT16_MAX);
}

// The record as fields without gaps: each byte of padding is a field of its own.
CIntArray FieldsOf(const CRecordTable& table) {
  CIntArray fields;
  int32_t covered = 0;
  const auto pad_to = [&](int32_t offset) {
    for (; covered < offset; ++covered) fields.Append(1);
  };
  for (int32_t column = 0; column < table.ColumnCount(); ++column) {
    pad_to(table.ColumnOffset(column));
    fields.Append(ColumnSize(table.ColumnType(column)));
    covered += fields.Last();
  }
  pad_to(table.RecordSize());
  return fields;
}

}  // namespace

int32_t CRecordTable::RecordSize(std::span<const tarnwick::ColumnType> columns) {
  RecordLayout layout;
  for (const auto type : columns) layout.Add(type);
  return layout.RecordSize();
}

void CRecordTable::Create(const ObjectRef<CStore>& store,
                          std::span<const tarnwick::ColumnType> columns, bool keep_duplicate_texts,
                          bool limited) {
  CheckData(columns.size() <= MAX_COLUMNS);
  pool_.Close();
  header_.Create(store);
  header_->keep_duplicate_texts = keep_duplicate_texts;
  header_->limited = limited;
  header_->column_count = static_cast<uint16_t>(columns.size());
  for (int32_t column = 0; column < ColumnCount(); ++column) {
    const auto type = static_cast<uint32_t>(columns[column]);
    header_->type_bits[column / COLUMNS_PER_WORD] |= (type & LOW_TYPE_BITS) << TypeShift(column);
    if ((type & TEXT_TYPE_BIT) != 0) header_->text_bits |= 1u << column;
  }
  header_->record_size = static_cast<uint16_t>(DecodeColumns());

  records_.Create(store, RecordSize());
  if (header_->text_bits != 0) pool_.Create(store, /*indexed=*/!keep_duplicate_texts, limited);
  header_->records = records_.Address();
  header_->pool = pool_.Address();
  header_.Save();
}

void CRecordTable::Open(const ObjectRef<CStore>& store, StoreAddress address) {
  pool_.Close();
  header_.Open(store, address);
  CheckData(DecodeColumns() == RecordSize());
  records_.Open(store, header_->records, RecordSize());
  if (header_->text_bits != 0) pool_.Open(store, header_->pool);
}

// Fills in each column's type and offset from the header's bits and returns the record size.
int32_t CRecordTable::DecodeColumns() {
  CheckData(ColumnCount() <= MAX_COLUMNS);
  RecordLayout layout;
  for (int32_t column = 0; column < ColumnCount(); ++column) {
    const uint32_t low_bits = header_->type_bits[column / COLUMNS_PER_WORD] >> TypeShift(column);
    const uint32_t text_bit = (header_->text_bits >> column) & 1;
    const uint32_t type = text_bit * TEXT_TYPE_BIT + (low_bits & LOW_TYPE_BITS);
    CheckData(type >= COL_U8 && type <= COL_TEXT32);
    columns_[column] = static_cast<tarnwick::ColumnType>(type);
    offsets_[column] = static_cast<uint8_t>(layout.Add(columns_[column]));
  }
  return layout.RecordSize();
}

void CRecordTable::Close() {
  records_.Close();
  pool_.Close();
  header_.Close();
}

void CRecordTable::Destroy() {
  records_.Destroy();
  if (pool_.IsOpen()) pool_.Destroy();
  header_.Destroy();
}

ColumnType CRecordTable::ColumnType(int32_t column) const {
  CheckData(column >= 0 && column < ColumnCount());
  return columns_[column];
}

int32_t CRecordTable::ColumnOffset(int32_t column) const {
  CheckData(column >= 0 && column < ColumnCount());
  return offsets_[column];
}

int32_t CRecordTable::LoadColumn(const RecordBytes& record, int32_t column) const {
  const uint8_t* const bytes = &record[ColumnOffset(column)];
  const int32_t size = ColumnSize(columns_[column]);
  return size == 1 ? *bytes : size == 2 ? LoadLe<uint16_t>(bytes) : LoadLe<int32_t>(bytes);
}

void CRecordTable::StoreColumn(RecordBytes& record, int32_t column, int32_t value) const {
  // The low bytes come first, so a narrow column keeps the low bits.
  std::copy_n(EncodeStored(value).data(), ColumnSize(columns_[column]), &record[offsets_[column]]);
}

std::span<const uint8_t> CRecordTable::Used(const RecordBytes& record) const {
  return std::span(record).first(RecordSize());
}

ObjectRef<CRow> CRecordTable::ReadRow(int32_t row) const {
  ObjectRef<CRow> values = NewRow();
  if (RecordSize() == 0) return values;
  RecordBytes record;
  records_.Read(row, 1, record);
  for (int32_t column = 0; column < ColumnCount(); ++column) {
    const int32_t value = LoadColumn(record, column);
    if (IsTextColumn(columns_[column])) {
      values->At(column).SetString(pool_.Get(value));
    } else {
      values->At(column).SetInt(value);
    }
  }
  return values;
}

int32_t CRecordTable::ReadInt(int32_t row, int32_t column) const {
  RecordBytes record;
  records_.Read(row, 1, record);
  return LoadColumn(record, column);
}

String CRecordTable::ReadText(int32_t row, int32_t column) const {
  CheckData(IsTextColumn(ColumnType(column)));
  return pool_.Get(ReadInt(row, column));
}

// A text that the replaced record already has keeps its number, so that rewriting a row does not
// fill a pool that keeps duplicates.
bool CRecordTable::Pack(const CRow& values, RecordBytes& record, const RecordBytes* replaced) {
  for (int32_t column = 0; column < ColumnCount(); ++column) {
    int32_t value = values.At(column).GetInt();
    if (IsTextColumn(columns_[column])) {
      const String& text = values.At(column).GetString();
      value = replaced != nullptr ? LoadColumn(*replaced, column) : -1;
      if (value < 0 || value >= pool_.Count() || pool_.Get(value) != text) value = pool_.Add(text);
      if (!CanHoldTextNumber(columns_[column], value)) return false;
    }
    StoreColumn(record, column, value);
  }
  return true;
}

bool CRecordTable::AppendRow(const CRow& values) {
  if (header_->limited && Count() >= LIMITED_COUNT) return false;
  RecordBytes record{};
  if (!Pack(values, record, nullptr)) return false;
  records_.AppendRange(Used(record));
  return true;
}

bool CRecordTable::WriteRow(int32_t row, const CRow& values) {
  RecordBytes old_record;
  records_.Read(row, 1, old_record);
  RecordBytes record{};
  if (!Pack(values, record, &old_record)) return false;
  records_.Write(row, Used(record));
  return true;
}

// False when a text column is too narrow for its new number.
bool CRecordTable::RenumberTexts(RecordBytes& record, const CIntArray& numbers) const {
  for (int32_t column = 0; column < ColumnCount(); ++column) {
    if (!IsTextColumn(columns_[column])) continue;
    const int32_t old_number = LoadColumn(record, column);
    CheckData(old_number >= 0 && old_number < numbers.Count());
    if (!CanHoldTextNumber(columns_[column], numbers[old_number])) return false;
    StoreColumn(record, column, numbers[old_number]);
  }
  return true;
}

bool CRecordTable::CopyTo(CRecordTable& destination) const {
  CheckData(std::ranges::equal(ColumnTypes(), destination.ColumnTypes()));
  if (destination.header_->limited && Count() > LIMITED_COUNT) return false;
  if (!pool_.IsOpen()) {
    records_.CopyTo(destination.records_);
    return true;
  }

  const bool sorted = pool_.IsIndexed() && destination.KeepsDuplicateTexts();
  const auto numbers = pool_.CopyTo(destination.pool_, sorted);
  if (!numbers) return false;
  const auto load = [&](int32_t row, RecordBytes& record) {
    records_.Read(row, 1, record);
    return RenumberTexts(record, *numbers);
  };
  RecordBytes record;
  const int32_t count = Count();
  // A trial run first, so that a refusal leaves the destination's rows alone.
  for (int32_t row = 0; row < count; ++row) {
    if (!load(row, record)) return false;
  }
  destination.records_.Resize(count);
  for (int32_t row = 0; row < count; ++row) {
    load(row, record);
    destination.records_.Write(row, Used(record));
  }
  return true;
}

void CRecordTable::SwapByteOrder(const ObjectRef<CStore>& store, StoreAddress address) {
  CRecordTable table;
  table.Open(store, address);
  if (table.pool_.IsOpen()) CStringPool::SwapByteOrder(store, table.header_->pool);
  const CIntArray fields = FieldsOf(table);
  CStoreArray::SwapByteOrder(store, table.header_->records, fields.Span());
  table.header_.SaveSwapped();
}

}  // namespace tarnwick
