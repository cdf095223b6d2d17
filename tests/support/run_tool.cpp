/*
 * Starts a program directly with posix_spawnp, waits for it and reduces its fate to true or false;
 * Words helps to make up its argument list.
 */
#include "support/run_tool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <sstream>

namespace tarnwick {

bool RunTool(const std::vector<std::string>& arguments, const std::filesystem::path& output) {
  // The list needs writable pointers, so they point into this copy, which must stay unchanged
  // until the spawn. The first argument names the program.
  std::vector<std::string> texts = arguments;
  std::vector<char*> list;
  for (std::string& text : texts) list.push_back(text.data());
  list.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!output.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  pid_t child = 0;
  const int started = posix_spawnp(&child, list[0], &actions, nullptr, list.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The error is the return value here, not errno.
  if (started != 0) return false;
  int status = 0;
  // A signal may interrupt the wait, which is then taken up again.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  // A program killed by a signal has no exit status and counts as failed.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> Words(const std::string& options) {
  std::vector<std::string> words;
  std::istringstream stream(options);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

}  // namespace tarnwick
