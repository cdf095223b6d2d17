#pragma once

#include <span>

#include "rescomp/items.h"
#include "rescomp/source.h"

namespace tarnwick::rescomp {

// One font for each `font` statement. Every character of the code page must exist and fit the cell.
std::vector<NamedItem> CompileFonts(std::span<Statement> source);

}  // namespace tarnwick::rescomp
