/*
 * Converts feature attributes to and from stored rows, and shares a row out among the pieces of a
 * cut feature. The column enums index the rows, so the type arrays here must keep the order of
 * those enums. FromRow and ToRow mirror each other: an area id is stored plus 1, which turns
 * NO_AREA_ID, -1, into 0.
 */
#include "mapdb/layers/attributes.h"

namespace tarnwick {
namespace {

constexpr ColumnType AREA_COLUMNS[] = {COL_TEXT16, COL_U16};
constexpr ColumnType POINT_COLUMNS[] = {COL_TEXT16, COL_U16, COL_U16};
constexpr ColumnType POLYLINE_COLUMNS[] = {COL_TEXT16, COL_TEXT16, COL_TEXT16,
                                           COL_TEXT16, COL_TEXT16, COL_TEXT16,
                                           COL_U16,    COL_U16,    COL_I32};

// Names the columns of one side of a polyline, so that reading, writing and clearing are written
// once for left and right.
struct SideColumns {
  PolylineColumn first_number;
  PolylineColumn last_number;
  PolylineColumn cell;
};
constexpr SideColumns LEFT_SIDE = {POLYLINE_COLUMN_LEFT_FIRST, POLYLINE_COLUMN_LEFT_LAST,
                                   POLYLINE_COLUMN_LEFT_CELL};
constexpr SideColumns RIGHT_SIDE = {POLYLINE_COLUMN_RIGHT_FIRST, POLYLINE_COLUMN_RIGHT_LAST,
                                    POLYLINE_COLUMN_RIGHT_CELL};

RoadSide ReadSide(const CRow& row, const SideColumns& columns) {
  return {row.At(columns.first_number).GetString(), row.At(columns.last_number).GetString(),
          row.At(columns.cell).GetInt() - 1};
}

void WriteSide(CRow& row, const SideColumns& columns, const RoadSide& side) {
  row.At(columns.first_number).SetString(side.first_number);
  row.At(columns.last_number).SetString(side.last_number);
  // After the shift, the unsigned 16-bit column has room for ids up to 65534.
  row.At(columns.cell).SetInt(side.area_id + 1);
}

}  // namespace

AreaAttributes AreaAttributes::FromRow(const CRow& row) {
  return {row.At(AREA_COLUMN_NAME).GetString(), row.At(AREA_COLUMN_CELL).GetInt() - 1};
}

CRow AreaAttributes::ToRow() const {
  CRow row(AREA_COLUMNS);
  row.At(AREA_COLUMN_NAME).SetString(name);
  row.At(AREA_COLUMN_CELL).SetInt(area_id + 1);
  return row;
}

PointAttributes PointAttributes::FromRow(const CRow& row) {
  return {row.At(POINT_COLUMN_NAME).GetString(), row.At(POINT_COLUMN_CELL).GetInt() - 1,
          row.At(POINT_COLUMN_CATEGORY).GetInt()};
}

CRow PointAttributes::ToRow() const {
  CRow row(POINT_COLUMNS);
  row.At(POINT_COLUMN_NAME).SetString(name);
  row.At(POINT_COLUMN_CELL).SetInt(area_id + 1);
  row.At(POINT_COLUMN_CATEGORY).SetInt(category);
  return row;
}

PolylineAttributes PolylineAttributes::FromRow(const CRow& row) {
  // The members are filled by position: exchanging name and second_name, or left and right, in the
  // struct would still compile.
  return {row.At(POLYLINE_COLUMN_NAME).GetString(), row.At(POLYLINE_COLUMN_SECOND_NAME).GetString(),
          ReadSide(row, LEFT_SIDE), ReadSide(row, RIGHT_SIDE),
          row.At(POLYLINE_COLUMN_SEGMENT).GetInt()};
}

CRow PolylineAttributes::ToRow() const {
  CRow row(POLYLINE_COLUMNS);
  row.At(POLYLINE_COLUMN_NAME).SetString(name);
  row.At(POLYLINE_COLUMN_SECOND_NAME).SetString(second_name);
  WriteSide(row, LEFT_SIDE, left);
  WriteSide(row, RIGHT_SIDE, right);
  row.At(POLYLINE_COLUMN_SEGMENT).SetInt(segment);
  return row;
}

// Kinds other than point and polyline get the area columns. The span refers to constant arrays, so
// it may outlive the schema.
std::span<const ColumnType> CLayerSchema::GetColumnTypes() const {
  if (kind_ == LAYER_POINT) return POINT_COLUMNS;
  if (kind_ == LAYER_POLYLINE) return POLYLINE_COLUMNS;
  return AREA_COLUMNS;
}

CRefArray<CRow> CLayerSchema::CollectRows(int piece_count, const CRow& row) const {
  CRefArray<CRow> rows;
  for (int piece = 0; piece < piece_count; ++piece) {
    // Each piece needs a row of its own, because the numbers are cleared piece by piece.
    rows.Append(row.Clone());
    if (kind_ != LAYER_POLYLINE) continue;
    for (const SideColumns& side : {LEFT_SIDE, RIGHT_SIDE}) {
      // With three pieces and the numbers 2 to 10 on a side, the first piece keeps 2, the second
      // keeps neither and the third keeps 10. A single piece keeps both.
      if (piece > 0) rows.Last()->At(side.first_number).SetString({});
      if (piece < piece_count - 1) rows.Last()->At(side.last_number).SetString({});
    }
  }
  return rows;
}

}  // namespace tarnwick
