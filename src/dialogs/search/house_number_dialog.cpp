/*
 * Asks for a house number, lists the candidates that the finder returns and gives back the node of
 * the chosen one. Search() passes the typed text to the finder and ShowCandidates() puts the
 * answer in the list, while editing the number empties the list again. The rows and candidates_
 * are filled together in the same order, so a selected row is also an index into candidates_. OK
 * is enabled only while there are candidates.
 */
#include "dialogs/search/house_number_dialog.h"

#include "engine/search/house_number_finder.h"
#include "engine/search/result_labels.h"
#include "engine/search/search_words.h"
#include "foundation/core/text.h"
#include "foundation/locale/messages.h"
#include "gui/controls/button.h"
#include "gui/controls/edit_field.h"
#include "gui/controls/list_view.h"
#include "gui/services/dialog.h"
#include "gui/services/dialog_layout.h"
#include "gui/services/message_box.h"
#include "mapdb/places/admin_area_section.h"

namespace tarnwick {
namespace {

// Takes up to nine digits, and after them any letters and digits.
class CHouseNumberField : public CEditField {
 public:
  using CEditField::CEditField;

 protected:
  bool AcceptText(const String& text) override {
    constexpr int MAX_DIGITS = 9;
    // Counts the leading digits. "12a" has 2 and passes, "a12" has 0 and is refused, and so is a
    // run of ten digits. Empty text must pass, or the field could not be cleared.
    const auto digits = std::ranges::find_if_not(text, IsDecimalDigit) - text.begin();
    return text.IsEmpty() ||
           (digits >= 1 && digits <= MAX_DIGITS && std::ranges::all_of(text, IsWordCharacter));
  }
};

class CHouseNumberDialog : public CDialog {
 public:
  CHouseNumberDialog(const ObjectRef<CMapDatabase>& map, const CIntArray& street)
      : map_(map), street_(street) {
    SetCaption(Message(MSG_TITLE_HOUSE_NUMBER));
    ok_.SetEnabled(false);
    CentreInWorkArea(240, 320);
  }

  std::optional<int32_t> Run() {
    if (!RunUntilClosed()) return std::nullopt;
    // Having no candidates here means that Search() found none and accepted by itself. Without a
    // selected row, the negative index becomes 0 and the first candidate is taken.
    return candidates_.IsEmpty() ? 0 : candidates_[std::max(list_.GetSelectedRow(), 0)].node;
  }

  void OnLayout() override {
    const Rect client = GetClientRect();
    PlaceOkAndCancel(client, ok_, cancel_);
    number_.Place(8, 8, std::max(client.Width() - BUTTON_WIDTH - 22, 1), number_.GetHeight());
    const Rect field = number_.GetRect();
    search_.Place(field.x1 + 6, field.y0, BUTTON_WIDTH, field.Height());
    list_.Place(
        {8, field.y1 + 10, std::max(client.x1 - 8, 28), std::max(client.y1 - 30, field.y1 + 40)});
  }

  void OnEvent(Event& event) override {
    CDialog::OnEvent(event);
    if (event.type == EVENT_ACTIVATED) PlaceFocus();
  }

  void OnChildEvent(CWidget* child, const Event& event) override {
    // The listed candidates belong to the old text, so they go as soon as it changes.
    if (event.type == EVENT_VALUE_CHANGED && child == &number_) ShowCandidates({});
    if (event.type != EVENT_CLICKED) return;
    if (child == &search_) Search();
    if (child == &ok_) Accept();
    if (child == &cancel_) Close();
  }

 private:
  void Search() {
    ShowCandidates(CHouseNumberFinder::Find(map_, street_, number_.GetText()));
    if (!candidates_.IsEmpty()) return PlaceFocus();
    ShowMessage(MSG_NO_HOUSE_NUMBERS);
    // Closes as accepted, not as cancelled, so that Run() returns 0 and not an empty result.
    Accept();
  }

  void ShowCandidates(HouseNumberChoice choice) {
    const RepaintLock lock(this);
    const CAdminAreaTable& areas = map_->GetAdminSection().GetAreaTable();
    candidates_ = std::move(choice.candidates);
    CStringArray rows;
    for (const HouseNumber& house : candidates_) {
      // house.area is the place of a record in the area table, whereas the label needs the id
      // stored in that record. NO_AREA has no record and is passed on as it is.
      rows.Append(PlaceLabel(areas, house.text,
                             house.area == NO_AREA ? NO_AREA : areas.ReadArea(house.area).id));
    }
    list_.SetItems(std::move(rows));
    list_.SetSelectedRow(choice.nearest);
    // Puts the nearest number in the middle of the view. With 10 visible rows, row 50 scrolls to
    // 45, while row 3 would give -2 and is held at 0.
    list_.ScrollToRow(std::max(choice.nearest - list_.GetVisibleRowCount() / 2, 0));
    ok_.SetEnabled(!candidates_.IsEmpty());
  }

  // Keys go to the number until there is a list to scroll.
  void PlaceFocus() {
    SetFocusTo(candidates_.IsEmpty() ? static_cast<CWidget*>(&number_) : &list_);
  }

  ObjectRef<CMapDatabase> map_;
  // Only a reference, so the caller's array must outlive the dialog. RunHouseNumberDialog()
  // ensures that by returning after Run() has ended.
  const CIntArray& street_;
  CVector<HouseNumber> candidates_;
  CTextButton ok_{this, Message(MSG_OK)};
  CTextButton cancel_{this, Message(MSG_CANCEL)};
  CTextButton search_{this, Message(MSG_SEARCH)};
  CHouseNumberField number_{this};
  CStringListView list_{this};
};

}  // namespace

std::optional<int32_t> RunHouseNumberDialog(const ObjectRef<CMapDatabase>& map,
                                            const CIntArray& street) {
  return MakeRef<CHouseNumberDialog>(map, street)->Run();
}

}  // namespace tarnwick
