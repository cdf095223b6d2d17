#include "handheld/remote_api.h"

#include <utility>

#include "platform/library.h"
#include "platform/process.h"
#include "platform/wide_text.h"

namespace tarnwick {
namespace {

constexpr uint32_t MAX_FOLDER_LENGTH = 261;
constexpr uint32_t NO_SHARING = 0;
constexpr RapiHandle NO_TEMPLATE = 0;
constexpr void* NO_RECORD = nullptr;

OsLibrary* library = nullptr;

// The types of `failure` and of the arguments are the entry point's signature.
template <typename Result, typename... Arguments>
Result Call(const char* name, Result failure, Arguments... arguments) {
  void* entry = OsFindEntryPoint(library, name);
  return entry ? reinterpret_cast<Result (*)(Arguments...)>(entry)(arguments...) : failure;
}

template <typename... Arguments>
bool Succeeds(const char* name, Arguments... arguments) {
  return Call(name, int32_t{0}, arguments...) != 0;
}

}  // namespace

bool RapiLoad() {
  if (!library) library = OsLoadLibrary(OsGetEnvironmentPath("TARNWICK_RAPI_LIBRARY").value_or(""));
  return library != nullptr;
}

void RapiUnload() { OsFreeLibrary(std::exchange(library, nullptr)); }

int32_t RapiInitEx(RapiInitRecord& record) { return Call("CeRapiInitEx", RAPI_FAILED, &record); }

int32_t RapiUninit() { return Call("CeRapiUninit", RAPI_FAILED); }

RapiHandle RapiFindFirstFile(const String& pattern, RapiFindRecord& found) {
  return Call("CeFindFirstFile", RAPI_INVALID_HANDLE, StringToWide(pattern).CStr(), &found);
}

bool RapiFindNextFile(RapiHandle search, RapiFindRecord& found) {
  return Succeeds("CeFindNextFile", search, &found);
}

bool RapiFindClose(RapiHandle search) { return Succeeds("CeFindClose", search); }

std::optional<String> RapiGetSpecialFolderPath(int32_t folder) {
  char16_t buffer[MAX_FOLDER_LENGTH + 1] = {};
  const uint32_t length =
      Call("CeGetSpecialFolderPath", uint32_t{0}, folder, MAX_FOLDER_LENGTH, buffer);
  if (length == 0 || length > MAX_FOLDER_LENGTH) return std::nullopt;
  buffer[length] = 0;
  return WideToString(buffer);
}

bool RapiCreateDirectory(const String& path) {
  return Succeeds("CeCreateDirectory", StringToWide(path).CStr(), NO_RECORD);
}

RapiHandle RapiCreateFile(const String& path) {
  return Call("CeCreateFile", RAPI_INVALID_HANDLE, StringToWide(path).CStr(),
              RAPI_ACCESS_READ_WRITE, NO_SHARING, NO_RECORD, RAPI_CREATE_ALWAYS, RAPI_ATTR_NORMAL,
              NO_TEMPLATE);
}

bool RapiWriteFile(RapiHandle file, const void* data, uint32_t count) {
  uint32_t written = 0;
  return Succeeds("CeWriteFile", file, data, count, &written, NO_RECORD) && written == count;
}

bool RapiCloseHandle(RapiHandle file) { return Succeeds("CeCloseHandle", file); }

bool RapiDeleteFile(const String& path) {
  return Succeeds("CeDeleteFile", StringToWide(path).CStr());
}

bool RapiSHCreateShortcut(const String& shortcut, const String& target) {
  return Succeeds("CeSHCreateShortcut", StringToWide(shortcut).CStr(), StringToWide(target).CStr());
}

}  // namespace tarnwick
