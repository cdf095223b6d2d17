#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_folder.h"

namespace tarnwick {

// The far end of a serial line. Destroying it is pulling the plug.
//
// The line has a name of its own, a link in a folder of the test's, which goes before the terminal
// does. The system hands a terminal's number to the next one at once, and a program that outlived
// its line and keeps opening it by that number would take someone else's.
class PseudoTerminal {
 public:
  PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;
  ~PseudoTerminal();

  // What TARNWICK_COM<n> must name.
  std::string DevicePath() const;

  // Waits while the line is full. Send only once the port is open: until then it is not raw.
  void Send(std::string_view bytes);

  int Handle() const { return terminals_.back().master; }

  // The process that has opened the line and holds its lock, as a serial port does, if one has.
  std::optional<pid_t> Claimant() const;
  // Whether `reader` has claimed the line. Where another process has, such as a program left
  // running elsewhere that once had a terminal of this number, that one keeps the terminal it has
  // and the name moves to a fresh one, for `reader` to open.
  bool IsClaimedBy(pid_t reader);

 private:
  struct Terminal {
    int master = -1;
    std::string device;  // the slave, as the system names it
  };

  // Opens a fresh terminal and gives it the line's name.
  void OpenTerminal();

  TempFolder folder_;
  // The current one last. Those before stay open: their numbers are not handed out again.
  std::vector<Terminal> terminals_;
};

}  // namespace tarnwick
