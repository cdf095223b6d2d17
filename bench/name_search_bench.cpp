/*
 * Compares the time of a street search through CSearchQuery with that of matching the same street
 * names held in a vector, and reports the ratio.
 */
#include <vector>

#include "bench.h"
#include "engine/search/search_query.h"
#include "engine/search/search_words.h"
#include "support/maps/test_map.h"

namespace tarnwick::bench {

BENCH(name_search) {
  const TestMap map = GeneratedMap(LARGE_MAP_ROADS);
  const CAdminAreaSection& section = map.Database()->GetAdminSection();
  std::vector<String> streets;
  // The streets are the records from the first of SEARCH_STREET up to, but not including, the
  // first of SEARCH_ROAD.
  for (int32_t i = section.LowerBound(SEARCH_STREET, 0), end = section.LowerBound(SEARCH_ROAD, 0);
       i < end; ++i) {
    streets.push_back(section.GetNamePool().Get(section.ReadIndexRecord(i).name));
  }

  // Too few streets match to fill a page, so every name has to be read.
  const String text = "limite";
  // Split outside the timed function, so the scan pays for matching only.
  const CStringArray words = SplitSearchWords(text);
  const auto scanning = [&] {
    Consume(std::ranges::count_if(streets,
                                  [&](const String& name) { return MatchAllWords(name, words); }));
  };
  const auto search = [&] {
    // A new query in each round, so that none carries on from the page fetched before.
    CSearchQuery query;
    query.Start(map.Database(), SEARCH_STREET, 0, text);
    Consume(query.Fetch().hits.Count());
  };
  const auto [in_memory, searching] = BestSecondsInTurn({.rounds = 7}, scanning, search);
  Report("name search over the whole map / scan of the names in memory", searching / in_memory, 5);
}

}  // namespace tarnwick::bench
