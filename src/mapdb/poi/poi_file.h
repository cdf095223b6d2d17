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
  bool Open(const String& path);
  // Null unless open.
  const ObjectRef<CPoiStore>& GetStore() const { return pois_; }
  // Saves, closes the file and deletes the backup.
  void CloseStore();

 private:
  // On success `file` is the clean POI file, open and locked, or closed when there is none.
  bool RecoverOrBackup(const String& path, CFileStream& file);
  bool Recover(const String& path, CFileStream& file);
  bool HoldBackup();
  void CreateStream(const String& path);
  void OpenStream(const ObjectRef<CFileStream>& file);

  String backup_path_;
  CFileStream backup_{/*raise_on_error=*/false};  // held open to keep other programs off it
  ObjectRef<CStore> store_;
  ObjectRef<CPoiStore> pois_;
};

}  // namespace tarnwick
