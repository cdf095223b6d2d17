/*
 * Checks the String type and the functions for comparing, cutting, parsing, paths and code page
 * conversion. Accented literals go through FromUtf8 first, because these strings hold one byte per
 * character.
 */
#include "foundation/core/text.h"

#include <gtest/gtest.h>

#include "foundation/core/code_page.h"
#include "foundation/core/path.h"
#include "support/printers.h"

namespace tarnwick {
namespace {

TEST(Text, ChangingACopyLeavesOtherHoldersAlone) {
  String roomy = "road";
  roomy.AppendChar('s');  // now with spare capacity
  String appended = roomy, shortened = roomy, written = roomy;
  appended.AppendCStr("!");
  shortened.Resize(2);
  written.MutableData()[0] = 't';
  EXPECT_EQ(roomy, "roads");
  EXPECT_EQ(appended, "roads!");
  EXPECT_STREQ(shortened.CStr(), "ro");
  EXPECT_EQ(written, "toads");

  // The source is also the target here, so growing the buffer must not lose the text being
  // appended.
  roomy += roomy;
  EXPECT_EQ(roomy, "roadsroads");
}

TEST(Text, ComparesBytesAndCollatesLetters) {
  // Where one text begins the other, the result is the difference in length: 2 - 4 = -2. Folding
  // leaves é and É apart, while collation drops their accents and treats a hyphen like a space.
  const struct {
    const char *a, *b;
    int exact, folded, collated;
  } cases[] = {{"abc", "ABD", 1, -1, -1},
               {"ab", "abcd", -2, -2, -2},
               {"é", "É", 1, 1, 0},
               {"Saint-Étienne", "SAINT ETIENNE", 1, 1, 0},
               {"ß", "s", 1, 1, 0},
               {"ø", "Ø", 1, 1, -1},
               {"àçîñõüý", "ACINOUY", 1, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    EXPECT_EQ(StrCompare(FromUtf8(c.a), FromUtf8(c.b), true), c.exact);
    EXPECT_EQ(StrCompare(FromUtf8(c.a), FromUtf8(c.b), false), c.folded);
    EXPECT_EQ(StrCollate(FromUtf8(c.a), FromUtf8(c.b)), c.collated);
  }
}

TEST(Text, CutsAreClamped) {
  // Both positions are inclusive and a negative start counts as 0, which leaves positions 0 to 2.
  EXPECT_EQ(StrMid("abcdef", -3, 2), "abc");
  EXPECT_EQ(StrMid("abc", 2, 1), "");
  // Adding this count to the start would overflow 32 bits, so it has to be clamped first.
  EXPECT_EQ(StrSub("abcdef", 4, INT32_MAX), "ef");
  String text = "  go north";
  EXPECT_EQ(TakeFirstWord(text), "  go");
  EXPECT_EQ(text, " north");
  TrimLeadingBlanks(text);
  EXPECT_EQ(StrUpper(text), "NORTH");
}

TEST(Text, Numbers) {
  for (const int32_t value : {0, 7, -12, INT32_MAX, INT32_MIN}) {
    EXPECT_EQ(ToUtf8(StrFromInt(value)), std::to_string(value));
    EXPECT_EQ(StrToInt(StrFromInt(value)), value);
  }
  // Characters are not checked for being digits: 1 * 10 + ('a' - '0') = 10 + 49 = 59.
  EXPECT_EQ(ParseInt("1a"), 59);
  // 2^32 + 1 wraps round to 1.
  EXPECT_EQ(ParseInt("4294967297"), 1);
  EXPECT_EQ(ParseDecimal(""), 0);
  EXPECT_EQ(ParseDecimal("-12.5"), -12.5);
  // The second point counts as a digit of value -2: 1 + 0.2 - 0.02 + 0.003.
  EXPECT_DOUBLE_EQ(ParseDecimal("1.2.3"), 1.183);
}

TEST(Path, Splits) {
  const struct {
    const char *path, *directory, *name, *extension, *stripped;
  } cases[] = {{R"(C:\maps\a.fdb)", R"(C:\maps)", "a.fdb", "fdb", R"(C:\maps\a)"},
               {R"(\a.b.c)", "", "a.b.c", "c", R"(\a.b)"},
               {"C:a.fdb", "C:", "a.fdb", "fdb", "C:a"},
               {R"(C:\my.maps\file)", R"(C:\my.maps)", "file", "", R"(C:\my.maps\file)"},
               {"plain", "", "plain", "", "plain"}};
  for (const auto& c : cases) {
    EXPECT_EQ(PathDirectory(c.path), c.directory);
    EXPECT_EQ(PathFileName(c.path), c.name);
    EXPECT_EQ(PathExtension(c.path), c.extension);
    EXPECT_EQ(PathStripExtension(c.path), c.stripped);
  }
}

TEST(CodePage, EveryByteSurvivesAndForeignTextIsReplaced) {
  String all;
  for (int byte = 0; byte < 256; ++byte) all.AppendChar(static_cast<char>(byte));
  EXPECT_EQ(FromUtf8Exactly(ToUtf8(all)), all);
  EXPECT_EQ(FromUtf8("€œŸé"), "\x80\x9C\x9F\xE9");
  // C0 AF is an overlong slash and E2 82 the beginning of a cut €. Neither may be decoded.
  EXPECT_EQ(FromUtf8("aЖ😀\xC0\xAF\xE2\x82"), "a??????");
  EXPECT_FALSE(FromUtf8Exactly("Łódź"));
}

}  // namespace
}  // namespace tarnwick
