#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tarnwick {

// For a child process that must be refused a write: it gives up the rights that pass over the
// permissions and the owner of a file, whoever runs it, as root holds them and any runner may. It
// keeps the right to read files and to pass through folders, which writes nothing, so that it still
// reaches what the test made however closed the folders above the temporary folder.
inline void GiveUpPrivileges() {
  __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3] = {};
  if (syscall(SYS_capget, &header, sets) != 0) _exit(2);
  for (const int right : {CAP_DAC_OVERRIDE, CAP_FOWNER}) {
    // access() of root goes by the permitted set.
    sets[CAP_TO_INDEX(right)].effective &= ~CAP_TO_MASK(right);
    sets[CAP_TO_INDEX(right)].permitted &= ~CAP_TO_MASK(right);
  }
  if (syscall(SYS_capset, &header, sets) != 0) _exit(2);
}

}  // namespace tarnwick
