// The resource compiler: turns the editable source of a resource list into a C++ file.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "rescomp/list_compiler.h"

namespace tarnwick::rescomp {
namespace {

Source ReadSources(std::span<char*> paths) {
  Source all;
  for (const std::string path : paths) {
    std::ostringstream text;
    if (!(text << std::ifstream(path).rdbuf())) throw std::runtime_error("cannot read " + path);
    const Source source = ParseSource(text.str(), path);
    all.insert(all.end(), source.begin(), source.end());
  }
  return all;
}

// A file that is cut short must not pass for an up-to-date one in the next build.
void WriteWhole(const std::string& path, const std::string& text) {
  const std::string draft = path + ".new";
  std::ofstream out(draft);
  out << text;
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
  std::filesystem::rename(draft, path);
}

}  // namespace
}  // namespace tarnwick::rescomp

int main(int argc, char** argv) {
  using namespace tarnwick::rescomp;
  if (argc < 3) {
    std::cerr << "usage: rescomp OUTPUT.cpp SOURCE...\n";
    return 2;
  }
  try {
    WriteWhole(argv[1], CompileList(ReadSources({argv + 2, argv + argc})).ToCpp());
  } catch (const std::exception& error) {
    std::cerr << "rescomp: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
