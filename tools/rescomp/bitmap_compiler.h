#pragma once

#include <span>

#include "rescomp/items.h"
#include "rescomp/source.h"

namespace tarnwick::rescomp {

// One bitmap for each `bitmap` statement; src/resources/README.md describes the drawing language.
std::vector<NamedItem> CompileBitmaps(std::span<Statement> source);

}  // namespace tarnwick::rescomp
