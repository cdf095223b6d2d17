#pragma once

#include <optional>

#include "foundation/containers/array.h"
#include "foundation/core/string.h"
#include "handheld/pocket_pc.h"

namespace tarnwick {

class CProgressForm;

// Installs onto a Pocket PC: copies the application and its files into a folder of the device,
// with a progress window, and puts a shortcut to it into the Start menu.
class CPocketPcInstaller {
 public:
  explicit CPocketPcInstaller(String destination) : destination_(std::move(destination)) {}

  // True when it is done or the user cancelled the copy; false once the user has been told of a
  // failure. Files that were copied whole stay on the device.
  bool Install();

 private:
  struct FileCopy {
    String source;
    String device_path;
  };

  bool InstallOnConnectedDevice();
  // Gives the path of what is needed and cannot be had, if any.
  std::optional<String> BuildFileList();
  void AddFile(const String& source, const String& device_name);
  CopyResult CopyFiles() const;
  static CopyResult CopyWithRetry(const FileCopy& file, CProgressForm& progress);

  String destination_;
  CVector<FileCopy> files_;
  int64_t total_size_ = 0;
};

}  // namespace tarnwick
