/*
 * Turns the source of one list into items and then into C++ text. CompileList finds the statement
 * that names the kind of list, takes it out and passes the rest to the compiler for that kind;
 * ToCpp writes the packed list as an array of words.
 */
#include "rescomp/list_compiler.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "rescomp/bitmap_compiler.h"
#include "rescomp/font_compiler.h"
#include "rescomp/message_compiler.h"

namespace tarnwick::rescomp {

namespace {

constexpr size_t BYTES_PER_WORD = 4;
constexpr size_t BYTES_PER_LINE = 32;

void WriteWords(std::ostream& out, Item bytes) {
  while (bytes.size() % BYTES_PER_WORD != 0) bytes.push_back(0);
  for (size_t start = 0; start < bytes.size(); start += BYTES_PER_WORD) {
    uint32_t word = 0;
    // The first byte becomes the lowest, so a little-endian machine has the bytes in memory in
    // their original order. The bytes 1, 2, 0, 0 are written as 513.
    for (size_t i = 0; i < BYTES_PER_WORD; ++i) word |= uint32_t{bytes[start + i]} << (8 * i);
    out << (start % BYTES_PER_LINE == 0 ? "\n  " : " ") << word << "u,";
  }
}

}  // namespace

Item CompiledList::ToItem() const {
  std::vector<Item> unnamed;
  for (const NamedItem& entry : items) unnamed.push_back(entry.item);
  return ListItem(unnamed);
}

std::string CompiledList::ToCpp() const {
  std::ostringstream out;
  out << "// Written by rescomp.\n#include <cstdint>\n\n#include \"" << header << "\"\n\n"
      << "namespace tarnwick::resource_data {\n\n";
  for (size_t i = 0; i < items.size(); ++i) {
    // Items without a name have no enumerator to check, but they still count in the positions.
    if (!items[i].name.empty()) out << "static_assert(" << items[i].name << " == " << i << ");\n";
  }
  out << "\nextern const uint32_t " << symbol << "[] = {";
  WriteWords(out, ToItem());
  out << "\n};\n\n}\n";
  return out.str();
}

CompiledList CompileList(Source source) {
  const std::map<std::string_view, std::vector<NamedItem> (*)(std::span<Statement>)> compilers = {
      {"messages", CompileMessages}, {"fonts", CompileFonts}, {"bitmaps", CompileBitmaps}};
  const auto head = std::ranges::find_if(
      source, [&](const Statement& statement) { return compilers.contains(statement.Peek()); });
  if (head == source.end()) throw SourceError("no 'messages', 'fonts' or 'bitmaps' statement");

  const auto compile = compilers.at(head->TakeWord());
  // Members in braces are initialised in order, so the symbol is read before the header.
  CompiledList list{.symbol = head->TakeWord(), .header = head->TakeWord()};
  head->ExpectEnd();
  // Erasing makes head invalid, so its words are taken first. The compilers do not know this
  // statement and must not meet it.
  source.erase(head);
  list.items = compile(source);
  return list;
}

}  // namespace tarnwick::rescomp
