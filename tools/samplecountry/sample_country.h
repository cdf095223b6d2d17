// An invented country that has one of everything a map can hold: a city, towns and villages,
// motorways with ramps and a fork, roundabouts, banned turns, a river, lakes, forests, house
// numbers and points of interest. The same size always gives the same country, and its middle, with
// the city, is the same at every size.
#pragma once

#include "mapsource/map_source.h"

namespace tarnwick {

// The size of the country that the program comes with.
inline constexpr int SAMPLE_COUNTRY_ROADS = 14000;

// `roads` is met roughly; the smallest country has some 7000.
MapSource GenerateCountry(int roads = SAMPLE_COUNTRY_ROADS);

}  // namespace tarnwick
