/*
 * Collects the tree of areas and the features filed under each kind, area and name, then writes
 * them as the map's area table, name pool and index records. The constructor must number the areas
 * before anything can be filed. Write comes last, since only then are the bounds and lists
 * complete.
 */
#include "mapbuilder/place_index.h"

#include <algorithm>
#include <functional>

#include "foundation/core/code_page.h"
#include "foundation/core/text.h"

namespace tarnwick {

PlaceIndex::PlaceIndex(const MapSource& source) {
  std::map<std::optional<int>, std::vector<const SourcePlace*>> children;
  for (const SourcePlace& place : source.places) children[place.parent].push_back(&place);

  std::vector<const SourcePlace*> pending;
  const auto descend = [&](std::optional<int> parent) {
    // Pushed in reverse, children leave the stack in source order. A place is numbered before its
    // children are pushed, so AreaOf finds the parent.
    pending.insert(pending.end(), children[parent].rbegin(), children[parent].rend());
  };
  const int root = AddArea(source.name, NO_AREA);
  descend(std::nullopt);
  while (!pending.empty()) {
    const SourcePlace& place = *pending.back();
    pending.pop_back();
    area_of_place_[place.id] = AddArea(place.name, place.parent ? AreaOf(*place.parent) : root);
    descend(place.id);
  }
}

int PlaceIndex::AddArea(const std::string& name, int parent) {
  const int area = static_cast<int>(areas_.size());
  areas_.push_back({name, parent});
  // The empty record keeps an area in the index even if no outline is ever filed for it.
  records_[{SEARCH_KIND_AREA, area, name}];
  return area;
}

void PlaceIndex::Include(int area, const Rect& bounds) {
  // Every area above grows too, up to the root.
  for (; area != NO_AREA; area = areas_[area].parent) {
    areas_[area].bounds = RectUnion(areas_[area].bounds, bounds);
  }
}

void PlaceIndex::File(int kind, int area, const std::string& name, int32_t feature, uint64_t size) {
  if (name.empty() && kind != SEARCH_KIND_AREA) return;
  records_[{kind, area, name}].push_back({feature, size});
}

std::map<std::string, int32_t> PlaceIndex::WriteNames(CStringPool& pool) const {
  std::map<std::string, int32_t> numbers;
  std::vector<String> names;
  for (const auto& [key, listed] : records_) {
    const std::string& name = std::get<std::string>(key);
    if (numbers.try_emplace(name).second) names.push_back(FromUtf8(name));
  }
  std::ranges::sort(names, [](const String& a, const String& b) {
    const int order = StrCollate(a, b);
    // Names that collate as equal are ordered by their characters, so that the pool's order is
    // always the same.
    return order != 0 ? order < 0 : a.View() < b.View();
  });
  // The name must come back from the code page unchanged, or its entry keeps the 0 from
  // try_emplace.
  for (const String& name : names) numbers[ToUtf8(name)] = pool.Add(name);
  return numbers;
}

void PlaceIndex::Write(CAdminAreaSection& section) const {
  CAdminAreaTable& table = section.GetAreaTable();
  for (const Area& area : areas_) {
    const auto id = static_cast<uint16_t>(table.Count());
    table.SetBounds(table.AddArea(FromUtf8(area.name), area.parent, id), area.bounds);
  }

  const std::map<std::string, int32_t> numbers = WriteNames(section.GetNamePool());
  // Sorts a copy, as the index itself is const here. Features of equal size stay in the order they
  // were filed.
  for (auto [key, listed] : records_) {
    const auto& [kind, area, name] = key;
    std::ranges::stable_sort(listed, std::greater(), &Listed::size);
    std::vector<int32_t> features;
    for (const Listed& entry : listed) features.push_back(entry.feature);
    section.AppendIndexRecord(
        {static_cast<uint16_t>(area), static_cast<uint16_t>(kind), numbers.at(name)}, features);
  }
}

}  // namespace tarnwick
