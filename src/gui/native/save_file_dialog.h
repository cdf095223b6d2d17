#pragma once

#include "foundation/core/string.h"

namespace tarnwick {

// Asks for a file to write, in a folder that exists; it does not warn of an existing file. `filter`
// is "name|pattern|name|pattern...", and `filter_index` counts its pairs from 0. `path` may be
// empty. When the user confirms, both are set, the path with the extension of the chosen type.
// Cancel and failure give false and change nothing.
bool ShowSaveFileDialog(const String& filter, String& path, int& filter_index);
// As above; `chosen_index` also gets the type that the list showed last, however the dialog ended,
// for callers that remember the user's choice of type even when nothing was saved.
bool ShowSaveFileDialog(const String& filter, String& path, int& filter_index, int& chosen_index);

}  // namespace tarnwick
