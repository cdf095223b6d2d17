/*
 * Checks lists, scroll bars and combo boxes through simulated input on a test desktop. Events that
 * reach the owner are recorded, and Heard() returns and clears them, so a check sees the events
 * since the one before; owner.handler can also answer queries or act while an event is being
 * delivered. Many expected numbers follow from the row height of 13 pixels and the size given to
 * the control in the fixture.
 */
#include "gui/controls/list_view.h"

#include "foundation/core/text.h"
#include "gui/control_test.h"
#include "gui/controls/combo_box.h"

namespace tarnwick {
namespace {

constexpr int ROW = 13;

CStringArray NumberedItems(int count) {
  CStringArray items;
  for (int i = 0; i < count; ++i) items.Append("Item " + StrFromInt(i));
  return items;
}

// Room for five rows.
class ListView : public ControlTest {
 protected:
  ListView() { list.Place(10, 10, 104, 5 * ROW + 4); }
  // Counts rows from the top of the view, not of the list. Values outside 0 to 4 give points above
  // or below the view, which the drags use.
  Point RowPoint(int in_view) const { return list.ClientToDesktop({7, in_view * ROW + 3}); }
  // Relies on the order of the list's children: the horizontal bar first, then the vertical one.
  bool HasVerticalBar() const { return ui.Children(list)[1]->IsVisible(); }
  bool HasHorizontalBar() const { return ui.Children(list)[0]->IsVisible(); }

  CStringListView list{&owner};
};

TEST_F(ListView, ReportsAClickStepByStep) {
  list.SetItems(NumberedItems(3));
  ui.Click(RowPoint(4));
  EXPECT_EQ(Heard(), Events{});

  int clicked_row = -1;
  owner.handler = [&](CWidget*, const Event& event) {
    if (event.type == EVENT_ROW_CLICKED) clicked_row = event.Value();
  };
  ui.DoubleClick(RowPoint(1));
  // The second press finds the row already selected, so no second EVENT_SELECT_QUERY or
  // EVENT_SELECTION_CHANGED comes.
  EXPECT_EQ(Heard(), (Events{EVENT_ROW_CLICK_QUERY, EVENT_SELECT_QUERY, EVENT_SELECTION_CHANGED,
                             EVENT_CLICKED, EVENT_ROW_CLICKED, EVENT_ROW_CLICK_QUERY, EVENT_CLICKED,
                             EVENT_DOUBLE_CLICKED, EVENT_ROW_CLICKED}));
  EXPECT_EQ(clicked_row, 1);
  EXPECT_EQ(ui.PixelAt(list, {90, ROW}), UiColour(COLOUR_SELECTION));

  ui.Drag(RowPoint(0), RowPoint(9));
  EXPECT_EQ(list.GetSelectedRow(), 0);
  // Released below the three rows, the drag reports 3, one past the last row, so a handler has to
  // check the value before using it as a row.
  EXPECT_EQ(clicked_row, 3);
}

TEST_F(ListView, ParentMayRefuseThePressOrTheSelection) {
  list.SetItems(NumberedItems(20));
  list.ScrollToRow(6);
  // The handler captures this by reference, so assigning to it later changes what is refused.
  EventType refused = EVENT_ROW_CLICK_QUERY;
  owner.handler = [&](CWidget*, const Event& event) {
    if (event.type == EVENT_ROW_CLICK_QUERY) {
      // The position is relative to the row: the press at y 2 * 13 + 3 = 29 in the list arrives as
      // 3.
      EXPECT_EQ(event.Query().position, (Point{7, 3}));
    }
    if (event.type != refused) return;
    EXPECT_EQ(event.Query().row, 8);
    event.Query().allow = false;
  };
  ui.Click(RowPoint(2));
  EXPECT_EQ(Heard(), Events{EVENT_ROW_CLICK_QUERY});
  refused = EVENT_SELECT_QUERY;
  // A refused press ends the matter, whereas a refused selection still lets the click be reported.
  ui.Click(RowPoint(2));
  EXPECT_EQ(Heard(),
            (Events{EVENT_ROW_CLICK_QUERY, EVENT_SELECT_QUERY, EVENT_CLICKED, EVENT_ROW_CLICKED}));
  EXPECT_EQ(list.GetSelectedRow(), -1);
}

TEST_F(ListView, DragGivesRowsTheStateOfTheFirstOne) {
  list.SetItems(NumberedItems(4));
  list.SetMultiSelect(true);
  list.SetSelectedRows({0, 2});
  // Row 1 was not selected, so the press selects it and the drag selects the rows it passes; rows
  // 0 and 2 were selected already.
  ui.Drag(RowPoint(1), RowPoint(9));
  EXPECT_EQ(list.GetFirstFourSelections(), (std::array{true, true, true, true}));
  EXPECT_FALSE(list.IsRowSelected(4));
  // Row 2 is selected, so this drag clears it and the rows above, and row 3 keeps its state.
  ui.Drag(RowPoint(2), RowPoint(-3));
  EXPECT_EQ(list.GetFirstFourSelections(), (std::array{false, false, false, true}));
  EXPECT_THAT(Heard(), testing::Contains(EVENT_SELECTION_CHANGED));
}

TEST_F(ListView, ChangingAnItemKeepsThePlaceAndAddingOneResetsIt) {
  list.SetItems(NumberedItems(20));
  list.SetSelectedRow(12);
  list.EnsureRowVisible(12);
  list.SetItem(12, "Changed");
  EXPECT_TRUE(ui.Shows("Changed"));
  // Bringing row 12 into view left one row above it: 12 - 1 = 11.
  EXPECT_EQ(list.GetFirstRow(), 11);
  EXPECT_EQ(list.GetSelectedRow(), 12);
  list.AddItem("More");
  EXPECT_EQ(list.GetFirstRow(), 0);
  EXPECT_EQ(list.GetSelectedRow(), -1);
  EXPECT_EQ(Heard(), Events{});
}

TEST_F(ListView, KeysAndWheelScrollWithinTheRows) {
  list.SetItems(NumberedItems(12));
  list.SetFocus();
  // A page is four rows, one less than the view holds. With 12 rows and five in view the first row
  // is at most 12 - 5 = 7, which stops the second page down at 7 instead of 9.
  const std::pair<int, int> steps[] = {{KEY_UP, 0},        {KEY_DOWN, 1},    {KEY_PAGE_DOWN, 5},
                                       {KEY_PAGE_DOWN, 7}, {KEY_PAGE_UP, 3}, {KEY_RIGHT, 3}};
  for (const auto& [key, first_row] : steps) {
    ui.Key(key);
    EXPECT_EQ(list.GetFirstRow(), first_row);
  }
  ui.Wheel(-3);
  EXPECT_EQ(list.GetFirstRow(), 4);
  EXPECT_EQ(list.GetScrollX(), 0);
  // All 12 rows need 156 pixels and now fit, so the list moves back to the top.
  list.SetHeight(200);
  EXPECT_EQ(list.GetFirstRow(), 0);
}

TEST_F(ListView, BarsAppearAsTheyAreNeeded) {
  // Fits beside no vertical bar.
  const String wide = "000000000000000";
  for (int i = 0; i < 5; ++i) list.AddItem(wide);
  EXPECT_FALSE(HasVerticalBar() || HasHorizontalBar());
  // The sixth row brings the vertical bar, which takes width from the rows; the wide ones no
  // longer fit, and the horizontal bar follows.
  list.AddItem("");
  EXPECT_TRUE(HasVerticalBar() && HasHorizontalBar());
  list.SetScrollX(1000);
  EXPECT_TRUE(ui.Shows("0000") && list.GetScrollX() > 0);

  // A wide row that a drag of the thumb brings into view does not end the drag.
  list.SetItems(NumberedItems(40));
  list.SetItem(20, wide);
  // Row 20 is out of view, and a wide row counts only once it has been in view.
  EXPECT_FALSE(HasHorizontalBar());
  const Point thumb = list.ClientToDesktop({92, 19});
  ui.Press(thumb);
  // Moves pixel by pixel, so that the wide row comes into view during the drag.
  for (int y = 1; y < 40; ++y) ui.MoveTo(thumb + Point{0, y});
  EXPECT_TRUE(HasHorizontalBar());
  EXPECT_EQ(list.GetFirstRow(), list.GetMaxFirstRow());
  EXPECT_TRUE(ui.Shows("Item 39"));
}

TEST_F(ListView, ModelMayOutliveItsList) {
  const auto model = MakeRef<CStringListModel>();
  // The reference returned by MakeChild goes at the end of this statement and the list with it, so
  // the next AddItem must not reach a list that is gone.
  owner.MakeChild<CListView>()->SetModel(model);
  model->AddItem("Alone");
  list.SetModel(model);
  EXPECT_TRUE(ui.Shows("Alone"));
  list.SetModel(nullptr);
  model->AddItem("Unseen");
  EXPECT_EQ(list.GetRowCount(), 0);
}

using ScrollBar = ControlTest;

TEST_F(ScrollBar, StepsPagesAndFollowsTheThumb) {
  CScrollBar bar(&owner, true);
  bar.Place(0, 0, 232, 16);  // a track of 200 pixels and a thumb of 10
  // The arrows step by 1 and the track pages by 5: 0, 1, 6, 1. The click at 22 hits the thumb and
  // changes nothing, nor does the first one at the lower end, which leaves four events.
  const std::pair<int, int> clicks[] = {{5, 0}, {225, 1}, {150, 6}, {17, 1}, {22, 1}, {5, 0}};
  for (const auto& [x, position] : clicks) {
    ui.Click({x, 8});
    EXPECT_EQ(bar.GetPosition(), position) << x;
  }
  EXPECT_EQ(Heard(), Events(4, EVENT_VALUE_CHANGED));
  // The thumb moves 95 of its 190 free pixels, half the way. The y of 100 lies outside the bar and
  // does not matter.
  ui.Drag({20, 8}, {115, 100});
  EXPECT_EQ(bar.GetPosition(), 48);

  // A thumb offset times this range exceeds 32 bits. The highest position is the maximum less the
  // page: 2'000'000'000 - 10.
  bar.SetRange(0, 2'000'000'000, 10);
  ui.Drag({20, 8}, {399, 8});
  EXPECT_EQ(bar.GetPosition(), 1'999'999'990);
  EXPECT_EQ(ui.PixelAt({215, 8}), UiColour(COLOUR_BLACK));
}

class ComboBox : public ControlTest {
 protected:
  ComboBox() { combo->Place(10, 10, 100, 50); }
  // The open list is a widget of its own that becomes the active one.
  bool IsOpen() const { return ui.Active() != &owner; }

  ObjectRef<CComboBox> combo = owner.MakeChild<CComboBox>(NumberedItems(3));
};

TEST_F(ComboBox, ReportsOnlyANewChoiceOfTheUser) {
  combo->SetSelection(1);
  EXPECT_TRUE(ui.Shows("Item 1"));
  // Choosing Item 2 a second time changes nothing, so the second round expects silence.
  for (const Events& expected : {Events{EVENT_SELECTION_CHANGED}, Events{}}) {
    ui.Click(*combo, {90, 8});
    ui.Click("Item 2");
    EXPECT_EQ(Heard(), expected);
    EXPECT_FALSE(IsOpen() || ui.IsCapturing());
    EXPECT_TRUE(ui.Shows(*combo, "Item 2"));
  }
  combo->AddItem("More");
  EXPECT_EQ(combo->GetSelection(), -1);
  // Four items make 3 the last valid index; 4 selects nothing.
  combo->SetSelection(4);
  EXPECT_EQ(combo->GetSelection(), -1);
}

TEST_F(ComboBox, OpensWhereThereIsRoom) {
  // The closed box is 21 pixels high and the list 3 * 13 + 2 = 41. From 238 the list ends at 238 +
  // 21 + 41 = 300 and still fits; from 239 it would end at 301, so it opens above.
  const std::pair<int, int> tops[] = {{10, 31}, {238, 259}, {239, 239 - 41}};
  for (const auto& [field_top, list_top] : tops) {
    combo->MoveTopTo(field_top);
    ui.Click(*combo);
    EXPECT_EQ(ui.Active()->GetRect(), Rect::FromSize(10, list_top, 100, 3 * ROW + 2));
    ui.Key(KEY_ESCAPE);
    EXPECT_FALSE(IsOpen());
  }
}

TEST_F(ComboBox, LongListScrollsAndAPressOutsideOnlyClosesIt) {
  CTextButton button(&owner, "Go");
  button.Place(200, 10, 50, 25);
  for (const String& item : NumberedItems(20)) combo->AddItem("Long " + item);
  combo->SetSelection(22);
  ui.Click(*combo);
  const CWidget& list = *ui.Active();
  // The list shows at most eight rows and opens with the selected one in view, here the last of
  // 23.
  EXPECT_EQ(list.GetHeight(), 8 * ROW + 2);
  EXPECT_TRUE(ui.Shows(list, "Long Item 19"));
  ui.Key(KEY_PAGE_UP);
  // The first row goes from 15 to 8 by the page, then to 7 by the arrow of the bar. Entry 7 is
  // "Long Item 4", as three short items come first.
  ui.Click(list, {90, 8});
  EXPECT_TRUE(ui.Shows(list, "Long Item 4"));

  ui.Click(button);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(combo->GetSelection(), 22);
  // The press that closed the list was not passed on, so the button reports no click either.
  EXPECT_EQ(Heard(), Events{});
}

TEST_F(ComboBox, MayBeDestroyedByItsOwnHandler) {
  // Drops the combo box while it is still delivering its event, so it must not touch its own
  // members afterwards.
  owner.handler = [&](CWidget*, const Event&) { combo = nullptr; };
  ui.Click(*combo);
  ui.Click("Item 1");
  EXPECT_FALSE(combo || IsOpen() || ui.IsCapturing());
}

}  // namespace
}  // namespace tarnwick
