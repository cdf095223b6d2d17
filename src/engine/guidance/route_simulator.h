#pragma once

#include <array>
#include <cstdint>

#include "engine/preferences/route_options.h"
#include "engine/routing/route_result.h"
#include "mapdb/roads/road_accessor.h"

namespace tarnwick {

// How fast the simulated vehicle is, by road importance.
class CSimSpeedTable : public CObject {
 public:
  void SetOptions(const RouteOptions& options);

  // The milliseconds that a distance in map units takes.
  int64_t TimeFor(int32_t distance, int importance) const;
  // In tenths of a metre per second.
  int32_t Speed(int importance) const;

 private:
  std::array<int32_t, SPEED_GROUP_COUNT> kmh_ = {};
};

struct VehicleState {
  Point position;
  double course = 0;
  double speed = 0;  // tenths of a metre per second
};

// Moves a vehicle along a route at the preferences' speeds. It stops at the arrival for the rest of
// the time asked for, and then starts over at the departure.
class CRouteSimulator : public CObject {
 public:
  // Puts the vehicle on the departure. The route has at least one element.
  void SetRoute(const ObjectRef<CMapDatabase>& map, const ObjectRef<CRouteResult>& route);
  // On a route of no length the vehicle stays put.
  VehicleState Advance(uint32_t milliseconds);
  // How often the vehicle has started over at the departure.
  int32_t GetLap() const { return lap_; }

 private:
  // The points that the vehicle follows on an element, at least two, and its course along each
  // piece between them.
  struct ElementPath {
    CPairArray points;
    CVector<double> courses;
  };

  ElementPath ElementPoints(int32_t element);
  void EnterElement(int32_t element);

  RoadAccessor roads_;
  CSimSpeedTable speeds_;
  ObjectRef<CRouteResult> route_;
  int32_t element_ = 0;
  ElementPath path_;  // of that element
  int importance_ = 0;
  int piece_ = 0;
  Point position_;
  bool at_arrival_ = false;  // the next drive starts at the departure
  int32_t lap_ = 0;
};

}  // namespace tarnwick
