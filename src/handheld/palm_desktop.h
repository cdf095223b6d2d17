// The Palm desktop software, whose install tool queues files for the next HotSync.
#pragma once

#include "foundation/containers/array.h"
#include "foundation/core/string.h"

namespace tarnwick {

// The folder of the HotSync program that TARNWICK_HOTSYNC_PATH names; empty when it is unset.
String FindHotSyncFolder();

// Whether that folder holds the install tool.
bool PalmDesktopPresent();

// Gives the files to the install tool and waits until it has ended. False when it could not be
// started or ended with a status other than 0; the tool tells the user of its trouble itself.
bool RunPalmInstallTool(const CStringArray& files);

}  // namespace tarnwick
