#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tarnwick {

// For a child process: root may write anything, so it gives up the rights that pass over the
// permissions of files. It stays the owner of what the test made, and so still reaches its folders
// wherever the temporary folder lies, however closed the folders above.
inline void GiveUpPrivileges() {
  if (geteuid() != 0) return;
  __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3] = {};
  if (syscall(SYS_capget, &header, sets) != 0) _exit(2);
  for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
    // access() of root goes by the permitted set.
    sets[CAP_TO_INDEX(right)].effective &= ~CAP_TO_MASK(right);
    sets[CAP_TO_INDEX(right)].permitted &= ~CAP_TO_MASK(right);
  }
  if (syscall(SYS_capset, &header, sets) != 0) _exit(2);
}

}  // namespace tarnwick
