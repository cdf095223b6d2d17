/*
 * Checks that the POI file survives crashes, failed writes and damage. The fixture saves three
 * POIs and keeps two byte images of the file, one taken while it was open and one after it was
 * closed. Tests lay out the main file and its backup from such images with Arrange, start the
 * program's file handling on them, and compare the POIs read and the files left in the folder.
 * FaultGate, installed through OsSetFileGate, makes a chosen change to a file fail or ends the
 * process there; runs that may end the process happen in a child.
 */
#include "mapdb/poi/poi_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <filesystem>
#include <random>
#include <set>
#include <vector>

#include "foundation/core/code_page.h"
#include "platform/file_gate.h"
#include "platform/system_error.h"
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
    // _exit runs no destructors, so nothing gets closed or tidied up, as in a killed program.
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
    // Taken before CloseStore, this image does not read as a sound store: the tests expect no POIs
    // from it unless a clean backup stands beside it.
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
    // A start that cannot open the file adds nothing, which leaves the saved count as the right
    // result.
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
    // POIs without a name are not counted, so a record that lost its name shows up as a loss. A
    // file that does not open gives -1, distinct from an empty one.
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

  // Runs once with a gate that never strikes, just to count the changes: if steps_left has dropped
  // by 12, the steps to try are 0 to 11. Each step is then struck with each kind of fault from the
  // same starting files. The new POI may be missing afterwards, but the saved ones may not, and
  // neither a backup nor a damaged copy may remain.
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
        // The child keeps a KILL from ending the test itself, and the gate is set there alone, so
        // the following count runs without faults.
        ASSERT_TRUE(EndsCleanly([&] {
          FaultGate gate(fault, step);
          OsSetFileGate(&gate);
          RunAndAddOne();
        }));
        const int count = CountAtNextStart();
        ASSERT_TRUE(count == saved || count == saved + 1) << count << " at step " << step;
        // Even a first run, which has no backup yet, leaves nothing that reads as damaged.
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
  // The refused start must also leave the open file and its backup alone, as the first program
  // still closes properly afterwards.
  EXPECT_EQ(CountAtNextStart(), -1);
  file.CloseStore();
  EXPECT_FALSE(fs::exists(backup_));
  EXPECT_EQ(CountAtNextStart(), SAVED_POIS + 1);
}

TEST_F(PoiFile, GoesBackToACleanBackupOrStartsAfresh) {
  // Five zero bytes are shorter than the 8-byte header, yet the byte at OPEN_MARK_OFFSET is 0 as
  // in a cleanly closed file. The mark alone therefore cannot show that a file is whole.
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
    // The first argument counts back from the end of the file. Passing size - 8 therefore starts
    // at offset 8, right behind the header.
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
  } cases[] = {{&end, nullptr, 0, {&end}},
               {&start, nullptr, 0, {&start}},
               {&end, &clean_, SAVED_POIS, {&end}},
               // Without a backup that reads, a file left open is checked too.
               {&left_open_, &end, 0, {&left_open_, &end}},
               {&end, &start, 0, {&end, &start}},
               {&start, &left_open_, 0, {&start, &left_open_}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Arrange(c.main, c.backup);
    // The loss is reported by the first start alone. The second finds the file that the first
    // left, with the same POIs, and must set nothing further aside.
    for (int start = 0; start < 2; ++start) {
      CPoiFile file;
      ASSERT_TRUE(file.Open(path_));
      EXPECT_EQ(file.LostToDamage(), start == 0 && c.count == 0);
      EXPECT_EQ(file.GetStore()->PoiCount(), c.count);
      file.CloseStore();
    }
    std::set<std::string> expected = {"PPOIs.POI"};
    for (size_t i = 0; i < c.kept.size(); ++i) {
      // The main file is set aside before the backup, so when both are damaged the backup gets the
      // numbered name.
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
  // Step 0 refuses even the first change, so the damaged file can be neither moved nor copied.
  // Open then has to fail rather than start an empty store over the bytes.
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
  // Two changes pass before the disk is full, so the recovery has begun when it fails. Both
  // originals must still be whole, or a later start would have nothing to recover from.
  FaultGate full_disk(Fault::FAIL_FROM_THEN_ON, 2);
  OsSetFileGate(&full_disk);
  EXPECT_FALSE(CPoiFile().Open(path_));
  OsSetFileGate(nullptr);
  EXPECT_EQ(ReadFileBytes(main_), left_open_);
  EXPECT_EQ(ReadFileBytes(backup_), clean_);
}

TEST_F(PoiFile, AFailedBackupOfAKilledRunsFileLeavesItAsItWas) {
  // The contents are whole and only the mark says that the run never ended, so the POIs can be
  // read without a backup.
  const Bytes killed_run = [&] {
    Bytes bytes = clean_;
    bytes[OPEN_MARK_OFFSET] = 1;
    return bytes;
  }();
  // Each start runs in a child, as a failure after the recovery ends the program.
  for (int step = 0, opened = 0; !opened; ++step) {
    SCOPED_TRACE(step);
    ASSERT_LT(step, 100);
    Arrange(&killed_run, nullptr);
    ASSERT_TRUE(EndsCleanly([&] {
      FaultGate full_disk(Fault::FAIL_FROM_THEN_ON, step);
      OsSetFileGate(&full_disk);
      const bool result = CPoiFile().Open(path_);
      // The child reports through the name of a file, as its variables are lost to the test. If a
      // fatal error ends it first, neither name appears and the loop goes on to the next step.
      WriteFileBytes(folder_.Native(result ? "opened" : "unavailable"), {});
    }));
    opened = fs::exists(folder_.Native("opened"));
    // The user is then told that the file has been left as it was. Only a failed sync of the mark
    // itself may leave it cleared, and the backup then holds the file whole.
    if (fs::exists(folder_.Native("unavailable"))) {
      EXPECT_TRUE(ReadFileBytes(main_) == killed_run ||
                  (fs::exists(backup_) && ReadFileBytes(backup_) == killed_run));
    }
  }
  Arrange(&killed_run, nullptr);
  EXPECT_EQ(CountAtNextStart(), SAVED_POIS);
}

// What a start makes of each thing that can befall the two files: the user gets the POIs, or an
// empty list and the message that the file was damaged, or no POIs for this run and the system's
// reason. Whatever held POIs is still in the folder afterwards.
TEST_F(PoiFile, EveryStartKeepsThePoisOrTheirBytesAndSaysWhatBecameOfThem) {
  const auto with = [&](const Bytes& bytes, size_t offset, uint8_t value) {
    Bytes changed = bytes;
    changed[offset] = value;
    return changed;
  };
  // The cases damage the file in different places: half_backup lacks its second half, no_table
  // loses the last 56 bytes, and no_store the 2048 bytes behind the header. flag_high sets another
  // bit of the mark, which must not keep a sound file from being read.
  Bytes half_backup(clean_.begin(), clean_.begin() + clean_.size() / 2);
  Bytes no_table = clean_;
  std::fill_n(no_table.end() - 56, 56, 0xA5);
  Bytes no_store = clean_;
  std::fill_n(no_store.begin() + 8, 2048, 0xA5);
  const Bytes flag_set = with(clean_, OPEN_MARK_OFFSET, 1);
  const Bytes flag_high = with(clean_, OPEN_MARK_OFFSET, 0x80);
  const Bytes open_and_damaged = with(no_store, OPEN_MARK_OFFSET, 1);

  enum class Sees { POIS, TOLD_DAMAGED, TOLD_UNAVAILABLE };
  enum class Setting { NONE, READ_ONLY_FILE, READ_ONLY_FOLDER, FULL_DISK, FOLDER_IN_PLACE };
  const struct {
    const char* what;
    const Bytes* main;
    const Bytes* backup;
    Setting setting;
    Sees sees;
    int reason;  // the system's number for the failure that the user is told of
    std::vector<std::pair<const char*, const Bytes*>> kept;  // beside the POI file
  } cases[] = {
      {"flag damaged", &flag_set, nullptr, Setting::NONE, Sees::POIS, 0, {}},
      {"other flag bit", &flag_high, nullptr, Setting::NONE, Sees::POIS, 0, {}},
      {"flag damaged, backup", &flag_set, &clean_, Setting::NONE, Sees::POIS, 0, {}},
      {"killed run, damaged backup",
       &flag_set,
       &half_backup,
       Setting::NONE,
       Sees::POIS,
       0,
       {{"PPOIs-damaged.POI", &half_backup}}},
      {"both damaged",
       &no_table,
       &no_store,
       Setting::NONE,
       Sees::TOLD_DAMAGED,
       0,
       {{"PPOIs-damaged.POI", &no_table}, {"PPOIs-damaged-2.POI", &no_store}}},
      {"left open and damaged",
       &open_and_damaged,
       nullptr,
       Setting::NONE,
       Sees::TOLD_DAMAGED,
       0,
       {{"PPOIs-damaged.POI", &open_and_damaged}}},
      {"read-only file",
       &clean_,
       nullptr,
       Setting::READ_ONLY_FILE,
       Sees::TOLD_UNAVAILABLE,
       EACCES,
       {}},
      {"read-only folder",
       &clean_,
       nullptr,
       Setting::READ_ONLY_FOLDER,
       Sees::TOLD_UNAVAILABLE,
       EACCES,
       {}},
      {"read-only folder, first start",
       nullptr,
       nullptr,
       Setting::READ_ONLY_FOLDER,
       Sees::TOLD_UNAVAILABLE,
       EACCES,
       {}},
      {"full disk", &clean_, nullptr, Setting::FULL_DISK, Sees::TOLD_UNAVAILABLE, ENOSPC, {}},
      {"full disk, no file yet",
       nullptr,
       nullptr,
       Setting::FULL_DISK,
       Sees::TOLD_UNAVAILABLE,
       ENOSPC,
       {}},
      {"folder in its place",
       nullptr,
       nullptr,
       Setting::FOLDER_IN_PLACE,
       Sees::TOLD_UNAVAILABLE,
       EISDIR,
       {}},
      {"folder in its place, backup",
       nullptr,
       &clean_,
       Setting::FOLDER_IN_PLACE,
       Sees::TOLD_UNAVAILABLE,
       EISDIR,
       {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Arrange(c.main, c.backup);
    if (c.setting == Setting::FOLDER_IN_PLACE) fs::create_directory(main_);
    // Runs in the child of EXPECT_EXIT and leaves through _exit, with 0 if the outcome, the
    // failure text and the POI count all match. Giving up root with setuid cannot be undone, so it
    // must not happen in the test's own process.
    const auto start = [&] {
      // Root may write anything, so the start runs as nobody where the system must refuse.
      if (c.setting == Setting::READ_ONLY_FILE || c.setting == Setting::READ_ONLY_FOLDER) {
        // A read-only file sits in a folder open to everyone, so that the file's own mode is what
        // refuses. In the read-only folder the file itself is writable, and the start must still
        // report EACCES.
        fs::permissions(folder_.Native(),
                        c.setting == Setting::READ_ONLY_FOLDER ? fs::perms(0555) : fs::perms::all);
        if (c.main)
          fs::permissions(main_, fs::perms(c.setting == Setting::READ_ONLY_FILE ? 0444 : 0666));
        if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
      }
      struct FullDisk : CFileGate {
        bool Allows(FileChange change) override {
          if (change != FileChange::WRITE) return true;
          // A refused change has to set errno as the system would, because the text of Failure is
          // compared with the one for ENOSPC.
          errno = ENOSPC;
          return false;
        }
      } full_disk;
      if (c.setting == Setting::FULL_DISK) OsSetFileGate(&full_disk);
      CPoiFile file;
      const bool opened = file.Open(path_);
      OsSetFileGate(nullptr);
      const Sees sees = !opened               ? Sees::TOLD_UNAVAILABLE
                        : file.LostToDamage() ? Sees::TOLD_DAMAGED
                                              : Sees::POIS;
      const int count = opened ? file.GetStore()->PoiCount() : -1;
      if (opened) file.CloseStore();
      // The exit code tells only that something differed; this line shows what the child saw when
      // the check fails.
      std::fprintf(stderr, "sees %d, reason \"%s\", %d POIs\n", static_cast<int>(sees),
                   ToUtf8(file.Failure()).c_str(), count);
      const int expected_count = c.sees == Sees::POIS           ? SAVED_POIS
                                 : c.sees == Sees::TOLD_DAMAGED ? 0
                                                                : -1;
      _exit(sees == c.sees && file.Failure() == (c.reason ? OsErrorText(c.reason) : String()) &&
                    count == expected_count
                ? 0
                : 1);
    };
    EXPECT_EXIT(start(), testing::ExitedWithCode(0), "");
    // The child changed the mode of the real folder, so it is restored before the checks below and
    // the next Arrange, which removes the files.
    fs::permissions(folder_.Native(), fs::perms::owner_all);

    // What is kept: the file the user goes on with, untouched where it could not be used, and the
    // damaged files aside.
    std::set<std::string> expected;
    if (c.setting == Setting::FOLDER_IN_PLACE) {
      EXPECT_TRUE(fs::is_directory(main_));
      expected = {"PPOIs.POI"};
      if (c.backup) {
        expected.insert("PPOIs.bkp");
        EXPECT_EQ(ReadFileBytes(backup_), clean_);
      }
    } else if (c.sees == Sees::TOLD_UNAVAILABLE) {
      // Without a main file the expected set stays empty: a first start that fails must not leave
      // a half-made file behind.
      if (c.main) {
        EXPECT_EQ(ReadFileBytes(main_), *c.main);
        expected.insert("PPOIs.POI");
      }
    } else {
      expected.insert("PPOIs.POI");
      // This is one more start, without the fault. It must find the same POIs, and the check of
      // the folder below covers what it leaves too.
      EXPECT_EQ(CountAtNextStart(), c.sees == Sees::POIS ? SAVED_POIS : 0);
    }
    for (const auto& [name, bytes] : c.kept) {
      expected.insert(name);
      EXPECT_EQ(ReadFileBytes(folder_.Native(name)), *bytes) << name;
    }
    EXPECT_EQ(Files(), expected);
  }
}

TEST_F(PoiFile, RandomDamageToTheStartOfAFileNeverLosesItsPois) {
  Arrange(nullptr, nullptr);
  {
    CPoiFile file;
    ASSERT_TRUE(file.Open(path_));
    file.GetStore()->AddPoi({{10, 20}, 0, "Home"});
    file.GetStore()->AddPoi({{-30, 40}, 3, "Work"});
    file.CloseStore();
  }
  const Bytes two_pois = ReadFileBytes(main_);
  // The fixed seed gives the same damage on each run of the test, so a failing run number can be
  // repeated.
  std::mt19937 random(21);
  int read = 0;
  for (int run = 0; run < 300; ++run) {
    SCOPED_TRACE(run);
    Bytes damaged = two_pois;
    // One flipped bit of the open flag, or random bytes anywhere in the first 64.
    if (run % 3 == 0) {
      damaged[OPEN_MARK_OFFSET] ^= static_cast<uint8_t>(1 << random() % 8);
    } else {
      for (int count = 1 + static_cast<int>(random() % 64); count > 0; --count) {
        damaged[random() % 64] = static_cast<uint8_t>(random());
      }
    }
    // A killed run leaves a backup, a clean close none.
    const bool killed = run % 2 == 1;
    Arrange(&damaged, killed ? &two_pois : nullptr);
    CPoiFile file;
    ASSERT_TRUE(file.Open(path_));
    const ObjectRef<CPoiStore>& store = file.GetStore();
    if (store->PoiCount() == 2) {
      ++read;
      EXPECT_FALSE(file.LostToDamage());
      std::set<std::string> names;
      store->GetTree().ForEachInRect(
          POI_WORLD, [&](int32_t id) { names.insert(ToUtf8(store->GetPoi(id).name)); });
      // The count alone could hide damaged names, so a store that reads as whole must give both
      // names back.
      EXPECT_EQ(names, (std::set<std::string>{"Home", "Work"}));
    } else {
      // With a sound backup at hand the POIs must be read whatever hit the main file, so only runs
      // without one may end here.
      EXPECT_FALSE(killed);
      EXPECT_TRUE(file.LostToDamage());
      EXPECT_EQ(ReadFileBytes(folder_.Native("PPOIs-damaged.POI")), damaged);
    }
    file.CloseStore();
  }
  // Most of such damage hits the flag and what the store does not read.
  EXPECT_GT(read, 150);
}

// Nothing was saved before, so a struck run may leave either no POI or the new one.
TEST_F(PoiFile, LosesNothingAtAnyStepOfAFirstRun) { ExpectNoLossAtAnyStep(nullptr, nullptr, 0); }

TEST_F(PoiFile, LosesNothingAtAnyStepOfAnOrdinaryRun) {
  ExpectNoLossAtAnyStep(&clean_, nullptr, SAVED_POIS);
}

TEST_F(PoiFile, LosesNothingAtAnyStepOfARecovery) {
  // Here the strikes also fall on the steps that put the clean backup in the place of the
  // unfinished file.
  ExpectNoLossAtAnyStep(&left_open_, &clean_, SAVED_POIS);
}

}  // namespace
}  // namespace tarnwick
