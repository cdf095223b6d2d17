// Side layers: coarse rasters of a feature layer, from which small scales are drawn without reading
// every feature. Columns and rows are counted from the raster's own first cell.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/core/function_ref.h"
#include "foundation/store/item_list.h"

namespace tarnwick {

// Which squares of 2^shift map units a raster covers.
struct RasterExtent {
  auto Fields() { return std::tie(cells, shift); }
  // Every cell must lie at coordinates that 32 bits hold.
  bool IsValid() const;

  int32_t Columns() const { return cells.Width(); }
  int32_t Rows() const { return cells.Height(); }
  // The map units under all cells, and under consecutive cells of a row.
  Rect MapRect() const { return MapRectOf(cells); }
  Rect RunRect(int32_t row, int32_t first_column, int32_t last_column) const {
    return MapRectOf(Rect{first_column, row, last_column, row}.Moved(cells.x0, cells.y0));
  }

  Rect cells;  // map units shifted right, both corners included
  int32_t shift = 0;

 private:
  Rect MapRectOf(const Rect& r) const {
    const int32_t last = (1 << shift) - 1;
    return {r.x0 << shift, r.y0 << shift, (r.x1 << shift) + last, (r.y1 << shift) + last};
  }
};

// Row by row, the runs of cells that an area layer covers.
class CRecordLayer : public CObject {
 public:
  void Create(const ObjectRef<CStore>& store, const Rect& bounds, int shift);
  void Open(const ObjectRef<CStore>& store, StoreAddress address);
  void Close();

  bool IsOpen() const { return header_.IsOpen(); }
  StoreAddress Address() const { return header_.Address(); }
  const RasterExtent& Extent() const { return header_->extent; }
  // The rows stay.
  void SetBounds(const Rect& bounds);

  // Ascending columns: the first of a run and the first after it, in turn. A last run that is not
  // closed reaches the last column.
  void AppendRow(std::span<const int32_t> columns);
  int32_t RowCount() const { return rows_.Count(); }
  CIntArray ReadRow(int32_t row) const { return rows_.GetItem<int32_t>(row); }

  // Calls visit(first, last) for each whole run of the row that meets the columns. A row that the
  // raster lacks has none.
  void ForEachRun(int32_t row, int32_t first_column, int32_t last_column,
                  FunctionRef<void(int32_t, int32_t)> visit) const;

 private:
  struct Header {
    auto Fields() { return std::tie(extent, rows); }

    RasterExtent extent;
    StoreAddress rows;
  };

  StoredHeader<Header> header_;
  CItemList rows_;
};

// One bit for each cell that a line of a polyline layer passes.
class CBitMatrixLayer : public CObject {
 public:
  static constexpr int CELLS_PER_WORD = 32;

  // It has no words until SetBounds.
  void Create(const ObjectRef<CStore>& store, const Rect& bounds, int shift);
  void Open(const ObjectRef<CStore>& store, StoreAddress address);
  void Close();

  bool IsOpen() const { return header_.IsOpen(); }
  StoreAddress Address() const { return header_.Address(); }
  const RasterExtent& Extent() const { return header_->extent; }
  // Clears every bit.
  void SetBounds(const Rect& bounds);

  // The u32 words row after row; a word's highest bit is its leftmost cell.
  int32_t WordsPerRow() const { return header_->words_per_row; }
  CStoreArray& Words() { return words_; }
  const CStoreArray& Words() const { return words_; }

  void SetCell(int32_t column, int32_t row);
  // Calls visit(column) for each set cell of the row among the columns, which may reach outside.
  void ForEachSetCell(int32_t row, int32_t first_column, int32_t last_column,
                      FunctionRef<void(int32_t)> visit) const;

 private:
  struct Header {
    auto Fields() { return std::tie(extent, words_per_row, words); }

    RasterExtent extent;
    int32_t words_per_row = 0;
    StoreAddress words;
  };

  StoredHeader<Header> header_;
  CStoreArray words_;
};

}  // namespace tarnwick
