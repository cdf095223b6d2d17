#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// The far end of a serial line. Destroying it is pulling the plug.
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

  int Handle() const { return master_; }

 private:
  int master_;
};

}  // namespace tarnwick
