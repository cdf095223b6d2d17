/*
 * Makes uniquely named temporary folders that are removed with their owner, and reads and writes
 * whole files. A TestProgramTempFolder points TMPDIR at its own folder, so a TempFolder made later
 * in the same process lies inside it.
 */
#include "support/temp_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/system_path.h"

namespace tarnwick {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "tarnwick-test-XXXXXX";
  // Replaces the X's in place, so `pattern` then holds the real name.
  if (!mkdtemp(pattern.data())) RaiseFatalError(FATAL_FILE_ERROR);
  folder_ = pattern;
}

TempFolder::~TempFolder() {
  // With an error code the removal reports trouble there instead of throwing out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

TestProgramTempFolder::TestProgramTempFolder() : owner_(getpid()) {
  // Without a temporary folder each test fails on its own, which says more.
  std::error_code missing;
  std::string pattern = std::filesystem::temp_directory_path(missing) / "tarnwick-tests-XXXXXX";
  if (missing || !mkdtemp(pattern.data())) return;
  folder_ = pattern;
  setenv("TMPDIR", folder_.c_str(), 1);
}

TestProgramTempFolder::~TestProgramTempFolder() {
  // A forked child inherits this object; the process id keeps it from deleting the folder under
  // its parent.
  if (folder_.empty() || getpid() != owner_) return;
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::filesystem::path TempFolder::Native(const std::string& name) const {
  // Appending an empty name would leave a separator at the end of the path.
  return name.empty() ? folder_ : folder_ / name;
}

String TempFolder::Path(const std::string& name) const {
  return FromSystemPath(Native(name).string());
}

// A file that cannot be opened reads as empty.
std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFileBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are handed over before
  // the function returns.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

std::string ReadFileText(const std::filesystem::path& path) {
  const std::vector<uint8_t> bytes = ReadFileBytes(path);
  return {bytes.begin(), bytes.end()};
}

void WriteFileText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace tarnwick
