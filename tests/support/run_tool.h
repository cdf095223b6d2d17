// Running the programs that tests compare with (ImageMagick, sox, Perl) without a shell.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarnwick {

// Runs a program, looked for along the PATH, and waits for it. Each argument reaches it as it
// stands, since no shell reads them: a path may hold spaces, quotes or any other character. What
// it prints goes to `output` when one is given. True when it ended with status 0.
bool RunTool(const std::vector<std::string>& arguments, const std::filesystem::path& output = {});

// A fixed list of options, split at its spaces. Never for a path.
std::vector<std::string> Words(const std::string& options);

}  // namespace tarnwick
