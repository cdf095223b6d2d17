// Writing a file so that a failure, a Cancel or a crash leaves the previous one as it was.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/core/string.h"
#include "platform/work_file.h"

namespace tarnwick {

class CFileStream;

// Makes an empty work file beside the destination. Write it, close it, then commit; without a
// commit the destructor deletes it, and a process that ends first leaves none behind (see
// work_file.h).
//
//   FileReplacement replacement(path);
//   return replacement.IsReady() && WriteMap(replacement.WorkPath()) && replacement.Commit();
class FileReplacement {
 public:
  explicit FileReplacement(const String& destination) { work_.Create(destination); }

  // False when no work file could be made, and after a commit.
  bool IsReady() const { return work_.IsOpen(); }
  // A path that opens the work file until the commit.
  const String& WorkPath() const { return work_.Path(); }

  // Syncs the work file to the disk and puts it in the destination's place. A stream that has the
  // destination open keeps the old file, and its lock does not pass to the new one.
  [[nodiscard]] bool Commit() { return work_.Commit(); }

 private:
  OsWorkFile work_;
};

// Both write through a `FileReplacement` and raise nothing: on false the destination is unchanged.
[[nodiscard]] bool WriteWholeFile(const String& destination, std::span<const uint8_t> bytes);
[[nodiscard]] bool CopyFileContents(const String& source, const String& destination);
// The same from the start of a file that the caller holds open, and so keeps locked.
[[nodiscard]] bool CopyFileContents(CFileStream& source, const String& destination);

}  // namespace tarnwick
