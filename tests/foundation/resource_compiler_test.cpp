/*
 * Compiles small list sources in memory and compares the bytes, pixels or error message that come
 * out. Compile names its source "list", so the expected errors begin with that name and a line
 * number. Draw puts two header lines before its statements and returns the pixels of the first
 * item, 16 bits each.
 */
#include <gmock/gmock.h>

#include "foundation/core/code_page.h"
#include "foundation/locale/resource_list.h"
#include "rescomp/code_page.h"
#include "rescomp/list_compiler.h"

namespace tarnwick::rescomp {
namespace {

using testing::ElementsAre;

CompiledList Compile(const std::string& text) { return CompileList(ParseSource(text, "list")); }

std::vector<uint16_t> Draw(const std::string& statements) {
  const Item item = Compile("bitmaps B b.h\ncolour r red #ff0000\n" + statements).items.at(0).item;
  const ResourceBitmap* bitmap = ResourceBitmap::FromBytes(item);
  return {bitmap->Pixels(), bitmap->Pixels() + bitmap->Width() * bitmap->Height()};
}

TEST(ResourceCompiler, ListsArePaddedBetweenItems) {
  const Item items[] = {StringItem("a"), StringItem("")};
  // The size 53 is 12 bytes of header, 12 of offsets, 16 for the first item and 13 for the last.
  // The first item is 14 bytes long and padded to 16, so the second starts at offset 16. The last
  // is not padded, and the third offset, 29, marks its end.
  const Item expected = {0, 0, 0, 0, 53, 0, 0, 0, 2,  0, 0, 0,                // tag, size, count
                         0, 0, 0, 0, 16, 0, 0, 0, 29, 0, 0, 0,                // offsets
                         3, 0, 0, 0, 14, 0, 0, 0, 1,  0, 0, 0, 'a', 0, 0, 0,  //
                         3, 0, 0, 0, 13, 0, 0, 0, 0,  0, 0, 0, 0};
  EXPECT_EQ(ListItem(items), expected);
}

TEST(ResourceCompiler, EncodesTextAsTheProgramsDecodeIt) {
  for (int code = ' '; code < 256; ++code) {
    if (!PrintableCodePoint(code)) continue;
    const std::string text(1, static_cast<char>(code));
    EXPECT_EQ(EncodeText(ToUtf8(text.c_str())), text) << code;
  }
}

TEST(ResourceCompiler, NamesTheLineOfEveryFault) {
  const std::string message = "messages M m.h\nmessage HELLO text\n";
  const std::string bitmap = "bitmaps B b.h\nbitmap DOT 2 1\n";
  const std::string font = "fonts F f.h\nfont SMALL ";
  const struct {
    std::string source;
    const char* error;
  } cases[] = {
      {message + "fr a\nen a\nes a\nit a\nnl a", "list:2: HELLO lacks its 'de' text"},
      {message + "fr a\nen a\nde a\nes a\nit a", "list:2: HELLO lacks its 'nl' text"},
      {message + "fr \"\"", "list:3: the text is empty"},
      {message + "\n# remark\nfr Łódź", "list:5: the text has a character outside"},
      {message + "fr caf\xE9", "list:3: the text has a character outside"},
      {message + "fr \"open", "list:3: the closing quote"},
      {message + "fr two words", "list:3: unexpected 'words'"},
      {"messages M m.h\nmessage HELLO shout", "list:2: 'shout' is no kind"},
      {"message HELLO text", "no 'messages'"},
      {bitmap + "|...|", "list:3: the row lies outside"},
      {bitmap + "|..|\n|..|", "list:4: the row lies outside"},
      {bitmap + "|x.|", "list:3: 'x' is no colour"},
      {bitmap + "fill #000000 circle 1 one 1", "list:3: 'one' is no number"},
      {bitmap + "arrow #000000 1 3 path 1 1 1 1", "list:3: the figure is a single point"},
      {"bitmaps B b.h\npart loop\ndraw loop\nbitmap DOT 1 1\ndraw loop", "list:3: the part 'loop'"},
      {font + "8 8 6 /no/such/font", "list:2: cannot read the font"},
      {font + "11 9 7 /usr/share/fonts/X11/75dpi/helvR10.pcf.gz", "does not fit the cell"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { Compile(c.source); },
                testing::ThrowsMessage<SourceError>(testing::HasSubstr(c.error)));
  }
}

TEST(ResourceCompiler, OnlyUnpaintedPixelsTakeTheKeyColour) {
  // The key value 0 is kept for unpainted pixels, so painted black moves to 1.
  EXPECT_THAT(Draw("key #000000\ncolour k black #000000\nbitmap B 3 1\n|.rk|"),
              ElementsAre(0, 0xF800, 1));
  EXPECT_THAT(Draw("ground #0000ff\nbitmap B 2 1\n|.r|"), ElementsAre(0x001F, 0xF800));
}

TEST(ResourceCompiler, MirrorsPixelsAndFigures) {
  // In a width of 4, mirroring takes column 0 to 3 and column 1 to 2. The unpainted rest is white.
  EXPECT_THAT(Draw("part p\n|r|\nfill #00ff00 rect 1 0 1 1\nbitmap B 4 1\ndraw p mirrored"),
              ElementsAre(0xFFFF, 0xFFFF, 0x07E0, 0xF800));
}

TEST(ResourceCompiler, EdgesFadeIntoTheGroundAndOutlinesLieOutside) {
  // The rectangle runs from -5 to 1.5 and covers half of pixel 1, which gets 16 of 31 steps of
  // red: 0x8000.
  EXPECT_THAT(Draw("ground #000000\nbitmap B 3 1\nfill red rect -5 -5 6.5 10"),
              ElementsAre(0xF800, 0x8000, 0));
  EXPECT_THAT(Draw("bitmap B 3 1\noutline 1 #000000\nfill red rect -5 -5 6 10"),
              ElementsAre(0xF800, 0, 0xFFFF));
}

}  // namespace
}  // namespace tarnwick::rescomp
