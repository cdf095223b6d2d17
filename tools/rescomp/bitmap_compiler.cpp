/*
 * Draws bitmaps from statements and packs them as RGB565 items. BitmapCompiler walks the source
 * once from the top: colours, ground and key change its state, a part is stored undrawn, and a
 * bitmap is drawn at once with the state reached so far, so what it uses must be declared above
 * it. A Painter carries out the body on a Picture, and each part it draws gets a further Painter
 * on the same Picture. Bodies are spans into the source, which must stay in place until Compile
 * returns.
 */
#include "rescomp/bitmap_compiler.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "rescomp/picture.h"

namespace tarnwick::rescomp {

namespace {

constexpr int MAX_BITMAP_SIZE = 256;
constexpr int MAX_NESTING = 8;
constexpr char ROW_EDGE = '|';
constexpr char UNPAINTED = '.';

class Palette {
 public:
  // colour LETTER NAME VALUE
  void Define(Statement& statement) {
    // Both words become keys of one map, so a letter cannot repeat a name either. Rows look up one
    // byte at a time, so only a one-byte word can serve in them.
    const std::string letter = statement.TakeWord();
    const std::string name = statement.TakeWord();
    const Rgb colour = Take(statement);
    for (const std::string& word : {letter, name}) {
      if (!colours_.emplace(word, colour).second) statement.Fail("'" + word + "' is taken");
    }
  }

  Rgb Take(Statement& statement) const { return Find(statement.TakeWord(), statement); }

  // A letter, a name or #rrggbb.
  Rgb Find(const std::string& word, const Statement& statement) const {
    if (const auto found = colours_.find(word); found != colours_.end()) return found->second;
    const char* const end = word.data() + word.size();
    unsigned value = 0;
    // The length is tested first, so that parsing starts inside the word. It must also reach the
    // end, which turns away digits that are not hexadecimal. #ff8000 gives 255, 128 and 0.
    if (word.size() != 7 || word[0] != '#' ||
        std::from_chars(&word[1], end, value, 16).ptr != end) {
      statement.Fail("'" + word + "' is no colour");
    }
    const auto level = [&](int shift) { return static_cast<double>((value >> shift) & 0xFF); };
    return {level(16), level(8), level(0)};
  }

 private:
  std::map<std::string, Rgb> colours_;
};

using Parts = std::map<std::string, std::span<const Statement>>;

// Carries out drawing statements. A part is drawn by a painter of its own, so that its settings end
// with it.
class Painter {
 public:
  Painter(Picture& picture, const Palette& palette, const Parts& parts)
      : picture_(picture), palette_(palette), parts_(parts) {}

  void Run(std::span<const Statement> body) {
    // Each statement is copied because reading takes words off it, and a part may be drawn many
    // times from the same span.
    for (Statement statement : body) {
      Execute(statement);
      statement.ExpectEnd();
    }
  }

 private:
  void Execute(Statement& statement) {
    if (statement.Peek().starts_with(ROW_EDGE)) {
      PaintRow(statement);
    } else if (statement.Accept("at")) {
      column_ = statement.TakeInt(0, picture_.Width() - 1);
      row_ = statement.TakeInt(0, picture_.Height() - 1);
    } else if (statement.Accept("outline")) {
      // A width of 0 ends the outline and is not followed by a colour.
      outline_width_ = statement.TakeNumber();
      if (outline_width_ > 0) outline_colour_ = palette_.Take(statement);
    } else if (statement.Accept("draw")) {
      DrawPart(statement);
    } else {
      PaintFigure(statement);
    }
  }

  void PaintRow(Statement& statement) {
    const std::string word = statement.TakeWord();
    if (word.size() < 2 || word.back() != ROW_EDGE) statement.Fail("the row is not closed");
    // Leaves out the two edges: |.RR.| has six characters and spans four columns.
    const int length = static_cast<int>(word.size()) - 2;
    if (row_ >= picture_.Height() || column_ + length > picture_.Width()) {
      statement.Fail("the row lies outside the bitmap");
    }
    for (int i = 0; i < length; ++i) {
      const char letter = word[i + 1];
      if (letter == UNPAINTED) continue;
      // Pixels mirror about Width() - 1, but the points of figures about Width(). Pixel 3 covers 3
      // to 4; in a width of 16 this mirrors to 12 to 13, which is pixel 12.
      const int x = mirrored_ ? picture_.Width() - 1 - (column_ + i) : column_ + i;
      picture_.PaintPixel(x, row_, palette_.Find({letter}, statement));
    }
    ++row_;
  }

  void DrawPart(Statement& statement) const {
    const std::string name = statement.TakeWord();
    const auto part = parts_.find(name);
    if (part == parts_.end()) statement.Fail("there is no part '" + name + "'");
    // A bitmap draws at level 0 and parts at 1 to 8, so the ninth draw in a chain fails. Without
    // this, a part that draws itself, directly or through others, would recurse without end.
    if (nesting_ == MAX_NESTING) statement.Fail("the part '" + name + "' draws itself");
    Painter painter(picture_, palette_, parts_);
    painter.nesting_ = nesting_ + 1;
    // Two mirrorings cancel out. The flip is about the whole bitmap, and the new painter starts at
    // column 0, row 0 without an outline, whatever is set here.
    painter.mirrored_ = mirrored_ != statement.Accept("mirrored");
    painter.Run(part->second);
  }

  void PaintFigure(Statement& statement) {
    const std::string verb = statement.TakeWord();
    if (verb != "fill" && verb != "stroke" && verb != "arrow") {
      statement.Fail("'" + verb + "' is no drawing statement");
    }
    const Rgb colour = palette_.Take(statement);
    const Shape shape = TakeShape(verb, statement);
    // The grown shape goes first and the shape itself then covers its middle, which leaves a
    // border.
    if (outline_width_ > 0) picture_.PaintShape(shape, outline_colour_, outline_width_);
    picture_.PaintShape(shape, colour);
  }

  Shape TakeShape(const std::string& verb, Statement& statement) const {
    if (verb == "fill") return Shape::Filled(TakePlacedPath(statement));
    const double width = statement.TakeNumber();
    if (verb == "stroke") return Shape::Stroked(TakePlacedPath(statement), width);
    const double head_width = statement.TakeNumber();
    return Shape::Arrow(TakePlacedPath(statement), width, head_width);
  }

  Path TakePlacedPath(Statement& statement) const {
    Path path = TakePath(statement);
    if (mirrored_) {
      for (Position& point : path) point.real(picture_.Width() - point.real());
    }
    return path;
  }

  Picture& picture_;
  const Palette& palette_;
  const Parts& parts_;
  int nesting_ = 0;
  bool mirrored_ = false;
  // Where the next row of pixels starts.
  int column_ = 0;
  int row_ = 0;
  double outline_width_ = 0;
  Rgb outline_colour_ = {};
};

class BitmapCompiler {
 public:
  std::vector<NamedItem> Compile(std::span<Statement> source) {
    std::vector<NamedItem> bitmaps;
    for (auto next = source.begin(); next != source.end();) {
      Statement& head = *next++;
      const auto take_body = [&] {
        const auto first = next;
        next = std::find_if(first, source.end(), IsDeclaration);
        return std::span<const Statement>(first, next);
      };
      if (head.Accept("bitmap")) {
        bitmaps.push_back(CompileBitmap(head, take_body()));
      } else if (head.Accept("part")) {
        if (!parts_.emplace(head.TakeWord(), take_body()).second) head.Fail("the name is taken");
      } else if (head.Accept("colour")) {
        palette_.Define(head);
      } else if (head.Accept("ground")) {
        backdrop_.ground = palette_.Take(head);
      } else if (head.Accept("key")) {
        backdrop_.key = palette_.Take(head);
      }
      // Checks for words left over on a declaration, and for a statement that no branch accepted,
      // whose first word is still unread.
      head.ExpectEnd();
    }
    return bitmaps;
  }

 private:
  // Ends the body of a bitmap or part. The words must match the branches in Compile: one missing
  // here would be taken for a drawing statement of the body above it.
  static bool IsDeclaration(const Statement& statement) {
    constexpr std::array WORDS = {"bitmap", "part", "colour", "ground", "key"};
    return std::ranges::find(WORDS, statement.Peek()) != WORDS.end();
  }

  NamedItem CompileBitmap(Statement& head, std::span<const Statement> body) const {
    const std::string name = head.TakeWord();
    const int width = head.TakeInt(1, MAX_BITMAP_SIZE);
    const int height = head.TakeInt(1, MAX_BITMAP_SIZE);
    if (body.empty()) head.Fail(name + " is empty");
    Picture picture(width, height);
    Painter(picture, palette_, parts_).Run(body);
    return {name, BitmapItem(width, height, picture.ToRgb565(backdrop_))};
  }

  Palette palette_;
  Parts parts_;
  Backdrop backdrop_;
};

}  // namespace

std::vector<NamedItem> CompileBitmaps(std::span<Statement> source) {
  return BitmapCompiler().Compile(source);
}

}  // namespace tarnwick::rescomp
