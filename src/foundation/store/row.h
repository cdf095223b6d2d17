#pragma once

#include <cstdint>
#include <span>

#include "foundation/containers/array.h"
#include "foundation/core/object.h"
#include "foundation/core/string.h"

namespace tarnwick {

enum ColumnType : int32_t {
  COL_NONE = 0,  // Never part of a table.
  COL_U8 = 1,    // Keeps the low 8 bits of its integer.
  COL_U16 = 2,   // Keeps the low 16 bits.
  COL_I32 = 3,
  COL_TEXT16 = 4,  // A text, stored as its 16-bit number in the table's pool.
  COL_TEXT32 = 5,
};

// The bytes that a column takes in a record.
int32_t ColumnSize(ColumnType type);
inline bool IsTextColumn(ColumnType type) { return type == COL_TEXT16 || type == COL_TEXT32; }

// The value of one column: an integer or a text, as its type says.
class CFieldValue {
 public:
  explicit CFieldValue(ColumnType type = COL_NONE) : type_(type) {}

  ColumnType Type() const { return type_; }
  int32_t GetInt() const { return integer_; }
  void SetInt(int32_t value) { integer_ = value; }
  const String& GetString() const { return text_; }
  void SetString(const String& text) { text_ = text; }

 private:
  ColumnType type_;
  int32_t integer_ = 0;
  String text_;
};

// The values of one record of a CRecordTable, by column. It lives independently of the table.
class CRow : public CObject {
 public:
  // Every value starts as 0 or the empty text.
  explicit CRow(std::span<const ColumnType> columns);

  // A copy; its texts are shared with this row unless `deep`.
  ObjectRef<CRow> Clone(bool deep = false) const;

  int32_t Count() const { return values_.Count(); }
  // Corrupt when there is no such column: a stored table decides which columns its rows have.
  CFieldValue& At(int32_t column);
  const CFieldValue& At(int32_t column) const;

 private:
  CVector<CFieldValue> values_;
};

}  // namespace tarnwick
