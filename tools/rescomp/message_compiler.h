#pragma once

#include <span>

#include "rescomp/items.h"
#include "rescomp/source.h"

namespace tarnwick::rescomp {

// One entry for each `message` or `reserved` statement. A message needs its text in every language.
std::vector<NamedItem> CompileMessages(std::span<Statement> source);

}  // namespace tarnwick::rescomp
