#pragma once

namespace tarnwick {

void RunAboutDialog();

}  // namespace tarnwick
