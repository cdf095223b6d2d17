#pragma once

#include <cstdint>
#include <span>

#include "foundation/store/item_list.h"
#include "foundation/store/string_pool.h"
#include "mapdb/places/admin_area_table.h"

namespace tarnwick {

// What an entry of the name index names, and so what its feature numbers are.
inline constexpr uint16_t SEARCH_KIND_AREA = 0;         // area numbers; may be none
inline constexpr uint16_t SEARCH_KIND_GREEN_SPACE = 1;  // area numbers, the largest first
inline constexpr uint16_t SEARCH_KIND_WATER = 2;        // likewise
inline constexpr uint16_t SEARCH_KIND_STREET = 3;       // shape pieces
inline constexpr uint16_t SEARCH_KIND_ROAD_NUMBER = 4;  // likewise
inline constexpr uint16_t SEARCH_KIND_PLACE = 5;        // point numbers
inline constexpr uint16_t SEARCH_KIND_FIRST_POI = 6;    // plus the category; point numbers
inline constexpr uint16_t SEARCH_KIND_COUNT = 24;

// One searchable object. An administrative area is filed under itself, anything else under the
// childless area that it lies in.
struct NameIndexRecord {
  auto Fields() { return std::tie(area_id, kind, name); }

  friend bool operator==(const NameIndexRecord&, const NameIndexRecord&) = default;

  uint16_t area_id = 0;
  uint16_t kind = 0;
  int32_t name = 0;  // a text of the section's name pool
};

// The places of a map: its administrative areas, and the index by which names are searched. An
// object's number is the position of its record in that index.
class CAdminAreaSection : public CObject {
 public:
  void Create(const ObjectRef<CStore>& store);
  void Open(const ObjectRef<CStore>& store, StoreAddress address);
  void Close();
  StoreAddress Address() const { return header_.Address(); }

  CAdminAreaTable& GetAreaTable() { return areas_; }
  const CAdminAreaTable& GetAreaTable() const { return areas_; }
  // The names of the index. Writers add each once and in alphabetical order, so that searches can
  // order their results by number.
  CStringPool& GetNamePool() { return names_; }
  const CStringPool& GetNamePool() const { return names_; }

  int32_t IndexRecordCount() const { return records_.Count(); }
  NameIndexRecord ReadIndexRecord(int32_t object) const {
    return records_.Get<NameIndexRecord>(object);
  }
  // The object's features in the numbering of the tile directory.
  CIntArray ReadFeatures(int32_t object) const { return features_.GetItem<int32_t>(object); }
  // The first record that does not order before the key; IndexRecordCount() when all do.
  int32_t LowerBound(int32_t kind, int32_t area_id) const;

  // In ascending order of kind, then of area id. Returns the object's number.
  int32_t AppendIndexRecord(const NameIndexRecord& record, std::span<const int32_t> features);
  void WriteIndexRecord(int32_t object, const NameIndexRecord& record) {
    records_.Set(object, record);
  }

 private:
  struct Header {
    auto Fields() { return std::tie(areas, names, records, features); }

    StoreAddress areas;
    StoreAddress names;
    StoreAddress records;
    StoreAddress features;
  };

  StoredHeader<Header> header_;
  CAdminAreaTable areas_;
  CStringPool names_;
  CStoreArray records_;
  CItemList features_;
};

}  // namespace tarnwick
