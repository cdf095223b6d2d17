#pragma once

#include "foundation/core/object.h"

namespace tarnwick {

class CMapDocument;

// Guides the driver over the whole screen until the window is closed: by the GPS receiver or, with
// `simulate`, on a demonstration drive along the document's route. The document must have a map.
// Its listeners hear nothing meanwhile, and are told to read it anew afterwards. The preferences
// change to the quickest route by car, and stay so.
void RunNavigation(const ObjectRef<CMapDocument>& document, bool simulate);

}  // namespace tarnwick
