/*
 * Keeps a tree of areas in fixed-size records that point at each other by index. AddArea appends a
 * record and then patches the previous sibling and the parent, while ReadArea checks the links
 * around a record before handing it out. Lookups by id are binary searches, so they depend on ids
 * being added in ascending order.
 */
#include "mapdb/places/admin_area_table.h"

#include <algorithm>

#include "foundation/containers/bisect.h"

namespace tarnwick {
namespace {

// These must match the layout in AdminArea: name, five links and id take 14 bytes, padding brings
// that to 16, and the four bounds fill the record up to 32.
constexpr ColumnType COLUMNS[] = {COL_TEXT16, COL_U16, COL_U16, COL_U16, COL_U16, COL_U16,
                                  COL_U16,    COL_I32, COL_I32, COL_I32, COL_I32};
constexpr int NAME_COLUMN = 0;
constexpr int PADDING_AFTER_ID = 2;

// In stored order.
template <typename Area>
auto LinksOf(Area& area) {
  // Decode and Encode both go through this list, so changing its order changes the stored format.
  return std::array{&area.parent, &area.first_child, &area.last_child, &area.previous_sibling,
                    &area.next_sibling};
}

}  // namespace

AdminArea AdminArea::Decode(std::span<const uint8_t, STORED_SIZE> bytes) {
  ByteReader in(bytes);
  AdminArea area;
  area.name = in.U16();
  // A stored 0 becomes -1, which is NO_AREA, and a stored 5 means record 4.
  for (int32_t* link : LinksOf(area)) *link = in.U16() - 1;
  area.id = in.U16();
  in.Skip(PADDING_AFTER_ID);
  area.bounds = {in.I32(), in.I32(), in.I32(), in.I32()};
  return area;
}

void AdminArea::Encode(std::span<uint8_t, STORED_SIZE> bytes) const {
  ByteWriter out(bytes);
  out.U16(name);
  // The highest index, 65534, is stored as 65535, the last value that fits. This is why the table
  // stops at MAX_AREAS.
  for (const int32_t* link : LinksOf(*this)) out.U16(static_cast<uint16_t>(*link + 1));
  out.U16(id);
  out.Zeros(PADDING_AFTER_ID);
  out.Bytes(EncodeStored(bounds));
}

void CAdminAreaTable::Create(const ObjectRef<CStore>& store, bool keep_duplicate_texts) {
  header_.Create(store);
  table_.Create(store, COLUMNS, keep_duplicate_texts, /*limited=*/true);
  header_->table = table_.Address();
  header_.Save();
}

void CAdminAreaTable::Open(const ObjectRef<CStore>& store, StoreAddress address) {
  header_.Open(store, address);
  table_.Open(store, header_->table);
  // Records are decoded by fixed offsets, so a table with other columns is refused here.
  CheckData(std::ranges::equal(table_.ColumnTypes(), COLUMNS));
}

void CAdminAreaTable::Close() {
  table_.Close();
  header_.Close();
}

void CAdminAreaTable::Destroy() {
  table_.Destroy();
  header_.Destroy();
}

int32_t CAdminAreaTable::FindById(int32_t id) const {
  if (id < 0 || id > UINT16_MAX) return NO_AREA;
  const int32_t index =
      FirstIndexNotBefore(Count(), [&](int32_t i) { return ReadUnchecked(i).id < id; });
  return index < Count() && ReadUnchecked(index).id == id ? index : NO_AREA;
}

// Areas are only ever appended, so links up and back descend and the others ascend. With the links
// back checked too, no area can be reached in two ways.
AdminArea CAdminAreaTable::ReadArea(int32_t index) const {
  const AdminArea area = ReadUnchecked(index);
  // NO_AREA is -1 and so passes for every index. Record 0 can pass only with no parent and no
  // previous sibling.
  CheckData(area.parent < index && area.previous_sibling < index);
  CheckData(area.last_child == NO_AREA || area.last_child > index);
  if (area.first_child != NO_AREA) {
    // Neighbours are read unchecked, as ReadArea here would go on from link to link through the
    // tree.
    const AdminArea child = ReadUnchecked(area.first_child);
    CheckData(area.first_child > index && child.parent == index &&
              child.previous_sibling == NO_AREA);
  }
  if (area.next_sibling != NO_AREA) {
    const AdminArea sibling = ReadUnchecked(area.next_sibling);
    CheckData(area.next_sibling > index && sibling.previous_sibling == index &&
              sibling.parent == area.parent);
  }
  return area;
}

String CAdminAreaTable::GetName(int32_t index) const { return table_.ReadText(index, NAME_COLUMN); }

int32_t CAdminAreaTable::AddArea(const String& name, int32_t parent, uint16_t id) {
  const int32_t index = Count();
  if (index >= MAX_AREAS) return NO_AREA;
  // Reading the parent before anything is written lets corrupt links raise while the table is
  // still unchanged. For a root, an empty record stands in for the parent and is dropped at the
  // end.
  AdminArea family = parent == NO_AREA ? AdminArea() : ReadArea(parent);
  const int32_t name_number = table_.Pool().Add(name);
  if (name_number < 0) return NO_AREA;

  // Suppose parent 0 has children 1 and 2, and area 3 is added. Then `previous` is 2, the parent's
  // last child becomes 3, record 3 points back to 2, and record 2 gets 3 as its next sibling.
  const int32_t previous = std::exchange(family.last_child, index);
  table_.Records().Append(AdminArea{.name = static_cast<uint16_t>(name_number),
                                    .parent = parent,
                                    .previous_sibling = previous,
                                    .id = id});
  if (previous == NO_AREA) {
    family.first_child = index;
  } else {
    AdminArea sibling = ReadUnchecked(previous);
    sibling.next_sibling = index;
    Write(previous, sibling);
  }
  if (parent != NO_AREA) Write(parent, family);
  return index;
}

void CAdminAreaTable::SetBounds(int32_t index, const Rect& bounds) {
  AdminArea area = ReadUnchecked(index);
  area.bounds = bounds;
  Write(index, area);
}

void CAdminAreaTable::CopyFrom(const CAdminAreaTable& source) {
  CheckData(source.table_.CopyTo(table_));
}

}  // namespace tarnwick
