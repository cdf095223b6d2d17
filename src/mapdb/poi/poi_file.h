#pragma once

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
  // use or cannot be backed up or recovered. Later failures of the file raise FATAL_FILE_ERROR.
  //
  // A file that was closed cleanly but does not read is damaged. It is kept beside the POI file
  // ("PPOIs-damaged.POI", or "PPOIs-damaged-2.POI" and so on when that is taken) and a backup that
  // reads takes its place; without one the store starts empty.
  bool Open(const String& path);
  // After a successful Open: whether the store starts empty because every file that held the
  // user's POIs was damaged. False after a failed one.
  bool LostToDamage() const { return unreadable_; }
  // Null unless open.
  const ObjectRef<CPoiStore>& GetStore() const { return pois_; }
  // Saves, closes the file and deletes the backup.
  void CloseStore();

 private:
  // On success `file` is the clean POI file, open and locked, or closed when there is none.
  bool RecoverOrBackup(const String& path, CFileStream& file);
  bool Recover(const String& path, CFileStream& file);
  // Moves a damaged file out of the way under a name of its own, replacing nothing.
  bool SetAside(const String& damaged);
  bool HoldBackup();
  void CreateStream(const String& path);
  void OpenStream(const ObjectRef<CFileStream>& file);

  String path_;
  String backup_path_;
  bool unreadable_ = false;
  CFileStream backup_{/*raise_on_error=*/false};  // held open to keep other programs off it
  ObjectRef<CStore> store_;
  ObjectRef<CPoiStore> pois_;
};

}  // namespace tarnwick
