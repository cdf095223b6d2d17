#pragma once

#include "dialogs/common/choice_field.h"
#include "mapdb/places/admin_area_section.h"

namespace tarnwick {

// Shows the area that a search is confined to. A press runs the area dialog; the field then sends
// EVENT_CLICKED and, when the area changed, EVENT_VALUE_CHANGED.
class CAdminAreaField : public CArrowField {
 public:
  explicit CAdminAreaField(CWidget* parent) : CArrowField(parent, 22) {}

  // These send nothing.
  void SetSection(const ObjectRef<CAdminAreaSection>& section, int32_t area_id);
  void SetValue(int32_t area_id);
  int32_t GetValue() const { return area_id_; }

  void Paint(CCanvas& canvas) override;

 private:
  void Open() override;

  ObjectRef<CAdminAreaSection> section_;
  int32_t area_id_ = 0;
  String name_;
};

}  // namespace tarnwick
