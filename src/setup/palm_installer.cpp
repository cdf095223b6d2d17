/*
 * Fills a temporary folder with converted data files and the application, hands the list to the
 * install tool and removes the folder again. work_files_ is both the tool's argument and the list
 * of what to delete. The steps report a failure as a path, which travels up to Run, and Run tells
 * the user only after the clean-up.
 */
#include "setup/palm_installer.h"

#include "foundation/core/path.h"
#include "foundation/core/text.h"
#include "foundation/io/file_copy.h"
#include "gui/native/screen.h"
#include "handheld/palm_database.h"
#include "handheld/palm_desktop.h"
#include "platform/file_system.h"
#include "platform/leftovers.h"
#include "setup/payload.h"
#include "setup/setup_messages.h"

namespace tarnwick {
namespace {

constexpr char APPLICATION_NAME[] = "Veltro.prc";
constexpr char WORK_FOLDER_PREFIX[] = "VeltroInstall";

}  // namespace

bool CPalmInstaller::Run() {
  BeginWaitCursor();
  const std::optional<String> failed_path = FillWorkFolder();
  EndWaitCursor();
  // After a failure the tool is not started, so it never gets an incomplete set. It must be done
  // with the files when it returns, since they are deleted next.
  const bool handed_over = !failed_path && RunPalmInstallTool(work_files_);
  RemoveWorkFolder();
  if (failed_path) {
    ReportCannotCopy(*failed_path);
  } else if (!handed_over) {
    ShowSetupMessage(SETUP_MSG_TRANSFER_FAILED);
  }
  return handed_over;
}

std::optional<String> CPalmInstaller::FillWorkFolder() {
  // There is no real folder to name here, so the message shows where it would have been.
  if (!CreateWorkFolder()) return PathJoin(OsGetTempFolder(), WORK_FOLDER_PREFIX);
  const std::optional<String> failed_path = ConvertDataFiles();
  return failed_path ? failed_path : CopyApplication();
}

bool CPalmInstaller::CreateWorkFolder() {
  // A failure becomes the empty string, which RemoveWorkFolder takes as no folder to remove.
  work_folder_ = OsCreateTempFolder(WORK_FOLDER_PREFIX).value_or("");
  if (work_folder_.IsEmpty()) return false;
  OsNoteLeftover(work_folder_);
  return true;
}

std::optional<CStringArray> CPalmInstaller::CollectFiles() {
  std::optional<CStringArray> files = ListSpeechFiles();
  if (!files) return std::nullopt;
  const String style_sheet = PayloadPath(STYLE_SHEET_NAME);
  if (FileExists(style_sheet)) files->InsertAt(0, style_sheet);
  return files;
}

std::optional<String> CPalmInstaller::ConvertDataFiles() {
  const std::optional<CStringArray> files = CollectFiles();
  if (!files) return PayloadPath(SPEECH_FOLDER_NAME);
  for (const String& file : *files) {
    if (!ConvertToPdb(file)) return file;
  }
  return std::nullopt;
}

std::optional<String> CPalmInstaller::CopyApplication() {
  const String application = PayloadPath(APPLICATION_NAME);
  AddWorkFile(PathJoin(work_folder_, APPLICATION_NAME));
  if (!CopyLocalFile(application, work_files_.Last())) return application;
  return std::nullopt;
}

String CPalmInstaller::PdbPath(const String& file) const {
  const String stem = PathJoin(work_folder_, PathStripExtension(PathFileName(file)));
  String path = stem + ".pdb";
  // Speech files may differ only in extension: a.wav takes a.pdb, then a.snd finds that taken and
  // gets a-2.pdb. This works because each file is written before the next path is asked for.
  for (int number = 2; FileExists(path); ++number) path = stem + "-" + StrFromInt(number) + ".pdb";
  return path;
}

bool CPalmInstaller::ConvertToPdb(const String& file) {
  // Listed before it is written, so that a half-written file is deleted too.
  AddWorkFile(PdbPath(file));
  return TryWritePdbFile(file, work_files_.Last(), PathFileName(file), PALM_DATA_TYPE,
                         PALM_CREATOR);
}

void CPalmInstaller::AddWorkFile(const String& path) {
  work_files_.Append(path);
  OsNoteLeftover(path);
}

void CPalmInstaller::RemoveWorkFolder() {
  for (const String& file : work_files_) {
    FileDelete(file);
    // Forgotten only after the deletion, so the fatal-error hook still knows the file if the
    // program dies in between.
    OsForgetLeftover(file);
  }
  work_files_.Clear();
  if (work_folder_.IsEmpty()) return;
  OsRemoveDirectory(work_folder_);
  OsForgetLeftover(work_folder_);
}

}  // namespace tarnwick
