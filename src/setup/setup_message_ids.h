/*
 * Each value must match the position of its text in the message list, so the gaps between the
 * numbers have to stay.
 */
#pragma once

namespace tarnwick {

// Positions in setup_messages.txt; the others are reserved.
enum SetupMessageId : int {
  SETUP_MSG_CANNOT_COPY = 2,
  SETUP_MSG_CANCEL_COPY = 4,
  SETUP_MSG_CANCEL = 8,
  SETUP_MSG_NEXT = 9,
  SETUP_MSG_TITLE = 11,
  SETUP_MSG_TITLE_CHOICE = 20,
  SETUP_MSG_DESTINATION_FOLDER = 26,
  SETUP_MSG_CONNECT_HANDHELD = 27,
  SETUP_MSG_NO_HANDHELD = 35,
  SETUP_MSG_TITLE_POCKET_PC = 36,
  SETUP_MSG_SYNC_SOFTWARE_MISSING = 48,
  SETUP_MSG_TRANSFER_FAILED = 50,
};

}  // namespace tarnwick
