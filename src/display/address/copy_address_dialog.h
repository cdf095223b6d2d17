#pragma once

#include <optional>

#include "display/address/address_finder.h"

namespace tarnwick {

// Lets the user edit an address. The lines are street, city, state, coordinates and country;
// nothing when cancelled.
std::optional<CStringArray> RunCopyAddressDialog(const AddressParts& address);

void CopyLinesToClipboard(const CStringArray& lines);

}  // namespace tarnwick
