#include "support/pseudo_terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarnwick {
namespace {

constexpr const char* NAME = "line";

// The terminal that the descriptor is the master of; empty when it is none.
std::string SlaveOf(int master) {
  std::array<char, 64> name = {};
  return ptsname_r(master, name.data(), name.size()) == 0 ? name.data() : "";
}

}  // namespace

PseudoTerminal::PseudoTerminal() { OpenTerminal(); }

PseudoTerminal::~PseudoTerminal() {
  // A program still at the other end finds the name gone before the number is free again.
  std::error_code ignored;
  std::filesystem::remove(DevicePath(), ignored);
  for (const Terminal& terminal : terminals_) close(terminal.master);
}

void PseudoTerminal::OpenTerminal() {
  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  EXPECT_TRUE(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0);
  terminals_.push_back({master, SlaveOf(master)});
  // In one step, so that a program that opens the name never finds it missing.
  const std::filesystem::path next = folder_.Native(std::string(NAME) + ".next");
  std::filesystem::create_symlink(terminals_.back().device, next);
  std::filesystem::rename(next, DevicePath());
}

std::string PseudoTerminal::DevicePath() const { return folder_.Native(NAME); }

void PseudoTerminal::Send(std::string_view bytes) {
  const Terminal& terminal = terminals_.back();
  // A descriptor closed by mistake elsewhere, and its number taken again, would carry the lines to
  // another file, while the program heard a line that had been unplugged.
  if (SlaveOf(terminal.master) != terminal.device) {
    ADD_FAILURE() << "Descriptor " << terminal.master << " is no longer the master of "
                  << terminal.device << ".";
    return;
  }
  EXPECT_EQ(write(terminal.master, bytes.data(), bytes.size()), std::ssize(bytes));
}

std::optional<pid_t> PseudoTerminal::Claimant() const {
  struct stat slave;
  if (stat(terminals_.back().device.c_str(), &slave) != 0) return std::nullopt;
  // Lines such as "3: FLOCK  ADVISORY  WRITE 1234 00:1a:5 0 EOF"; those of waiters have "->".
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, where;
    pid_t owner = 0;
    fields >> number >> kind >> mode >> access >> owner >> where;
    if (kind != "FLOCK" || !fields) continue;
    // The device's numbers in hexadecimal, the inode's in decimal.
    unsigned found_major = 0, found_minor = 0;
    unsigned long found_inode = 0;
    if (std::sscanf(where.c_str(), "%x:%x:%lu", &found_major, &found_minor, &found_inode) == 3 &&
        found_major == major(slave.st_dev) && found_minor == minor(slave.st_dev) &&
        found_inode == slave.st_ino) {
      return owner;
    }
  }
  return std::nullopt;
}

bool PseudoTerminal::IsClaimedBy(pid_t reader) {
  const std::optional<pid_t> claimant = Claimant();
  if (claimant && *claimant != reader) OpenTerminal();
  return claimant == reader;
}

}  // namespace tarnwick
