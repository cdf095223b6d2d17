#include "mapdb/poi/poi_file.h"

#include "foundation/core/path.h"
#include "foundation/core/text.h"
#include "foundation/io/file_replacement.h"
#include "foundation/store/paged_file.h"
#include "foundation/store/store_file.h"
#include "mapdb/poi/file_window_stream.h"
#include "mapdb/poi/poi_file_check.h"
#include "platform/file_system.h"
#include "platform/process.h"

namespace tarnwick {
namespace {

constexpr int32_t PAGE_BYTES = 2048;
constexpr int32_t CACHE_BYTES = 1024 * 1024;

bool OpenForWriting(CFileStream& file, const String& path) {
  return file.Open(path, /*sequential=*/true, /*read_only=*/false);
}

bool DeleteIfPresent(const String& path) { return !FileExists(path) || FileDelete(path); }

// How many damaged files may lie beside the POI file before the next one is left where it is.
constexpr int MAX_DAMAGED_FILES = 1000;

}  // namespace

String CPoiFile::DefaultPath() { return PathJoin(PathDirectory(ProgramFilePath()), "PPOIs.POI"); }

bool CPoiFile::Open(const String& path) {
  path_ = path;
  backup_path_ = PathStripExtension(path) + ".bkp";
  unreadable_ = false;
  const auto file = MakeRef<CFileStream>(/*raise_on_error=*/false);
  if (!RecoverOrBackup(path, *file)) {
    file->Close();
    backup_.Close();
    // Whatever was found damaged stays where it was or is kept aside, and no empty file replaces
    // it.
    unreadable_ = false;
    return false;
  }
  store_ = MakeRef<CStore>();
  pois_ = MakeRef<CPoiStore>();
  if (file->IsOpen()) {
    OpenStream(file);
    pois_->Open(store_, store_->GetRoot());
  } else {
    CreateStream(path);
    pois_->Create(store_);
    store_->SetRoot(pois_->Address());
  }
  return true;
}

bool CPoiFile::RecoverOrBackup(const String& path, CFileStream& file) {
  if (!FileExists(path)) return Recover(path, file);
  // The lock comes first: the file of a program that is still running bears the mark too.
  if (!OpenForWriting(file, path)) return false;
  const std::optional<bool> left_open = CFileWindowStream::IsMarkedOpen(file);
  if (!left_open) return false;
  if (*left_open) return Recover(path, file);
  // A file that does not read must not take the place of the backup, which may be the last sound
  // state there is.
  const std::optional<bool> readable = CanReadPoiFile(file);
  if (!readable) return false;
  if (*readable) return CopyFileContents(file, backup_path_) && HoldBackup();
  unreadable_ = true;
  const bool kept = SetAside(path);
  file.Close();
  return kept && Recover(path, file);
}

bool CPoiFile::Recover(const String& path, CFileStream& file) {
  if (FileExists(backup_path_)) {
    if (!HoldBackup()) return false;
    const std::optional<bool> left_open = CFileWindowStream::IsMarkedOpen(backup_);
    if (!left_open) return false;
    if (!*left_open) {
      const std::optional<bool> readable = CanReadPoiFile(backup_);
      if (!readable) return false;
      unreadable_ = !*readable;
      if (*readable) return CopyFileContents(backup_, path) && OpenForWriting(file, path);
      const bool kept = SetAside(backup_path_);
      backup_.Close();
      if (!kept) return false;
    }
  }
  // No file was closed cleanly and reads, so there is nothing to go back to.
  const bool deleted = DeleteIfPresent(path) && DeleteIfPresent(backup_path_);
  file.Close();
  backup_.Close();
  return deleted;
}

bool CPoiFile::SetAside(const String& damaged) {
  const String stem = PathStripExtension(path_) + "-damaged";
  const String extension = "." + PathExtension(path_);
  for (int number = 1; number <= MAX_DAMAGED_FILES; ++number) {
    const String kept = stem + (number > 1 ? "-" + StrFromInt(number) : String()) + extension;
    if (OsRenameFileKeeping(damaged, kept)) return true;
    if (!OsGetFileAttributes(kept)) return false;
  }
  return false;
}

bool CPoiFile::HoldBackup() {
  return backup_.Open(backup_path_, /*sequential=*/true, /*read_only=*/true);
}

void CPoiFile::CreateStream(const String& path) {
  const auto window = MakeRef<CFileWindowStream>();
  window->Create(path);
  const auto device = MakeRef<CPagedFile>();
  device->Create(window, CACHE_BYTES, PAGE_BYTES);
  store_->Format(device);
}

void CPoiFile::OpenStream(const ObjectRef<CFileStream>& file) {
  const auto window = MakeRef<CFileWindowStream>();
  window->Open(file);
  const auto device = MakeRef<CPagedFile>();
  device->Open(window, CACHE_BYTES);
  store_->Load(device);
}

void CPoiFile::CloseStore() {
  if (!pois_) return;
  std::exchange(pois_, nullptr)->Close();
  StoreClose(std::exchange(store_, nullptr));
  if (backup_.IsOpen()) FileDelete(backup_path_);
  backup_.Close();
}

}  // namespace tarnwick
