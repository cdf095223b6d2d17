#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "foundation/store/row.h"
#include "foundation/store/store_array.h"
#include "foundation/store/string_pool.h"

namespace tarnwick {

// A persistent table of fixed-size records with typed columns; texts live in a pool of its own.
//
// In a record each column is aligned to its own size, and the record to its largest column. A row
// or column that does not exist raises FATAL_DATA_CORRUPT.
class CRecordTable : public CObject {
 public:
  static constexpr int32_t MAX_COLUMNS = 32;
  static constexpr int32_t LIMITED_COUNT = 65536;

  // The comparator is that of the table's CStringPool.
  explicit CRecordTable(const ObjectRef<CProbeComparator>& comparator = nullptr)
      : pool_(comparator) {}

  static int32_t RecordSize(std::span<const tarnwick::ColumnType> columns);

  // Unless it keeps duplicate texts, equal texts share one number. A limited table holds at most
  // LIMITED_COUNT rows and as many texts.
  void Create(const ObjectRef<CStore>& store, std::span<const tarnwick::ColumnType> columns,
              bool keep_duplicate_texts, bool limited);
  void Open(const ObjectRef<CStore>& store, StoreAddress address);
  void Close();
  void Destroy();

  bool IsOpen() const { return header_.IsOpen(); }
  StoreAddress Address() const { return header_.Address(); }
  bool KeepsDuplicateTexts() const { return header_->keep_duplicate_texts; }
  // The number of rows.
  int32_t Count() const { return records_.Count(); }
  int32_t RecordSize() const { return header_->record_size; }
  int32_t ColumnCount() const { return header_->column_count; }
  tarnwick::ColumnType ColumnType(int32_t column) const;
  // Good while the table stays open.
  std::span<const tarnwick::ColumnType> ColumnTypes() const {
    return {columns_.data(), header_->column_count};
  }
  // Where the column lies in a record.
  int32_t ColumnOffset(int32_t column) const;

  ObjectRef<CRow> NewRow() const { return MakeRef<CRow>(ColumnTypes()); }
  ObjectRef<CRow> ReadRow(int32_t row) const;
  // One column without making a row: its integer, or for a text column the text's number.
  int32_t ReadInt(int32_t row, int32_t column) const;
  String ReadText(int32_t row, int32_t column) const;

  // False, and no row is added, when the table is full or a text cannot be numbered. Texts of
  // earlier columns stay in the pool.
  bool AppendRow(const CRow& values);
  // Overwrites a row; false, and the row is unchanged, when a text cannot be numbered.
  bool WriteRow(int32_t row, const CRow& values);

  // The packed records, and the pool, which is open only when a column is a text.
  CStoreArray& Records() { return records_; }
  const CStoreArray& Records() const { return records_; }
  CStringPool& Pool() { return pool_; }
  const CStringPool& Pool() const { return pool_; }

  // Replaces the rows of `destination`, which has the same columns, with this table's. When this
  // table shares equal texts and the destination does not, the texts arrive there sorted. False,
  // and its rows are unchanged, when the destination cannot hold the rows or number the texts.
  bool CopyTo(CRecordTable& destination) const;
  // Converts the stored table to the other byte order; see byte_swap.h.
  static void SwapByteOrder(const ObjectRef<CStore>& store, StoreAddress address);

 private:
  // Room for any record: alignment never makes a column take more than four bytes.
  using RecordBytes = std::array<uint8_t, MAX_COLUMNS * 4>;

  struct RecordTableHeader {
    auto Fields() {
      return std::tie(records, pool, keep_duplicate_texts, limited, column_count, record_size,
                      RESERVED<2>, type_bits[1], type_bits[0], text_bits);
    }

    StoreAddress records;
    StoreAddress pool;
    bool keep_duplicate_texts = false;
    bool limited = false;
    uint16_t column_count = 0;
    uint16_t record_size = 0;
    std::array<uint32_t, 2> type_bits{};  // The low two bits of each type, 16 columns to a word.
    uint32_t text_bits = 0;               // The third bit of each type.
  };

  int32_t DecodeColumns();
  bool RenumberTexts(RecordBytes& record, const CIntArray& numbers) const;
  bool Pack(const CRow& values, RecordBytes& record, const RecordBytes* replaced);
  int32_t LoadColumn(const RecordBytes& record, int32_t column) const;
  void StoreColumn(RecordBytes& record, int32_t column, int32_t value) const;
  std::span<const uint8_t> Used(const RecordBytes& record) const;

  StoredHeader<RecordTableHeader> header_;
  std::array<tarnwick::ColumnType, MAX_COLUMNS> columns_{};
  std::array<uint8_t, MAX_COLUMNS> offsets_{};
  CStoreArray records_;
  CStringPool pool_;
};

}  // namespace tarnwick
