/*
 * Checks the file-open dialog on real folders, from splitting paths and listing a folder up to
 * clicks on a test desktop. The fixture builds a small tree in a temporary folder; Open() starts
 * the dialog and returns while it runs, and `chosen` receives the result when it ends. The row
 * helpers find their targets by the text painted on the screen, so the dialog must be open and
 * active before they are used. Paths have two forms here, the program's own with a drive and the
 * system's, which is the one the user sees.
 */
#include "gui/services/file_browser.h"

#include <filesystem>

#include "foundation/locale/messages.h"
#include "gui/control_test.h"
#include "gui/controls/list_view.h"
#include "gui/controls/text_line.h"
#include "gui/services/dir_listing.h"
#include "gui/services/file_open_dialog.h"
#include "platform/system_path.h"
#include "support/gui/screen_text.h"
#include "support/temp_folder.h"

namespace tarnwick {
namespace {

// A colon splits off a drive only in the first component: "C:maps" gives two parts, while a:b
// further on stays whole. A root or a separator at the end adds no empty component.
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
    // "bmp" has no extension and "short.bm" a shorter one, so a filter for BMP must pass over
    // both. inner.bmp needs the folder beta, made in the loop above.
    for (const char* name : {"zoo.BMP", "Cafe.bmp", "bmp", "short.bm", "beta/inner.bmp"}) {
      WriteFileBytes(temp.Native(name), {});
    }
  }
  void Open(const String& folder) {
    ui.Start([&] { chosen = RunFileOpenDialog(folder); });
  }
  void Open() { Open(temp.Path()); }
  bool CanConfirm() const { return ui.Find("OK")->IsEnabled(); }
  const CEditField& FileField() const {
    const Rect client = ui.Active()->GetClientRect();
    // Found by position, in the middle of the client area and 48 pixels above its bottom, so a
    // change to the dialog's layout there has to be matched here.
    return *ui.ChildAt<CEditField>(*ui.Active(), {client.x1 / 2, client.y1 - 48});
  }
  // As the user knows it from the rest of the system.
  static String ShownPath(const std::filesystem::path& path) { return FromUtf8(path.string()); }

  // The folders and files, above the fields.
  const CWidget& Rows() const { return *ui.ChildAt(*ui.Active(), {1, 1}); }
  // Where a row shows the text whole, once the wheel has turned the list from its top down as far
  // as it takes: however deep the temporary folder, the rows below it may lie out of view. Nothing
  // when no row shows the text.
  std::optional<Rect> ScrollToRow(std::string_view text) {
    ui.MoveTo(Rows().GetRectOnDesktop().Centre());
    // Tells whether the wheel changed anything on the screen. An unchanged picture means that the
    // list has reached its end, which is what stops the loops below.
    const auto turn = [&](int notches) {
      const std::vector<Colour> before = ui.Pixels();
      ui.Wheel(notches);
      return ui.Pixels() != before;
    };
    while (turn(1)) {
    }
    for (;;) {
      // The view is searched before the wheel turns again, so the last one is covered too. The
      // search stays within the rows, as the file field may show the same name.
      const auto row = FindTextOnCanvas(ui.Screen(), Rows().GetRectOnDesktop(), FromUtf8(text));
      if (row || !turn(-1)) return row;
    }
  }
  void ClickRow(std::string_view text) {
    const std::optional<Rect> row = ScrollToRow(text);
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(row) << text;
    ui.Click(row->Centre());
  }
  // The dialog is first made as tall as the screen, which leaves room below the rows.
  void ClickBelowTheRows(std::string_view last_row) {
    const Rect dialog = ui.Active()->GetRect();
    // y1 lies just past the dialog, so the last line of its border is y1 - 1.
    const Point border = {dialog.Centre().x, dialog.y1 - 1};
    ui.Drag(border, {border.x, ui.Screen().Height() - 1});
    const std::optional<Rect> row = ScrollToRow(last_row);
    ASSERT_TRUE(row) << last_row;
    const auto& view = *ui.ChildAt<CListView>(Rows(), {1, 1});
    const Point below = {row->Centre().x, row->Centre().y + view.GetRowHeight()};
    const Point origin = view.ClientToDesktop({0, 0});
    const auto part = [&](Point point) { return ui.ChildAt(view, point - origin); };
    // Both points must hit the same part of the list; otherwise the lower one is on a bar or
    // outside, and the click would test something else.
    ASSERT_EQ(part(below), part(row->Centre())) << "no room below the rows";
    ui.Click(below);
  }

  // Members are destroyed in reverse order, so the desktop on which the dialog runs goes before
  // the result that the dialog writes and the folder that it lists.
  TempFolder temp;
  std::optional<String> chosen;
  TestDesktop ui;
};

TEST_F(FileBrowser, ListsFoldersThenMatchingFilesByName) {
  CDirListModel model;
  const auto entries = [&] {
    std::vector<String> names;
    // The rows up to the current folder form the chain that leads to it; its contents follow.
    for (int row = model.CurrentFolderRow() + 1; row < model.RowCount(); ++row) {
      names.push_back(model.GetRowText(row));
    }
    return names;
  };
  using testing::ElementsAre;
  // The drive stays inside; the user sees the system's root.
  EXPECT_THAT(entries(), ElementsAre("/"));
  EXPECT_EQ(model.EntryKind(1), ENTRY_DRIVE);
  EXPECT_EQ(model.EntryPath(1), "C:");

  CStringSortedArray bitmaps;
  bitmaps.Insert("BMP");
  // The separator at the end is accepted, and the extension matches whatever its case.
  EXPECT_TRUE(model.SetPath(temp.Path() + "\\", false, bitmaps));
  EXPECT_THAT(entries(), ElementsAre("Alpha", "beta", "Cafe.bmp", "zoo.BMP"));
  EXPECT_EQ(model.EntryPath(model.RowCount() - 1), temp.Path("zoo.BMP"));
  EXPECT_EQ(model.EntryPath(0), "");
  // The chain is the folder as the system splits it, under "ROOT".
  std::vector<String> chain;
  for (int row = 1; row <= model.CurrentFolderRow(); ++row) chain.push_back(model.GetRowText(row));
  std::vector<String> folders;
  for (const auto& folder : temp.Native()) folders.push_back(FromUtf8(folder.string()));
  EXPECT_EQ(chain, folders);
  EXPECT_EQ(model.GetRowText(0), "ROOT");
  // An empty filter lets the files through unchecked: two folders and four files make six.
  model.SetPath(temp.Path(), false, CStringSortedArray());
  EXPECT_EQ(entries().size(), 6u);

  // The call reports the missing folder but still settles on the nearest one that exists, here the
  // temporary folder. With the second argument true, files are left out.
  EXPECT_FALSE(model.SetPath(temp.Path("gone/deeper"), true, bitmaps));
  EXPECT_THAT(entries(), ElementsAre("Alpha", "beta"));
}

TEST_F(FileBrowser, DialogReturnsOnlyAConfirmedFile) {
  Open();
  EXPECT_FALSE(CanConfirm());
  ClickRow("zoo.BMP");
  EXPECT_TRUE(CanConfirm());
  ui.SaveScreenshot("file_open_dialog");
  ui.Click("Cancel");
  EXPECT_FALSE(chosen);

  Open();
  ClickRow("zoo.BMP");
  // Opening a folder drops the file chosen before, so there is nothing to confirm.
  ClickRow("beta");
  EXPECT_FALSE(CanConfirm());
  // With none selected.
  ClickBelowTheRows("inner.bmp");
  ClickRow("inner.bmp");
  ui.Click("OK");
  EXPECT_EQ(chosen, temp.Path("beta/inner.bmp"));

  Open();
  ClickRow("zoo.BMP");
  ui.Quit();
  // `chosen` still held inner.bmp from the dialog before, so an empty value shows that quitting
  // ended this one without a file.
  EXPECT_FALSE(chosen);
}

TEST_F(FileBrowser, ANameOutsideTheCodePageShowsAMarkForEachCharacterAndIsChosen) {
  WriteFileBytes(temp.Native("beta/Łódź.bmp"), {});
  Open();
  ClickRow("beta");
  ClickRow("?ód?.bmp");
  EXPECT_EQ(FileField().GetText(), ShownPath(temp.Native("beta")) + FromUtf8("/?ód?.bmp"));
  EXPECT_TRUE(ui.Shows(FileField(), "beta/?ód?.bmp"));
  // ź is C5 BA in UTF-8; its bytes must not surface as hex digits.
  EXPECT_FALSE(ui.Shows("ódC5"));
  ui.Click("OK");
  // The result carries the real name, not the marks that stand for it on the screen.
  EXPECT_EQ(chosen, temp.Path("beta/Łódź.bmp"));
}

TEST_F(FileBrowser, TheFileFieldShowsTheEndOfAPathTooLongForIt) {
  // Longer than the field however short the temporary folder is.
  std::filesystem::path deep = temp.Native("beta");
  for (const char* folder : {"icons of my own for the summer holidays",
                             "where the gulls cry every morning by the sea"}) {
    deep /= folder;
    // create_directory makes a single level, so the folders are made from the outside in.
    std::filesystem::create_directory(deep);
  }
  WriteFileBytes(deep / "red.bmp", {});
  Open(FromSystemPath(deep.string()));
  ClickRow("red.bmp");
  // Also while the dialog is made wider and narrower by its border.
  for (const int widening : {0, 150, -300}) {
    const Rect dialog = ui.Active()->GetRect();
    const Point border = {dialog.x1 - 1, dialog.Centre().y};
    const int width = FileField().GetRect().Width();
    if (widening != 0) ui.Drag(border, border + Point{widening, 0});
    const Rect field = FileField().GetRectOnDesktop();
    ASSERT_EQ(field.Width(), width + widening);
    const std::optional<Rect> name = FindTextOnCanvas(ui.Screen(), field, "the sea/red.bmp");
    ASSERT_TRUE(name) << widening;
    // The name ends less than two wide letters from the field's right edge, so no large gap
    // follows the end of the path.
    EXPECT_GT(name->x1, field.x1 - 2 * TextLine::CharWidth('W')) << widening;
    EXPECT_FALSE(ui.Shows(FileField(), temp.Native().string())) << widening;
  }
  EXPECT_EQ(FileField().GetText(), ShownPath(deep / "red.bmp"));
  ui.Click("OK");
  EXPECT_EQ(chosen, FromSystemPath((deep / "red.bmp").string()));
}

TEST_F(FileBrowser, DialogSaysWhenAFolderHasGone) {
  Open();
  std::filesystem::remove(temp.Native("Alpha"));
  // The dialog listed Alpha before it was removed, so its row is still there to click.
  ClickRow("Alpha");
  EXPECT_TRUE(ui.ShowsMessage(MSG_FOLDER_INACCESSIBLE));
  ui.Click("OK");
  // Closing the message leaves the file dialog as the one modal window.
  EXPECT_EQ(ui.ModalDepth(), 1);
  EXPECT_FALSE(ScrollToRow("Alpha"));
  EXPECT_TRUE(ScrollToRow("beta"));
  ClickRow("ROOT");
  EXPECT_FALSE(ScrollToRow("beta"));
  EXPECT_TRUE(ui.Shows("/"));
  EXPECT_FALSE(ui.Shows("C:"));
}

}  // namespace
}  // namespace tarnwick
