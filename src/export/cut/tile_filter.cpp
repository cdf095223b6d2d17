#include "export/cut/tile_filter.h"

#include "foundation/core/byte_order.h"

namespace tarnwick {

namespace {

// New numbers for those items of a table that are in use.
class Renumbering {
 public:
  explicit Renumbering(int32_t count) : numbers_(count) {}

  void Use(int32_t item) {
    CheckData(item >= 0 && item < numbers_.Count());
    numbers_[item] = 0;
  }

  // Calls copy(item) for the used items in order; it returns the new number, or -1 for a refusal.
  template <typename Copy>
  void CopyUsed(Copy copy) {
    for (int32_t item = 0; item < numbers_.Count(); ++item) {
      if (!numbers_[item]) continue;
      numbers_[item] = copy(item);
      CheckData(*numbers_[item] >= 0);
    }
  }

  int32_t operator[](int32_t item) const { return *numbers_[item]; }

 private:
  CVector<std::optional<int32_t>> numbers_;
};

void CopyGeometry(const CFeatureTable& source, const CIntArray& wanted, CFeatureTable& target) {
  const CItemList& geometry = source.GetGeometry();
  Renumbering vertices(source.GetVertices().Count());
  for (const int32_t feature : wanted) {
    for (const uint16_t vertex : geometry.GetItem<uint16_t>(feature)) vertices.Use(vertex);
  }
  vertices.CopyUsed([&](int32_t vertex) {
    return target.GetVertices().Append(source.GetVertices().Read(vertex));
  });
  for (const int32_t feature : wanted) {
    CVector<uint16_t> item = geometry.GetItem<uint16_t>(feature);
    for (uint16_t& vertex : item) vertex = static_cast<uint16_t>(vertices[vertex]);
    CheckData(target.GetGeometry().AppendItem(item.Span()));
  }
}

}  // namespace

void CopyFeatures(const CFeatureTable& source, const CIntArray& wanted, CFeatureTable& target) {
  CopyGeometry(source, wanted, target);
  CompactReferencedRows(source.GetAttributeTable(), wanted, target.GetAttributeTable());
  CheckData(target.BuildGrid(/*tune=*/false, /*coarsen=*/true));
}

void CompactReferencedRows(const CRecordTable& source, const CIntArray& wanted,
                           CRecordTable& target) {
  CIntArray text_columns;
  for (int32_t column = 0; column < source.ColumnCount(); ++column) {
    if (IsTextColumn(source.ColumnType(column))) text_columns.Append(column);
  }
  Renumbering texts(source.Pool().Count());
  for (const int32_t row : wanted) {
    for (const int32_t column : text_columns) texts.Use(source.ReadInt(row, column));
  }
  texts.CopyUsed([&](int32_t text) { return target.Pool().Add(source.Pool().Get(text)); });

  for (const int32_t row : wanted) {
    CByteArray bytes = source.Records().GetRange<uint8_t>(row, 1);
    for (const int32_t column : text_columns) {
      uint8_t* const field = &bytes[source.ColumnOffset(column)];
      const int32_t text = texts[source.ReadInt(row, column)];
      if (source.ColumnType(column) == COL_TEXT16) {
        StoreLe<uint16_t>(field, static_cast<uint16_t>(text));
      } else {
        StoreLe<int32_t>(field, text);
      }
    }
    target.Records().AppendRange(bytes.Span());
  }
}

}  // namespace tarnwick
