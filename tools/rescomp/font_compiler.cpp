/*
 * Renders a typeface into fixed-size cells of one bit per pixel. CompileFont reads the statement,
 * MakeFont goes through all 256 codes in order, and AppendGlyph adds an advance word and the rows
 * of the cell for each. Every glyph thus takes the same number of words, and its code alone gives
 * its position.
 */
#include "rescomp/font_compiler.h"

#include "rescomp/code_page.h"
#include "rescomp/typeface.h"

namespace tarnwick::rescomp {

namespace {

constexpr int MAX_CELL_SIZE = 255;
constexpr int PIXELS_PER_WORD = 16;

struct Cell {
  int width = 0;
  int height = 0;
  int baseline = 0;  // the number of rows above it
};

void AppendGlyph(std::vector<uint16_t>& words, const Glyph& glyph, const Cell& cell, int code) {
  const auto misfit = [&] {
    return std::runtime_error("character " + std::to_string(code) + " does not fit the cell");
  };
  if (glyph.advance > cell.width) throw misfit();
  words.push_back(static_cast<uint16_t>(glyph.advance));

  // Rounds up, so that each row starts on a new word: a width of 20 takes two.
  const int words_per_row = (cell.width + PIXELS_PER_WORD - 1) / PIXELS_PER_WORD;
  const size_t first_row = words.size();
  // The new words are zero, so only inked pixels need setting.
  words.resize(first_row + words_per_row * cell.height);
  for (const Glyph::Dot& dot : glyph.ink) {
    const int row = cell.baseline + dot.y;
    if (row < 0 || row >= cell.height) throw misfit();
    // The leftmost pixel is the highest bit. A dot at x = 18 sets 0x2000 in the second word of its
    // row.
    words[first_row + row * words_per_row + dot.x / PIXELS_PER_WORD] |=
        0x8000 >> (dot.x % PIXELS_PER_WORD);
  }
}

Item MakeFont(const Typeface& typeface, const Cell& cell) {
  std::vector<uint16_t> words;
  for (int code = 0; code <= UINT8_MAX; ++code) {
    // A tab still separates words; the other control codes take no room.
    const auto point = PrintableCodePoint(code == '\t' ? ' ' : code);
    AppendGlyph(words, point ? typeface.Render(*point) : Glyph(), cell, code);
  }
  return FontItem(cell.width, cell.height, words);
}

NamedItem CompileFont(Statement& statement) {
  if (!statement.Accept("font")) statement.ExpectEnd();
  const std::string name = statement.TakeWord();
  Cell cell;
  cell.width = statement.TakeInt(1, MAX_CELL_SIZE);
  cell.height = statement.TakeInt(1, MAX_CELL_SIZE);
  cell.baseline = statement.TakeInt(0, cell.height);
  const std::string path = statement.TakeWord();
  // The size may be left out, and Typeface is then given 0.
  const int pixel_size = statement.AtEnd() ? 0 : statement.TakeInt(1, MAX_CELL_SIZE);
  statement.ExpectEnd();
  try {
    return {name, MakeFont(Typeface(path, pixel_size), cell)};
  } catch (const std::runtime_error& error) {
    // Errors from loading, rendering and fitting know nothing of the source, so they are reported
    // again through the statement.
    statement.Fail(error.what());
  }
}

}  // namespace

std::vector<NamedItem> CompileFonts(std::span<Statement> source) {
  std::vector<NamedItem> fonts;
  for (Statement& statement : source) fonts.push_back(CompileFont(statement));
  return fonts;
}

}  // namespace tarnwick::rescomp
