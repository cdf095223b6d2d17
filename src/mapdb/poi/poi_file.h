#pragma once

#include <optional>

#include "foundation/io/file_stream.h"
#include "mapdb/poi/poi_store.h"

namespace tarnwick {

// The file of the user's POIs. While it is open, a backup beside it holds the state of the last
// clean close. A run that ends without CloseStore loses its own changes and nothing else: the next
// Open puts the backup back.
class CPoiFile : public CObject {
 public:
  // "PPOIs.POI" in the program folder.
  static String DefaultPath();

  // Recovers, backs up or creates the file as needed. False, with nothing lost, when the file is in
  // use or cannot be opened, created, backed up or recovered. Later failures of the file raise
  // FATAL_FILE_ERROR.
  //
  // Either file is used only when its store reads in full and holds what it must. The file goes
  // first when it was closed cleanly, then the backup, then a file that a killed run left open. One
  // found not to read, or too short to hold a store, is damaged: it is kept beside the POI file
  // ("PPOIs-damaged.POI", or "PPOIs-damaged-2.POI" and so on when that is taken), and when nothing
  // reads the store starts empty. No file that may hold POIs is deleted unless a copy that reads,
  // of at least the last clean state, takes its place.
  bool Open(const String& path);
  // After a successful Open: whether the store starts empty because every file that held the
  // user's POIs was damaged. False after a failed one.
  bool LostToDamage() const { return unreadable_; }
  // After a failed Open: the system's words for what went wrong, or nothing when it gave none.
  const String& Failure() const { return failure_; }
  // Null unless open.
  const ObjectRef<CPoiStore>& GetStore() const { return pois_; }
  // Saves, closes the file and deletes the backup.
  void CloseStore();

 private:
  // What a start finds in one of the two files.
  struct Found {
    bool marked_open = false;
    std::optional<bool> reads;  // nothing until checked
  };

  // On success `file` is the POI file to go on from, open, locked and marked clean, or closed when
  // there is none.
  bool Recover(CFileStream& file);
  // Nothing when the file cannot be read.
  static std::optional<Found> Inspect(CFileStream& file);
  // Checks the store once. Nothing when that cannot be told.
  static std::optional<bool> Reads(CFileStream& file, Found& found);
  // Moves a damaged file out of the way under a name of its own, replacing nothing.
  bool SetAside(const String& damaged);
  bool HoldBackup();
  // An empty store, closed cleanly. False when the file cannot be created.
  bool CreateCleanFile(const String& path);
  void OpenStream(const ObjectRef<CFileStream>& file);
  // Notes why the step that has just failed did, and returns false.
  bool Fail();

  String path_;
  String backup_path_;
  bool unreadable_ = false;
  std::optional<int> error_;  // the system's number of the first failure
  String failure_;
  CFileStream backup_{/*raise_on_error=*/false};  // held open to keep other programs off it
  ObjectRef<CStore> store_;
  ObjectRef<CPoiStore> pois_;
};

}  // namespace tarnwick
