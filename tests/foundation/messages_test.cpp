/*
 * Checks the message texts: choice of language, kinds, the product name put into them, and whether
 * they fit their widgets. Language, list and product name are state shared by the whole process,
 * so the tests run on a fixture that resets them. Lookups go through Message, which reflects
 * whatever was set last.
 */
#include "foundation/locale/messages.h"

#include <gtest/gtest.h>

#include "foundation/core/code_page.h"
#include "foundation/locale/built_in_images.h"
#include "rescomp/list_compiler.h"
#include "support/printers.h"
#include "support/scoped_environment.h"

namespace tarnwick {
namespace {

class Messages : public testing::Test {
 protected:
  // A list made by a test dies with the test's body, so the pointer to it must not stay set for
  // the next test.
  void TearDown() override {
    FreeMessageProductName();
    SetMessageList(nullptr);
    SetMessageLanguage(LANGUAGE_ENGLISH);
  }
};

TEST_F(Messages, ComeInTheLanguageOfTheSystem) {
  const struct {
    const char* locale;
    const char* south;
  } cases[] = {{"fr_FR.UTF-8", "Sud"}, {"de_DE", "Süden"}, {"es_ES", "Sur"},   {"it_IT", "Sud"},
               {"nl_NL", "Zuiden"},    {"nl_BE", "South"}, {"pt_PT", "South"}, {"C", "South"}};
  for (const auto& c : cases) {
    // LC_ALL overrides the other locale variables, so the settings of the machine do not matter.
    const ScopedEnvironment locale("LC_ALL", c.locale);
    ChooseMessageLanguage();
    EXPECT_EQ(ToUtf8(Message(MSG_SOUTH)), c.south) << c.locale;
  }
}

TEST_F(Messages, AnUnknownLanguageIsEnglish) {
  for (int language : {-1, LANGUAGE_COUNT}) {
    // Starting from German shows that an invalid number really switches to English and does not
    // just leave the language as it was. The two numbers lie directly outside the valid range.
    SetMessageLanguage(LANGUAGE_GERMAN);
    SetMessageLanguage(language);
    EXPECT_EQ(Message(MSG_CANCEL), "Cancel");
  }
}

TEST_F(Messages, HaveKinds) {
  EXPECT_EQ(GetMessageList()->count, uint32_t{MESSAGE_COUNT});
  EXPECT_EQ(MessageKind(MSG_OK), MESSAGE_TEXT);
  EXPECT_EQ(MessageKind(MSG_CHARACTERS_IGNORED), MESSAGE_INFO);
  EXPECT_EQ(MessageKind(MSG_CONFIRM_SUPPRESS_MAP), MESSAGE_QUESTION);
  EXPECT_EQ(MessageKind(MSG_NO_GPS), MESSAGE_WARNING);
  EXPECT_EQ(MessageKind(MSG_FATAL_OUT_OF_MEMORY), MESSAGE_ERROR);
}

TEST_F(Messages, NameTheProductWhileItsNameIsKept) {
  // The reserved line takes number 0, which reads as an empty text, so INSTALL becomes message 1.
  std::string source = "messages OWN own.h\nreserved\nmessage INSTALL text\n";
  for (std::string language : {"fr", "en", "de", "es", "it", "nl"}) {
    source += language + " \"Install quillon (QUILLON)\"\n";
  }
  const rescomp::Item list = rescomp::CompileList(rescomp::ParseSource(source, "own")).ToItem();
  SetMessageList(reinterpret_cast<const ResourceList*>(list.data()));

  EXPECT_EQ(Message(1), "Install quillon (QUILLON)");
  InitMessages("Veltro");
  // Both spellings in the source, lower and upper case, become the name exactly as given. The list
  // itself is not changed: once the name is freed, the original text is back.
  EXPECT_EQ(Message(1), "Install Veltro (Veltro)");
  EXPECT_EQ(Message(0), "");
  FreeMessageProductName();
  EXPECT_EQ(Message(1), "Install quillon (QUILLON)");
}

TEST_F(Messages, ReplacementDoesNotOverlapAndFoldsOnlyAscii) {
  // Matches are taken at 0 and 2, which leaves the last a. The inserted text contains the search
  // text again, so searching it too would never end.
  EXPECT_EQ(ReplaceAllNoCase("aAaAa", "aa", "<aa>"), "<aa><aa>a");
  EXPECT_EQ(ReplaceAllNoCase("Quill", "Quillon", "x"), "Quill");
  EXPECT_EQ(ReplaceAllNoCase(FromUtf8("éÉ"), FromUtf8("é"), ""), FromUtf8("É"));
}

int TextWidth(int font, const String& text) {
  int width = 0;
  for (char character : text) width += UiFont(font)->Advance(character);
  return width;
}

TEST_F(Messages, FitTheirWidgetsInEveryLanguage) {
  constexpr int BUTTON_RIM = 6;
  constexpr int COMBO_RIM = 24;
  const struct {
    std::vector<MessageId> messages;
    // The width left for text, after the rim where there is one. These are plain numbers, so a
    // widget that changes its size needs its entry here changed too.
    int room;
    int font = UI_FONT_NORMAL;
    const char* suffix = "";
  } widgets[] = {
      {{MSG_ALL, MSG_NONE}, 55 - BUTTON_RIM},
      {{MSG_OK}, 60 - BUTTON_RIM},
      {{MSG_ADD, MSG_MODIFY, MSG_SUPPRESS}, 70 - BUTTON_RIM},
      {{MSG_CANCEL, MSG_YES, MSG_NO, MSG_COPY, MSG_PASTE, MSG_SEARCH, MSG_CENTER_COORDINATES,
        MSG_CENTER_PLACE},
       75 - BUTTON_RIM},
      {{MSG_CENTRE_POI, MSG_DELETE_POI}, 85 - BUTTON_RIM},
      {{MSG_CHANGE_ICON}, 100 - BUTTON_RIM, UI_FONT_NORMAL, "..."},
      {{MSG_CAR, MSG_PEDESTRIAN, MSG_QUICKEST_PATH, MSG_SHORTEST_PATH, MSG_COMPLETE, MSG_LIMITED},
       101 - COMBO_RIM},
      {{MSG_HIGHWAYS, MSG_MAIN_ROADS, MSG_OTHER_MAJOR_ROADS, MSG_SECONDARY_ROADS, MSG_STREETS,
        MSG_SMALLER_STREETS},
       113 - COMBO_RIM},
      {{MSG_TRUNK_ROADS_ONLY, MSG_TRUNK_ROADS_AND_STREETS}, 155 - COMBO_RIM},
      {{MSG_EXPORT_POLYGONS}, 140},
      {{MSG_FILE, MSG_FILE_TYPE}, 96, UI_FONT_NORMAL, " :"},
      {{MSG_VEHICLE, MSG_CALCULATION_KIND, MSG_CALCULATION_EXTENT, MSG_ROUTE_KIND},
       118,
       UI_FONT_BOLD,
       ":"},
      {{MSG_GPS, MSG_PORT, MSG_SOUND}, 48, UI_FONT_BOLD, ":"},
  };
  for (int language = 0; language < LANGUAGE_COUNT; ++language) {
    SetMessageLanguage(language);
    for (const auto& widget : widgets) {
      for (MessageId message : widget.messages) {
        // The suffix is added after translation and takes up room as well, so it has to be
        // measured with the text.
        const String text = Message(message) + widget.suffix;
        EXPECT_LE(TextWidth(widget.font, text), widget.room) << ToUtf8(text);
      }
    }
  }
}

}  // namespace
}  // namespace tarnwick
