#include "mapdb/poi/poi_file.h"

#include "foundation/core/path.h"
#include "foundation/core/text.h"
#include "foundation/io/file_replacement.h"
#include "foundation/store/paged_file.h"
#include "foundation/store/store_file.h"
#include "mapdb/poi/file_window_stream.h"
#include "mapdb/poi/memory_stream.h"
#include "mapdb/poi/poi_file_check.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/system_error.h"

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
  error_.reset();
  failure_ = {};
  const auto file = MakeRef<CFileStream>(/*raise_on_error=*/false);
  bool opened = Recover(*file);
  if (opened && !file->IsOpen()) {
    // A new file is closed cleanly once and then opened as any other, so that the backup holds its
    // empty state: a first run that is killed would otherwise leave a file that cannot be told
    // from a damaged one.
    const bool lost = unreadable_;
    opened = (CreateCleanFile(path) || Fail()) && Recover(*file) && file->IsOpen();
    unreadable_ = lost;
  }
  if (!opened) {
    file->Close();
    backup_.Close();
    // Whatever was found damaged stays where it was or is kept aside, and no empty file replaces
    // it.
    unreadable_ = false;
    if (error_.value_or(0) != 0) failure_ = OsErrorText(*error_);
    return false;
  }
  OpenStream(file);
  pois_ = MakeRef<CPoiStore>();
  pois_->Open(store_, store_->GetRoot());
  return true;
}

std::optional<CPoiFile::Found> CPoiFile::Inspect(CFileStream& file) {
  Found found;
  // A new file is written whole, and a copy replaces its target in one step, so a file that holds
  // no store was cut short: it is damaged, whatever its mark says.
  if (file.Size() <= CFileWindowStream::HEADER_SIZE) {
    found.reads = false;
    return found;
  }
  const std::optional<bool> marked_open = CFileWindowStream::IsMarkedOpen(file);
  if (!marked_open) return std::nullopt;
  found.marked_open = *marked_open;
  return found;
}

std::optional<bool> CPoiFile::Reads(CFileStream& file, Found& found) {
  if (!found.reads) {
    // Only a failure found here may give the reason that the user is told.
    OsSetLastError(0);
    found.reads = CanReadPoiFile(file);
  }
  return found.reads;
}

bool CPoiFile::Recover(CFileStream& file) {
  std::optional<Found> main;
  std::optional<Found> backup;
  // The lock comes first: the file of a program that is still running bears the mark too.
  if (FileExists(path_) && (!OpenForWriting(file, path_) || !(main = Inspect(file)))) return Fail();
  if (FileExists(backup_path_) && (!HoldBackup() || !(backup = Inspect(backup_)))) return Fail();

  // The file goes first when it was closed cleanly. The mark of a killed run says that the backup
  // holds the state at that run's start, but only a backup that reads can bring it back; otherwise
  // the killed run's file goes on, changes and all, when it reads.
  enum class Source { MAIN, BACKUP, NONE } source = Source::NONE;
  std::optional<bool> reads;
  if (main && !main->marked_open) {
    if (!(reads = Reads(file, *main))) return Fail();
    if (*reads) source = Source::MAIN;
  }
  if (source == Source::NONE && backup) {
    if (!(reads = Reads(backup_, *backup))) return Fail();
    if (*reads) source = Source::BACKUP;
  }
  if (source == Source::NONE && main && main->marked_open) {
    if (!(reads = Reads(file, *main))) return Fail();
    if (*reads) source = Source::MAIN;
  }

  // A file found damaged goes aside before any copy below could take its place. One that was not
  // looked into is replaced by a copy of at least the state of the last clean close.
  const auto damaged = [](const std::optional<Found>& found) {
    return found && found->reads == false;
  };
  const bool main_damaged = damaged(main);
  const bool backup_damaged = damaged(backup);
  if (main_damaged) {
    if (!SetAside(path_)) return Fail();
    file.Close();
  }
  if (backup_damaged) {
    if (!SetAside(backup_path_)) return Fail();
    backup_.Close();
  }
  unreadable_ = source == Source::NONE && (main_damaged || backup_damaged);

  switch (source) {
    case Source::MAIN: {
      // The mark comes off only once the backup holds the file, so that a failed copy leaves the
      // file as it was; a backup that bears the mark is brought back like any other.
      const bool copied = CopyFileContents(file, backup_path_) && HoldBackup();
      return (copied && (!main->marked_open || CFileWindowStream::ClearMark(file))) || Fail();
    }
    case Source::BACKUP: {
      const bool copied = CopyFileContents(backup_, path_) && OpenForWriting(file, path_);
      return (copied && (!backup->marked_open || CFileWindowStream::ClearMark(file))) || Fail();
    }
    case Source::NONE: break;
  }
  // What is left holds no store.
  const bool deleted = DeleteIfPresent(path_) && DeleteIfPresent(backup_path_);
  file.Close();
  backup_.Close();
  return deleted || Fail();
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

bool CPoiFile::CreateCleanFile(const String& path) {
  // The empty store is made in memory and goes to the disk in one piece through a work file, so
  // that a full disk, or a run killed meanwhile, leaves no file that could be taken for damaged.
  const auto body = MakeRef<CMemoryStream>(CByteArray());
  const auto device = MakeRef<CPagedFile>();
  device->Create(body, CACHE_BYTES, PAGE_BYTES);
  const auto store = MakeRef<CStore>();
  store->Format(device);
  CPoiStore pois;
  pois.Create(store);
  store->SetRoot(pois.Address());
  pois.Close();
  StoreClose(store);
  // A header without the open mark: the file is closed cleanly.
  CByteArray bytes(CFileWindowStream::HEADER_SIZE);
  std::fill_n(bytes.Data(), bytes.Count(), uint8_t{0});
  bytes.AppendAll(std::span<const uint8_t>(body->Bytes().begin(), body->Bytes().end()));
  return WriteWholeFile(path, {bytes.Data(), static_cast<size_t>(bytes.Count())});
}

void CPoiFile::OpenStream(const ObjectRef<CFileStream>& file) {
  const auto window = MakeRef<CFileWindowStream>();
  window->Open(file);
  const auto device = MakeRef<CPagedFile>();
  device->Open(window, CACHE_BYTES);
  store_ = MakeRef<CStore>();
  store_->Load(device);
}

bool CPoiFile::Fail() {
  if (!error_) error_ = OsLastError();
  return false;
}

void CPoiFile::CloseStore() {
  if (!pois_) return;
  std::exchange(pois_, nullptr)->Close();
  StoreClose(std::exchange(store_, nullptr));
  if (backup_.IsOpen()) FileDelete(backup_path_);
  backup_.Close();
}

}  // namespace tarnwick
