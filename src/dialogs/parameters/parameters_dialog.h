#pragma once

#include <cstdint>

#include "engine/preferences/preferences.h"
#include "foundation/containers/sorted_collection.h"

namespace tarnwick {

// Edits route options, shown POI categories and sound. On OK it changes `settings`, adds the ids of
// the categories to show to `visible_categories` and returns true; otherwise all stays as it was,
// the volume too. From navigation, vehicle and kind of calculation cannot be changed.
bool RunParametersDialog(RouteSettings& settings, bool from_navigation,
                         CSortedCollection<int32_t>& visible_categories);

class CMapDocument;

// Runs it on the preferences and, on OK, tells the document and the POI category model.
bool EditParameters(CMapDocument& document, bool from_navigation);

}  // namespace tarnwick
