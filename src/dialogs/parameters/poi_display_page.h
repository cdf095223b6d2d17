#pragma once

#include <cstdint>

#include "foundation/containers/sorted_collection.h"
#include "gui/controls/button.h"
#include "gui/controls/list_view.h"
#include "gui/desktop/fill_panel.h"

namespace tarnwick {

class CPoiVisibilityListModel;

// Lets the user tick the POI categories to show. It changes nothing itself.
class CPoiDisplayPage : public CFillPanel {
 public:
  explicit CPoiDisplayPage(CWidget* parent);

  void AddTickedCategories(CSortedCollection<int32_t>& categories) const;

  void OnLayout() override;
  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  void TickAll(bool ticked);

  ObjectRef<CPoiVisibilityListModel> rows_;
  CListView list_{this};
  CTextButton all_;
  CTextButton none_;
};

}  // namespace tarnwick
