// What a fatal error finds the user's POI file doing: whether the fault may lie in that file, and
// whether its store could still be closed cleanly. Like the store, these are for the user-interface
// thread only.
#pragma once

namespace tarnwick {

// While one lives, the bytes being read or written are those of the POI file.
class PoiFileWork {
 public:
  PoiFileWork();
  PoiFileWork(const PoiFileWork&) = delete;
  PoiFileWork& operator=(const PoiFileWork&) = delete;
  ~PoiFileWork();
};

// Runs other code in the middle of that work, such as a visitor, or a step of a progress that may
// repaint the map: what goes wrong there is not the POI file's.
class PoiFileWorkAside {
 public:
  PoiFileWorkAside();
  PoiFileWorkAside(const PoiFileWorkAside&) = delete;
  PoiFileWorkAside& operator=(const PoiFileWorkAside&) = delete;
  ~PoiFileWorkAside();

 private:
  int depth_;
};

// While one lives, the POI store holds a change that is not finished, also while the work is
// aside.
class PoiFileChange {
 public:
  PoiFileChange();
  PoiFileChange(const PoiFileChange&) = delete;
  PoiFileChange& operator=(const PoiFileChange&) = delete;
  ~PoiFileChange();
};

bool IsWorkingOnPoiFile();
bool IsChangingPoiFile();

}  // namespace tarnwick
