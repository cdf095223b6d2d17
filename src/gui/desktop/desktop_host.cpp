#include "gui/desktop/desktop_host.h"

namespace tarnwick {

void CDesktopHost::Control(HostProperty property, HostData& data) {
  switch (property) {
    case HOST_INPUT_PANEL_SHOWN:
    case HOST_TASK_BAR_SHOWN:
    case HOST_ADDRESS_BOOK: data.flag = false; break;
    case HOST_WORK_AREA: {
      const ScreenSize size = GetScreenSize();
      data.area = Rect::FromSize(0, 0, size.width, size.height);
      break;
    }
    default: break;
  }
}

}  // namespace tarnwick
