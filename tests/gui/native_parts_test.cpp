// The pieces of the native layer that need no display.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/core/code_page.h"
#include "gui/native/folder_browsing.h"
#include "gui/native/native_message_box.h"
#include "gui/native/save_file_dialog.h"
#include "gui/native/screen.h"
#include "platform/sdl_subsystem.h"
#include "support/printers.h"
#include "support/scoped_environment.h"
#include "support/x11/child_process.h"

namespace tarnwick {
namespace {

// Edges are inclusive, so the area is 100 by 100 and a width of 40 gives (100 - 40) / 2 = 30 to
// 69. A size of 0 takes the whole area. With the last argument true a size of 200 is cut to the
// area, with false it hangs over by 50 on both sides.
TEST(CentreRect, CentresFillsClampsOrOverhangs) {
  const Rect area = {0, 0, 99, 99};
  EXPECT_EQ(CentreRect(area, 40, 20, false), (Rect{30, 40, 69, 59}));
  EXPECT_EQ(CentreRect(area.Moved(5, 7), 0, 0, false), area.Moved(5, 7));
  EXPECT_EQ(CentreRect(area, 200, 21, true), (Rect{0, 40, 99, 60}));
  EXPECT_EQ(CentreRect(area, 200, 20, false), (Rect{-50, 40, 149, 59}));
}

// The filter holds pairs of a name and a pattern, and the index counts pairs from 0, so 3 is the
// card. The extension is added in lower case unless the path ends in it already in either case;
// one in a folder's name does not count. A pattern without a plain extension, or an index outside
// the list, leaves the path as it is.
TEST(FileFilter, AppendsTheChosenExtensionOnce) {
  const String filter = "Memory|*.PDB|Any|*.*|Odd|map?|Card|*.FDP";
  const struct {
    const char* path;
    int index;
    const char* completed;
  } cases[] = {{"C:\\a", 0, "C:\\a.pdb"},
               {"C:\\a", 3, "C:\\a.fdp"},
               {"C:\\a.Fdp", 3, "C:\\a.Fdp"},
               {"C:\\a.fdp", 0, "C:\\a.fdp.pdb"},
               {"C:\\x.fdp\\a", 3, "C:\\x.fdp\\a.fdp"},
               {"a", 1, "a"},
               {"a", 2, "a"},
               {"a", 4, "a"},
               {"a", -1, "a"}};
  for (const auto& c : cases)
    EXPECT_EQ(AppendFilterExtension(c.path, filter, c.index), c.completed);
}

// A relative path starts from the folder given first, and going up stops at the root. A leading
// slash means the root of drive C, and the tilde means the home folder just when a slash follows
// it.
TEST(FolderBrowsing, ResolvesWhatIsTyped) {
  const TempFolder home;
  const ScopedEnvironment variable("HOME", home.Native().string());
  const std::pair<const char*, String> cases[] = {
      {"map", "C:\\a\\b\\map"},   {"../c/./map", "C:\\a\\c\\map"}, {"../../../..", "C:"},
      {"/tmp//x/", "C:\\tmp\\x"}, {"c:\\x\\y", "C:\\x\\y"},        {"~/map", home.Path("map")},
      {"~map", "C:\\a\\b\\~map"}};
  for (const auto& [typed, path] : cases) EXPECT_EQ(ResolveTypedPath("C:\\a\\b", typed), path);
}

TEST(FolderBrowsing, ListsFoldersThenFilesOfTheType) {
  const TempFolder folder;
  for (const char* name : {"zoo", "Maps", ".cache"})
    std::filesystem::create_directory(folder.Native(name));
  // Made out of order and in mixed case: the listing has to sort the names, and the pattern has to
  // match either case.
  for (const char* name : {"b.FDP", "a.fdp", "c.pdb"}) WriteFileText(folder.Native(name), "");
  const std::optional<CDirEntryArray> entries = ListFolder(folder.Path(), {"Card", "*.FDP"});
  std::string names;
  for (const DirEntry& entry : entries.value()) names += ToUtf8(entry.name) + " ";
  EXPECT_EQ(names, "Maps zoo a.fdp b.FDP ");
  // A folder that cannot be listed gives no value, which differs from the empty list of an empty
  // folder.
  EXPECT_FALSE(ListFolder(folder.Path("gone"), {}));
}

TEST(NoDisplay, AMessageIsPrintedAndNothingIsConfirmed) {
  ChildProcess program(
      [] {
        OsStopSdl();
        String path;
        int index = 0;
        const int answer = NativeMessageBox(FromUtf8("Déjà là"), "Setup", BOX_YES_NO);
        // The box's answer comes back as 7, and the dialog's false is printed as 0.
        std::printf("%d %d", answer, ShowSaveFileDialog("Card|*.FDP", path, index));
      },
      {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "none"}, {"SDL_VIDEODRIVER", ""}});
  EXPECT_TRUE(program.WaitForOutput("Setup: Déjà là\n"));
  EXPECT_TRUE(program.WaitForOutput("7 0"));
}

// One instance runs per screen, so starts on the same one must agree on its name.
TEST(NoDisplay, AScreenIsNamedByItsDisplayOrElseByTheDriverThatWouldShowIt) {
  // A DISPLAY that is set goes before Wayland, and its screen number is dropped: :7.1 and :7.0 are
  // the same display.
  const struct {
    const char* x11;
    const char* wayland;
    const char* driver;
    const char* name;
  } cases[] = {{":7.1", "wayland-0", "", ":7"},
               {"host:12.0", "", "", "host:12"},
               {"", "wayland-1", "", "wayland-1"},
               // What SDL falls back on without a display shows nothing.
               {"", "", "", ""},
               {"", "", "offscreen", ""},
               {"", "", "dummy", ""}};
  for (const auto& c : cases) {
    ChildProcess program(
        [] { std::printf("[%s]", OsScreenName().c_str()); },
        {{"DISPLAY", c.x11}, {"WAYLAND_DISPLAY", c.wayland}, {"SDL_VIDEODRIVER", c.driver}});
    // The brackets make an empty name visible, since an empty string would be found in any output.
    EXPECT_TRUE(program.WaitForOutput("[" + std::string(c.name) + "]")) << c.x11 << c.wayland;
  }
}

}  // namespace
}  // namespace tarnwick
