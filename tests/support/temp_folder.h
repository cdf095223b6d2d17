#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "foundation/core/string.h"

namespace tarnwick {

// A fresh folder that is deleted with all it holds at the end of the test.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder, or something in it, as the system and as the program name it.
  std::filesystem::path Native(const std::string& name = "") const;
  String Path(const std::string& name = "") const;

 private:
  std::filesystem::path folder_;
};

// The temporary folder of a whole test program. From its making on, TMPDIR names it for the test
// program and for every process that this starts, so that what a process leaves there when it ends
// by a fatal error, a signal or _exit goes with the folder when the test program ends.
class TestProgramTempFolder {
 public:
  TestProgramTempFolder();
  ~TestProgramTempFolder();
  TestProgramTempFolder(const TestProgramTempFolder&) = delete;
  TestProgramTempFolder& operator=(const TestProgramTempFolder&) = delete;

 private:
  std::filesystem::path folder_;
  pid_t owner_ = 0;  // a copy made by fork leaves the folder to the test program
};

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);
std::string ReadFileText(const std::filesystem::path& path);
void WriteFileText(const std::filesystem::path& path, const std::string& text);

}  // namespace tarnwick
