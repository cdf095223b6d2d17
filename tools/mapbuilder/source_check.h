// Whether the features of a source fit together. The rest of the builder trusts a checked source,
// and finds only the faults that show in map units: shapes that collapse or are too long.
#pragma once

#include <string>

#include "mapsource/map_source.h"

namespace tarnwick {

// Throws a SourceError for the first fault.
void CheckSource(const MapSource& source);

// How an error names a feature, as in: road 7 "High Street".
std::string Describe(const SourcePlace& place);
std::string Describe(const SourceRoad& road);
std::string Describe(const SourceArea& area);
std::string Describe(const SourcePoi& poi);
std::string Describe(const SourceTown& town);

template <typename Feature>
[[noreturn]] void Reject(const Feature& feature, const std::string& fault) {
  throw SourceError(Describe(feature) + ": " + fault);
}

}  // namespace tarnwick
