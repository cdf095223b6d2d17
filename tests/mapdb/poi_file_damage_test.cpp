// What a start makes of a POI file whose pages were overwritten, as a power cut leaves blocks that
// the file system had not written yet, or of one cut short: it reads every POI as it was, or it
// tells the user and keeps the damaged bytes beside the file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/core/code_page.h"
#include "foundation/locale/built_in_images.h"
#include "mapdb/poi/poi_file.h"
#include "platform/work_file.h"
#include "support/temp_folder.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

constexpr size_t HEADER_BYTES = 8;
constexpr size_t PAGE_BYTES = 2048;
constexpr size_t OPEN_MARK_OFFSET = 4;

// What the user sees of a store. A category's icon and visibility take any bytes (an icon that
// does not decode shows the default one), so they are not compared.
struct Contents {
  friend bool operator==(const Contents&, const Contents&) = default;

  std::vector<std::tuple<int32_t, int32_t, int32_t, std::string>> pois;  // in order
  std::vector<std::string> categories;
};

// Damage that leaves a name of other characters than zeros may have left one that a user could
// have typed, so such names are compared only where asked.
enum class Names { COMPARED, COUNTED };

bool Same(const Contents& read, const Contents& held, Names names) {
  return read.pois == held.pois &&
         (names == Names::COMPARED ? read.categories == held.categories
                                   : read.categories.size() == held.categories.size());
}

Contents ContentsOf(const CPoiStore& store) {
  Contents contents;
  store.GetTree().ForEachInRect(POI_WORLD, [&](int32_t id) {
    const Poi poi = store.GetPoi(id);
    contents.pois.emplace_back(poi.position.x, poi.position.y, poi.category, ToUtf8(poi.name));
  });
  std::ranges::sort(contents.pois);
  for (int32_t index = 0; index < store.CategoryCount(); ++index) {
    contents.categories.push_back(ToUtf8(store.GetCategoryName(~index)));
  }
  return contents;
}

// One of the two files as a start finds it, and what it held before any damage.
struct Copy {
  fs::path path;
  Bytes bytes;
  const Contents* holds;
  bool damaged;
};

Bytes Marked(Bytes bytes) {
  bytes[OPEN_MARK_OFFSET] = 1;
  return bytes;
}

enum class Fill { ZEROS, ONES, RANDOM, OTHER_PAGE };

class PoiFileDamage : public testing::Test {
 protected:
  // A cleanly closed file of `count` POIs in three categories of the user's and the built-in ones,
  // with names of up to 30 characters and, unless the file is tiny, freed places waiting for
  // reuse, or without names when `named` is false. `older` is the same file some changes before.
  struct Fixture {
    Bytes older;
    Contents older_contents;
    Bytes clean;
    Contents contents;
  };

  Fixture MakeFixture(int count, bool named = true) {
    Clear();
    std::mt19937 random(count);
    const auto add_some = [&](CPoiStore& store, int pois) {
      for (int added = 0; added < pois;) {
        // Half of them close together, so that the tree grows deep.
        const bool near = random() % 2 == 0;
        const Point position =
            near ? Point{static_cast<int32_t>(random() % 20000) + 25'000'000,
                         static_cast<int32_t>(random() % 20000) + 440'000'000}
                 : Point{static_cast<int32_t>(int64_t(random() % 3'600'000'000u) - 1'799'999'999),
                         static_cast<int32_t>(random() % 1'800'000'000u) - 899'999'999};
        std::string name(named ? random() % 31 : 0, ' ');
        for (char& c : name) c = static_cast<char>('a' + random() % 26);
        const auto category = static_cast<int32_t>(random() % 21) - 3;
        added += store.AddPoi({position, category, String(name)});
      }
    };
    Fixture fixture;
    const int extra = count > 2 ? count / 4 : 0;
    {
      CPoiFile file;
      EXPECT_TRUE(file.Open(path_));
      CPoiStore& store = *file.GetStore();
      for (const char* name : {"Friends", "Mountain huts and bivouacs", "Wells"}) {
        store.AddCategory(CByteArray(GetDefaultPoiIcon()->Bytes()), name);
      }
      add_some(store, (count + extra) / 2);
      fixture.older_contents = ContentsOf(store);
      file.CloseStore();
      fixture.older = ReadFileBytes(main_);
    }
    CPoiFile file;
    EXPECT_TRUE(file.Open(path_));
    CPoiStore& store = *file.GetStore();
    add_some(store, count + extra - store.PoiCount());
    std::vector<Point> positions;
    store.GetTree().ForEachInRect(
        POI_WORLD, [&](int32_t id) { positions.push_back(store.GetPoi(id).position); });
    std::ranges::shuffle(positions, random);
    for (int i = 0; i < extra; ++i) EXPECT_TRUE(store.DeletePoi(positions[i]));
    EXPECT_EQ(store.PoiCount(), count);
    fixture.contents = ContentsOf(store);
    file.CloseStore();
    fixture.clean = ReadFileBytes(main_);
    return fixture;
  }

  void Clear() {
    for (const auto& entry : fs::directory_iterator(folder_.Native())) fs::remove(entry);
  }

  // Starts twice from the copies: the first start gives the POIs of one of them as they were, or
  // tells that nothing read; each damaged copy that it did not read as it was stays in the folder
  // byte for byte; the second start goes on from what the first left, and says nothing.
  void ExpectKeptOrTold(const std::vector<Copy>& copies, Names names = Names::COUNTED) {
    Clear();
    for (const Copy& copy : copies) WriteFileBytes(copy.path, copy.bytes);
    std::vector<Bytes> kept;
    Contents read;
    bool told = false;
    for (int start = 0; start < 2; ++start) {
      OsDeleteStaleWorkFiles(folder_.Path());
      CPoiFile file;
      ASSERT_TRUE(file.Open(path_));
      const Contents contents = ContentsOf(*file.GetStore());
      const bool lost = file.LostToDamage();
      file.CloseStore();
      std::vector<Bytes> aside;
      for (const auto& entry : fs::directory_iterator(folder_.Native())) {
        if (entry.path().filename().string().starts_with("PPOIs-damaged")) {
          aside.push_back(ReadFileBytes(entry.path()));
        }
      }
      if (start == 0) {
        read = contents;
        told = lost;
        kept = aside;
      } else {
        EXPECT_FALSE(lost);
        EXPECT_TRUE(contents == read) << "the second start reads another store";
        EXPECT_EQ(aside.size(), kept.size());
      }
    }
    if (told) {
      EXPECT_TRUE(read == Contents());
      for (const Copy& copy : copies) EXPECT_TRUE(copy.damaged) << "told, with " << copy.path;
    } else {
      EXPECT_TRUE(std::ranges::any_of(
          copies, [&](const Copy& copy) { return Same(read, *copy.holds, names); }))
          << "read " << read.pois.size() << " POIs that no copy held";
    }
    // A backup beside a file that was closed cleanly holds an older state, which a clean end
    // deletes: it goes when that file reads as it was.
    const bool read_clean_file = std::ranges::any_of(copies, [&](const Copy& copy) {
      return copy.path == main_ && copy.bytes.size() > OPEN_MARK_OFFSET &&
             copy.bytes[OPEN_MARK_OFFSET] == 0 && !told && Same(read, *copy.holds, names);
    });
    for (const Copy& copy : copies) {
      if (!copy.damaged || (!told && Same(read, *copy.holds, names))) continue;
      if (copy.path == backup_ && read_clean_file) continue;
      EXPECT_NE(std::ranges::find(kept, copy.bytes), kept.end()) << copy.path << " is lost";
    }
  }

  // The three ways a start finds a damaged copy: closed cleanly, as the backup of a killed run, and
  // beside a stale backup.
  void ExpectEachStartKeptOrTold(const Fixture& fixture, const Bytes& damaged, Names names) {
    {
      SCOPED_TRACE("closed cleanly");
      ExpectKeptOrTold({{main_, damaged, &fixture.contents, true}}, names);
    }
    {
      SCOPED_TRACE("killed run, damaged backup");
      ExpectKeptOrTold({{main_, Marked(fixture.clean), &fixture.contents, false},
                        {backup_, damaged, &fixture.contents, true}},
                       names);
    }
    {
      SCOPED_TRACE("stale backup");
      ExpectKeptOrTold({{main_, damaged, &fixture.contents, true},
                        {backup_, fixture.older, &fixture.older_contents, false}},
                       names);
    }
  }

  // Each page of the clean file in turn as the older file had it, as a block that a power cut kept
  // from being written leaves it; what the older file lacks reads as zeros.
  void ExpectEachPageAsBeforeKeptOrTold(const Fixture& fixture) {
    for (size_t page = 0; page < PageCount(fixture.clean); ++page) {
      SCOPED_TRACE(testing::Message() << "page " << page << " as it was before");
      Bytes damaged = fixture.clean;
      const size_t start = HEADER_BYTES + page * PAGE_BYTES;
      for (size_t at = start; at < std::min(start + PAGE_BYTES, damaged.size()); ++at) {
        damaged[at] = at < fixture.older.size() ? fixture.older[at] : 0;
      }
      if (damaged != fixture.clean) ExpectEachStartKeptOrTold(fixture, damaged, Names::COUNTED);
    }
  }

  static void FillPage(Bytes& bytes, size_t page, Fill fill, std::mt19937& random) {
    if (fill == Fill::OTHER_PAGE) {
      const size_t pages = PageCount(bytes);
      return CopyPage(bytes, page, (page + 1 + random() % (pages - 1)) % pages);
    }
    const size_t start = HEADER_BYTES + page * PAGE_BYTES;
    for (size_t at = start; at < std::min(start + PAGE_BYTES, bytes.size()); ++at) {
      bytes[at] = fill == Fill::ZEROS  ? 0
                  : fill == Fill::ONES ? 0xFF
                                       : static_cast<uint8_t>(random());
    }
  }

  // The last page of the file may be shorter; what it lacks reads as zeros.
  static void CopyPage(Bytes& bytes, size_t to, size_t from) {
    const auto page = [&](size_t number, size_t at) {
      return HEADER_BYTES + number * PAGE_BYTES + at;
    };
    for (size_t at = 0; at < PAGE_BYTES && page(to, at) < bytes.size(); ++at) {
      bytes[page(to, at)] = page(from, at) < bytes.size() ? bytes[page(from, at)] : 0;
    }
  }

  static size_t PageCount(const Bytes& bytes) {
    return (bytes.size() - HEADER_BYTES + PAGE_BYTES - 1) / PAGE_BYTES;
  }

  TempFolder folder_;
  const String path_ = folder_.Path("PPOIs.POI");
  const fs::path main_ = folder_.Native("PPOIs.POI");
  const fs::path backup_ = folder_.Native("PPOIs.bkp");
};

// The last page holds the end of the store's pages and the table that says which stream owns each.
TEST_F(PoiFileDamage, EachPageZeroedFilledOrRandomIsReadAsItWasOrTold) {
  for (const int count : {2, 40, 400}) {
    const Fixture fixture = MakeFixture(count);
    std::mt19937 random(count);
    for (size_t page = 0; page < PageCount(fixture.clean); ++page) {
      for (const Fill fill : {Fill::ZEROS, Fill::ONES, Fill::RANDOM}) {
        SCOPED_TRACE(testing::Message()
                     << count << " POIs, page " << page << " at byte "
                     << HEADER_BYTES + page * PAGE_BYTES << ", fill " << static_cast<int>(fill));
        Bytes damaged = fixture.clean;
        FillPage(damaged, page, fill, random);
        ExpectEachStartKeptOrTold(fixture, damaged,
                                  fill == Fill::ZEROS ? Names::COMPARED : Names::COUNTED);
      }
    }
  }
}

// A zeroed record of a POI without a name reads as a nameless POI at (0, 0), and leaves no chunk
// of a name unaccounted for.
TEST_F(PoiFileDamage, AZeroedPageOfPoisWithoutNamesIsReadAsItWasOrTold) {
  for (const int count : {2, 40}) {
    const Fixture fixture = MakeFixture(count, /*named=*/false);
    std::mt19937 random(count);
    for (size_t page = 0; page < PageCount(fixture.clean); ++page) {
      SCOPED_TRACE(testing::Message() << count << " POIs, page " << page << " zeroed");
      Bytes damaged = fixture.clean;
      FillPage(damaged, page, Fill::ZEROS, random);
      ExpectEachStartKeptOrTold(fixture, damaged, Names::COMPARED);
    }
  }
}

// A long name whose last chunk is the only record on its page: zeroed, that chunk reads as the end
// of the name, and the name as a shorter one.
TEST_F(PoiFileDamage, AZeroedLastChunkOfANameIsReadAsItWasOrTold) {
  constexpr int RECORDS_PER_PAGE = PAGE_BYTES / 16;
  Clear();
  Fixture fixture;
  {
    CPoiFile file;
    ASSERT_TRUE(file.Open(path_));
    // The POI's own record and RECORDS_PER_PAGE chunks, the last of 5 characters.
    const std::string name((RECORDS_PER_PAGE - 1) * 12 + 5, 'n');
    ASSERT_TRUE(file.GetStore()->AddPoi({{10, 20}, 1, String(name)}));
    fixture.contents = fixture.older_contents = ContentsOf(*file.GetStore());
    file.CloseStore();
    fixture.clean = fixture.older = ReadFileBytes(main_);
  }
  std::mt19937 random(1);
  for (size_t page = 0; page < PageCount(fixture.clean); ++page) {
    SCOPED_TRACE(testing::Message() << "page " << page << " zeroed");
    Bytes damaged = fixture.clean;
    FillPage(damaged, page, Fill::ZEROS, random);
    ExpectKeptOrTold({{main_, damaged, &fixture.contents, true}}, Names::COMPARED);
  }
}

TEST_F(PoiFileDamage, AFileCutWithinItsHeaderIsDamage) {
  const Fixture fixture = MakeFixture(2);
  for (size_t length = 0; length <= 16; ++length) {
    SCOPED_TRACE(testing::Message() << "cut to " << length << " bytes");
    const Bytes cut(fixture.clean.begin(), fixture.clean.begin() + length);
    ExpectEachStartKeptOrTold(fixture, cut, Names::COMPARED);
    // A killed run's file cut short beside a sound backup.
    ExpectKeptOrTold(
        {{main_, cut, &fixture.contents, true}, {backup_, fixture.clean, &fixture.contents, false}},
        Names::COMPARED);
  }
}

// As a block written to the wrong place, or one left from an earlier state of the file, leaves it.
TEST_F(PoiFileDamage, APageInThePlaceOfAnotherIsReadAsItWasOrTold) {
  const Fixture fixture = MakeFixture(2);
  for (size_t to = 0; to < PageCount(fixture.clean); ++to) {
    for (size_t from = 0; from < PageCount(fixture.clean); ++from) {
      if (from == to) continue;
      SCOPED_TRACE(testing::Message() << "page " << from << " in the place of page " << to);
      Bytes damaged = fixture.clean;
      CopyPage(damaged, to, from);
      ExpectEachStartKeptOrTold(fixture, damaged, Names::COUNTED);
    }
  }
}

// A block that a power cut kept from being written still holds what an earlier state put there.
TEST_F(PoiFileDamage, APageAsAnEarlierStateLeftItIsReadAsItWasOrTold) {
  for (const int count : {2, 40, 400}) {
    SCOPED_TRACE(testing::Message() << count << " POIs");
    ExpectEachPageAsBeforeKeptOrTold(MakeFixture(count));
  }
}

// The POIs' records from before a category of the user's went hold ids of categories that no
// longer exist.
TEST_F(PoiFileDamage, APageFromBeforeACategoryWentIsReadAsItWasOrTold) {
  Clear();
  Fixture fixture;
  {
    CPoiFile file;
    ASSERT_TRUE(file.Open(path_));
    CPoiStore& store = *file.GetStore();
    for (const char* name : {"Friends", "Huts", "Wells"}) {
      store.AddCategory(CByteArray(GetDefaultPoiIcon()->Bytes()), name);
    }
    for (int32_t i = 0; i < 40; ++i) {
      ASSERT_TRUE(store.AddPoi({{i * 40'000'000, i * 20'000'000}, -1 - i % 3, String()}));
    }
    fixture.older_contents = ContentsOf(store);
    file.CloseStore();
    fixture.older = ReadFileBytes(main_);
  }
  {
    CPoiFile file;
    ASSERT_TRUE(file.Open(path_));
    ASSERT_TRUE(file.GetStore()->DeleteCategory(-1, nullptr));
    fixture.contents = ContentsOf(*file.GetStore());
    file.CloseStore();
    fixture.clean = ReadFileBytes(main_);
  }
  ExpectEachPageAsBeforeKeptOrTold(fixture);
}

TEST_F(PoiFileDamage, RandomRunsOfDamagedPagesAreReadAsTheyWereOrTold) {
  const Fixture fixtures[] = {MakeFixture(2), MakeFixture(40), MakeFixture(400)};
  std::mt19937 random(26);
  const auto damage = [&](Bytes bytes) {
    const size_t pages = PageCount(bytes);
    const size_t first = random() % pages;
    const size_t run = 1 + random() % std::min<size_t>(pages - first, 4);
    for (size_t page = first; page < first + run; ++page) {
      FillPage(bytes, page, static_cast<Fill>(random() % 4), random);
    }
    return bytes;
  };
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    const Fixture& fixture = fixtures[random() % 3];
    const Bytes main = damage(fixture.clean);
    const Bytes backup = damage(fixture.older);
    switch (round % 5) {
      case 0: ExpectKeptOrTold({{main_, main, &fixture.contents, true}}); break;
      case 1:
        ExpectKeptOrTold({{main_, Marked(fixture.clean), &fixture.contents, false},
                          {backup_, damage(fixture.clean), &fixture.contents, true}});
        break;
      case 2:
        ExpectKeptOrTold({{main_, main, &fixture.contents, true},
                          {backup_, fixture.older, &fixture.older_contents, false}});
        break;
      case 3:
        ExpectKeptOrTold({{main_, main, &fixture.contents, true},
                          {backup_, backup, &fixture.older_contents, true}});
        break;
      case 4:
        // A killed run whose own file and backup were both hit.
        ExpectKeptOrTold({{main_, Marked(main), &fixture.contents, true},
                          {backup_, damage(fixture.clean), &fixture.contents, true}});
        break;
    }
  }
}

}  // namespace
}  // namespace tarnwick
