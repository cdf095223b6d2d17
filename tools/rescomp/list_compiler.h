// From the source of one resource list to the C++ file that builds it into a program.
#pragma once

#include <string>
#include <vector>

#include "rescomp/items.h"
#include "rescomp/source.h"

namespace tarnwick::rescomp {

struct CompiledList {
  Item ToItem() const;
  // Defines the array resource_data::<symbol>. The file compiles only if every item stands at the
  // position that its enumerator in `header` gives.
  std::string ToCpp() const;

  std::string symbol;
  std::string header;
  std::vector<NamedItem> items;
};

// The source holds one `messages`, `fonts` or `bitmaps` statement, which says what the others are.
// Throws SourceError.
CompiledList CompileList(Source source);

}  // namespace tarnwick::rescomp
