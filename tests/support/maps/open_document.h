#pragma once

#include "engine/document/map_document.h"
#include "engine/preferences/preferences.h"
#include "engine/routing/road_snapper.h"
#include "support/maps/test_map.h"
#include "support/scoped_program_folder.h"

namespace tarnwick {

// A document on a test map, whose folder is the program folder meanwhile. The preferences are the
// defaults before and after. Link `engine`.
class OpenDocument {
 public:
  explicit OpenDocument(const TestMap& map) : program_folder_(map.Folder()) {
    GetPreferences() = {};
    document_->Open(map.Path());
  }
  ~OpenDocument() {
    document_->Close();
    GetPreferences() = {};
  }

  const ObjectRef<CMapDocument>& Get() const { return document_; }
  CMapDocument* operator->() const { return document_.Get(); }

  NetworkPosition OnRoad(Point point) const {
    return {false, SnapPointToRoad(document_->GetMapDatabase(), point, false).value()};
  }
  // Sets departure, arrival and route. Null when there is no path.
  ObjectRef<CRouteResult> PlanRoute(Point from, Point to) const {
    document_->SetDeparture(OnRoad(from));
    document_->SetArrival(OnRoad(to));
    ObjectRef<CRouteResult> route;
    document_->GetRouteCalculator().Compute(document_->GetDeparture(), document_->GetArrival(),
                                            CurrentRouteOptions(), route);
    document_->SetRoute(route);
    return route;
  }

 private:
  ScopedProgramFolder program_folder_;
  ObjectRef<CMapDocument> document_ = MakeRef<CMapDocument>();
};

}  // namespace tarnwick
