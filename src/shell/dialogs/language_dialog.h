#pragma once

namespace tarnwick {

// Makes the selected row the message language, however the dialog ends. True when that changed it.
bool RunLanguageDialog();

}  // namespace tarnwick
