/*
 * Shows an address in edit fields and hands the edited texts back as lines. The list of places
 * runs from the lowest area upward, and two indices into it choose the city and the country;
 * whatever lies between them is joined into the state field. Clicks on the arrows move an index,
 * after which UpdatePlaces rewrites all three fields from the list, so text typed there is
 * replaced. The street line is rebuilt in the same way when the number format changes. Run reads
 * the fields only after the dialog was accepted.
 */
#include "display/address/copy_address_dialog.h"

#include "engine/preferences/preferences.h"
#include "foundation/core/join.h"
#include "foundation/locale/messages.h"
#include "gui/controls/button.h"
#include "gui/controls/edit_field.h"
#include "gui/controls/option_button.h"
#include "gui/desktop/bevel.h"
#include "gui/services/dialog.h"
#include "gui/services/dialog_layout.h"
#include "gui/services/host_services.h"

namespace tarnwick {
namespace {

constexpr uint8_t NUMBER_FIRST = 0;
constexpr uint8_t STREET_FIRST = 1;
constexpr int MARGIN = 8;
constexpr int BOX_SIZE = 15;

// Moves a line of the address up and down the tree of places.
struct ArrowPair {
  explicit ArrowPair(CWidget* dialog) : up(dialog, ARROW_UP), down(dialog, ARROW_DOWN) {}

  // The field must already have its place, since its rectangle is read here. The up arrow ends
  // where the down arrow begins, at the centre of the field.
  void PlaceBelow(const CWidget& field) {
    constexpr int WIDTH = 21;
    const Rect above = field.GetRect();
    up.Place(above.Centre().x - WIDTH, above.y1 + 5, WIDTH, BOX_SIZE);
    down.Place(above.Centre().x, above.y1 + 5, WIDTH, BOX_SIZE);
  }
  // Gives 1 for the up arrow, -1 for the down arrow and 0 for any other widget, so it serves both
  // as a hit test and as the step for an index.
  int StepOf(const CWidget* clicked) const { return (clicked == &up) - (clicked == &down); }

  CArrowButton up;
  CArrowButton down;
};

class CCopyAddressDialog : public CDialog {
 public:
  // Keeps a reference to the address, which must outlive the dialog. Two places are needed to fill
  // both city and country; a single one goes to the country field, and the arrows are then left
  // without a position.
  explicit CCopyAddressDialog(const AddressParts& address) : address_(address) {
    SetCaption(Message(MSG_TITLE_COPY_ADDRESS));
    CentreInWorkArea(240, 320);
    coordinates_.SetText(address.coordinates);
    // Disabled, yet its text is still among the lines that Run returns.
    coordinates_.SetEnabled(false);
    UpdateStreetLine();
    if (HasCity()) {
      UpdatePlaces();
    } else if (!address.places.IsEmpty()) {
      country_.SetText(address.places[0]);
    }
  }

  std::optional<CStringArray> Run() {
    if (!RunUntilClosed()) return std::nullopt;
    // The coordinates come before the country here, though they stand below it on the screen.
    return CStringArray{street_.GetText(), city_.GetText(), state_.GetText(),
                        coordinates_.GetText(), country_.GetText()};
  }

  void OnLayout() override {
    const Rect client = GetClientRect();
    // The lower limit keeps the street field from a negative width: 44 - 2 * 15 - 2 leaves 12. A
    // client 240 wide gives 225, and 193 for the street.
    const int width = std::max(client.Width() - 15, 44);
    const int height = street_.GetHeight();
    PlaceOkAndCancel(client, copy_, cancel_);
    street_.Place(MARGIN, 20, width - 2 * BOX_SIZE - 2, height);
    number_first_.Place(street_.GetRect().x1 + 3, 23, BOX_SIZE, BOX_SIZE);
    street_first_.Place(number_first_.GetRect().x1 + 1, 23, BOX_SIZE, BOX_SIZE);
    city_.Place(MARGIN, 70, width, height);
    state_.Place(MARGIN, 114, width, height);
    country_.Place(MARGIN, 158, width, height);
    coordinates_.Place(MARGIN, 208, width, height);
    if (!HasCity()) return;
    // Comes after the fields were placed, because PlaceBelow reads their rectangles.
    city_arrows_.PlaceBelow(city_);
    country_arrows_.PlaceBelow(state_);
  }

  void Paint(CCanvas& canvas) override {
    CDialog::Paint(canvas);
    const auto label = [&](MessageId message, const CWidget& field) {
      DrawLabel(canvas, message, MARGIN, field.GetRect().y0 - 15);
    };
    label(MSG_ADDRESS_STREET, street_);
    label(MSG_ADDRESS_CITY, city_);
    label(MSG_ADDRESS_STATE, state_);
    label(MSG_ADDRESS_COUNTRY, country_);
    label(MSG_ADDRESS_COORDINATES, coordinates_);
    for (const CWidget* field : {&city_, &coordinates_}) {
      DrawEtchedHLine(canvas, 3, field->GetRect().y0 - 21, GetClientRect().Width() - 6);
    }
  }

  void OnChildEvent(CWidget* child, const Event& event) override {
    if (event.type == EVENT_VALUE_CHANGED && (child == &number_first_ || child == &street_first_)) {
      // The format is stored at once, so cancelling the dialog does not take it back.
      GetPreferences().addressFormat = child == &number_first_ ? NUMBER_FIRST : STREET_FIRST;
      UpdateStreetLine();
    }
    if (event.type != EVENT_CLICKED) return;
    if (child == &copy_) return Accept();
    if (child == &cancel_) return Close();
    if (city_arrows_.StepOf(child) == 0 && country_arrows_.StepOf(child) == 0) return;
    // At most one of the two pairs gives a step, so one index moves by one. Nothing is checked
    // against the list here; the limits lie in which arrows UpdatePlaces enables.
    city_index_ += city_arrows_.StepOf(child);
    country_index_ += country_arrows_.StepOf(child);
    UpdatePlaces();
  }

 private:
  bool HasCity() const { return address_.places.Count() >= 2; }

  // Keeps the two boxes opposite to each other. Number 12 in Main Street becomes "12 Main Street"
  // or "Main Street, 12"; without a number the street stands alone, with no separator.
  void UpdateStreetLine() {
    const bool number_first = GetPreferences().addressFormat == NUMBER_FIRST;
    number_first_.SetChecked(number_first);
    street_first_.SetChecked(!number_first);
    const String& number = address_.houseNumber;
    if (number.IsEmpty()) return street_.SetText(address_.street);
    street_.SetText(number_first ? number + " " + address_.street
                                 : address_.street + ", " + number);
  }

  // Needs 0 <= city_index_ < country_index_ < places.Count(). With four places and indices 0 and
  // 3, `between` is 2 and the state joins places 1 and 2. At 0 the two are neighbours, so city up
  // and country down are disabled: either step would make them meet.
  void UpdatePlaces() {
    const RepaintLock lock(this);
    const CStringArray& places = address_.places;
    const int between = country_index_ - city_index_ - 1;
    city_.SetText(places[city_index_]);
    state_.SetText(StrJoin(places.Span().subspan(city_index_ + 1, between), ", "));
    country_.SetText(places[country_index_]);
    city_arrows_.down.SetEnabled(city_index_ > 0);
    city_arrows_.up.SetEnabled(between > 0);
    country_arrows_.down.SetEnabled(between > 0);
    country_arrows_.up.SetEnabled(country_index_ < places.Count() - 1);
  }

  const AddressParts& address_;
  int city_index_ = 0;
  // Reads address_, which must therefore stay declared before it.
  int country_index_ = address_.places.Count() - 1;
  CTextButton copy_{this, Message(MSG_COPY)};
  CTextButton cancel_{this, Message(MSG_CANCEL)};
  CEditField street_{this};
  CEditField city_{this};
  CEditField state_{this};
  CEditField country_{this};
  CEditField coordinates_{this};
  ArrowPair city_arrows_{this};
  ArrowPair country_arrows_{this};
  CCheckBox number_first_{this};
  CCheckBox street_first_{this};
};

}  // namespace

std::optional<CStringArray> RunCopyAddressDialog(const AddressParts& address) {
  return MakeRef<CCopyAddressDialog>(address)->Run();
}

// The separator goes between lines only, so no line break follows the last one.
void CopyLinesToClipboard(const CStringArray& lines) {
  ClipboardSetText(StrJoin(lines.Span(), "\r\n"));
}

}  // namespace tarnwick
