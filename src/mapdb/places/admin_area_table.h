#pragma once

#include <cstdint>

#include "foundation/core/geometry.h"
#include "foundation/core/string.h"
#include "foundation/store/record_table.h"

namespace tarnwick {

inline constexpr int32_t NO_AREA = -1;

// A country, region, town or the like. The links are record indexes, or NO_AREA.
struct AdminArea {
  static constexpr int STORED_SIZE = 32;

  static AdminArea Decode(std::span<const uint8_t, STORED_SIZE> bytes);
  void Encode(std::span<uint8_t, STORED_SIZE> bytes) const;

  uint16_t name = 0;  // a text of the table's own pool; see CAdminAreaTable::GetName
  int32_t parent = NO_AREA;
  int32_t first_child = NO_AREA;
  int32_t last_child = NO_AREA;
  int32_t previous_sibling = NO_AREA;
  int32_t next_sibling = NO_AREA;
  uint16_t id = 0;
  Rect bounds = {0, 0, 0, 0};  // in map units
};

// The tree of administrative areas. Records ascend by area id; the root is record 0. An area
// keeps its id in every map cut from this one, but not its record index.
class CAdminAreaTable : public CObject {
 public:
  // Links are stored as 16-bit index + 1.
  static constexpr int32_t MAX_AREAS = 65535;

  void Create(const ObjectRef<CStore>& store, bool keep_duplicate_texts = true);
  void Open(const ObjectRef<CStore>& store, StoreAddress address);
  void Close();
  void Destroy();
  StoreAddress Address() const { return header_.Address(); }

  int32_t Count() const { return table_.Count(); }
  // The record index, or NO_AREA for an id that the table lacks, which every id outside 16 bits is
  // (a negative one stands for no area).
  int32_t FindById(int32_t id) const;
  // Raises FATAL_DATA_CORRUPT for links that do not form a tree, so walks along them always end.
  AdminArea ReadArea(int32_t index) const;
  String GetName(int32_t index) const;

  // Appends the last child of `parent`, or a root for NO_AREA, and returns its index. Ids must
  // ascend. NO_AREA, with nothing written, when the table is full.
  int32_t AddArea(const String& name, int32_t parent, uint16_t id);
  void SetBounds(int32_t index, const Rect& bounds);
  // Makes this empty table a copy of `source`, which may lie in another store.
  void CopyFrom(const CAdminAreaTable& source);

 private:
  struct Header {
    auto Fields() { return std::tie(table); }

    StoreAddress table;
  };

  AdminArea ReadUnchecked(int32_t index) const { return table_.Records().Get<AdminArea>(index); }
  void Write(int32_t index, const AdminArea& area) { table_.Records().Set(index, area); }

  StoredHeader<Header> header_;
  CRecordTable table_;
};

}  // namespace tarnwick
