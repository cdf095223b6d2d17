#pragma once

#include <optional>

#include "foundation/containers/array.h"

namespace tarnwick {

// A category of the user's as it is edited.
struct PoiType {
  String name;
  CByteArray icon;  // the bytes of a 16 x 16 ResourceBitmap
};

CByteArray CopyDefaultPoiIcon();

// Edits the name and the icon. Nothing when cancelled.
std::optional<PoiType> RunPoiTypeDialog(bool is_new, const PoiType& type);

// Asks for a new category and adds it. Returns its id; nothing when cancelled or without a POI
// file.
std::optional<int32_t> AddPoiTypeByDialog();

}  // namespace tarnwick
