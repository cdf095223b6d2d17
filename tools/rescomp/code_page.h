// The programs' Windows-1252 code page, known here too because the compiler runs before they exist.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::rescomp {

// Nothing for control codes and for the bytes that the code page leaves undefined.
std::optional<char32_t> PrintableCodePoint(uint8_t code);

// Nothing unless the text is made of printable characters of the code page and line feeds.
std::optional<std::string> EncodeText(std::string_view utf8);

}  // namespace tarnwick::rescomp
