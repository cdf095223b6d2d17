/*
 * Lays out the folders that play the device and the install tool, and reads back what ended up in
 * them. Settings such as faults and cards are plain files that the device library looks up during
 * its calls, so a test can change them midway.
 */
#include "support/handheld/stand_ins.h"

#include <fstream>

namespace tarnwick {

namespace fs = std::filesystem;

FileSet ReadFileSet(const fs::path& folder) {
  FileSet files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file())
      files[entry.path().lexically_relative(folder)] = ReadFileText(entry);
  }
  return files;
}

void WriteFileSet(const fs::path& folder, const FileSet& files) {
  for (const auto& [name, contents] : files) {
    fs::create_directories((folder / name).parent_path());
    WriteFileText(folder / name, contents);
  }
}

StandInPocketPc::StandInPocketPc() : library_("TARNWICK_RAPI_LIBRARY", TARNWICK_FOLDER_DEVICE) {
  fs::create_directories(Root() / "My Documents");
  fs::create_directories(Root() / "Programs");
}

void StandInPocketPc::AddCard(const std::string& name) {
  fs::create_directories(Root() / name);
  fs::create_directories(folder_.Native("cards") / name);
}

void StandInPocketPc::Fail(const std::string& entry_point, int calls_before) {
  // With calls_before at 2 the file counts down 2, 1, 0; the third call finds 0, fails and removes
  // it.
  WriteFileSet(folder_.Native("faults"), {{entry_point, std::to_string(calls_before)}});
}

StandInPalmDesktop::StandInPalmDesktop() {
  fs::create_directory(folder_.Native("received"));
  // The script finds its folder from its own path, so it must be started by one with a slash. Each
  // run overwrites the arguments of the last.
  WriteFileText(Tool(), R"(#!/bin/sh
printf '%s\n' "$@" >"${0%/*}/arguments"
cp -- "$@" "${0%/*}/received"
)");
  fs::permissions(Tool(), fs::perms::owner_all);
}

std::vector<std::string> StandInPalmDesktop::Arguments() const {
  std::vector<std::string> arguments;
  std::ifstream lines(folder_.Native("arguments"));
  for (std::string line; std::getline(lines, line);) arguments.push_back(line);
  return arguments;
}

}  // namespace tarnwick
