/*
 * Cuts a source into lines and each line into words straight away, so a quoting fault surfaces
 * while parsing, whereas numbers and unexpected words are judged only when a caller takes them.
 * Faults go through Statement::Fail, which puts the file and line in front of the reason.
 */
#include "rescomp/source.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tarnwick::rescomp {

namespace {

constexpr std::string_view BLANKS = " \t\r";

// For text of blanks alone the search yields npos, on which substr would throw; the minimum turns
// that into an empty view.
std::string_view SkipBlanks(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(BLANKS), text.size()));
}

// Expects `line` to start at the opening quote and moves it past the closing one.
std::string TakeQuoted(std::string_view& line, const Statement& statement) {
  std::string word;
  for (size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '"') {
      line.remove_prefix(i + 1);
      return word;
    }
    if (line[i] != '\\') {
      word += line[i];
    } else if (++i < line.size()) {
      if (line[i] != 'n' && line[i] != '"' && line[i] != '\\') statement.Fail("unknown escape");
      word += line[i] == 'n' ? '\n' : line[i];
    }
  }
  statement.Fail("the closing quote is missing");
}

}  // namespace

Statement::Statement(std::string_view line, std::string place) : place_(std::move(place)) {
  while (!(line = SkipBlanks(line)).empty()) {
    if (line.front() == '"') {
      words_.push_back(TakeQuoted(line, *this));
    } else {
      words_.emplace_back(line.substr(0, line.find_first_of(BLANKS)));
      line.remove_prefix(words_.back().size());
    }
  }
}

bool Statement::Accept(std::string_view word) {
  if (AtEnd() || Peek() != word) return false;
  ++next_;
  return true;
}

std::string Statement::TakeWord() {
  if (AtEnd()) Fail("the line ends too early");
  return words_[next_++];
}

double Statement::TakeNumber() {
  const std::string word = TakeWord();
  const char* const end = word.data() + word.size();
  double value = 0;
  const auto result = std::from_chars(word.data(), end, value);
  // Text left over fails too, as in `12px`, and so do `inf` and `nan`, which from_chars accepts.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
    Fail("'" + word + "' is no number");
  }
  return value;
}

int Statement::TakeInt(int min, int max) {
  const double value = TakeNumber();
  // The range is checked before the cast, which would be undefined for a value beyond int.
  if (value < min || value > max || value != std::trunc(value)) {
    Fail("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
  }
  return static_cast<int>(value);
}

void Statement::ExpectEnd() const {
  if (!AtEnd()) Fail("unexpected '" + words_[next_] + "'");
}

void Statement::Fail(const std::string& reason) const { throw SourceError(place_ + ": " + reason); }

Source ParseSource(std::string_view text, const std::string& file_name) {
  Source source;
  for (int number = 1; !text.empty(); ++number) {
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = SkipBlanks(text.substr(0, end));
    // The last line may lack its newline; then end + 1 would overrun the text.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.empty() || line.front() == '#') continue;
    source.emplace_back(line, file_name + ":" + std::to_string(number));
  }
  return source;
}

}  // namespace tarnwick::rescomp
