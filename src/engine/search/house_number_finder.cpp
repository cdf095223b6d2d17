/*
 * Collects the house numbers at the ends of a street's pieces and keeps those nearest in order to
 * the one asked for. Find parses the asked text and feeds each piece of each street object to
 * ScanPiece, which offers up to four numbers to NearestNumbers. That class holds two sorted trees,
 * one on each side of the asked number, and trims them as it goes, so memory stays bounded however
 * long the street is.
 */
#include "engine/search/house_number_finder.h"

#include "engine/search/street_pieces.h"
#include "foundation/containers/sorted_tree.h"
#include "mapdb/places/admin_area_section.h"
#include "mapdb/roads/road_accessor.h"

namespace tarnwick {
namespace {

constexpr int32_t ROOT_AREA = 0;

// Leaves out the node, since the asked number has none and must compare equal to the same number
// at a junction.
int CompareAsWritten(const HouseNumber& a, const HouseNumber& b) {
  return a.number != b.number ? CompareValues(a.number, b.number) : StrCollate(a.suffix, b.suffix);
}

// Keeps the candidates nearest in order to the asked number, as many below it as above.
class NearestNumbers {
 public:
  explicit NearestNumbers(HouseNumber asked) : asked_(std::move(asked)) {}

  void Offer(const HouseNumber& candidate) {
    (CompareAsWritten(candidate, asked_) < 0 ? below_ : above_).Insert(candidate);
    if (below_.Count() + above_.Count() <= CHouseNumberFinder::MAX_CANDIDATES) return;
    // The longer side loses its outermost number, and on a tie the upper side does. With 26 below
    // and 25 above, the lowest number goes.
    if (above_.Count() < below_.Count()) {
      below_.RemoveAt(0);
    } else {
      above_.RemoveAt(above_.Count() - 1);
    }
  }

  HouseNumberChoice Choice() const {
    // The list is below_ followed by above_, so below_.Count() is the index of the first number
    // above. With 3 and 5 below, 9 above and 6 asked, 5 is nearer and the index is 2 - 1 = 1. With
    // both trees empty it is 0 - 1 = -1.
    HouseNumberChoice choice = {.nearest = below_.Count() - (IsNearestBelow() ? 1 : 0)};
    for (const HouseNumber& candidate : below_) choice.candidates.Append(candidate);
    for (const HouseNumber& candidate : above_) choice.candidates.Append(candidate);
    return choice;
  }

 private:
  bool IsNearestBelow() const {
    if (above_.IsEmpty()) return true;
    // Strictly less, so that a tie goes to the upper side: for 6 between 5 and 7 the choice is 7.
    return !below_.IsEmpty() && asked_.number - below_.At(below_.Count() - 1).number <
                                    above_.At(0).number - asked_.number;
  }

  HouseNumber asked_;
  ObjectRef<CComparator<HouseNumber>> order_ = MakeComparator<HouseNumber>(CompareHouseNumbers);
  CSortedTree<HouseNumber> below_{REFUSE_DUPLICATES, order_};
  CSortedTree<HouseNumber> above_{REFUSE_DUPLICATES, order_};
};

void ScanPiece(const StreetPieceCursor& piece, const CAdminAreaTable& areas,
               const RoadAccessor& roads, NearestNumbers& nearest) {
  const PolylineRecord& record = piece.Record();
  int32_t left = areas.FindById(record.LeftAreaId());
  int32_t right = areas.FindById(record.RightAreaId());
  if (right == ROOT_AREA) return;
  // A side whose area the map lacks borrows the area of the other side.
  if (left == NO_AREA) left = right;
  if (right == NO_AREA) right = left;

  const auto offer = [&](uint16_t text, int32_t area, int32_t segment) {
    HouseNumber candidate = HouseNumber::Parse(piece.Text(text));
    if (candidate.text.IsEmpty()) return;
    candidate.area = area;
    // One id for each node, so that a number at a junction is listed once.
    candidate.node = roads.RingMemberNotAbove(segment);
    nearest.Offer(candidate);
  };
  offer(record.left_first, left, record.segment);
  // The negated segment starts at the far end, where the last numbers stand.
  offer(record.left_last, left, -record.segment);
  offer(record.right_first, right, record.segment);
  offer(record.right_last, right, -record.segment);
}

}  // namespace

HouseNumber HouseNumber::Parse(const String& text) {
  int32_t number = 0;
  int digits = 0;
  for (; IsDecimalDigit(text[digits]); ++digits) {
    // Multiplies in 64 bits and clamps at each digit, so a long run of digits stays at INT32_MAX.
    // "12a" gives the number 12 and the suffix "a".
    number = ClampToInt32(int64_t{number} * 10 + DigitValue(text[digits]));
  }
  return {text, number, StrMid(text, digits, text.Length())};
}

int CompareHouseNumbers(const HouseNumber& a, const HouseNumber& b) {
  const int order = CompareAsWritten(a, b);
  // The trees refuse duplicates, so without the node the same number at two places would be listed
  // once.
  return order != 0 ? order : CompareValues(a.node, b.node);
}

HouseNumberChoice CHouseNumberFinder::Find(const ObjectRef<CMapDatabase>& map,
                                           const CIntArray& street, const String& asked) {
  NearestNumbers nearest(HouseNumber::Parse(asked));
  const RoadAccessor roads(map);
  for (const int32_t object : street) {
    for (StreetPieceCursor piece(*map, object); piece.Next();) {
      ScanPiece(piece, map->GetAdminSection().GetAreaTable(), roads, nearest);
    }
  }
  return nearest.Choice();
}

}  // namespace tarnwick
