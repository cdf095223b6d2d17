/*
 * Ties a state file to one exact map by a header, and guards it with a closed flag. Opening
 * compares the stored header with one built afresh from the map, empties the file when they
 * differ, and at once writes the header back with the flag cleared. Only a completed close sets
 * the flag again, so a run that stops in between leaves a header that cannot match. The record
 * lies at the offset that the calculator gives, and the calculator's request is loaded and saved
 * along with it.
 */
#include "engine/document/map_state_file.h"

#include "engine/routing/route_calculator.h"
#include "engine/stored_record.h"
#include "foundation/core/path.h"
#include "platform/file_system.h"

namespace tarnwick {
namespace {

struct MapStateFileHeader {
  auto Fields() { return std::tie(kind, RESERVED<4>, map_word, map_time, closed, RESERVED<7>); }

  friend bool operator==(const MapStateFileHeader&, const MapStateFileHeader&) = default;

  uint32_t kind = 1;
  uint64_t map_word = 0;
  uint64_t map_time = 0;
  bool closed = false;
};
static_assert(STORED_SIZE_OF<MapStateFileHeader> == MAP_STATE_DATA_OFFSET);
// Two positions of 24 bytes each, and 36 bytes for the rest.
static_assert(STORED_SIZE_OF<MapStateRecord> == 84);

// The size that the map's container states for itself.
uint64_t ReadMapHeaderWord(CFileStream& map_file) {
  const auto words = ReadStored<std::array<uint64_t, 4>>(map_file);
  return words ? words->back() : UINT64_MAX;
}

MapStateFileHeader CleanHeaderFor(const String& map_path) {
  CFileStream map_file(/*raise_on_error=*/true);
  map_file.Open(map_path, /*sequential=*/false, /*read_only=*/true);
  // With `closed` set, a single comparison tests both that the map is the same and that the last
  // close was completed.
  return {
      .map_word = ReadMapHeaderWord(map_file), .map_time = map_file.GetFileTime(), .closed = true};
}

bool WriteHeader(CFileStream& file, MapStateFileHeader header, bool closed) {
  header.closed = closed;
  return TrySeek(file, 0) && WriteStored(file, header);
}

}  // namespace

ObjectRef<CFileStream> OpenMapStateFile(const String& map_path) {
  const MapStateFileHeader expected = CleanHeaderFor(map_path);
  const String path = PathStripExtension(map_path) + ".fds";
  const auto file = MakeRef<CFileStream>(/*raise_on_error=*/true);
  if (FileExists(path)) {
    file->Open(path, /*sequential=*/false, /*read_only=*/false);
    // An empty result is unequal too, so a file without a whole header is also emptied.
    if (ReadStored<MapStateFileHeader>(*file) != expected) file->SetSize(0);
  } else {
    file->Create(path, /*sequential=*/false);
  }
  WriteHeader(*file, expected, /*closed=*/false);
  return file;
}

void CloseMapStateFile(CFileStream& file, bool complete) {
  if (complete) MarkMapStateFileClosed(file);
  file.Close();
}

void MarkMapStateFileClosed(CFileStream& file) {
  const QuietFileErrors quiet(file);
  // The mark must not reach the disk before what it vouches for.
  file.Sync();
  if (file.HasError() || !TrySeek(file, 0)) return;
  if (const auto header = ReadStored<MapStateFileHeader>(file)) WriteHeader(file, *header, true);
}

bool MarkMapStateFileInUse(CFileStream& file) {
  const QuietFileErrors quiet(file);
  if (!TrySeek(file, 0)) return false;
  const auto header = ReadStored<MapStateFileHeader>(file);
  if (!header || !WriteHeader(file, *header, false) || file.HasError()) return false;
  // The caller may overwrite pages next, so the cleared flag has to be on the disk first.
  file.Sync();
  return !file.HasError();
}

MapStateRecord ReadMapStateRecord(CFileStream& file, CRouteCalculator& calculator) {
  const QuietFileErrors quiet(file);
  if (!TrySeek(file, calculator.GetStateRecordOffset())) return {};
  const std::optional<MapStateRecord> record = ReadStored<MapStateRecord>(file);
  // Tested before the calculator loads anything, so a record of another version leaves its request
  // alone. The empty record returned has all its flags false, which means nothing to restore.
  if (!record || record->version != MapStateRecord::VERSION) return {};
  // View and points are good without a request.
  calculator.LoadState(file);
  return *record;
}

bool WriteMapStateRecord(CFileStream& file, const CRouteCalculator& calculator,
                         const MapStateRecord& record) {
  const QuietFileErrors quiet(file);
  return TrySeek(file, calculator.GetStateRecordOffset()) && WriteStored(file, record) &&
         calculator.SaveState(file);
}

}  // namespace tarnwick
