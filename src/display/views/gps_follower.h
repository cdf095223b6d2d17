#pragma once

#include <optional>

#include "engine/document/map_document.h"
#include "engine/gps/gps_locator.h"

namespace tarnwick {

// Keeps the GPS position in the main map view. Once the position has been seen in the middle part
// of the view, the map is centred on it whenever it leaves that part, until the user moves the map
// away.
class CGpsFollower : public CObject, private CListener {
 public:
  explicit CGpsFollower(const ObjectRef<CMapDocument>& document);
  CGpsFollower(const CGpsFollower&) = delete;
  CGpsFollower& operator=(const CGpsFollower&) = delete;
  ~CGpsFollower() override { document_->Remove(this); }

  void SetViewRect(const Rect& rect) { view_rect_ = rect; }
  // Reads the receiver once.
  void Update();
  // Of the last reading, when that lay on the map.
  const std::optional<NavFix>& GetKnownFix() const { return known_; }

  // Centres the map on the position, or tells the user why it cannot.
  void CentreOnGps();

 private:
  void OnNotify(int code, intptr_t data) override;
  void Reset();
  void Clear();
  bool IsInInset(Point point) const;

  ObjectRef<CMapDocument> document_;
  CGpsLocator locator_;
  Rect view_rect_;
  std::optional<NavFix> known_;
  bool follow_ = false;
  bool busy_ = false;
};

}  // namespace tarnwick
