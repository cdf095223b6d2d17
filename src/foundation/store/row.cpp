#include "foundation/store/row.h"

namespace tarnwick {

int32_t ColumnSize(ColumnType type) {
  switch (type) {
    case COL_NONE: return 0;
    case COL_U8: return 1;
    case COL_U16:
    case COL_TEXT16: return 2;
    case COL_I32:
    case COL_TEXT32: return 4;
  }
  DebugTrap();
  return 0;
}

CRow::CRow(std::span<const ColumnType> columns) : values_(static_cast<int>(columns.size())) {
  for (int32_t column = 0; column < Count(); ++column) {
    values_[column] = CFieldValue(columns[column]);
  }
}

ObjectRef<CRow> CRow::Clone(bool deep) const {
  auto copy = MakeRef<CRow>(*this);
  if (deep) {
    for (CFieldValue& value : copy->values_) value.SetString(String(value.GetString().View()));
  }
  return copy;
}

CFieldValue& CRow::At(int32_t column) {
  CheckData(column >= 0 && column < Count());
  return values_[column];
}

const CFieldValue& CRow::At(int32_t column) const {
  CheckData(column >= 0 && column < Count());
  return values_[column];
}

}  // namespace tarnwick
