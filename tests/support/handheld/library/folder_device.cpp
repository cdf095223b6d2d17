// A Remote API library whose device is a folder. StandInPocketPc prepares that folder:
//   files/   the device's root
//   cards/   an entry for each folder of the root that is a storage card
//   faults/  a file named after an entry point, holding how many calls pass before one fails
//   slow     while it exists, writing takes its time
//   silent   while it exists, a request to connect gets no answer
#include <fcntl.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "handheld/remote_api_records.h"

using namespace tarnwick;
namespace fs = std::filesystem;

namespace {

using Search = std::set<fs::path>;

int event = -1;
std::error_code ignored;

fs::path Home() { return std::getenv("TARNWICK_TEST_DEVICE"); }

bool Fails(const char* entry) {
  const fs::path fault = Home() / "faults" / entry;
  int calls_left = 0;
  if (!(std::ifstream(fault) >> calls_left)) return false;
  if (calls_left == 0) return fs::remove(fault);
  std::ofstream(fault) << calls_left - 1;
  return false;
}

// Empty, which names no file, for a path that leaves the device.
fs::path Local(std::u16string path) {
  std::ranges::replace(path, u'\\', u'/');
  const fs::path inside = fs::path(path).relative_path().lexically_normal();
  return inside.empty() || *inside.begin() == ".." ? fs::path() : Home() / "files" / inside;
}

}  // namespace

extern "C" {

int32_t CeRapiInitEx(RapiInitRecord* record) {
  record->result = Fails(__func__) ? RAPI_FAILED : RAPI_OK;
  record->event = event = eventfd(fs::exists(Home() / "silent") ? 0 : 1, EFD_CLOEXEC);
  return RAPI_OK;
}

int32_t CeRapiUninit() { return close(event); }

int32_t CeFindNextFile(RapiHandle handle, RapiFindRecord* found) {
  Search& search = *reinterpret_cast<Search*>(handle);
  if (search.empty()) return false;
  const fs::path path = search.extract(search.begin()).value();
  *found = {fs::is_directory(path) ? RAPI_ATTR_FOLDER : RAPI_ATTR_NORMAL};
  if (fs::exists(Home() / "cards" / path.filename())) found->attributes |= RAPI_ATTR_TEMPORARY;
  path.filename().u16string().copy(found->name, RapiFindRecord::NAME_CAPACITY - 1);
  return true;
}

RapiHandle CeFindFirstFile(const char16_t* pattern, RapiFindRecord* found) {
  const fs::path path = Local(pattern);
  Search search;
  if (path.filename() == "*") {
    for (const auto& entry : fs::directory_iterator(path.parent_path(), ignored))
      search.insert(entry);
  } else if (fs::exists(path, ignored)) {
    search.insert(path);
  }
  if (search.empty()) return RAPI_INVALID_HANDLE;
  const auto handle = reinterpret_cast<RapiHandle>(new Search(search));
  CeFindNextFile(handle, found);
  return handle;
}

int32_t CeFindClose(RapiHandle handle) {
  delete reinterpret_cast<Search*>(handle);
  return true;
}

uint32_t CeGetSpecialFolderPath(int32_t folder, uint32_t capacity, char16_t* buffer) {
  if (Fails(__func__)) return 0;
  const std::u16string path = folder == RAPI_DOCUMENTS_FOLDER ? u"\\My Documents" : u"\\Programs";
  // The rest of the buffer is the library's to spoil.
  std::fill_n(buffer, capacity, u'x');
  return path.copy(buffer, capacity);
}

int32_t CeCreateDirectory(const char16_t* path, void*) {
  return !Fails(__func__) && fs::create_directory(Local(path), ignored);
}

RapiHandle CeCreateFile(const char16_t* path, uint32_t, uint32_t, void*, uint32_t, uint32_t,
                        RapiHandle) {
  return Fails(__func__) ? RAPI_INVALID_HANDLE : creat(Local(path).c_str(), 0600);
}

// Its fault is a short write that is reported as a success.
int32_t CeWriteFile(RapiHandle file, const void* data, uint32_t count, uint32_t* written, void*) {
  if (fs::exists(Home() / "slow")) usleep(50'000);
  *written = write(file, data, Fails(__func__) ? count / 2 : count);
  return true;
}

int32_t CeCloseHandle(RapiHandle file) { return close(file) == 0 && !Fails(__func__); }

int32_t CeDeleteFile(const char16_t* path) { return unlink(Local(path).c_str()) == 0; }

// A shortcut is a file that holds its target. An existing one is not replaced.
int32_t CeSHCreateShortcut(const char16_t* path, const char16_t* target) {
  if (Fails(__func__) || fs::exists(Local(path))) return false;
  return (std::ofstream(Local(path)) << fs::path(target).string()).good();
}
}
