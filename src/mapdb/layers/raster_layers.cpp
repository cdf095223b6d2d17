/*
 * Stores two kinds of raster over a checked RasterExtent: CRecordLayer keeps the borders of runs
 * for each row, CBitMatrixLayer one bit per cell. Rows and columns count from 0 within the extent.
 * A record layer is filled by AppendRow from row 0 on; a bit matrix needs SetBounds after Create,
 * which allocates its words, before SetCell can be used. Reading goes through ForEachRun and
 * ForEachSetCell, one row at a time.
 */
#include "mapdb/layers/raster_layers.h"

#include <algorithm>
#include <bit>

#include "foundation/containers/bisect.h"
#include "foundation/core/math.h"
#include "mapdb/layers/quad_cell.h"

namespace tarnwick {
namespace {

constexpr uint32_t LEFTMOST_BIT = 0x80000000;

// Rounds up, given at least one column, which IsValid ensures. With 32 cells to a word, 32 columns
// take 1 word and 33 take 2.
int32_t WordsFor(int32_t columns) { return (columns - 1) / CBitMatrixLayer::CELLS_PER_WORD + 1; }

RasterExtent CheckedExtent(const Rect& bounds, int shift) {
  const RasterExtent extent = {bounds, shift};
  CheckData(extent.IsValid());
  return extent;
}

}  // namespace

bool RasterExtent::IsValid() const {
  if (shift < 0 || shift > MAX_QUAD_DEPTH) return false;
  const auto fits = [&](int64_t first, int64_t last) {
    // The shifts are done in 64 bits, so a value too large for a coordinate shows in the
    // comparison. At shift 30 a single cell from 0 fits, but two cells are 2^31 units wide and
    // fail.
    return first <= last && first << shift >= INT32_MIN && last << shift <= INT32_MAX &&
           (last - first + 1) << shift <= INT32_MAX;
  };
  return fits(cells.x0, cells.x1) && fits(cells.y0, cells.y1);
}

void CRecordLayer::Create(const ObjectRef<CStore>& store, const Rect& bounds, int shift) {
  header_.Create(store);
  rows_.Create(store, STORED_SIZE_OF<int32_t>, /*short_offsets=*/false);
  *header_ = {CheckedExtent(bounds, shift), rows_.Address()};
  header_.Save();
}

void CRecordLayer::Open(const ObjectRef<CStore>& store, StoreAddress address) {
  header_.Open(store, address);
  rows_.Open(store, header_->rows, STORED_SIZE_OF<int32_t>);
}

void CRecordLayer::Close() {
  rows_.Close();
  header_.Close();
}

// Rows appended earlier stay as stored; ForEachRun checks their columns against the new width when
// it reads them.
void CRecordLayer::SetBounds(const Rect& bounds) {
  header_->extent = CheckedExtent(bounds, Extent().shift);
  header_.Save();
}

// Takes the borders of the row's runs in ascending order: a start, the column after the end, the
// next start and so on. ForEachRun searches them by bisection, which needs that order.
void CRecordLayer::AppendRow(std::span<const int32_t> columns) {
  CheckData(rows_.AppendItem(columns));
}

void CRecordLayer::ForEachRun(int32_t row, int32_t first_column, int32_t last_column,
                              FunctionRef<void(int32_t, int32_t)> visit) const {
  if (row < 0 || row >= std::min(Extent().Rows(), RowCount())) return;
  const int32_t columns = Extent().Columns();
  const ItemExtent item = rows_.Extent(row);
  // A last run without an end goes on to the last column: with 10 columns, the borders 2, 5, 8
  // mean the runs 2 to 4 and 8 to 9.
  const auto edge = [&](int32_t i) {
    const int32_t column = i < item.length ? rows_.Data().Get<int32_t>(item.start + i) : columns;
    CheckData(column >= 0 && column <= columns);
    return column;
  };
  // An odd number of edges up to the first column means that it lies inside a run.
  const int32_t passed =
      FirstIndexNotBefore(item.length, [&](int32_t i) { return edge(i) <= first_column; });
  // Rounds down to the index of a start. With borders 2, 5, 8 and first column 4, one edge has
  // been passed, so i is 0 and the run 2 to 4 is found; with first column 5 it is two, so i is 2.
  for (int32_t i = passed - passed % 2; i < item.length && edge(i) <= last_column; i += 2) {
    const int32_t first = edge(i);
    const int32_t last = edge(i + 1) - 1;
    // Two equal borders make an empty run, which is dropped. Other runs are passed on whole, not
    // cut to the columns asked for.
    if (last >= std::max(first, first_column)) visit(first, last);
  }
}

void CBitMatrixLayer::Create(const ObjectRef<CStore>& store, const Rect& bounds, int shift) {
  const RasterExtent extent = CheckedExtent(bounds, shift);
  header_.Create(store);
  words_.Create(store, STORED_SIZE_OF<uint32_t>);
  *header_ = {extent, WordsFor(extent.Columns()), words_.Address()};
  header_.Save();
}

void CBitMatrixLayer::Open(const ObjectRef<CStore>& store, StoreAddress address) {
  header_.Open(store, address);
  words_.Open(store, header_->words, STORED_SIZE_OF<uint32_t>);
  // Cell positions are computed from the stored row width, so it has to agree with the extent.
  CheckData(WordsPerRow() == WordsFor(Extent().Columns()));
  // A layer without words is valid too: Create leaves it so until SetBounds, and ForEachSetCell
  // then visits nothing.
  CheckData(words_.Count() == 0 || words_.Count() == int64_t{WordsPerRow()} * Extent().Rows());
}

void CBitMatrixLayer::Close() {
  words_.Close();
  header_.Close();
}

void CBitMatrixLayer::SetBounds(const Rect& bounds) {
  header_->extent = CheckedExtent(bounds, Extent().shift);
  header_->words_per_row = WordsFor(Extent().Columns());
  // Drops the old words first, since with another row width their bits would stand for other
  // cells.
  words_.Resize(0);
  words_.Resize(ClampToInt32(int64_t{WordsPerRow()} * Extent().Rows()));
  header_.Save();
}

void CBitMatrixLayer::SetCell(int32_t column, int32_t row) {
  TW_ASSERT(column >= 0 && column < Extent().Columns());
  const int32_t index = row * WordsPerRow() + column / CELLS_PER_WORD;
  // The westernmost cell of a word is its highest bit. With 32 cells to a word, column 33 is bit
  // 0x40000000 of the row's second word.
  words_.Set(index, words_.Get<uint32_t>(index) | LEFTMOST_BIT >> column % CELLS_PER_WORD);
}

void CBitMatrixLayer::ForEachSetCell(int32_t row, int32_t first_column, int32_t last_column,
                                     FunctionRef<void(int32_t)> visit) const {
  first_column = std::max(first_column, 0);
  last_column = std::min(last_column, Extent().Columns() - 1);
  if (row < 0 || row >= Extent().Rows() || last_column < 0 || words_.Count() == 0) return;
  for (int32_t i = first_column / CELLS_PER_WORD; i <= last_column / CELLS_PER_WORD; ++i) {
    for (auto word = words_.Get<uint32_t>(row * WordsPerRow() + i); word != 0;) {
      // Counting zeros from the highest bit yields the columns from west to east. The bit is then
      // cleared, which brings the loop to its end.
      const int bit = std::countl_zero(word);
      word &= ~(LEFTMOST_BIT >> bit);
      const int32_t column = i * CELLS_PER_WORD + bit;
      // Words are read whole, so the first and last may hold cells outside the range.
      if (column >= first_column && column <= last_column) visit(column);
    }
  }
}

}  // namespace tarnwick
