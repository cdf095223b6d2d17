// What the road network stores about one segment.
//
// A segment runs from node to node and ids start at 1. The signed id +s means driving along the
// stored shape, -s against it; the "start" and "end" of a signed id are those of that drive.
#pragma once

#include <cstdint>
#include <tuple>

namespace tarnwick {

inline constexpr int ROAD_CLASS_COUNT = 9;  // 0 is a highway, 8 the smallest street
inline constexpr int32_t MAP_UNITS_PER_METRE = 10;
inline constexpr int32_t MAX_SEGMENT_METRES = 65535;

// 5 for highways down to 0. A road lies in the first road layer plus its importance.
constexpr int RoadClassImportance(int road_class) {
  constexpr int IMPORTANCES[ROAD_CLASS_COUNT] = {5, 4, 3, 2, 1, 1, 0, 0, 0};
  return IMPORTANCES[road_class];
}

// Which way cars may drive. Pedestrians ignore this, the passage code and turn lists.
enum TravelCode : uint8_t {
  TRAVEL_BOTH_WAYS = 0,
  TRAVEL_ONLY_AGAINST = 1,
  TRAVEL_ONLY_ALONG = 2,
  TRAVEL_CLOSED = 3,
};

// At which of its nodes cars cannot pass between the segment and others.
enum PassageCode : uint8_t {
  PASSAGE_FREE = 0,
  PASSAGE_BLOCKED_AT_START = 1,
  PASSAGE_BLOCKED_AT_END = 2,
  PASSAGE_BLOCKED = 3,
};

enum RampKind : uint8_t { RAMP_NONE = 0, RAMP_ACCESS = 1, RAMP_EXIT = 2 };

// The form of a road is a number from 0 to 15 that steers the wording of directions.
inline constexpr int ROAD_FORM_ROUNDABOUT = 3;
constexpr bool IsRoundaboutForm(int form) { return form == ROAD_FORM_ROUNDABOUT || form == 4; }

struct SegmentDescription {
  int form = 0;
  int road_class = 0;
  RampKind ramp = RAMP_NONE;
  PassageCode passage = PASSAGE_FREE;
  TravelCode travel = TRAVEL_BOTH_WAYS;
  uint16_t length_metres = 0;
};

// The attribute word of a segment, as seen in one direction of travel.
struct SegmentAttributes {
  static constexpr SegmentAttributes From(const SegmentDescription& d) {
    return {uint32_t{d.length_metres} << 16 | (d.form & 15u) << 12 | (d.road_class & 15u) << 8 |
            (d.ramp & 3u) << 4 | (d.passage & 3u) << 2 | (d.travel & 3u)};
  }

  constexpr TravelCode Travel() const { return static_cast<TravelCode>(word & 3); }
  constexpr PassageCode Passage() const { return static_cast<PassageCode>(word >> 2 & 3); }
  constexpr RampKind Ramp() const { return static_cast<RampKind>(word >> 4 & 3); }
  constexpr int RoadClass() const { return static_cast<int>(word >> 8 & 15); }
  constexpr int Form() const { return static_cast<int>(word >> 12 & 15); }
  constexpr int32_t LengthMetres() const { return static_cast<int32_t>(word >> 16); }
  // In map units.
  constexpr int32_t Length() const { return LengthMetres() * MAP_UNITS_PER_METRE; }

  // Whether a car may drive this way at all; enter it at its start; leave it at its end.
  constexpr bool IsDrivable() const { return (word & TRAVEL_ONLY_AGAINST) == 0; }
  constexpr bool CanBeEntered() const {
    return IsDrivable() && (Passage() & PASSAGE_BLOCKED_AT_START) == 0;
  }
  constexpr bool CanBeLeft() const {
    return IsDrivable() && (Passage() & PASSAGE_BLOCKED_AT_END) == 0;
  }

  // The two flags for stored turn lists keep their places in both directions.
  static constexpr uint32_t StoredTurnsFlag(int32_t id) { return id < 0 ? 0x80 : 0x40; }
  constexpr bool HasStoredTurns(int32_t id) const { return (word & StoredTurnsFlag(id)) != 0; }

  // As seen the other way: the two bits of the travel code change places, as do the passage's.
  constexpr SegmentAttributes Reversed() const {
    constexpr uint32_t LOW_BITS = 0b0101;
    return {(word & ~0xFu) | (word & LOW_BITS) << 1 | (word >> 1 & LOW_BITS)};
  }

  friend constexpr bool operator==(SegmentAttributes, SegmentAttributes) = default;

  uint32_t word = 0;
};

struct SegmentRecord {
  auto Fields() { return std::tie(attributes.word, first_point_link, last_point_link); }
  bool IsValid() const { return attributes.RoadClass() < ROAD_CLASS_COUNT; }

  // Of the signed id, only the sign counts.
  SegmentAttributes AttributesOf(int32_t id) const {
    return id < 0 ? attributes.Reversed() : attributes;
  }
  int32_t NextAroundNode(int32_t id) const { return id < 0 ? last_point_link : first_point_link; }

  SegmentAttributes attributes;  // along the shape
  int32_t first_point_link = 0;  // the member after +s in its ring
  int32_t last_point_link = 0;   // the member after -s in its ring
};

}  // namespace tarnwick
