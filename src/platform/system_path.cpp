#include "platform/system_path.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "foundation/core/code_page.h"

namespace tarnwick {
namespace {

constexpr size_t DRIVE_LENGTH = 2;
constexpr size_t ESCAPE_LENGTH = 3;

void AppendEscaped(String& path, std::string_view bytes) {
  constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
  for (const uint8_t byte : bytes) {
    path.AppendChar(PATH_ESCAPE);
    path.AppendChar(HEX_DIGITS[byte >> 4]);
    path.AppendChar(HEX_DIGITS[byte & 0xF]);
  }
}

// The byte that an escape at the start of the text stands for. Only bytes that can need an escape
// count, so that no text can smuggle a separator, a dot or a NUL into a name.
std::optional<char> EscapedByte(std::string_view text) {
  if (text.size() < ESCAPE_LENGTH || text[0] != PATH_ESCAPE) return std::nullopt;
  const char* end = text.data() + ESCAPE_LENGTH;
  uint8_t byte = 0;
  if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
  if (byte < 0x80 && byte != '\\' && byte != ':') return std::nullopt;
  return static_cast<char>(byte);
}

void AppendName(String& path, std::string_view name) {
  if (StartsWithDrive(name)) {
    path.AppendChar(name[0]);
    AppendEscaped(path, ":");
    name.remove_prefix(DRIVE_LENGTH);
  }
  while (!name.empty()) {
    const std::string_view before = name;
    const std::optional<char32_t> code_point = TakeUtf8Character(name);
    const std::optional<char> character =
        code_point ? UnicodeToCodePage(*code_point) : std::nullopt;
    if (character && *character != '\\' && *character != PATH_ESCAPE) {
      path.AppendChar(*character);
    } else {
      AppendEscaped(path, before.substr(0, before.size() - name.size()));
    }
  }
}

// The system's bytes for a path without its drive.
std::string Spell(std::string_view path) {
  std::string spelt;
  while (!path.empty()) {
    const size_t plain_length = std::min(path.find(PATH_ESCAPE, 1), path.size());
    std::string_view plain = path.substr(0, plain_length);
    path.remove_prefix(plain_length);
    if (const std::optional<char> byte = EscapedByte(plain)) {
      spelt += *byte;
      plain.remove_prefix(ESCAPE_LENGTH);
    }
    std::string utf8 = ToUtf8(String(plain));
    std::replace(utf8.begin(), utf8.end(), '\\', '/');
    spelt += utf8;
  }
  return spelt;
}

bool Exists(const std::string& system_path) {
  struct stat status;
  return lstat(system_path.c_str(), &status) == 0;
}

// The name in `folder` (empty, or ending in a slash) that `name` means. Of several that differ only
// in case the lowest wins, so that the choice does not depend on the order of the listing.
std::string MatchName(const std::string& folder, const std::string& name) {
  if (name.empty() || Exists(folder + name)) return name;
  DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
  if (!listing) return name;
  std::string match;
  while (const dirent* entry = readdir(listing)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0 && (match.empty() || entry->d_name < match)) {
      match = entry->d_name;
    }
  }
  closedir(listing);
  return match.empty() ? name : match;
}

std::string MatchWithoutCase(const std::string& system_path) {
  std::string matched;
  for (size_t start = 0;;) {
    const size_t slash = system_path.find('/', start);
    matched += MatchName(matched, system_path.substr(start, slash - start));
    if (slash == std::string::npos) return matched;
    matched += '/';
    start = slash + 1;
  }
}

}  // namespace

bool StartsWithDrive(std::string_view path) {
  if (path.size() < DRIVE_LENGTH || path[1] != ':') return false;
  return (path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z');
}

String FromSystemPath(std::string_view system_path) {
  String path = system_path.starts_with('/') ? "C:" : "";
  for (;;) {
    const size_t slash = system_path.find('/');
    AppendName(path, system_path.substr(0, slash));
    if (slash == std::string_view::npos) return path;
    path.AppendChar('\\');
    system_path.remove_prefix(slash + 1);
  }
}

String ReadablePath(const String& path) {
  String shown;
  std::string_view rest = path.View();
  while (!rest.empty()) {
    if (!EscapedByte(rest)) {
      shown.AppendChar(rest.front());
      rest.remove_prefix(1);
      continue;
    }
    // A run of escapes holds whole characters, so it can be read by itself.
    std::string bytes;
    for (std::optional<char> byte; (byte = EscapedByte(rest)); rest.remove_prefix(ESCAPE_LENGTH)) {
      bytes += *byte;
    }
    const String characters = FromUtf8(bytes);
    for (const char character : characters.View()) {
      // The bytes that the code page leaves unassigned have no glyph.
      const bool unassigned = static_cast<uint8_t>(character) >= 0x80 &&
                              CodePageToUnicode(character) == static_cast<uint8_t>(character);
      shown.AppendChar(unassigned ? '?' : character);
    }
  }
  return shown;
}

String PathForDisplay(const String& path) {
  const bool on_root = StartsWithDrive(path.View()) && (path[0] == 'C' || path[0] == 'c');
  String shown = on_root ? String(path.View().substr(DRIVE_LENGTH)) : path;
  if (on_root && shown.IsEmpty()) return "/";
  char* characters = shown.MutableData();
  std::replace(characters, characters + shown.Length(), '\\', '/');
  // Only now, as a backslash that stood in a name stays one.
  return ReadablePath(shown);
}

std::string ToSystemPath(const String& path) {
  std::string_view rest = path.CStr();
  const bool has_drive = StartsWithDrive(rest);
  if (has_drive) {
    if (rest[0] != 'C' && rest[0] != 'c') return {};
    rest.remove_prefix(DRIVE_LENGTH);
  }
  std::string spelt = Spell(rest);
  if (has_drive && !spelt.starts_with('/')) spelt.insert(0, "/");
  return Exists(spelt) ? spelt : MatchWithoutCase(spelt);
}

}  // namespace tarnwick
