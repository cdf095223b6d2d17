/*
 * Checks file streams, the readers and writers on top of them, and the replacement of whole files
 * through a work file. The fixture starts each test with one file holding "old text" in a folder
 * of its own, so contents and file count tell whether anything was changed or left behind. Steps
 * that end the process, set limits or drop privileges run in a child through EXPECT_EXIT. The
 * replacement tests run twice, with unnamed and with named work files.
 */
#include "foundation/io/file_stream.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "foundation/io/file_replacement.h"
#include "foundation/io/input.h"
#include "foundation/io/output.h"
#include "platform/file_system.h"
#include "platform/work_file.h"
#include "support/expect_fatal.h"
#include "support/failing_file_gate.h"
#include "support/printers.h"
#include "support/privileges.h"
#include "support/temp_folder.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

class FileTest : public testing::Test {
 protected:
  FileTest() { WriteFileText(native_, "old text"); }

  // The fixture's own file is included, so 1 means that nothing else is there.
  auto FileCount() const { return std::distance(fs::directory_iterator(folder_.Native()), {}); }

  TempFolder folder_;
  fs::path native_ = folder_.Native("file");
  String path_ = folder_.Path("file");
  // With false an error is noted for HasError; with true it ends the program.
  CFileStream file_{/*raise_on_error=*/false};
};

using FileStream = FileTest;
using StreamAdapters = FileTest;

// Where the system makes work files without a name, and where it cannot, so that they take one.
class Replacement : public FileTest, public testing::WithParamInterface<bool> {
 protected:
  Replacement() { OsAllowUnnamedWorkFiles(GetParam()); }
  // The switch holds for the whole process and would otherwise carry over into later tests.
  ~Replacement() override { OsAllowUnnamedWorkFiles(true); }
};

INSTANTIATE_TEST_SUITE_P(WorkFiles, Replacement, testing::Bool(),
                         [](const auto& info) { return info.param ? "Unnamed" : "Named"; });

TEST_F(FileStream, RandomOperationsAgreeWithAString) {
  ASSERT_TRUE(file_.Create(path_, false));
  std::mt19937 random(7);
  std::string model;
  int64_t position = 0;
  for (int step = 0; step < 3000; ++step) {
    // Ranges from -2 to 5 past the end, so invalid offsets on both sides occur. The cast comes
    // before the subtraction to keep it signed.
    const int64_t offset = static_cast<int64_t>(random() % (model.size() + 8)) - 2;
    std::string bytes(random() % 12, static_cast<char>(step));
    bool fails = false;
    switch (random() % 4) {
      case 0:
        file_.Seek(offset);
        // Seeking past the end fails and leaves the position alone, while SetSize past the end is
        // valid and fills the gap with zeros.
        fails = offset < 0 || offset > std::ssize(model);
        if (!fails) position = offset;
        break;
      case 1:
        file_.SetSize(offset);
        fails = offset < 0;
        if (!fails) model.resize(offset);
        // Shrinking the file pulls the position back to the new end.
        position = std::min<int64_t>(position, model.size());
        break;
      case 2:
        file_.Write(bytes.data(), bytes.size());
        // Overwrites what is there and extends the file with the rest.
        model.replace(position, bytes.size(), bytes);
        position += bytes.size();
        break;
      default:
        const std::string expected = model.substr(position, bytes.size());
        // Near the end fewer bytes come back, and at the end none; neither is an error.
        bytes.resize(file_.Read(bytes.data(), bytes.size()));
        ASSERT_EQ(bytes, expected);
        position += bytes.size();
    }
    // The flag speaks for the latest operation alone: a success after a failure must clear it.
    ASSERT_EQ(file_.HasError(), fails);
    ASSERT_EQ(file_.Position(), position);
    ASSERT_EQ(file_.Size(), std::ssize(model));
  }
  // The stream is still open here, so its writes must reach the file without a Close.
  EXPECT_EQ(ReadFileText(native_), model);
}

TEST_F(FileStream, ASecondOpenerIsRefusedAndEmptiesNothing) {
  {
    CFileStream first(true);
    first.Open(path_, true, /*read_only=*/true);
    // Even a reader keeps others out. The refusal has to come before the file is emptied, which
    // the last check of this test confirms.
    EXPECT_FALSE(file_.Create(path_, true));
    EXPECT_FALSE(file_.Open(path_, true, /*read_only=*/true));
    EXPECT_TRUE(file_.HasError());
    EXPECT_FATAL(CFileStream(true).Create(path_, true), FATAL_FILE_ERROR);
  }
  // The first one was never closed: its destructor lets go of the file.
  ASSERT_TRUE(file_.Open(path_, true, false));
  EXPECT_EQ(ReadFileText(native_), "old text");
}

TEST_F(FileStream, OpensOrdinaryFilesOnly) {
  // An ordinary open of a pipe for reading waits for a writer, so a stream that did not rule pipes
  // out could hang here.
  ASSERT_EQ(mkfifo(folder_.Native("pipe").c_str(), 0600), 0);
  for (const char* name : {"", "pipe", "none"}) {
    EXPECT_FALSE(file_.Open(folder_.Path(name), true, true)) << name;
    EXPECT_FALSE(file_.IsOpen());
  }
}

TEST_F(FileStream, AClosedStreamFailsWhateverNeedsTheFile) {
  char byte = 0;
  file_.Open(path_, true, false);
  file_.Close();
  EXPECT_EQ(file_.Read(&byte, 1), -1);
  file_.Close();
  // Closing again does not wipe out the error of the failed read.
  EXPECT_TRUE(file_.HasError());
  // Going to 0 and reading no bytes need no file, so both succeed on a closed stream.
  file_.Seek(0);
  EXPECT_FALSE(file_.HasError());
  EXPECT_EQ(file_.Read(&byte, 0), 0);
  EXPECT_EQ(file_.GetFileTime(), 0u);
  file_.SetRaiseOnError(true);
  EXPECT_FATAL(file_.Write(&byte, 1), FATAL_FILE_ERROR);
}

TEST_F(FileStream, APartialWriteFailsAndKeepsThePosition) {
  const auto write_past_the_limit = [&] {
    const rlimit limit{10, 10};
    // By default this signal would kill the process; ignored, it lets the write fail instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    file_.Open(path_, true, false);
    file_.Seek(4);
    // Starting at 4, only 6 of the 13 bytes fit below the limit of 10.
    file_.Write("text and more", 13);
    // The stream reports its old position and size, although some bytes may have reached the disk.
    const bool unmoved = file_.HasError() && file_.Position() == 4 && file_.Size() == 8;
    // Lands at offset 4, which shows that the real write position was kept as well and gives "old
    // Next".
    file_.Write("N", 1);
    _exit(unmoved ? 0 : 1);
  };
  EXPECT_EXIT(write_past_the_limit(), testing::ExitedWithCode(0), "");
  // The file may be longer than 8 bytes because of the partial write.
  EXPECT_EQ(ReadFileText(native_).substr(0, 8), "old Next");
}

TEST_F(FileStream, HandlesOffsetsBeyond4Gigabytes) {
  // 6442450945, whose lower 32 bits are 2147483649: cut to 32 bits it would be another offset, and
  // a negative one if signed.
  constexpr int64_t FAR = (int64_t{1} << 32) + 0x80000001;
  file_.Open(path_, false, false);
  file_.SetSize(FAR);
  file_.Seek(FAR);
  file_.Write("x", 1);
  ASSERT_TRUE(file_.Open(path_, false, true));
  EXPECT_EQ(file_.Size(), FAR + 1);
}

TEST_F(FileStream, TheFileTimeChangesOnlyWithTheFile) {
  file_.Open(path_, true, false);
  const uint64_t time = file_.GetFileTime();
  file_.Open(path_, true, false);
  EXPECT_EQ(file_.GetFileTime(), time);
  // A shift of one millisecond must show, so whole seconds would be too coarse.
  fs::last_write_time(native_, fs::last_write_time(native_) + std::chrono::milliseconds(1));
  EXPECT_NE(file_.GetFileTime(), time);
}

TEST_F(StreamAdapters, WriteAppendAndReadBack) {
  auto writer = CStreamWriter::FromPath(path_, WRITE_CREATE);
  WriteByte(*writer, 0xFE);
  // As a 32-bit value this is 0xFEFDFCFB, stored lowest byte first: FB, FC, FD, FE.
  WriteInt32(*writer, -0x01020305);
  // The file has to be closed before it is opened again, as a second opener is refused.
  StreamAdapterClose(*writer);
  writer = CStreamWriter::FromPath(path_, WRITE_APPEND);
  WriteStringChars(*writer, "ab");
  WriteByteArray(*writer, std::vector<uint8_t>{'c'});
  StreamAdapterClose(*writer);
  EXPECT_EQ(ReadFileBytes(native_),
            (std::vector<uint8_t>{0xFE, 0xFB, 0xFC, 0xFD, 0xFE, 'a', 'b', 'c'}));

  const auto reader = CStreamReader::FromPath(path_);
  EXPECT_EQ(ReadByte(*reader), 0xFE);
  EXPECT_EQ(ReadInt32(*reader), -0x01020305);
  EXPECT_FALSE(reader->AtEnd());
  const String blanks = String::InitBlank(3);
  // The length of the string sets how many characters are read. The copy may share its buffer with
  // blanks, which must keep its spaces.
  String text = blanks;
  EXPECT_TRUE(ReadChars(*reader, text));
  EXPECT_EQ(text, "abc");
  EXPECT_EQ(blanks, "   ");
  EXPECT_TRUE(reader->AtEnd());
}

TEST_F(StreamAdapters, ReportShortReadsAndMissingFiles) {
  const auto reader = CStreamReader::FromPath(path_);
  String text = "longer than the file";
  EXPECT_FALSE(ReadChars(*reader, text));
  // A short read leaves the caller's string as it was.
  EXPECT_EQ(text, "longer than the file");
  EXPECT_FALSE(ReadByte(*reader));
  // Three of the eight bytes are left, one too few for an integer.
  reader->Stream().Seek(5);
  EXPECT_FALSE(ReadInt32(*reader));
  EXPECT_FATAL(CStreamReader::FromPath(folder_.Path("none")), FATAL_FILE_ERROR);
  EXPECT_FATAL(CStreamWriter::FromPath(folder_.Path("none"), WRITE_APPEND), FATAL_FILE_ERROR);
}

TEST_F(StreamAdapters, AWriteProtectedFileIsReadButNotReplaced) {
  fs::permissions(native_, fs::perms(0444));
  const auto as_a_user = [&] {
    // Root may write to a protected file, so the check would mean nothing with its privileges.
    GiveUpPrivileges();
    _exit(ReadByte(*CStreamReader::FromPath(path_)) == 'o' && !WriteWholeFile(path_, {}) ? 0 : 1);
  };
  EXPECT_EXIT(as_a_user(), testing::ExitedWithCode(0), "");
}

TEST_P(Replacement, AFailureAtAnyStepLeavesTheOldFileAndNothingElse) {
  const TempFolder elsewhere;
  const std::string contents(40000, 'n');
  // Kept in another folder so that it does not add to the file count.
  WriteFileText(elsewhere.Native("source"), contents);
  fs::permissions(native_, fs::perms(0640));
  int refusals = 0;
  // Each round makes a later file operation fail. The loop ends with the first round that finishes
  // before its failure is due.
  for (int step = 0;; ++step) {
    WriteFileText(native_, "old text");
    const FailingFileGate gate(step);
    const bool copied = CopyFileContents(elsewhere.Path("source"), path_);
    refusals += !copied;
    // The outcome must match the return value: all of the new contents or all of the old.
    EXPECT_EQ(ReadFileText(native_), copied ? contents : "old text") << step;
    EXPECT_EQ(FileCount(), 1) << step;
    if (!gate.HasFailed()) break;
  }
  EXPECT_GE(refusals, 4);  // creating, writing, syncing, renaming
  EXPECT_EQ(ReadFileText(native_), contents);
  // The new file takes over the permissions of the one it replaces.
  EXPECT_EQ(fs::status(native_).permissions(), fs::perms(0640));
}

TEST_P(Replacement, NothingChangesWithoutACommit) {
  {
    const FileReplacement first(path_);
    // Two replacements of the same file may be under way at once and must not share a work file.
    const FileReplacement second(path_);
    EXPECT_NE(first.WorkPath(), second.WorkPath());
    WriteStringChars(*CStreamWriter::FromPath(first.WorkPath(), WRITE_CREATE), "new");
  }
  EXPECT_FALSE(CopyFileContents(folder_.Path("none"), path_));
  EXPECT_FALSE(WriteWholeFile(folder_.Path("none/file"), {}));
  EXPECT_FALSE(WriteWholeFile(folder_.Path(), {}));
  EXPECT_EQ(ReadFileText(native_), "old text");
  EXPECT_EQ(FileCount(), 1);

  const std::vector<uint8_t> bytes = {1, 2};
  EXPECT_TRUE(WriteWholeFile(folder_.Path("new"), bytes));
  EXPECT_EQ(ReadFileBytes(folder_.Native("new")), bytes);
}

TEST_P(Replacement, AProcessThatEndsBeforeTheCommitLeavesNoWorkFileForLong) {
  const std::string contents(100000, 'n');
  // _exit runs no destructors, so the replacement gets no chance to tidy up, just as in a crash.
  EXPECT_EXIT(
      {
        const FileReplacement replacement(path_);
        const auto writer = CStreamWriter::FromPath(replacement.WorkPath(), WRITE_CREATE);
        WriteStringChars(*writer, contents.c_str());
        _exit(0);
      },
      testing::ExitedWithCode(0), "");
  // A work file with a name stays until the next start deletes it.
  EXPECT_EQ(FileCount(), GetParam() ? 1 : 2);
  EXPECT_EQ(ReadFileText(native_), "old text");
  OsDeleteStaleWorkFiles(folder_.Path());
  EXPECT_EQ(FileCount(), 1);

  // Outside the program's folder, as beside an export, the next work file with a name deletes
  // those of ended processes there. Neither deletes anything else.
  EXPECT_EXIT(_exit(OsCreateFileBeside(path_) ? 0 : 1), testing::ExitedWithCode(0), "");
  // Close to the pattern of work file names without matching it, so cleaning up must pass them
  // over.
  const std::vector<std::string> others = {"tmp1-0", ".tarnwick-work-", ".tarnwick-work-1-2-3",
                                           ".tarnwick-work-1-x", "a.tarnwick-work-1-0"};
  for (const std::string& name : others) WriteFileText(folder_.Native(name), "mine");
  EXPECT_EQ(FileCount(), 2 + std::ssize(others));
  // Removes the leftover of the child and adds its own file, so the count stays the same.
  const std::optional<String> own = OsCreateFileBeside(path_);
  ASSERT_TRUE(own);
  EXPECT_EQ(FileCount(), 2 + std::ssize(others));
  OsDeleteStaleWorkFiles(folder_.Path());
  EXPECT_EQ(FileCount(), 2 + std::ssize(others));
  // The process that made this one is still running, so it is not stale.
  EXPECT_TRUE(FileExists(*own));
  for (const std::string& name : others) EXPECT_EQ(ReadFileText(folder_.Native(name)), "mine");
}

}  // namespace
}  // namespace tarnwick
