/*
 * Turns GeoJSON text into a MapSource. The text is parsed as a whole, then each feature is added
 * to the list that its "kind" selects, and last come the optional members of the root, such as the
 * view and the signs. The small readers throw at the first value that does not fit, and Within
 * puts the place of the fault in front, so a caller gets one SourceError that names it. Ids are
 * taken as they stand; whether a road or place of that id exists is not looked up here.
 */
#include "mapsource/geojson_reader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tarnwick {
namespace {

using Json = nlohmann::json;

// For messages. A list or an object may be nested more deeply than printing it could recurse.
std::string Shown(const Json& value) {
  if (value.is_structured()) return value.is_array() ? "a list" : "an object";
  return value.dump();
}

// A null counts as absent, and so does any member of a value that is not an object. Ask this
// before using [] on a const value, which must not be given a missing key.
bool Has(const Json& object, const char* key) {
  return object.contains(key) && !object[key].is_null();
}

// The reference points into the parsed document and lasts only as long as that does.
const Json& Member(const Json& object, const char* key) {
  if (!Has(object, key)) throw SourceError(std::string("\"") + key + "\" is missing");
  return object[key];
}

int ToInt(const Json& value) {
  // The size is tested as a double before the conversion, which would otherwise cut the value
  // without an error: 3000000000 is refused. So is 5.0, which JSON holds as a fraction, and
  // -2147483648, so a result can be negated without overflow.
  if (!value.is_number_integer() || std::abs(value.get<double>()) > INT32_MAX) {
    throw SourceError("expected a whole number, found " + Shown(value));
  }
  return value.get<int>();
}

int Int(const Json& object, const char* key) { return ToInt(Member(object, key)); }

// Only an absent member gives nothing; one that is there but no whole number still throws.
std::optional<int> OptionalInt(const Json& object, const char* key) {
  return Has(object, key) ? std::optional(Int(object, key)) : std::nullopt;
}

std::string Text(const Json& object, const char* key) {
  // A member that is present but not a string makes get throw.
  return Has(object, key) ? object[key].get<std::string>() : "";
}

// The enumerator at the position of the member's word; the first when the member is absent.
template <typename Enum>
Enum Choice(const Json& object, const char* key, std::initializer_list<std::string_view> words) {
  if (!Has(object, key)) return Enum{};
  const auto found = std::find(words.begin(), words.end(), Text(object, key));
  if (found == words.end())
    throw SourceError(std::string("unknown ") + key + " " + Shown(object[key]));
  // The words must stand in the order of the enumerators, as the position becomes the value:
  // "backward" in the list for "travel" gives 2.
  return static_cast<Enum>(found - words.begin());
}

template <typename Read>
auto List(const Json& array, Read read) {
  if (!array.is_array()) throw SourceError("expected a list, found " + Shown(array));
  // The call inside decltype is never run; it only names the type that `read` returns.
  std::vector<decltype(read(array))> items;
  for (const Json& item : array) items.push_back(read(item));
  return items;
}

LonLat ToPosition(const Json& value) {
  // `at` throws when a number is missing, where [] on a const list would not check. Further
  // numbers, such as a height, are ignored.
  return {value.at(0).get<double>(), value.at(1).get<double>()};
}

SourceRing ToRing(const Json& value) {
  SourceRing ring = List(value, ToPosition);
  // GeoJSON closes a ring by repeating its first position, which is dropped here: A B C A becomes
  // A B C. A ring of one position is kept, though its front and back are equal.
  if (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
  return ring;
}

SourcePolygon ToPolygon(const Json& value) { return List(value, ToRing); }

DirectedRoads ToRoads(const Json& value) { return List(value, ToInt); }

// Checks the type first, since the nesting of the coordinates depends on it.
const Json& Coordinates(const Json& feature, const std::string& type) {
  const Json& geometry = Member(feature, "geometry");
  if (Text(geometry, "type") != type) throw SourceError("the geometry must be a " + type);
  return Member(geometry, "coordinates");
}

// Without a geometry the outline is empty. A single Polygon becomes a list of one; anything else
// has to be a MultiPolygon, and the error asks for that.
std::vector<SourcePolygon> Outline(const Json& feature) {
  if (!Has(feature, "geometry")) return {};
  if (Text(feature["geometry"], "type") == "Polygon") {
    return {ToPolygon(Coordinates(feature, "Polygon"))};
  }
  return List(Coordinates(feature, "MultiPolygon"), ToPolygon);
}

HouseNumbers Numbers(const Json& properties, const char* key) {
  return Has(properties, key) ? properties[key].get<HouseNumbers>() : HouseNumbers();
}

SourceRoad ToRoad(const Json& feature, const Json& properties) {
  // The members are read in the order written here, so of several faults the first in this order
  // is reported.
  return {.id = Int(properties, "id"),
          .from = Int(properties, "from"),
          .to = Int(properties, "to"),
          .road_class = Int(properties, "class"),
          .travel = Choice<Travel>(properties, "travel", {"both", "forward", "backward", "closed"}),
          .form = Choice<RoadForm>(properties, "form", {"", "roundabout", "access", "exit"}),
          .name = Text(properties, "name"),
          .number = Text(properties, "number"),
          .place = Int(properties, "place"),
          .right_place = OptionalInt(properties, "right_place"),
          .left_numbers = Numbers(properties, "left_numbers"),
          .right_numbers = Numbers(properties, "right_numbers"),
          .points = List(Coordinates(feature, "LineString"), ToPosition)};
}

void AddFeature(const Json& feature, MapSource& source) {
  const Json& properties = Member(feature, "properties");
  // A feature without a kind reads as an empty one and ends in the error at the bottom.
  const std::string kind = Text(properties, "kind");
  const std::string name = Text(properties, "name");
  if (kind == "place") {
    source.places.push_back(
        {Int(properties, "id"), OptionalInt(properties, "parent"), name, Outline(feature)});
  } else if (kind == "road") {
    source.roads.push_back(ToRoad(feature, properties));
  } else if (kind == "green" || kind == "water") {
    source.areas.push_back({kind == "green" ? Cover::GREEN : Cover::WATER, name,
                            Int(properties, "place"), ToPolygon(Coordinates(feature, "Polygon"))});
  } else if (kind == "poi") {
    source.pois.push_back({name, Int(properties, "category"), Int(properties, "place"),
                           ToPosition(Coordinates(feature, "Point"))});
  } else if (kind == "town") {
    source.towns.push_back({name, Int(properties, "rank"), Int(properties, "place"),
                            ToPosition(Coordinates(feature, "Point"))});
  } else {
    throw SourceError("unknown kind \"" + kind + "\"");
  }
}

// As in: feature 12 ("road" 7 "High Street").
std::string DescribeFeature(const Json& feature, size_t index) {
  // Runs while an error is being reported, so it tests for each member and leaves out what is
  // absent instead of throwing again.
  std::string details;
  for (const char* key : {"kind", "id", "name"}) {
    if (!Has(feature, "properties") || !Has(feature["properties"], key)) continue;
    details += (details.empty() ? "" : " ") + Shown(feature["properties"][key]);
  }
  // Counted from 1 for the reader: index 11 is feature 12.
  return "feature " + std::to_string(index + 1) + " (" + details + ")";
}

// Runs `read` and puts the description of what it was reading in front of its error.
template <typename Describe, typename Read>
void Within(Describe describe, Read read) {
  // Errors of the JSON library are caught as well and leave as SourceError. The description is
  // made only when something fails.
  try {
    read();
  } catch (const std::exception& error) {
    throw SourceError(std::string(describe()) + ": " + error.what());
  }
}

template <typename Read>
void ReadMember(const Json& root, const char* key, Read read) {
  // An absent member leaves the default in the MapSource.
  if (Has(root, key)) Within([&] { return key; }, [&] { read(root[key]); });
}

}  // namespace

MapSource ParseMapSource(std::string_view geojson) {
  Json root;
  Within([] { return "broken JSON"; }, [&] { root = Json::parse(geojson); });
  // Only the list of features is asked for; the "type" of the root is not looked at.
  if (!Has(root, "features") || !root["features"].is_array()) {
    throw SourceError("not a GeoJSON FeatureCollection");
  }

  MapSource source;
  const Json& features = root["features"];
  for (size_t i = 0; i < features.size(); ++i) {
    Within([&] { return DescribeFeature(features[i], i); },
           [&] { AddFeature(features[i], source); });
  }
  ReadMember(root, "name", [&](const Json& name) { source.name = name.get<std::string>(); });
  ReadMember(root, "view", [&](const Json& view) {
    source.view = {ToPosition(Member(view, "centre")), Int(view, "zoom")};
  });
  ReadMember(root, "banned_turns", [&](const Json& v) { source.banned_turns = List(v, ToRoads); });
  ReadMember(root, "continuations",
             [&](const Json& v) { source.continuations = List(v, ToRoads); });
  ReadMember(root, "forks", [&](const Json& v) { source.forks = List(v, ToRoads); });
  ReadMember(root, "signs", [&](const Json& signs) {
    source.signs = List(signs, [](const Json& sign) {
      return SourceSign{ToRoads(Member(sign, "roads")), Text(sign, "text")};
    });
  });
  return source;
}

MapSource ReadMapSource(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw SourceError("cannot read " + path.string());
  std::ostringstream text;
  // An empty file leaves the text empty, which the parser then refuses as broken JSON.
  text << file.rdbuf();
  return ParseMapSource(text.str());
}

}  // namespace tarnwick
