/*
 * Stores POIs in a heap of equal slots: one record for each POI, and its name as a chain of chunks
 * in further slots of the same heap. Ids are slot numbers plus one, so that 0 can mean no chunk,
 * for an empty name or at a chain's end. Chains are read back from a file, so the walks along them
 * guard against loops.
 */
#include "mapdb/poi/poi_record_heap.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tarnwick {
namespace {

struct NameChunk {
  static constexpr int CAPACITY = 12;

  auto Fields() { return std::tie(text, next); }
  bool IsValid() const { return next >= 0; }
  std::string_view View() const {
    return {text.begin(), std::find(text.begin(), text.end(), '\0')};
  }

  std::array<char, CAPACITY> text = {};  // ends at a zero, if there is one
  int32_t next = 0;
};
static_assert(STORED_SIZE_OF<NameChunk> == STORED_SIZE_OF<PoiRecord>);

}  // namespace

void CPoiRecordHeap::Create(const ObjectRef<CStore>& store) {
  heap_.Create(store, STORED_SIZE_OF<PoiRecord>);
}

void CPoiRecordHeap::Open(const ObjectRef<CStore>& store, StoreAddress address) {
  heap_.Open(store, address, STORED_SIZE_OF<PoiRecord>);
}

int32_t CPoiRecordHeap::Add(const Poi& poi) {
  const int32_t slot = heap_.AllocSlot();
  heap_.Set(slot, PoiRecord{poi.position, poi.category, AddName(poi.name)});
  return slot + 1;
}

// A name of 30 characters takes chunks of 12, 12 and 6, one of 24 just two full ones, and an empty
// name none.
int32_t CPoiRecordHeap::AddName(const String& name) {
  std::string_view rest = name.View();
  const int32_t first = rest.empty() ? 0 : heap_.AllocSlot() + 1;
  for (int32_t id = first; id != 0;) {
    NameChunk chunk;
    rest.remove_prefix(rest.copy(chunk.text.data(), NameChunk::CAPACITY));
    // The next slot is allocated before this chunk is written, because the chunk stores its id.
    chunk.next = rest.empty() ? 0 : heap_.AllocSlot() + 1;
    heap_.Set(id - 1, chunk);
    id = chunk.next;
  }
  return first;
}

void CPoiRecordHeap::Free(int32_t id) {
  // The chain is read before any slot is freed, while its links are still intact.
  const CIntArray chunks = NameChunks(ReadRecord(id));
  heap_.FreeSlot(id - 1);
  for (const int32_t chunk : chunks) heap_.FreeSlot(chunk - 1);
}

PoiRecord CPoiRecordHeap::ReadRecord(int32_t id) const {
  CheckData(id > 0);
  return heap_.Get<PoiRecord>(id - 1);
}

Poi CPoiRecordHeap::Read(int32_t id) const {
  const PoiRecord record = ReadRecord(id);
  String name;
  for (const int32_t chunk : NameChunks(record))
    name.Append(heap_.Get<NameChunk>(chunk - 1).View());
  return {record.position, record.category, name};
}

void CPoiRecordHeap::SetCategory(int32_t id, int32_t category) {
  PoiRecord record = ReadRecord(id);
  record.category = category;
  heap_.Set(id - 1, record);
}

void CPoiRecordHeap::MarkInUse(int32_t id, SlotUse& use) const {
  const auto mark = [&](int32_t record) {
    // A slot claimed twice fails here, which catches chains that loop or share a chunk and so ends
    // the walk below.
    CheckData(record > 0 && record <= use.Count() && !use[record - 1]);
    use[record - 1] = true;
  };
  mark(id);
  for (int32_t chunk = ReadRecord(id).first_name_chunk; chunk != 0;) {
    mark(chunk);
    const auto stored = heap_.Get<NameChunk>(chunk - 1);
    // A name is cut into chunks of 12 characters, and only the last may hold fewer, but never
    // none: a zero byte ends the text, and no name holds one.
    const size_t length = stored.View().size();
    CheckData(stored.next == 0 ? length > 0 : length == NameChunk::CAPACITY);
    chunk = stored.next;
  }
}

CIntArray CPoiRecordHeap::NameChunks(const PoiRecord& record) const {
  CIntArray chunks;
  for (int32_t id = record.first_name_chunk; id != 0; id = heap_.Get<NameChunk>(id - 1).next) {
    // A chain cannot be longer than the heap has slots. With 3 slots, a loop is caught on reaching
    // a fourth chunk.
    CheckData(chunks.Count() < heap_.SlotCount());
    chunks.Append(id);
  }
  return chunks;
}

}  // namespace tarnwick
