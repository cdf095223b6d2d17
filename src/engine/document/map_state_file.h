// The ".fds" file beside a map, which keeps view, points and route from one opening to the next and
// serves the route search as its paging area. docs/formats/map-state.md gives the layout.
#pragma once

#include <cstdint>

#include "engine/routing/stored_position.h"
#include "foundation/io/file_stream.h"

namespace tarnwick {

class CRouteCalculator;

// The route calculator's pages follow the header.
inline constexpr int64_t MAP_STATE_DATA_OFFSET = 32;

// What the document keeps. The numbers of one that was read are not checked against the map.
struct MapStateRecord {
  static constexpr uint32_t VERSION = 2;

  auto Fields() {
    return std::tie(version, has_departure, RESERVED<3>, departure, has_arrival, RESERVED<3>,
                    arrival, view_saved, RESERVED<3>, zoom, centre, selectedPlaceId, route_existed,
                    RESERVED<3>);
  }

  uint32_t version = VERSION;
  bool has_departure = false;
  StoredPosition departure;
  bool has_arrival = false;
  StoredPosition arrival;
  bool view_saved = false;
  int32_t zoom = 0;
  Point centre;
  int32_t selectedPlaceId = 0;
  bool route_existed = false;
};

// Opens or creates the state file of a map that is not open itself, and marks it as in use. It is
// emptied unless it was closed cleanly and belongs to this very map file. Failures are fatal.
ObjectRef<CFileStream> OpenMapStateFile(const String& map_path);
// Unless it is `complete`, the file stays marked and the next opening empties it.
void CloseMapStateFile(CFileStream& file, bool complete);
// For a file that stays open: the mark of a clean close, set once what it vouches for is on the
// disk, and taken back before anything else is written.
void MarkMapStateFileClosed(CFileStream& file);
// False when the mark may not have reached the disk: the file must then be left as it is.
bool MarkMapStateFileInUse(CFileStream& file);

// Also loads the request of the calculator, which must be bound to the file. Without a sound record
// the result is an empty one.
MapStateRecord ReadMapStateRecord(CFileStream& file, CRouteCalculator& calculator);
// Also saves the calculator's request. False when not all was written.
bool WriteMapStateRecord(CFileStream& file, const CRouteCalculator& calculator,
                         const MapStateRecord& record);

}  // namespace tarnwick
