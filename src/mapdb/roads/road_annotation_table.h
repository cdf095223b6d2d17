#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "foundation/store/item_list.h"

namespace tarnwick {

// Segments in driving order; the text is "first;second", the road numbers on the signs.
inline constexpr uint16_t ANNOTATION_ROAD_NUMBERS = 2;
// A segment and the one that continues it, whatever the angle between them.
inline constexpr uint16_t ANNOTATION_CONTINUATION = 3;
// The incoming segment, then two or three branches.
inline constexpr uint16_t ANNOTATION_FORK = 4;

struct RoadAnnotation {
  uint16_t kind = 0;
  CIntArray segments;  // signed ids, never aliases; at least one
  CByteArray text;
};

// Notes on sequences of segments, for directions. Records ascend by kind, then by first segment.
class CRoadAnnotationTable : public CObject {
 public:
  void Create(const ObjectRef<CStore>& store);
  void Open(const ObjectRef<CStore>& store, StoreAddress address);
  void Close();
  StoreAddress Address() const { return header_.Address(); }

  // The caller keeps the order.
  void Append(const RoadAnnotation& annotation);

  int32_t Count() const { return kinds_.Count(); }
  uint16_t GetKind(int32_t index) const { return kinds_.Get<uint16_t>(index); }
  // Never empty.
  CIntArray GetSegments(int32_t index) const;
  CByteArray GetText(int32_t index) const { return texts_.GetItem<uint8_t>(index); }
  RoadAnnotation ReadRecord(int32_t index) const;

  // The first record of the kind whose list begins with the segment; others like it follow it.
  std::optional<int32_t> Find(uint16_t kind, int32_t segment) const;

 private:
  struct Header {
    auto Fields() { return std::tie(flag, RESERVED<3>, kinds, segments, texts); }

    uint8_t flag = 1;  // the same in every map
    StoreAddress kinds;
    StoreAddress segments;
    StoreAddress texts;
  };

  std::pair<uint16_t, int32_t> KeyAt(int32_t index) const;

  StoredHeader<Header> header_;
  CStoreArray kinds_;
  CItemList segments_;
  CItemList texts_;
};

}  // namespace tarnwick
