/*
 * Connects to the device, lists the files with their total size, copies them under a progress form
 * and makes the shortcut last. Install alone opens and closes the connection, so
 * InstallOnConnectedDevice may return at any step. The list comes before the copy because the
 * progress form needs the total when it is made.
 */
#include "setup/pocket_pc_installer.h"

#include "foundation/core/path.h"
#include "foundation/io/file_stream.h"
#include "gui/native/native_message_box.h"
#include "gui/native/screen.h"
#include "platform/file_system.h"
#include "setup/payload.h"
#include "setup/progress_form.h"
#include "setup/setup_messages.h"

namespace tarnwick {
namespace {

constexpr char APPLICATION_NAME[] = "Veltro.exe";
constexpr char SHORTCUT_NAME[] = "Veltro.lnk";

constexpr struct {
  const char* source;
  const char* on_device;
} PROGRAM_FILES[] = {
    {APPLICATION_NAME, APPLICATION_NAME}, {"VeltroE.dll", "VeltroE.dll"},
    {"VeltroI.dll", "VeltroI.dll"},       {"uninstallVT.exe", "uninstall.exe"},
    {STYLE_SHEET_NAME, STYLE_SHEET_NAME},
};

// The constant result lets a caller show the message and leave in one statement.
bool Fail(SetupMessageId message) {
  ShowSetupMessage(message);
  return false;
}

CopyResult RapiCopyFileWithProgress(const String& source_path, const String& device_path,
                                    CProgressForm& progress) {
  CFileStream source(/*raise_on_error=*/false);
  // With raising off, a file that cannot be opened is an ordinary failure, which CopyWithRetry
  // offers to try again.
  if (!source.Open(source_path, /*sequential=*/true, /*read_only=*/true)) return CopyResult::FAILED;
  return RapiCopyStream(source, device_path, [&](int count) { return progress.AddBytes(count); });
}

}  // namespace

bool CPocketPcInstaller::Install() {
  BeginWaitCursor();
  const RapiConnection connection = RapiConnect();
  EndWaitCursor();
  if (connection == RapiConnection::LIBRARY_MISSING) return Fail(SETUP_MSG_SYNC_SOFTWARE_MISSING);
  if (connection == RapiConnection::NO_DEVICE) return Fail(SETUP_MSG_TRANSFER_FAILED);
  const bool installed = InstallOnConnectedDevice();
  RapiDisconnect();
  return installed;
}

bool CPocketPcInstaller::InstallOnConnectedDevice() {
  const std::optional<String> programs = RapiGetProgramsFolder();
  if (!programs) return Fail(SETUP_MSG_TRANSFER_FAILED);
  if (const std::optional<String> missing = BuildFileList()) {
    ReportCannotCopy(*missing);
    return false;
  }
  const CopyResult result = CopyFiles();
  // Leaves before the shortcut is made, since the application may not be on the device.
  if (result == CopyResult::CANCELLED) return true;
  // The quotes keep a path with spaces, such as one under \Program Files, together as one target.
  const String target = "\"" + PathJoin(destination_, APPLICATION_NAME) + "\"";
  if (result == CopyResult::FAILED ||
      !RapiCreateShortcut(PathJoin(*programs, SHORTCUT_NAME), target)) {
    return Fail(SETUP_MSG_TRANSFER_FAILED);
  }
  return true;
}

std::optional<String> CPocketPcInstaller::BuildFileList() {
  // Only the application is indispensable; the loop below skips other program files that are
  // absent.
  if (!FileExists(PayloadPath(APPLICATION_NAME))) return PayloadPath(APPLICATION_NAME);
  const std::optional<CStringArray> speech = ListSpeechFiles();
  if (!speech) return PayloadPath(SPEECH_FOLDER_NAME);
  files_.Clear();
  total_size_ = 0;
  for (const auto& file : PROGRAM_FILES) {
    if (FileExists(PayloadPath(file.source))) AddFile(PayloadPath(file.source), file.on_device);
  }
  for (const String& file : *speech)
    AddFile(file, PathJoin(SPEECH_FOLDER_NAME, PathFileName(file)));
  return std::nullopt;
}

void CPocketPcInstaller::AddFile(const String& source, const String& device_name) {
  files_.Append({source, PathJoin(destination_, device_name)});
  // A size that cannot be read counts as 0. The total is then too small, and AddBytes stops the
  // bar at its end.
  total_size_ += FileSize64(source).value_or(0);
}

CopyResult CPocketPcInstaller::CopyFiles() const {
  const ObjectRef<CProgressForm> progress = CreateProgressForm(total_size_);
  CopyResult result = CopyResult::COPIED;
  for (const FileCopy& file : files_) {
    result = CopyWithRetry(file, *progress);
    if (result != CopyResult::COPIED) break;
  }
  progress->Close();
  return result;
}

CopyResult CPocketPcInstaller::CopyWithRetry(const FileCopy& file, CProgressForm& progress) {
  // The count to return to after a failed try. If a file starts at 20000 and fails 5000 bytes
  // later, the count goes from 25000 back to 20000, so a retry does not count those bytes twice.
  const int64_t done_before = progress.DoneBytes();
  do {
    const CopyResult result = RapiCopyFileWithProgress(file.source, file.device_path, progress);
    // A cancelled copy leaves here too, without the question that a failure brings.
    if (result != CopyResult::FAILED) return result;
    progress.SetDoneBytes(done_before);
  } while (NativeMessageBox(CannotCopyText(file.source), Message(SETUP_MSG_TITLE),
                            BOX_RETRY_CANCEL) == ANSWER_RETRY);
  return CopyResult::FAILED;
}

}  // namespace tarnwick
