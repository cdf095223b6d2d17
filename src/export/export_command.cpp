#include "export/export_command.h"

#include "engine/preferences/preferences.h"
#include "export/transfer/transfer.h"
#include "foundation/locale/messages.h"
#include "gui/native/save_file_dialog.h"
#include "gui/services/message_box.h"
#include "platform/file_system.h"

namespace tarnwick {

namespace {

// The dialog lists the kinds from the last to the first.
String FileTypes() {
  return Message(MSG_FILTER_PALM_MEMORY) + "|*.PDB|" + Message(MSG_FILTER_PALM_CARD) + "|*.FDP|" +
         Message(MSG_FILTER_POCKET_PC) + "|*.FDP";
}

ExportResult ExportAreas(const CMapView& view, const String& path, HandheldExportKind kind) {
  const CMapDocument& document = *view.GetDocument();
  if (OsIsSameFile(path, document.GetPath())) return ExportResult::FAILED;
  // The save dialog lets the user pick an existing file without a word.
  if (FileExists(path) && !ShowYesNo(MSG_CONFIRM_REPLACE_FILE)) return ExportResult::CANCELLED;
  // A copy, since handlers run during the export.
  const CVector<CExportArea> areas = view.GetExportAreas()->GetAreas();
  return ExportMapFile(*document.GetMapDatabase(), areas.Span(), path, kind);
}

}  // namespace

void ExportToHandheld(CWidget& frame, const CMapView& view) {
  frame.SetEnabled(false);
  int32_t& stored_kind = GetPreferences().exportKind;  // counted from EXPORT_POCKET_PC
  int type = EXPORT_PALM_MEMORY - (EXPORT_POCKET_PC + stored_kind);
  int chosen_type = type;
  String path;
  const bool confirmed = ShowSaveFileDialog(FileTypes(), path, type, chosen_type);
  // The kind is the user's choice even when the dialog was cancelled.
  if (chosen_type >= 0) stored_kind = EXPORT_PALM_MEMORY - chosen_type - EXPORT_POCKET_PC;
  if (confirmed) {
    ExportAndOfferToSend(view, path, static_cast<HandheldExportKind>(EXPORT_PALM_MEMORY - type));
  }
  frame.SetEnabled(true);
}

void ExportAndOfferToSend(const CMapView& view, const String& path, HandheldExportKind kind) {
  const ExportResult result = ExportAreas(view, path, kind);
  if (result == ExportResult::FAILED) ShowMessage(MSG_FOLDER_INACCESSIBLE);
  if (result != ExportResult::WRITTEN) return;
  if (!ShowYesNo(MSG_CONFIRM_SYNCHRONISE)) return;
  const TransferResult sent = kind == EXPORT_POCKET_PC ? SendToPocketPc(path) : SendToPalm(path);
  if (sent == TransferResult::SENT) FileDelete(path);
}

}  // namespace tarnwick
