#include "support/pseudo_terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

namespace tarnwick {

PseudoTerminal::PseudoTerminal() : master_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
  EXPECT_TRUE(master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0);
}

PseudoTerminal::~PseudoTerminal() { close(master_); }

std::string PseudoTerminal::DevicePath() const {
  const char* path = ptsname(master_);
  return path ? path : "";
}

void PseudoTerminal::Send(std::string_view bytes) {
  EXPECT_EQ(write(master_, bytes.data(), bytes.size()), std::ssize(bytes));
}

}  // namespace tarnwick
