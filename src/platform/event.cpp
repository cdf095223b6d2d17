#include "platform/event.h"

#include <poll.h>

#include "platform/descriptor.h"

namespace tarnwick {

bool OsWaitForEvent(OsEventHandle event, int milliseconds) {
  if (event < 0) return false;
  pollfd request = {.fd = event, .events = POLLIN};
  RetryInterrupted([&] { return poll(&request, 1, milliseconds); });
  return request.revents & POLLIN;
}

}  // namespace tarnwick
