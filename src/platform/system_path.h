// The two spellings of a path.
//
// Inside the program a path is a `String` with a drive and backslashes ("C:\home\ana\a.fdb"). The
// system wants bytes, normally UTF-8, with forward slashes ("/home/ana/a.fdb"). Drive C: is the
// system's root and there is no other drive.
//
// Every system path survives the round trip: a byte that has no place in a program path (it
// belongs to a character outside the code page, is not UTF-8, or would read as a separator or a
// drive) is spelt as PATH_ESCAPE and two hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

#include "foundation/core/string.h"

namespace tarnwick {

// A byte that the code page leaves unassigned, so that no typed name holds it.
constexpr char PATH_ESCAPE = '\x81';

// The program's spelling of a system path or of a single file name.
String FromSystemPath(std::string_view system_path);

// The system's spelling of a program path; forward slashes are taken as separators too. A name that
// does not exist as written is replaced by an existing one that differs only in the case of A to Z.
// Empty, which names no file, for a drive other than C:.
std::string ToSystemPath(const String& path);

// A program path or file name as a person reads it. Each character that the code page cannot hold,
// and each byte that is not UTF-8, shows as one '?' instead of its escapes; what the escapes only
// kept apart from the separators and the drive shows as itself. For showing only: the result may
// name no file.
String ReadablePath(const String& path);

// A program path or file name in the system's spelling, as ReadablePath shows its characters: drive
// C: is the root "/" and the separators are slashes. Every path that reaches the screen is shown
// so.
String PathForDisplay(const String& path);

// True when the text begins with a letter and a colon.
bool StartsWithDrive(std::string_view path);

}  // namespace tarnwick
