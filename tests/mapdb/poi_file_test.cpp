#include "mapdb/poi/poi_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <vector>

#include "platform/file_gate.h"
#include "platform/work_file.h"
#include "support/expect_fatal.h"
#include "support/temp_folder.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

constexpr int SAVED_POIS = 3;
constexpr int OPEN_MARK_OFFSET = 4;

enum class Fault { KILL, FAIL_ONCE, FAIL_FROM_THEN_ON };

// Strikes at the change to a file with the given number.
struct FaultGate : CFileGate {
  FaultGate(Fault kind, int step) : fault(kind), steps_left(step) {}
  bool Allows(FileChange) override {
    if (steps_left-- > 0) return true;
    if (fault == Fault::KILL) _exit(FATAL_EXIT_STATUS);
    return fault == Fault::FAIL_ONCE && steps_left < -1;
  }

  Fault fault;
  int steps_left;
};

class PoiFile : public testing::Test {
 protected:
  PoiFile() {
    CPoiFile file;
    EXPECT_TRUE(file.Open(path_));
    for (int i = 0; i < SAVED_POIS; ++i) file.GetStore()->AddPoi({{i, i}, 0, "Saved"});
    left_open_ = ReadFileBytes(main_);
    file.CloseStore();
    clean_ = ReadFileBytes(main_);
  }

  // Null stands for no file.
  void Arrange(const Bytes* main, const Bytes* backup) {
    for (const auto& entry : fs::directory_iterator(folder_.Native())) fs::remove(entry);
    if (main) WriteFileBytes(main_, *main);
    if (backup) WriteFileBytes(backup_, *backup);
  }
  void RunAndAddOne() {
    CPoiFile file;
    if (!file.Open(path_)) return;
    file.GetStore()->AddPoi({{-5, -5}, 0, "New"});
    file.CloseStore();
  }
  int CountAtNextStart() {
    // As the program does first.
    OsDeleteStaleWorkFiles(folder_.Path());
    CPoiFile file;
    if (!file.Open(path_)) return -1;
    int count = 0;
    const CPoiTree& tree = file.GetStore()->GetTree();
    tree.ForEachInRect(POI_WORLD, [&](int32_t id) { count += !tree.GetPoi(id).name.IsEmpty(); });
    file.CloseStore();
    return count;
  }

  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.Native())) {
      names.insert(entry.path().filename());
    }
    return names;
  }

  void ExpectNoLossAtAnyStep(const Bytes* main, const Bytes* backup, int saved) {
    Arrange(main, backup);
    FaultGate counter(Fault::KILL, INT32_MAX);
    OsSetFileGate(&counter);
    RunAndAddOne();
    OsSetFileGate(nullptr);
    ASSERT_EQ(CountAtNextStart(), saved + 1);

    for (int step = 0; step < INT32_MAX - counter.steps_left; ++step) {
      for (const Fault fault : {Fault::KILL, Fault::FAIL_ONCE, Fault::FAIL_FROM_THEN_ON}) {
        Arrange(main, backup);
        ASSERT_TRUE(EndsCleanly([&] {
          FaultGate gate(fault, step);
          OsSetFileGate(&gate);
          RunAndAddOne();
        }));
        const int count = CountAtNextStart();
        ASSERT_TRUE(count == saved || count == saved + 1) << count << " at step " << step;
        ASSERT_EQ(Files(), std::set<std::string>{"PPOIs.POI"}) << "at step " << step;
      }
    }
  }

  TempFolder folder_;
  const String path_ = folder_.Path("PPOIs.POI");
  const fs::path main_ = folder_.Native("PPOIs.POI");
  const fs::path backup_ = folder_.Native("PPOIs.bkp");
  Bytes clean_;
  Bytes left_open_;
};

TEST_F(PoiFile, IsMarkedAndBackedUpOnlyWhileOpen) {
  EXPECT_EQ(Bytes(clean_.begin(), clean_.begin() + 8), Bytes(8));
  CPoiFile file;
  ASSERT_TRUE(file.Open(path_));
  EXPECT_EQ(ReadFileBytes(main_)[OPEN_MARK_OFFSET], 1);
  EXPECT_EQ(ReadFileBytes(backup_), clean_);

  // A second program must not take the mark for the sign of a crash.
  file.GetStore()->AddPoi({{-5, -5}, 0, "New"});
  EXPECT_EQ(CountAtNextStart(), -1);
  file.CloseStore();
  EXPECT_FALSE(fs::exists(backup_));
  EXPECT_EQ(CountAtNextStart(), SAVED_POIS + 1);
}

TEST_F(PoiFile, GoesBackToACleanBackupOrStartsAfresh) {
  const Bytes stub(5);
  const struct {
    const Bytes* main;
    const Bytes* backup;
    int count;
  } cases[] = {{&left_open_, &clean_, SAVED_POIS},
               {&stub, &clean_, SAVED_POIS},
               {nullptr, &clean_, SAVED_POIS},
               {&clean_, &stub, SAVED_POIS},
               {&left_open_, &left_open_, 0},
               {&stub, nullptr, 0},
               {nullptr, &stub, 0}};
  for (const auto& c : cases) {
    Arrange(c.main, c.backup);
    EXPECT_EQ(CountAtNextStart(), c.count) << &c - cases;
    EXPECT_FALSE(fs::exists(backup_));
  }
}

TEST_F(PoiFile, ADamagedFileIsKeptAsideAndABackupThatReadsTakesItsPlace) {
  const auto damaged = [&](size_t from, size_t count) {
    Bytes bytes = clean_;
    std::fill_n(bytes.end() - from, count, 0xA5);
    return bytes;
  };
  // The table of pages at the end, the pages of the store near the start.
  const Bytes end = damaged(56, 56);
  const Bytes start = damaged(clean_.size() - 8, 2048);
  const struct {
    const Bytes* main;
    const Bytes* backup;
    int count;
    std::vector<const Bytes*> kept;
  } cases[] = {{&end, nullptr, 0, {&end}},          {&start, nullptr, 0, {&start}},
               {&end, &clean_, SAVED_POIS, {&end}}, {&left_open_, &end, 0, {&end}},
               {&end, &start, 0, {&end, &start}},   {&start, &left_open_, 0, {&start}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Arrange(c.main, c.backup);
    for (int start = 0; start < 2; ++start) {
      CPoiFile file;
      ASSERT_TRUE(file.Open(path_));
      EXPECT_EQ(file.LostToDamage(), start == 0 && c.count == 0);
      EXPECT_EQ(file.GetStore()->PoiCount(), c.count);
      file.CloseStore();
    }
    std::set<std::string> expected = {"PPOIs.POI"};
    for (size_t i = 0; i < c.kept.size(); ++i) {
      const std::string name = i == 0 ? "PPOIs-damaged.POI" : "PPOIs-damaged-2.POI";
      EXPECT_EQ(ReadFileBytes(folder_.Native(name)), *c.kept[i]);
      expected.insert(name);
    }
    EXPECT_EQ(Files(), expected);
  }
}

TEST_F(PoiFile, ADamagedFileThatCannotBeKeptAsideStaysAndNothingIsSaidLost) {
  Bytes damaged = clean_;
  std::fill_n(damaged.end() - 56, 56, 0xA5);
  Arrange(&damaged, nullptr);
  FaultGate no_change(Fault::FAIL_FROM_THEN_ON, 0);
  OsSetFileGate(&no_change);
  CPoiFile file;
  EXPECT_FALSE(file.Open(path_));
  OsSetFileGate(nullptr);
  // The POIs are only out of reach for this run.
  EXPECT_FALSE(file.LostToDamage());
  EXPECT_EQ(ReadFileBytes(main_), damaged);
  EXPECT_EQ(Files(), std::set<std::string>{"PPOIs.POI"});
}

TEST_F(PoiFile, AFailedRecoveryKeepsBothFiles) {
  Arrange(&left_open_, &clean_);
  FaultGate full_disk(Fault::FAIL_FROM_THEN_ON, 2);
  OsSetFileGate(&full_disk);
  EXPECT_FALSE(CPoiFile().Open(path_));
  OsSetFileGate(nullptr);
  EXPECT_EQ(ReadFileBytes(main_), left_open_);
  EXPECT_EQ(ReadFileBytes(backup_), clean_);
}

TEST_F(PoiFile, LosesNothingAtAnyStepOfAFirstRun) { ExpectNoLossAtAnyStep(nullptr, nullptr, 0); }

TEST_F(PoiFile, LosesNothingAtAnyStepOfAnOrdinaryRun) {
  ExpectNoLossAtAnyStep(&clean_, nullptr, SAVED_POIS);
}

TEST_F(PoiFile, LosesNothingAtAnyStepOfARecovery) {
  ExpectNoLossAtAnyStep(&left_open_, &clean_, SAVED_POIS);
}

}  // namespace
}  // namespace tarnwick
