/*
 * Lists the records in each cell of a tile's grid, beside their geometry and attributes, in one of
 * two forms. In the linked form a cell's start is its newest link plus 1 and each link names the
 * next in the same way, so 0 ends the chain. In the compact form a cell's links stand together,
 * from its own start up to that of the next cell. FirstLink, NextLink and LinkRecord hide the
 * difference and give -1 at the end of a cell.
 */
#include "mapdb/layers/feature_grid.h"

namespace tarnwick {
namespace {

// Cell starts, records, link numbers and vertex indices all take 16 bits.
constexpr int32_t WORD_SIZE = sizeof(uint16_t);

}  // namespace

int32_t CFeatureGrid::Header::LinkSize() const {
  return compact ? WORD_SIZE : STORED_SIZE_OF<Link>;
}

// The header comes first because LinkSize reads the form from it; Reset comes last because it
// saves the header with the addresses filled in.
void CFeatureGrid::Create(const ObjectRef<CStore>& store, bool compact, const TileGrid& layout,
                          std::span<const ColumnType> columns) {
  header_.Create(store);
  header_->compact = compact;
  cell_starts_.Create(store, WORD_SIZE);
  links_.Create(store, header_->LinkSize());
  geometry_.Create(store, WORD_SIZE, /*short_offsets=*/true);
  attributes_.Create(store, columns, /*keep_duplicate_texts=*/compact, /*limited=*/true);
  header_->cell_starts = cell_starts_.Address();
  header_->links = links_.Address();
  header_->geometry = geometry_.Address();
  header_->attributes = attributes_.Address();
  Reset(layout);
}

void CFeatureGrid::Open(const ObjectRef<CStore>& store, StoreAddress address) {
  header_.Open(store, address);
  cell_starts_.Open(store, header_->cell_starts, WORD_SIZE);
  links_.Open(store, header_->links, header_->LinkSize());
  geometry_.Open(store, header_->geometry, WORD_SIZE);
  attributes_.Open(store, header_->attributes);

  const int64_t cells = GetTileGrid().CellCount();
  // There is one start more than there are cells, so that the last compact cell also finds its end
  // at index + 1.
  CheckData(cell_starts_.Count() == cells + 1 && LinkCount() <= MAX_LINKS);
  CheckData(!IsCompact() || (header_->filled_cells >= 0 && header_->filled_cells <= cells));
  CheckData(geometry_.HasShortOffsets());
}

void CFeatureGrid::Close() {
  cell_starts_.Close();
  links_.Close();
  geometry_.Close();
  attributes_.Close();
  header_.Close();
}

void CFeatureGrid::Destroy() {
  cell_starts_.Destroy();
  links_.Destroy();
  geometry_.Destroy();
  attributes_.Destroy();
  header_.Destroy();
}

void CFeatureGrid::Reset(const TileGrid& layout) {
  TW_ASSERT(layout.IsValid());
  header_->layout = layout;
  header_->filled_cells = 0;
  header_.Save();
  cell_starts_.Resize(0);
  cell_starts_.Resize(ClampToInt32(layout.CellCount() + 1));
  links_.Resize(0);
}

void CFeatureGrid::AddToCell(Point cell, int32_t record) {
  const int32_t index = GetTileGrid().IndexOf(cell);
  const int32_t link = LinkCount();
  CheckData(link < MAX_LINKS);
  if (!IsCompact()) {
    // The new link goes in front: link 0, the first in its cell, gets next 0 and start 1; link 1
    // in the same cell then gets next 1 and start 2.
    links_.Append(Link{static_cast<uint16_t>(record), static_cast<uint16_t>(CellStart(index))});
    cell_starts_.Set(index, static_cast<uint16_t>(link + 1));
    return;
  }

  // Only the last filled cell or a later one can still take records. One record in cell 0 and one
  // in cell 2 give the starts 0, 1, 1, 2, so the skipped cell 1 comes out empty.
  TW_ASSERT(index + 1 >= header_->filled_cells);
  if (header_->filled_cells <= index) {
    while (header_->filled_cells <= index) {
      cell_starts_.Set(header_->filled_cells++, static_cast<uint16_t>(link));
    }
    header_.Save();
  }
  cell_starts_.Set(index + 1, static_cast<uint16_t>(link + 1));
  links_.Append(static_cast<uint16_t>(record));
}

int32_t CFeatureGrid::FirstLink(Point cell) const {
  const int32_t index = GetTileGrid().IndexOf(cell);
  // Stepping on from the link before the start lets the end test in NextLink catch empty cells
  // too.
  return IsCompact() ? NextLink(cell, CellStart(index) - 1) : CellStart(index) - 1;
}

int32_t CFeatureGrid::NextLink(Point cell, int32_t link) const {
  if (!IsCompact()) return ReadLink(link).next - 1;
  const int32_t index = GetTileGrid().IndexOf(cell);
  // From filled_cells on, the end of a cell has not been set, so such cells count as empty.
  return index < header_->filled_cells && link + 1 < CellStart(index + 1) ? link + 1 : -1;
}

int32_t CFeatureGrid::LinkRecord(int32_t link) const {
  return IsCompact() ? links_.Get<uint16_t>(link) : ReadLink(link).record;
}

void CFeatureGrid::CopyTo(CFeatureGrid& destination) const {
  const TileGrid& layout = GetTileGrid();
  TW_ASSERT(destination.GetTileGrid() == layout && destination.LinkCount() == 0);
  geometry_.CopyTo(destination.geometry_);
  // The rows and texts of a sound tile fit any other tile.
  CheckData(attributes_.CopyTo(destination.attributes_));
  // A compact destination takes cells only in ascending index. Record numbers are carried over
  // unchanged, newest first within a cell if the source is linked.
  for (Point cell; cell.y < layout.rows; ++cell.y) {
    for (cell.x = 0; cell.x < layout.columns; ++cell.x) {
      for (int32_t link = FirstLink(cell); link >= 0; link = NextLink(cell, link)) {
        destination.AddToCell(cell, LinkRecord(link));
      }
    }
  }
}

void CFeatureGrid::SwapByteOrder(const ObjectRef<CStore>& store, StoreAddress address) {
  StoredHeader<Header> header;
  header.Open(store, address);
  CStoreArray::SwapByteOrder(store, header->cell_starts, {WORD_SIZE});
  // Links of both forms consist of 16-bit values, so one width serves for either.
  CStoreArray::SwapByteOrder(store, header->links, {WORD_SIZE});
  CItemList::SwapByteOrder(store, header->geometry, {WORD_SIZE});
  CRecordTable::SwapByteOrder(store, header->attributes);
  header.SaveSwapped();
}

}  // namespace tarnwick
