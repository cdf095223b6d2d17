#pragma once

#include <optional>

#include "foundation/containers/array.h"
#include "foundation/core/string.h"

namespace tarnwick {

// Installs onto a Palm: wraps each data file into a database in a temporary work folder, adds the
// application, and gives them all to the Palm desktop's install tool.
class CPalmInstaller {
 public:
  // False, once the user has been told why, when the tool did not get the files. The work folder
  // is removed either way.
  bool Run();

 private:
  // Each of these three gives the path at which it failed, if any.
  std::optional<String> FillWorkFolder();
  std::optional<String> ConvertDataFiles();
  std::optional<String> CopyApplication();

  bool CreateWorkFolder();
  // The style sheet when there is one, then the speech files; nothing when the speech folder
  // cannot be read.
  static std::optional<CStringArray> CollectFiles();

  // A path in the work folder that is still free.
  String PdbPath(const String& file) const;
  bool ConvertToPdb(const String& file);
  // Also for the fatal-error hook to delete.
  void AddWorkFile(const String& path);
  void RemoveWorkFolder();

  String work_folder_;
  CStringArray work_files_;
};

inline bool RunPalmSetup() { return CPalmInstaller().Run(); }

}  // namespace tarnwick
