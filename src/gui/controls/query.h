#pragma once

#include "gui/desktop/widget.h"

namespace tarnwick {

// Puts a query to the widget's own OnEvent and, unless that refuses, to its parent.
inline void AskSelfThenParent(CWidget& widget, const Event& query) {
  widget.SendEvent(query, false);
  if (query.Query().allow) widget.NotifyParent(query);
}

}  // namespace tarnwick
