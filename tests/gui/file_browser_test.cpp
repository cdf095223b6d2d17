#include "gui/services/file_browser.h"

#include <filesystem>

#include "foundation/locale/messages.h"
#include "gui/control_test.h"
#include "gui/services/dir_listing.h"
#include "gui/services/file_open_dialog.h"
#include "support/temp_folder.h"

namespace tarnwick {
namespace {

TEST(SplitPathComponents, GivesTheDriveAndTheFolders) {
  const std::pair<String, CStringArray> cases[] = {{"", {}},
                                                   {"\\", {}},
                                                   {"C:", {"C:"}},
                                                   {"C:\\", {"C:"}},
                                                   {"C:maps", {"C:", "maps"}},
                                                   {"C:\\maps\\fr\\", {"C:", "maps", "fr"}},
                                                   {"\\maps\\a:b", {"maps", "a:b"}}};
  for (const auto& [path, components] : cases) EXPECT_EQ(SplitPathComponents(path), components);
}

class FileBrowser : public testing::Test {
 protected:
  FileBrowser() {
    for (const char* name : {"beta", "Alpha"}) std::filesystem::create_directory(temp.Native(name));
    for (const char* name : {"zoo.BMP", "Cafe.bmp", "bmp", "short.bm", "beta/inner.bmp"}) {
      WriteFileBytes(temp.Native(name), {});
    }
  }
  void Open() {
    ui.Start([&] { chosen = RunFileOpenDialog(temp.Path()); });
  }
  bool CanConfirm() const { return ui.Find("OK")->IsEnabled(); }

  TempFolder temp;
  std::optional<String> chosen;
  TestDesktop ui;
};

TEST_F(FileBrowser, ListsFoldersThenMatchingFilesByName) {
  CDirListModel model;
  const auto entries = [&] {
    std::vector<String> names;
    for (int row = model.CurrentFolderRow() + 1; row < model.RowCount(); ++row) {
      names.push_back(model.GetRowText(row));
    }
    return names;
  };
  using testing::ElementsAre;
  EXPECT_THAT(entries(), ElementsAre("C:"));
  EXPECT_EQ(model.EntryKind(1), ENTRY_DRIVE);

  CStringSortedArray bitmaps;
  bitmaps.Insert("BMP");
  EXPECT_TRUE(model.SetPath(temp.Path() + "\\", false, bitmaps));
  EXPECT_THAT(entries(), ElementsAre("Alpha", "beta", "Cafe.bmp", "zoo.BMP"));
  EXPECT_EQ(model.EntryPath(model.RowCount() - 1), temp.Path("zoo.BMP"));
  EXPECT_EQ(model.EntryPath(0), "");
  model.SetPath(temp.Path(), false, CStringSortedArray());
  EXPECT_EQ(entries().size(), 6u);

  EXPECT_FALSE(model.SetPath(temp.Path("gone/deeper"), true, bitmaps));
  EXPECT_THAT(entries(), ElementsAre("Alpha", "beta"));
}

TEST_F(FileBrowser, DialogReturnsOnlyAConfirmedFile) {
  Open();
  EXPECT_FALSE(CanConfirm());
  ui.Click("zoo.BMP");
  EXPECT_TRUE(CanConfirm());
  ui.SaveScreenshot("file_open_dialog");
  ui.Click("Cancel");
  EXPECT_FALSE(chosen);

  Open();
  ui.Click("zoo.BMP");
  ui.Click("beta");
  EXPECT_FALSE(CanConfirm());
  // Below the rows, with none selected.
  ui.Click(*ui.Active(), {400, 190});
  ui.Click("inner.bmp");
  ui.Click("OK");
  EXPECT_EQ(chosen, temp.Path("beta/inner.bmp"));

  Open();
  ui.Click("zoo.BMP");
  ui.Quit();
  EXPECT_FALSE(chosen);
}

TEST_F(FileBrowser, ANameOutsideTheCodePageShowsAMarkForEachCharacterAndIsChosen) {
  WriteFileBytes(temp.Native("beta/Łódź.bmp"), {});
  Open();
  ui.Click("beta");
  ui.Click("?ód?.bmp");
  const Rect client = ui.Active()->GetClientRect();
  const CWidget& file_row = *ui.ChildAt(*ui.Active(), {150, client.y1 - 48});
  EXPECT_TRUE(ui.Shows(file_row, "beta\\?ód?.bmp"));
  EXPECT_FALSE(ui.Shows("ódC5"));
  ui.Click("OK");
  EXPECT_EQ(chosen, temp.Path("beta/Łódź.bmp"));
}

TEST_F(FileBrowser, DialogSaysWhenAFolderHasGone) {
  Open();
  std::filesystem::remove(temp.Native("Alpha"));
  ui.Click("Alpha");
  EXPECT_TRUE(ui.ShowsMessage(MSG_FOLDER_INACCESSIBLE));
  ui.Click("OK");
  EXPECT_EQ(ui.ModalDepth(), 1);
  EXPECT_FALSE(ui.Shows("Alpha"));
  ui.Click("ROOT");
  EXPECT_FALSE(ui.Shows("beta"));
  EXPECT_TRUE(ui.Shows("C:"));
}

}  // namespace
}  // namespace tarnwick
