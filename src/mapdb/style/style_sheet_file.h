// The file "map.pro"; docs/formats/style-sheet.md gives its layout.
#pragma once

#include "foundation/io/input.h"
#include "foundation/io/output.h"
#include "mapdb/style/style_sheet.h"

namespace tarnwick {

// It lies in the program folder.
inline constexpr char STYLE_SHEET_FILE_NAME[] = "map.pro";

// Input that ends early or holds an impossible count or size raises FATAL_DATA_CORRUPT.
ObjectRef<CStyleSheet> LoadStyleSheet(CInput& input);

// For the tools that make a style sheet. Patterns are written with the precision of the screen.
void WriteStyleSheet(COutput& output, const CStyleSheet& sheet);

}  // namespace tarnwick
