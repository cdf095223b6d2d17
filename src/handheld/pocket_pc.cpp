#include "handheld/pocket_pc.h"

#include <algorithm>
#include <iterator>

#include "foundation/core/path.h"
#include "handheld/remote_api.h"
#include "platform/event.h"
#include "platform/wide_text.h"

namespace tarnwick {
namespace {

constexpr int CONNECT_TIMEOUT_MS = 5000;
constexpr uint32_t STORAGE_CARD = RAPI_ATTR_FOLDER | RAPI_ATTR_TEMPORARY;

std::optional<uint32_t> AttributesOf(const String& path) {
  RapiFindRecord found;
  const RapiHandle search = RapiFindFirstFile(path, found);
  if (search == RAPI_INVALID_HANDLE) return std::nullopt;
  RapiFindClose(search);
  return found.attributes;
}

String NameOf(const RapiFindRecord& found) {
  const auto length = std::ranges::find(found.name, u'\0') - std::begin(found.name);
  return WideToString({found.name, static_cast<int>(length)});
}

CopyResult WriteBlocks(CStream& source, RapiHandle file, FunctionRef<bool(int)> go_on) {
  CByteArray block(RAPI_BLOCK_SIZE);
  while (source.Position() < source.Size()) {
    const int32_t count = source.Read(block.Data(), RAPI_BLOCK_SIZE);
    if (count <= 0 || !RapiWriteFile(file, block.Data(), count)) return CopyResult::FAILED;
    if (!go_on(count)) return CopyResult::CANCELLED;
  }
  return CopyResult::COPIED;
}

}  // namespace

RapiConnection RapiConnect() {
  if (!RapiLoad()) return RapiConnection::LIBRARY_MISSING;
  RapiInitRecord record;
  if (RapiInitEx(record) == RAPI_OK) {
    if (OsWaitForEvent(record.event, CONNECT_TIMEOUT_MS) && record.result == RAPI_OK) {
      return RapiConnection::CONNECTED;
    }
    RapiUninit();
  }
  RapiUnload();
  return RapiConnection::NO_DEVICE;
}

void RapiDisconnect() {
  RapiUninit();
  RapiUnload();
}

bool RapiFileExists(const String& path) {
  return !(AttributesOf(path).value_or(RAPI_ATTR_FOLDER) & RAPI_ATTR_FOLDER);
}

bool RapiFolderExists(const String& path) {
  return AttributesOf(path).value_or(0) & RAPI_ATTR_FOLDER;
}

bool RapiCreateFolders(const String& path) {
  if (path.IsEmpty()) return true;
  return RapiCreateFolders(PathParentFolder(path)) &&
         (RapiFolderExists(path) || RapiCreateDirectory(path));
}

String PathParentFolder(const String& path) {
  const String directory = PathDirectory(path);
  return directory == path ? String() : directory;
}

CStringArray RapiListStorageCards() {
  CStringArray cards;
  RapiFindRecord found;
  const RapiHandle search = RapiFindFirstFile("\\*", found);
  if (search == RAPI_INVALID_HANDLE) return cards;
  do {
    if ((found.attributes & STORAGE_CARD) == STORAGE_CARD) cards.Append(NameOf(found));
  } while (RapiFindNextFile(search, found));
  RapiFindClose(search);
  return cards;
}

std::optional<String> RapiGetDocumentsFolder() {
  return RapiGetSpecialFolderPath(RAPI_DOCUMENTS_FOLDER);
}

std::optional<String> RapiGetProgramsFolder() {
  return RapiGetSpecialFolderPath(RAPI_PROGRAMS_FOLDER);
}

bool RapiCreateShortcut(const String& shortcut, const String& target) {
  if (RapiFileExists(shortcut)) RapiDeleteFile(shortcut);
  return RapiSHCreateShortcut(shortcut, target);
}

CopyResult RapiCopyStream(CStream& source, const String& path, FunctionRef<bool(int)> go_on) {
  if (!RapiCreateFolders(PathDirectory(path))) return CopyResult::FAILED;
  const RapiHandle file = RapiCreateFile(path);
  if (file == RAPI_INVALID_HANDLE) return CopyResult::FAILED;
  CopyResult result = WriteBlocks(source, file, go_on);
  // The device may write the last bytes only now.
  if (!RapiCloseHandle(file) && result == CopyResult::COPIED) result = CopyResult::FAILED;
  if (result != CopyResult::COPIED) RapiDeleteFile(path);
  return result;
}

}  // namespace tarnwick
