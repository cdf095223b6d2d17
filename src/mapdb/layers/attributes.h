// What a map says about a feature besides its shape, in two forms for each kind. A ...Record is the
// stored row itself: cheap to read, with texts as numbers in the tile's pool (CFeatureTable::Text).
// ...Attributes hold the texts, and make the row with which a feature is added. A text that is
// absent is empty.
#pragma once

#include <cstdint>
#include <span>
#include <tuple>

#include "foundation/store/row.h"
#include "mapdb/layers/layer_numbers.h"

namespace tarnwick {

// The id of the administrative cell of a feature that lies in none. Rows store an id plus 1.
inline constexpr int NO_AREA_ID = -1;

enum AreaColumn { AREA_COLUMN_NAME, AREA_COLUMN_CELL };
enum PointColumn { POINT_COLUMN_NAME, POINT_COLUMN_CELL, POINT_COLUMN_CATEGORY };
// Left and right as seen going from the first point to the last.
enum PolylineColumn {
  POLYLINE_COLUMN_NAME,
  POLYLINE_COLUMN_SECOND_NAME,
  POLYLINE_COLUMN_LEFT_FIRST,
  POLYLINE_COLUMN_LEFT_LAST,
  POLYLINE_COLUMN_RIGHT_FIRST,
  POLYLINE_COLUMN_RIGHT_LAST,
  POLYLINE_COLUMN_LEFT_CELL,
  POLYLINE_COLUMN_RIGHT_CELL,
  POLYLINE_COLUMN_SEGMENT,
};

struct AreaRecord {
  auto Fields() { return std::tie(name, cell); }
  int AreaId() const { return cell - 1; }

  uint16_t name = 0;
  uint16_t cell = 0;
};

struct PointRecord {
  auto Fields() { return std::tie(name, cell, category); }
  int AreaId() const { return cell - 1; }

  uint16_t name = 0;
  uint16_t cell = 0;
  uint16_t category = 0;
};

struct PolylineRecord {
  auto Fields() {
    return std::tie(name, second_name, left_first, left_last, right_first, right_last, left_cell,
                    right_cell, segment);
  }
  int LeftAreaId() const { return left_cell - 1; }
  int RightAreaId() const { return right_cell - 1; }

  uint16_t name = 0;
  uint16_t second_name = 0;
  uint16_t left_first = 0;
  uint16_t left_last = 0;
  uint16_t right_first = 0;
  uint16_t right_last = 0;
  uint16_t left_cell = 0;
  uint16_t right_cell = 0;
  int32_t segment = 0;
};

struct AreaAttributes {
  static AreaAttributes FromRow(const CRow& row);
  CRow ToRow() const;

  friend bool operator==(const AreaAttributes&, const AreaAttributes&) = default;

  String name;
  int area_id = NO_AREA_ID;
};

struct PointAttributes {
  static PointAttributes FromRow(const CRow& row);
  CRow ToRow() const;

  friend bool operator==(const PointAttributes&, const PointAttributes&) = default;

  String name;
  int area_id = NO_AREA_ID;
  int category = 0;  // a built-in POI category; 0 outside the POI layer
};

// One side of a road piece.
struct RoadSide {
  friend bool operator==(const RoadSide&, const RoadSide&) = default;

  String first_number;  // the house number at the piece's first point
  String last_number;
  int area_id = NO_AREA_ID;
};

struct PolylineAttributes {
  static PolylineAttributes FromRow(const CRow& row);
  CRow ToRow() const;

  friend bool operator==(const PolylineAttributes&, const PolylineAttributes&) = default;

  String name;
  String second_name;  // the road number
  RoadSide left;
  RoadSide right;
  int32_t segment = 0;  // the road network's segment of which this is a piece; 0 for none
};

// The attribute columns of one kind of feature.
class CLayerSchema {
 public:
  explicit CLayerSchema(LayerKind kind) : kind_(kind) {}

  std::span<const ColumnType> GetColumnTypes() const;

  // The rows of the pieces into which a feature is cut, in their order. A polyline's first house
  // numbers stay with its first piece and its last numbers with the last.
  CRefArray<CRow> CollectRows(int piece_count, const CRow& row) const;

 private:
  LayerKind kind_;
};

}  // namespace tarnwick
