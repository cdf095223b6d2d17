/*
 * Checks how program paths, with backslashes and a drive C, turn into system paths and back, and
 * how the file operations built on them behave on a real disk. The path tests compare strings,
 * partly over pseudo-random names. The file tests set up a temporary folder, mostly through native
 * paths, and act on it through program paths, so that the two views check each other.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <map>
#include <random>

#include "foundation/core/path.h"
#include "foundation/io/file_stream.h"
#include "platform/system_path.h"
#include "support/printers.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// Ordering by name makes comparisons independent of the order in which the system lists a folder.
// A name listed twice would collapse into one entry.
std::map<std::string, uint32_t> Listing(const String& path) {
  std::map<std::string, uint32_t> listing;
  const CDirEntryArray entries = OsListDirectory(path).value();
  for (const DirEntry& entry : entries) listing[ToUtf8(entry.name)] = entry.attributes;
  return listing;
}

TEST(SystemPath, MapsDriveCToTheRoot) {
  const struct {
    const char* program;
    const char* system;
  } cases[] = {{"C:\\none\\Été €.fdb", "/none/Été €.fdb"},
               {"c:/none\\a", "/none/a"},
               {"C:", "/"},
               {"C:\\", "/"},
               {"C:none", "/none"},
               {"\\none", "/none"},
               {"none\\a", "none/a"},
               {"D:\\tmp", ""},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(ToSystemPath(FromUtf8(c.program)), c.system);
  EXPECT_EQ(FromSystemPath("/none/Été €.fdb"), FromUtf8("C:\\none\\Été €.fdb"));
}

// The pieces are easily confused with the mapping's own marks: backslashes and colons, which are
// legal inside a system name, digits that could pass for part of an escape, and bytes that are not
// valid UTF-8.
TEST(SystemPath, EveryPathSurvivesTheRoundTrip) {
  const char* pieces[] = {"/", "\\", ":", "C", "a",    "5C",       "81",       " ",
                          "é", "€",  "Ж", "🚗", "\x81", "\xC2\x81", "\xE2\x82", "\xFF"};
  std::mt19937 random(1);
  for (int round = 0; round < 3000; ++round) {
    // Even rounds start with C: as a relative system name, which must not come back as the drive
    // and hence as the root.
    std::string path = round % 2 ? "/none" : "C:";
    for (int i = random() % 9; i > 0; --i) path += pieces[random() % std::size(pieces)];
    const String inside = FromSystemPath(path);
    ASSERT_EQ(ToSystemPath(inside), path);
    if (path.find('/') == std::string::npos) continue;
    // Only a slash divides a system path, so a backslash inside a name must not split it: for
    // /none\a the file name is the whole of none\a.
    ASSERT_EQ(PathFileName(inside), FromSystemPath(path.substr(path.rfind('/') + 1)));
  }
}

TEST(SystemPath, ReadsAsTheSystemsTextWithOneMarkForEachCharacterOutsideTheCodePage) {
  EXPECT_EQ(ReadablePath(FromSystemPath("/m/Łódź.fdb")), FromUtf8("C:\\m\\?ód?.fdb"));
  const char* pieces[] = {"/", "\\", ":", "C", "a",    "5C",       "81",       " ",
                          "é", "€",  "Ж", "🚗", "\x81", "\xC2\x81", "\xE2\x82", "\xFF"};
  std::mt19937 random(2);
  for (int round = 0; round < 3000; ++round) {
    std::string path = round % 2 ? "/none" : "C:";
    for (int i = random() % 9; i > 0; --i) path += pieces[random() % std::size(pieces)];
    // Written another way: the system's text in the code page, which the user is shown.
    std::string shown = ToUtf8(FromUtf8(path));
    for (size_t at; (at = shown.find("\xC2\x81")) != std::string::npos;) shown.replace(at, 2, "?");
    ASSERT_EQ(ToUtf8(PathForDisplay(FromSystemPath(path))), shown) << path;
    // With the program's separators and drive.
    std::string expected = shown;
    std::replace(expected.begin(), expected.end(), '/', '\\');
    // A relative name gets no drive. A backslash within a name now looks like a separator, so /a\b
    // and /a/b read alike and this text cannot be turned back into the path.
    if (path.starts_with('/')) expected.insert(0, "C:");
    ASSERT_EQ(ToUtf8(ReadablePath(FromSystemPath(path))), expected) << path;
  }
  const std::pair<String, String> drives[] = {
      {"C:", "/"}, {"c:\\", "/"}, {"C:\\a\\b", "/a/b"}, {"", ""}};
  for (const auto& [path, shown] : drives) EXPECT_EQ(PathForDisplay(path), shown);
}

TEST(SystemPath, AnEscapeCannotSpellASeparatorADotOrANul) {
  // 2F, 2E and 00 are the hexadecimal codes of slash, dot and NUL. Decoded, they could lead to
  // another folder or cut the path short, so they stay literal, as do the incomplete Z and the
  // empty string.
  for (const std::string digits : {"2F", "2E", "00", "Z", ""}) {
    EXPECT_EQ(ToSystemPath((PATH_ESCAPE + digits).c_str()), "\xC2\x81" + digits);
  }
}

TEST(SystemPath, FallsBackToAMatchWithoutCase) {
  const TempFolder folder;
  fs::create_directory(folder.Native("Speech"));
  WriteFileText(folder.Native("Speech/map.pro"), "");
  // These names differ only in case. An exact match wins, while MAP.PRO matches neither exactly
  // and gives Map.pro. A last part that does not exist keeps its spelling under the matched
  // folder.
  WriteFileText(folder.Native("Speech/Map.pro"), "");
  EXPECT_EQ(ToSystemPath(folder.Path("SPEECH/map.pro")), folder.Native("Speech/map.pro"));
  EXPECT_EQ(ToSystemPath(folder.Path("speech/MAP.PRO")), folder.Native("Speech/Map.pro"));
  EXPECT_EQ(ToSystemPath(folder.Path("speech/New")), folder.Native("Speech/New"));
}

TEST(FileSystem, FilesWorkUnderAFolderWithBlanksAccentsAndCyrillic) {
  const TempFolder folder;
  fs::create_directory(folder.Native("mes cartes été Карты"));
  // Found the way the file browser finds it.
  const CDirEntryArray entries = OsListDirectory(folder.Path()).value();
  const auto found = std::ranges::find_if(entries, [](auto& e) { return e.name[0] == 'm'; });
  ASSERT_NE(found, entries.end());
  const String path = PathJoin(PathJoin(folder.Path(), found->name), FromUtf8("île.fdb"));

  CFileStream file(true);
  file.Create(path, true);
  file.Write("map", 3);
  file.Close();
  EXPECT_EQ(ReadFileText(folder.Native("mes cartes été Карты/île.fdb")), "map");
  EXPECT_EQ(FileSize64(path), 3);
  EXPECT_TRUE(FileDelete(path));
  EXPECT_FALSE(FileExists(path));
  EXPECT_FALSE(FileDelete(path));
}

// From now on this process's renames that may refuse to replace fail with `error`, as on a system
// that lacks them or in a sandbox that refuses them. Other renames still work.
bool RefuseRenamesThatKeep(int error) {
  // Loads the number of the system call. On renameat2 the filter runs on into the return with the
  // error; otherwise the jump skips that instruction and reaches the one that allows the call.
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_renameat2, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<uint32_t>(error)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program = {static_cast<unsigned short>(std::size(filter)), filter};
  // Without privileges the kernel accepts a filter only after no_new_privs is set, so the order
  // matters. Neither setting can be undone in this process.
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

TEST(FileSystem, ARenameThatKeepsATakenNameWorksWhereTheSystemCannotRefuseItself) {
  for (const int error : {EINVAL, ENOSYS, EPERM}) {
    const TempFolder folder;
    WriteFileText(folder.Native("file"), "file");
    WriteFileText(folder.Native("taken"), "taken");
    // Runs in the child that EXPECT_EXIT starts, since the filter cannot be lifted again. Exit
    // code 2 means that the filter was not installed, 1 that a rename gave the wrong answer.
    const auto rename_refused = [&] {
      if (!RefuseRenamesThatKeep(error)) _exit(2);
      const bool kept = !OsRenameFileKeeping(folder.Path("file"), folder.Path("taken"));
      _exit(kept && OsRenameFileKeeping(folder.Path("file"), folder.Path("new")) ? 0 : 1);
    };
    EXPECT_EXIT(rename_refused(), testing::ExitedWithCode(0), "") << std::strerror(error);
    EXPECT_EQ(ReadFileText(folder.Native("taken")), "taken");
    EXPECT_EQ(ReadFileText(folder.Native("new")), "file");
    EXPECT_FALSE(fs::exists(folder.Native("file")));
  }
}

TEST(FileSystem, TellsDrivesFoldersAndFilesApart) {
  const TempFolder folder;
  WriteFileText(folder.Native("file"), "");
  for (const char* drive : {"C:", "c:", "C:\\"}) EXPECT_EQ(OsGetFileAttributes(drive), ATTR_DRIVE);
  EXPECT_EQ(OsGetFileAttributes(folder.Path() + "\\"), ATTR_FOLDER);
  for (const String& missing : {folder.Path("none"), String("D:"), String()}) {
    EXPECT_FALSE(OsGetFileAttributes(missing));
    EXPECT_FALSE(FileExists(missing) || DirectoryExists(missing));
  }
  EXPECT_TRUE(FileExists(folder.Path("file")) && !DirectoryExists(folder.Path("file")));
  EXPECT_TRUE(DirectoryExists("C:") && !FileExists("C:") && !FileExists(folder.Path()));
  EXPECT_FALSE(FileSize64(folder.Path()));
}

TEST(FileSystem, ListsFoldersAndDrives) {
  using Entries = std::map<std::string, uint32_t>;
  const TempFolder folder;
  WriteFileText(folder.Native("é.fdb"), "");
  ASSERT_TRUE(OsCreateDirectory(folder.Path("maps")));
  fs::create_symlink("maps", folder.Native("link"));
  // A link to a folder is listed as a folder, but one whose target does not exist is listed as a
  // file.
  fs::create_symlink("none", folder.Native("broken"));

  const Entries expected = {{".", ATTR_FOLDER},    {"..", ATTR_FOLDER},   {"é.fdb", ATTR_FILE},
                            {"maps", ATTR_FOLDER}, {"link", ATTR_FOLDER}, {"broken", ATTR_FILE}};
  EXPECT_EQ(Listing(folder.Path()), expected);
  EXPECT_EQ(Listing(folder.Path() + "\\"), expected);
  EXPECT_EQ(Listing(""), (Entries{{"C:", ATTR_DRIVE}}));
  EXPECT_EQ(Listing("\\"), Listing(""));
  EXPECT_EQ(Listing("C:\\")["usr"], ATTR_FOLDER);
  EXPECT_FALSE(OsListDirectory(folder.Path("none")));

  // MAPS is found without regard to case and the link is followed, so both lead to one folder. A
  // missing path is not even the same as itself.
  EXPECT_TRUE(OsIsSameFile(folder.Path("link"), folder.Path("MAPS")));
  EXPECT_FALSE(OsIsSameFile(folder.Path("link"), folder.Path()));
  EXPECT_FALSE(OsIsSameFile(folder.Path("none"), folder.Path("none")));
}

TEST(FileSystem, TemporaryNamesAreNewAndInTheTemporaryFolder) {
  const TempFolder folder;
  const ScopedEnvironment temp("TMPDIR", folder.Native());
  const String file = TempFileName();
  EXPECT_EQ(PathDirectory(file), folder.Path());
  EXPECT_TRUE(PathFileName(file).View().starts_with("tmp"));
  // The file is created empty along with its name, which keeps the name taken for the next call.
  EXPECT_EQ(FileSize64(file), 0);
  EXPECT_NE(TempFileName(), file);

  // A dangling link still occupies its name, although a check that follows links finds nothing
  // there, so the numbering goes on to Work1.
  fs::create_symlink("none", folder.Native("Work0"));
  EXPECT_EQ(OsCreateTempFolder("Work"), folder.Path("Work1"));
  EXPECT_EQ(OsCreateTempFolder("Work"), folder.Path("Work2"));
  EXPECT_EQ(fs::status(folder.Native("Work1")).permissions(), fs::perms::owner_all);
  EXPECT_TRUE(OsRemoveDirectory(folder.Path("Work1")));
  EXPECT_FALSE(OsRemoveDirectory(folder.Path()));

  // A temporary folder that does not exist gives an empty name or no result, not a file somewhere
  // else.
  const ScopedEnvironment missing("TMPDIR", folder.Native("none"));
  EXPECT_TRUE(TempFileName().IsEmpty());
  EXPECT_FALSE(OsCreateTempFolder("Work"));
}

}  // namespace
}  // namespace tarnwick
