// Writes "map.pro".
#include <cstdio>
#include <filesystem>

#include "foundation/core/memory.h"
#include "mapdb/style/style_sheet_file.h"
#include "platform/system_path.h"
#include "stylesheet/atlas_style.h"

int main(int argc, char** argv) {
  using namespace tarnwick;
  HeapStartup();
  try {
    if (argc != 2) throw std::runtime_error("Usage: make_style_sheet FILE");
    // The sheet is complete before the file is opened, so a font that is not installed ends the
    // run with 1 and leaves an existing file as it was.
    const ObjectRef<CStyleSheet> sheet = MakeAtlasStyle();
    const String path = FromSystemPath(std::filesystem::absolute(argv[1]).string());
    WriteStyleSheet(*CStreamWriter::FromPath(path, WRITE_CREATE), *sheet);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
