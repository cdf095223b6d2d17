#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "foundation/store/item_list.h"
#include "foundation/store/record_table.h"
#include "mapdb/layers/tile_grid.h"

namespace tarnwick {

// The features of one tile, and for each cell of a grid over it the records that touch the cell. A
// record is a point, a polyline segment or a triangle, named by the position of its first vertex
// index in the geometry data. Each listing of a record in a cell is a link.
//
// In the linked form every cell heads a list, newest record first, and records come in any order.
// In the compact form the links lie in one array in cell order, and must be added in that order.
class CFeatureGrid : public CObject {
 public:
  static constexpr int32_t MAX_LINKS = 0xFFFF;

  // A compact grid's attribute table stores equal texts again, so that it needs no index.
  void Create(const ObjectRef<CStore>& store, bool compact, const TileGrid& layout,
              std::span<const ColumnType> columns);
  void Open(const ObjectRef<CStore>& store, StoreAddress address);
  void Close();
  void Destroy();

  StoreAddress Address() const { return header_.Address(); }
  bool IsCompact() const { return header_->compact; }
  const TileGrid& GetTileGrid() const { return header_->layout; }
  int32_t LinkCount() const { return links_.Count(); }

  // Item i holds the u16 vertex indices of feature i, and row i its attributes.
  CItemList& GetGeometry() { return geometry_; }
  const CItemList& GetGeometry() const { return geometry_; }
  CRecordTable& GetAttributeTable() { return attributes_; }
  const CRecordTable& GetAttributeTable() const { return attributes_; }

  // Empties the cells for a new layout; the features stay.
  void Reset(const TileGrid& layout);
  void AddToCell(Point cell, int32_t record);

  // The links of one cell; -1 when there is no (further) one.
  int32_t FirstLink(Point cell) const;
  int32_t NextLink(Point cell, int32_t link) const;
  int32_t LinkRecord(int32_t link) const;

  // Calls visit(record) for every link of the cells, from west to east.
  template <typename Visit>
  void ForEachLink(const CellRun& run, Visit visit) const;

  // Copies features and cells into an empty grid of the same layout, in either form.
  void CopyTo(CFeatureGrid& destination) const;
  // Converts the stored grid with its features to the other byte order.
  static void SwapByteOrder(const ObjectRef<CStore>& store, StoreAddress address);

 private:
  static constexpr int32_t LINKS_PER_READ = 32;

  struct Header {
    auto Fields() {
      return std::tie(compact, RESERVED<3>, filled_cells, layout, cell_starts, links, geometry,
                      attributes);
    }
    int32_t LinkSize() const;

    bool compact = false;
    int32_t filled_cells = 0;  // compact form: cells from here on are empty, whatever they hold
    TileGrid layout;
    StoreAddress cell_starts;
    StoreAddress links;
    StoreAddress geometry;
    StoreAddress attributes;
  };

  // Of the linked form.
  struct Link {
    auto Fields() { return std::tie(record, next); }

    uint16_t record = 0;
    uint16_t next = 0;  // index + 1; 0 ends the list
  };

  // Compact form: the cell's first link. Linked form: that plus 1, or 0 for none.
  int32_t CellStart(int32_t cell_index) const { return cell_starts_.Get<uint16_t>(cell_index); }

  Link ReadLink(int32_t link) const {
    const Link read = links_.Get<Link>(link);
    CheckData(read.next <= link);  // lists only lead back to older links, so they end
    return read;
  }

  StoredHeader<Header> header_;
  CStoreArray cell_starts_;
  CStoreArray links_;
  CItemList geometry_;
  CRecordTable attributes_;
};

template <typename Visit>
void CFeatureGrid::ForEachLink(const CellRun& run, Visit visit) const {
  const int32_t first_cell = GetTileGrid().IndexOf({run.first_column, run.row});
  const int32_t end_cell = first_cell + run.last_column - run.first_column + 1;
  if (!IsCompact()) {
    for (int32_t cell = first_cell; cell < end_cell; ++cell) {
      for (int32_t next = CellStart(cell); next != 0;) {
        const Link link = ReadLink(next - 1);
        visit(int32_t{link.record});
        next = link.next;
      }
    }
    return;
  }

  const int32_t filled_end = std::min(end_cell, header_->filled_cells);
  if (first_cell >= filled_end) return;
  const int32_t end_link = CellStart(filled_end);
  std::array<uint16_t, LINKS_PER_READ> buffer;
  for (int32_t link = CellStart(first_cell); link < end_link; link += LINKS_PER_READ) {
    const int32_t count = std::min(end_link - link, LINKS_PER_READ);
    const std::span<uint16_t> records(buffer.data(), count);
    links_.Read(link, count, records);
    for (const int32_t record : records) visit(record);
  }
}

}  // namespace tarnwick
