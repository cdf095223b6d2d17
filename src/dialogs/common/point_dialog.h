#pragma once

#include "foundation/locale/coordinate_text.h"
#include "foundation/locale/messages.h"
#include "gui/controls/button.h"
#include "gui/controls/edit_field.h"
#include "gui/controls/list_view.h"
#include "gui/services/dialog.h"
#include "gui/services/dialog_layout.h"

namespace tarnwick {

// The base of the dialogs that tell about a point of the map: an icon, a name, the coordinates, a
// list of administrative areas and OK. A subclass sizes it, fills the list, adds its buttons to the
// right of the coordinates and answers the clicks.
class CPointDialog : public CDialog {
 public:
  void OnLayout() override;
  void Paint(CCanvas& canvas) override;

 protected:
  static constexpr int MARGIN = 8;
  static constexpr int ACTION_WIDTH = 85;
  static constexpr int ACTION_HEIGHT = 23;

  // The icon must outlive the dialog; that of a POI gets a second outline.
  CPointDialog(int title, const String& name, CoordinatePair position, const ResourceBitmap* icon,
               bool is_poi);

  static void ShowFixed(CEditField& field, const String& text);
  // Nothing while the field is hidden.
  static void DrawLabelAbove(CCanvas& canvas, int message, const CWidget& field);
  void PlaceAction(CWidget& button, int top) const;

  CStringListView areas_{this};
  CTextButton ok_{this, Message(MSG_OK)};
  CEditField name_{this};
  CEditField latitude_{this};
  CEditField longitude_{this};

 private:
  const ResourceBitmap* icon_;
  bool is_poi_;
};

}  // namespace tarnwick
