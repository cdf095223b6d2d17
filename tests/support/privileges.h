#pragma once

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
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

// For a child process of root: lets it start no more than `threads` threads besides its own. The
// limit of processes binds no one who holds the rights that pass over it, nor root's user, so the
// child becomes a user that runs nothing else and gives those two rights up; it keeps the others,
// and so still writes where the test does. Ends the child with 2 where that cannot be done.
inline void LimitThreadsTo(int threads) {
  constexpr uid_t UNUSED_USER = 64'999;
  if (prctl(PR_SET_KEEPCAPS, 1) != 0 || setresuid(UNUSED_USER, UNUSED_USER, UNUSED_USER) != 0) {
    _exit(2);
  }
  __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3] = {};
  if (syscall(SYS_capget, &header, sets) != 0) _exit(2);
  for (auto& set : sets) set.effective = set.permitted;
  for (const int right : {CAP_SYS_RESOURCE, CAP_SYS_ADMIN}) {
    sets[CAP_TO_INDEX(right)].effective &= ~CAP_TO_MASK(right);
    sets[CAP_TO_INDEX(right)].permitted &= ~CAP_TO_MASK(right);
  }
  const rlimit processes = {static_cast<rlim_t>(threads) + 1, static_cast<rlim_t>(threads) + 1};
  if (syscall(SYS_capset, &header, sets) != 0 || setrlimit(RLIMIT_NPROC, &processes) != 0) {
    _exit(2);
  }
}

}  // namespace tarnwick
