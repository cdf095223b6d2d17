#pragma once

#include "display/views/map_view.h"
#include "export/handheld_file.h"

namespace tarnwick {

// "Export to PDA...": asks for a file and the kind of handheld, which the preferences remember, and
// goes on as below. The frame is disabled meanwhile, and the view has a map open.
void ExportToHandheld(CWidget& frame, const CMapView& view);

// Exports all export areas of the view and offers to send the file. That is deleted once it has
// really been handed over. An existing file is replaced only when the user agrees, and the open map
// never.
void ExportAndOfferToSend(const CMapView& view, const String& path, HandheldExportKind kind);

}  // namespace tarnwick
