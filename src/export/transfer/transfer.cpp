/*
 * Sends a file to a Pocket PC over RAPI or passes it to the Palm install tool. For a Pocket PC the
 * connection comes first, because the cards, the documents folder and an existing file are all
 * looked up on the device. The inner steps report a failure only by their result, and
 * SendToPocketPc shows the one message for it.
 */
#include "export/transfer/transfer.h"

#include "export/transfer/storage_chooser.h"
#include "foundation/core/path.h"
#include "foundation/io/file_stream.h"
#include "foundation/locale/messages.h"
#include "gui/native/native_message_box.h"
#include "gui/native/screen.h"
#include "gui/services/message_box.h"
#include "gui/services/progress_dialog.h"
#include "handheld/palm_desktop.h"
#include "handheld/pocket_pc.h"

namespace tarnwick {
namespace {

constexpr char MAPS_FOLDER[] = "Veltro_Maps";

TransferResult Fail(int message) {
  ShowMessage(message);
  return TransferResult::FAILED;
}

CopyResult RapiCopyFileToDevice(const String& local_path, const String& device_path) {
  CFileStream source(/*raise_on_error=*/true);
  source.Open(local_path, /*sequential=*/true, /*read_only=*/true);
  // The range counts whole blocks: a file of 2.5 blocks gets 2, which is also the index of its
  // last, partial block when counting from 0.
  const auto dialog = CreateProgressDialog(static_cast<int>(source.Size() / RAPI_BLOCK_SIZE));
  int block = 0;
  return RapiCopyStream(source, device_path, [&](int) { return dialog->SetProgress(block++); });
}

// What goes before a path: nothing for main memory, else the card's folder.
std::optional<String> AskForStorage() {
  const CStringArray cards = RapiListStorageCards();
  // Without cards there is nothing to choose, so no dialog appears.
  const int choice = cards.IsEmpty() ? STORAGE_MAIN_MEMORY : ChooseStorage(cards);
  if (choice == STORAGE_CANCELLED) return std::nullopt;
  // Choice 2 gives a backslash and cards[1]. No separator follows, since the caller appends the
  // documents folder directly.
  return choice == STORAGE_MAIN_MEMORY ? String() : "\\" + cards[choice - 1];
}

TransferResult SendToConnectedDevice(const String& path) {
  const std::optional<String> storage = AskForStorage();
  if (!storage) return TransferResult::DECLINED;
  const std::optional<String> documents = RapiGetDocumentsFolder();
  if (!documents) return TransferResult::FAILED;
  const String destination =
      PathJoin(PathJoin(*storage + *documents, MAPS_FOLDER), PathFileName(path));
  if (RapiFileExists(destination) &&
      NativeMessageBox(Message(MSG_CONFIRM_REPLACE_FILE), "", BOX_YES_NO) != ANSWER_YES) {
    return TransferResult::DECLINED;
  }
  const bool copied = RapiCopyFileToDevice(path, destination) == CopyResult::COPIED;
  // A copy that was broken off counts as FAILED too. The export deletes the local file only on
  // SENT, so it is kept then.
  return copied ? TransferResult::SENT : TransferResult::FAILED;
}

}  // namespace

TransferResult SendToPocketPc(const String& path) {
  BeginWaitCursor();
  const RapiConnection connection = RapiConnect();
  EndWaitCursor();
  if (connection == RapiConnection::LIBRARY_MISSING) return Fail(MSG_SYNC_SOFTWARE_MISSING);
  if (connection == RapiConnection::NO_DEVICE) return Fail(MSG_TRANSFER_FAILED);
  // The result is held until the device is disconnected, so that the connection does not stay open
  // while a message waits for the user.
  const TransferResult result = SendToConnectedDevice(path);
  RapiDisconnect();
  return result == TransferResult::FAILED ? Fail(MSG_TRANSFER_FAILED) : result;
}

TransferResult SendToPalm(const String& path) {
  return RunPalmInstallTool({path}) ? TransferResult::SENT : Fail(MSG_TRANSFER_FAILED);
}

}  // namespace tarnwick
