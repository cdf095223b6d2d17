// The syntax that all resource sources share: one statement a line, made of words.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::rescomp {

// A fault in a source; the text starts with its file and line.
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The words of one line, taken from the left. Whatever is missing or malformed throws SourceError.
class Statement {
 public:
  // Words are separated by blanks; a word in double quotes may hold blanks, \", \\ and \n.
  Statement(std::string_view line, std::string place);

  bool AtEnd() const { return next_ == words_.size(); }
  // Empty at the end.
  std::string_view Peek() const { return AtEnd() ? std::string_view() : words_[next_]; }
  // Takes the next word if it is this one.
  bool Accept(std::string_view word);
  std::string TakeWord();
  double TakeNumber();
  int TakeInt(int min, int max);
  void ExpectEnd() const;

  [[noreturn]] void Fail(const std::string& reason) const;

 private:
  std::vector<std::string> words_;
  size_t next_ = 0;
  std::string place_;
};

using Source = std::vector<Statement>;

// Leaves out empty lines and those that start with '#'.
Source ParseSource(std::string_view text, const std::string& file_name);

}  // namespace tarnwick::rescomp
