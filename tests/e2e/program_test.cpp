// The real program on a real display.
#include <gmock/gmock.h>

#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "dialogs/navigation/navigation_text.h"
#include "engine/preferences/preferences.h"
#include "foundation/core/byte_order.h"
#include "foundation/core/code_page.h"
#include "foundation/core/fatal.h"
#include "foundation/locale/built_in_images.h"
#include "gui/services/progress_dialog.h"
#include "mapdb/poi/poi_file.h"
#include "platform/x11_errors.h"
#include "resources/image_ids.h"
#include "shell/application.h"
#include "shell/application_window.h"
#include "support/graphics/image_file.h"
#include "support/gui/screen_text.h"
#include "support/maps/driving_school.h"
#include "support/maps/open_document.h"
#include "support/nmea_line.h"
#include "support/program/installed_program.h"
#include "support/pseudo_terminal.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

constexpr Point DEPARTURE_TOOL = {257, 34};
constexpr Point ARRIVAL_TOOL = {280, 34};
constexpr Point ROAD_SHEET_TOGGLE = {303, 34};
constexpr Point VIEW_CENTRE = {420, 346};
constexpr Metres CENTRE = {800, -250};
constexpr int ZOOM = 5;
constexpr double METRES_PER_PIXEL = 3.2;

// Whether the small font of the navigation window spells the text somewhere, in white.
bool ShowsNavigationText(const CCanvas& screen, const String& text) {
  const TextSize size = MeasureNavigationText(NAVIGATION_FONT_SMALL, text);
  CCanvas sample(size.width, size.height);
  DrawNavigationText(sample, NAVIGATION_FONT_SMALL, text, {});
  const auto is_at = [&](int left, int top) {
    for (int x = 0; x < size.width; ++x) {
      for (int y = 0; y < size.height; ++y) {
        const bool ink = sample.GetPixel(x, y) == RGB565_WHITE;
        if (ink != (screen.GetPixel(left + x, top + y) == RGB565_WHITE)) return false;
      }
    }
    return true;
  };
  for (int top = 0; top + size.height <= screen.Height(); ++top) {
    for (int left = 0; left + size.width <= screen.Width(); ++left) {
      if (is_at(left, top)) return true;
    }
  }
  return false;
}

class Program : public testing::Test {
 protected:
  Program() { OpenDocument(map)->SetCenterAndZoom(At(CENTRE), ZOOM); }

  Point At(Metres place) const { return map.At(place.x, place.y); }
  static Point Pixel(Metres place) {
    return VIEW_CENTRE + Point{static_cast<int>((place.x - CENTRE.x) / METRES_PER_PIXEL),
                               static_cast<int>((place.y - CENTRE.y) / METRES_PER_PIXEL)};
  }

  void LaunchAndChooseTheMap(const ChildProcess::Environment& environment = {}) {
    program.Launch(environment);
    ASSERT_TRUE(program.WaitForText("Maps"));
    program.Click("OK");
  }
  void ClickARoute() {
    ASSERT_TRUE(program.WaitForText("NO GPS"));
    for (const Point point :
         {DEPARTURE_TOOL, Pixel(DrivingSchool::START), ARRIVAL_TOOL, Pixel(DrivingSchool::END)}) {
      program.Click(point);
    }
  }
  XWindow WaitForBox(const char* text) {
    XWindow box;
    EXPECT_TRUE(Eventually([&] {
      box = program.display.Windows().back();
      // A picture of the main window would show a box that has opened over it meanwhile.
      if (box.id == program.window.id) return false;
      const ObjectRef<CCanvas> picture = program.display.Screenshot(box);
      return FindTextOnCanvas(*picture, picture->Surface().Bounds(), text).has_value();
    }));
    return box;
  }
  void ExpectFatalBox(const char* text) {
    const XWindow box = WaitForBox(text);
    if (HasFailure()) return;
    program.display.RequestClose(box);
    EXPECT_TRUE(program.EndsWith(FATAL_EXIT_STATUS));
    EXPECT_FALSE(fs::exists(map.Folder().Native("prefs.bin")));
  }
  // A start whose File menu, once open, shows `before`; ended, it leaves the map's state file with
  // the zoom and the route.
  void ExpectTheStartShowsAndKeeps(InstalledProgram& start, const CCanvas& before, int zoom) {
    start.Launch();
    start.Click("File");
    EXPECT_TRUE(Eventually([&]() -> bool { return SamePixels(*start.Screenshot(), before); }));
    start.process->Signal(SIGTERM);
    ASSERT_TRUE(start.EndsWith(0));

    const OpenDocument saved(map);
    EXPECT_EQ(saved->GetZoom(), zoom);
    ASSERT_TRUE(saved->GetRoute());
    EXPECT_LT(PointDistance(saved->GetArrival().GetPoint(), At(DrivingSchool::END)), 100);
  }
  int CountFiles(const std::string& prefix) const {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(map.Folder().Native())) {
      count += entry.path().filename().string().starts_with(prefix);
    }
    return count;
  }
  std::map<fs::path, fs::file_time_type> Files() const {
    std::map<fs::path, fs::file_time_type> files;
    for (const auto& entry : fs::directory_iterator(map.Folder().Native())) {
      files[entry.path()] = entry.last_write_time();
    }
    return files;
  }

  // Every file of the program folder, with its bytes.
  std::map<fs::path, std::vector<uint8_t>> FolderContents() const {
    std::map<fs::path, std::vector<uint8_t>> contents;
    for (const auto& entry : fs::recursive_directory_iterator(map.Folder().Native())) {
      contents[entry.path()] =
          entry.is_regular_file() ? ReadFileBytes(entry.path()) : std::vector<uint8_t>{};
    }
    return contents;
  }
  // A start of the program in the folder, on a display of its own.
  std::unique_ptr<ChildProcess> StartOn(const XDisplay& display,
                                        const char* language = "C.UTF-8") const {
    return display.Start({map.Folder().Native("Tarnwick").string()},
                         {{"SDL_AUDIODRIVER", "dummy"}, {"LC_ALL", language}});
  }
  // The window of that display that shows the text, if one does.
  static std::optional<XWindow> WindowShowing(const XDisplay& display, const char* text) {
    for (const XWindow& window : display.Windows()) {
      const ObjectRef<CCanvas> picture = display.Screenshot(window);
      if (FindTextOnCanvas(*picture, picture->Surface().Bounds(), FromUtf8(text))) return window;
    }
    return std::nullopt;
  }

  const TestMap map{DrivingSchool::Sketch()};
  InstalledProgram program{map.Folder()};
};

TEST_F(Program, TheNextStartShowsTheSameViewAndRoute) {
  LaunchAndChooseTheMap();
  ClickARoute();
  program.display.Key("Right Right Down");
  program.Click(ROAD_SHEET_TOGGLE);
  ASSERT_TRUE(program.WaitForText("North Lane"));
  // An open menu is a state that comes after all of the above, and that both runs can be put in.
  program.Click("File");
  ASSERT_TRUE(program.WaitForText("Exit"));
  const ObjectRef<CCanvas> before = program.Screenshot();
  program.Click("Exit");
  ASSERT_TRUE(program.EndsWith(0));

  ExpectTheStartShowsAndKeeps(program, *before, ZOOM + 1);
}

TEST_F(Program, ASecondStartEndsAtOnceAndAKilledProgramStartsAgain) {
  LaunchAndChooseTheMap();
  ASSERT_TRUE(program.WaitForText("NO GPS"));

  // Another program's window covers it, until a second start, which shows no window of its own and
  // touches no file, brings it back to the front.
  const auto other = program.display.Start([] {
    Display* connection = XOpenDisplay(nullptr);
    const Window cover = XCreateSimpleWindow(connection, DefaultRootWindow(connection), 0, 0, 900,
                                             700, 0, 0, 0xFF0000);
    Atom close = XInternAtom(connection, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(connection, cover, &close, 1);
    XMapRaised(connection, cover);
    XSync(connection, False);
    std::printf("shown;");
    std::fflush(stdout);
    for (;;) pause();
  });
  ASSERT_TRUE(other->WaitForOutput("shown;"));
  ASSERT_NE(program.display.Windows().back().id, program.window.id);
  const auto files = Files();
  EXPECT_TRUE(EndsWith(*program.Spawn(), 0));
  EXPECT_EQ(Files(), files);
  EXPECT_TRUE(Eventually([&] { return program.display.Windows().back().id == program.window.id; }));
  EXPECT_EQ(program.display.Windows().size(), 2u);
  other->Signal(SIGTERM);

  program.process->Signal(SIGKILL);
  program.process->WaitForExit();
  LaunchAndChooseTheMap();
  program.Click("Edit");
  EXPECT_TRUE(program.WaitForText("Types of POIs...")) << "the POI file opened";
  program.display.RequestClose(program.window);
  program.display.RequestClose(program.window);
  EXPECT_TRUE(program.EndsWith(0));
}

TEST_F(Program, AStartOnAnotherDisplayWithTheSameFolderOnlySaysThatItRunsThere) {
  LaunchAndChooseTheMap();
  ClickARoute();
  program.Click(ROAD_SHEET_TOGGLE);
  ASSERT_TRUE(program.WaitForText("North Lane"));
  const auto contents = FolderContents();

  XDisplay other;
  const auto second = StartOn(other);
  std::optional<XWindow> box;
  ASSERT_TRUE(Eventually([&] {
    return (box = WindowShowing(other, "already running")).has_value();
  })) << PrintedText(second->Output());
  const ObjectRef<CCanvas> picture = other.Screenshot(*box);
  EXPECT_TRUE(FindTextOnCanvas(*picture, picture->Surface().Bounds(),
                               FromUtf8("\"" + program.display.Name() + "\".")))
      << "names the display of the first";
  if (const char* folder = std::getenv("TARNWICK_SCREENSHOTS")) {
    WritePng(*picture, fs::path(folder) / "already-running.png");
  }
  EXPECT_EQ(other.Windows().size(), 1u);
  EXPECT_TRUE(second->IsRunning()) << "until the message is closed";
  other.Key("Return");
  EXPECT_TRUE(EndsWith(*second, 0));
  // In the language of the user's environment.
  const auto german = StartOn(other, "de_DE.UTF-8");
  EXPECT_TRUE(
      Eventually([&] { return WindowShowing(other, "Tarnwick läuft bereits").has_value(); }));
  EXPECT_TRUE(WindowShowing(other, "Es läuft auf dem Bildschirm"));
  other.Key("Return");
  EXPECT_TRUE(EndsWith(*german, 0));
  EXPECT_EQ(FolderContents(), contents);

  // The first goes on, and only its end writes the preferences.
  program.Click(ROAD_SHEET_TOGGLE);
  EXPECT_TRUE(Eventually([&] { return !program.FindText("North Lane"); }));
  ASSERT_TRUE(program.Exit());
  EXPECT_NE(FolderContents(), contents);
}

TEST_F(Program, ManyStartsAtOnceOnOtherDisplaysEachEndAndChangeNothing) {
  constexpr int STARTS_PER_DISPLAY = 6;
  LaunchAndChooseTheMap();
  ASSERT_TRUE(program.WaitForText("NO GPS"));
  const auto contents = FolderContents();
  XDisplay second_display, third_display;
  std::vector<std::unique_ptr<ChildProcess>> starts;
  for (int i = 0; i < STARTS_PER_DISPLAY; ++i) {
    for (const XDisplay* display : {&second_display, &third_display}) {
      starts.push_back(StartOn(*display));
    }
  }
  // Each tells the user, unless it found another start of its display still asking, and ends once
  // its message is closed.
  int messages = 0;
  EXPECT_TRUE(Eventually([&] {
    for (const XDisplay* display : {&second_display, &third_display}) {
      for (const XWindow& window : display->Windows()) {
        display->RequestClose(window);
        ++messages;
      }
    }
    return std::none_of(starts.begin(), starts.end(),
                        [](auto& start) { return start->IsRunning(); });
  }));
  for (auto& start : starts) EXPECT_TRUE(EndsWith(*start, 0));
  EXPECT_GE(messages, 2);
  EXPECT_EQ(FolderContents(), contents);

  program.Click("Edit");
  EXPECT_TRUE(program.WaitForText("Types of POIs...")) << "the first still has its POI file";
  program.display.Key("Escape");
  ASSERT_TRUE(program.Exit());
}

TEST_F(Program, TwoFirstStartsAtOnceOnTwoDisplaysRunOneProgram) {
  constexpr int ROUNDS = 5;
  XDisplay other;
  for (int round = 0; round < ROUNDS; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    const auto here = StartOn(program.display);
    const auto there = StartOn(other);
    // Each start shows one window: the map chooser of the one that runs, or the message.
    int running = 0, told = 0;
    ASSERT_TRUE(Eventually([&] {
      running = told = 0;
      for (const XDisplay* display : {&program.display, &other}) {
        if (WindowShowing(*display, "already running")) {
          ++told;
        } else if (WindowShowing(*display, "Maps")) {
          ++running;
        }
      }
      return running + told == 2;
    }));
    EXPECT_EQ(running, 1);
    EXPECT_EQ(told, 1);
    for (const auto* start : {&here, &there}) (*start)->Signal(SIGTERM);
    EXPECT_TRUE(EndsWith(*here, 0));
    EXPECT_TRUE(EndsWith(*there, 0));
  }
}

TEST_F(Program, AStartJustAfterTheEndOfTheProgramOfAnotherDisplayRunsAsUsual) {
  for (const int signal : {SIGKILL, SIGTERM}) {
    LaunchAndChooseTheMap();
    ASSERT_TRUE(program.WaitForText("NO GPS"));
    program.process->Signal(signal);
    program.process->WaitForExit();

    XDisplay other;
    const auto next = StartOn(other);
    other.WaitForWindow("Korvane Tarnwick 2.2");
    EXPECT_FALSE(WindowShowing(other, "already running"));
    next->Signal(SIGTERM);
    EXPECT_TRUE(EndsWith(*next, 0));
  }
}

TEST_F(Program, ClosingItsTerminalSavesAsSigtermDoes) {
  constexpr int CLEAN_FLAG_OFFSET = 24;
  const fs::path state_file = fs::path(map.NativePath()).replace_extension(".fds");
  const fs::path preferences = map.Folder().Native("prefs.bin");
  const fs::path poi_backup = map.Folder().Native("PPOIs.bkp");
  LaunchAndChooseTheMap();
  ClickARoute();
  ASSERT_TRUE(program.Exit());

  // Each run zooms in, so that what it saved is told from what the run before saved.
  const struct {
    const char* where;
    std::function<void()> go_there;
  } places[] = {
      {"at rest", [] {}},
      {"in a dialog",
       [&] {
         program.Click("Help");
         program.Click("About...");
         ASSERT_TRUE(program.WaitForText("OK"));
       }},
  };
  // The terminal is that of a session whose leader is the program, as a terminal window starts it.
  enum class Ending { SIGTERM_SENT, SIGHUP_SENT, TERMINAL_CLOSED };
  for (const Ending ending : {Ending::SIGTERM_SENT, Ending::SIGHUP_SENT, Ending::TERMINAL_CLOSED}) {
    for (const auto& place : places) {
      SCOPED_TRACE(testing::Message() << place.where << ", ending " << static_cast<int>(ending));
      fs::remove(preferences);
      const int zoom = OpenDocument(map)->GetZoom() + 1;
      std::optional<PseudoTerminal> terminal;
      if (ending == Ending::TERMINAL_CLOSED) {
        terminal.emplace();
        program.process = program.display.Start(
            {"sh", "-c", "exec setsid --ctty \"$0\" < \"$1\"",
             map.Folder().Native("Tarnwick").string(), terminal->DevicePath()},
            {{"SDL_AUDIODRIVER", "dummy"}});
        program.window = program.display.WaitForWindow("Korvane Tarnwick 2.2");
      } else {
        program.Launch();
      }
      // Without the preferences the program asks for the map again.
      ASSERT_TRUE(program.WaitForText("Maps"));
      program.Click("OK");
      ASSERT_TRUE(program.WaitForText("NO GPS"));
      const ObjectRef<CCanvas> before = program.Screenshot();
      program.display.Key("Down");
      ASSERT_TRUE(Eventually([&] { return !SamePixels(*program.Screenshot(), *before); }));
      place.go_there();
      switch (ending) {
        case Ending::SIGTERM_SENT: program.process->Signal(SIGTERM); break;
        case Ending::SIGHUP_SENT: program.process->Signal(SIGHUP); break;
        case Ending::TERMINAL_CLOSED: terminal.reset(); break;
      }
      ASSERT_TRUE(program.EndsWith(0));
      EXPECT_EQ(ReadFileBytes(state_file)[CLEAN_FLAG_OFFSET], 1);
      EXPECT_TRUE(fs::exists(preferences));
      EXPECT_FALSE(fs::exists(poi_backup)) << "the POI file was closed";
      const OpenDocument saved(map);
      EXPECT_TRUE(saved->GetRoute());
      EXPECT_EQ(saved->GetZoom(), zoom);
    }
  }
}

// The program's own parts, in a copy of the test, whose route search is when the signal comes.
TEST_F(Program, ClosingItsTerminalDuringARouteSearchSavesAsSigtermDoes) {
  constexpr int CLEAN_FLAG_OFFSET = 24;
  constexpr Metres NEW_ARRIVAL = {400, -550};
  const fs::path state_file = fs::path(map.NativePath()).replace_extension(".fds");
  const fs::path preferences = map.Folder().Native("prefs.bin");
  LaunchAndChooseTheMap();
  ClickARoute();
  ASSERT_TRUE(program.Exit());
  const std::vector<uint8_t> state = ReadFileBytes(state_file);
  const std::string program_path = map.Folder().Native("Tarnwick").string();
  const String map_path = map.Path();

  static int signal_to_come = 0;
  std::map<int, std::string> saved;
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(testing::Message() << "signal " << signal);
    WriteFileBytes(state_file, state);
    fs::remove(preferences);
    signal_to_come = signal;
    const auto run = program.display.Start([&] {
      OsSetExePath(program_path.c_str());
      const ApplicationServices services;
      SetProgressFactory([](int maximum, const char* title) {
        if (signal_to_come) {
          raise(std::exchange(signal_to_come, 0));
          std::printf("signalled in the search;");
        }
        return ShowProgressInDialog(maximum, title);
      });
      CApplicationWindow window;
      window.Create(nullptr);
      window.RunMainFrame(map_path);
      window.SetVisible(false);
      std::printf("ended;");
    });
    program.window = program.display.WaitForWindow("Korvane Tarnwick 2.2");
    ASSERT_TRUE(program.WaitForText("NO GPS"));
    program.Click(ARRIVAL_TOOL);
    program.Click(Pixel(NEW_ARRIVAL));
    EXPECT_TRUE(run->WaitForOutput("signalled in the search;ended;"));
    EXPECT_TRUE(EndsWith(*run, 0));
    EXPECT_EQ(ReadFileBytes(state_file)[CLEAN_FLAG_OFFSET], 1);
    EXPECT_TRUE(fs::exists(preferences));
    const OpenDocument document(map);
    EXPECT_LT(PointDistance(document->GetArrival().GetPoint(), At(NEW_ARRIVAL)), 100);
    std::ostringstream what;
    for (const Point point :
         {document->GetDeparture().GetPoint(), document->GetArrival().GetPoint()}) {
      what << point.x << "," << point.y << " ";
    }
    what << "route " << bool(document->GetRoute()) << ", zoom " << document->GetZoom();
    saved[signal] = what.str();
  }
  EXPECT_EQ(saved[SIGHUP], saved[SIGTERM]);
}

TEST_F(Program, ADrawnAreaLetsTheExportButtonAskForAFile) {
  constexpr Point EXPORT_BUTTON = {41, 34};
  constexpr Point EXPORT_AREA_TOOL = {71, 34};
  LaunchAndChooseTheMap();
  ASSERT_TRUE(program.WaitForText("NO GPS"));
  program.Click(EXPORT_AREA_TOOL);
  program.display.Drag(program.window, Pixel(DrivingSchool::START), Pixel(DrivingSchool::END));
  program.Click(EXPORT_BUTTON);
  ASSERT_TRUE(Eventually([&] { return program.display.Windows().size() == 2; }));
  program.process->Signal(SIGTERM);
  EXPECT_TRUE(program.EndsWith(0));
}

TEST_F(Program, WithoutAMapItSaysSoAndStillSavesThePreferences) {
  fs::remove(map.NativePath());
  program.Launch();
  EXPECT_TRUE(program.WaitForText("No map found in the device"));
  program.Click("OK");
  EXPECT_TRUE(program.EndsWith(0));
  EXPECT_TRUE(fs::exists(map.Folder().Native("prefs.bin")));
}

TEST_F(Program, ALostDisplayEndsItAfterSavingThePreferencesAndThePoiFile) {
  LaunchAndChooseTheMap();
  ASSERT_TRUE(program.Exit());
  // The second start keeps a backup of the POI file while it runs, and has read the preferences.
  program.Launch();
  ASSERT_TRUE(program.WaitForText("NO GPS"));
  const std::string backup = map.Folder().Native("PPOIs.bkp");
  ASSERT_TRUE(fs::exists(backup));
  fs::remove(map.Folder().Native("prefs.bin"));
  program.display.StopServer();
  EXPECT_TRUE(program.EndsWith(DISPLAY_LOST_EXIT_STATUS));
  EXPECT_THAT(program.process->Output(), testing::HasSubstr("connection to the display is lost"));
  // Closed as it should be, the POI file needs no backup.
  EXPECT_FALSE(fs::exists(backup));
  const OpenDocument saved(map);
  ASSERT_TRUE(fs::exists(map.Folder().Native("prefs.bin")));
  LoadPreferences();
  EXPECT_EQ(GetLastMapPath(), map.Path());
}

TEST_F(Program, ALostDisplayKeepsTheRouteAndTheViewOfTheMap) {
  constexpr int CLEAN_FLAG_OFFSET = 24;
  const fs::path state_file = fs::path(map.NativePath()).replace_extension(".fds");
  LaunchAndChooseTheMap();
  ClickARoute();
  program.display.Key("Right Right Down");
  program.Click("File");
  ASSERT_TRUE(program.WaitForText("Exit"));
  program.Click("Exit");
  ASSERT_TRUE(program.EndsWith(0));
  EXPECT_EQ(ReadFileBytes(state_file)[CLEAN_FLAG_OFFSET], 1);

  // The second run comes back to that state, changes the view and loses its display.
  program.Launch();
  ASSERT_TRUE(program.WaitForText("NO GPS"));
  program.display.Key("Left Down");
  program.Click("File");
  ASSERT_TRUE(program.WaitForText("Exit"));
  const ObjectRef<CCanvas> before = program.Screenshot();
  program.display.StopServer();
  EXPECT_TRUE(program.EndsWith(DISPLAY_LOST_EXIT_STATUS));
  EXPECT_THAT(program.process->Output(),
              testing::HasSubstr("The connection to the display is lost.\n"));
  EXPECT_EQ(ReadFileBytes(state_file)[CLEAN_FLAG_OFFSET], 1);

  // The third start, on a display of its own, shows what the second showed.
  fs::remove(map.Folder().Native("Tarnwick"));
  InstalledProgram third{map.Folder()};
  ExpectTheStartShowsAndKeeps(third, *before, ZOOM + 2);
}

TEST_F(Program, APoiFileThatCannotBeOpenedIsToldOnceAndLeftAsItIs) {
  const fs::path in_place = map.Folder().Native("PPOIs.POI");
  fs::create_directory(in_place);
  WriteFileText(in_place / "mine", "kept");
  program.Launch();
  ASSERT_TRUE(program.WaitForText("(Is a directory)"));
  EXPECT_TRUE(program.FindText("Your personal POIs cannot be used"));
  program.Click("OK");
  ASSERT_TRUE(program.WaitForText("Maps"));
  program.Click("OK");
  ASSERT_TRUE(program.WaitForText("NO GPS"));
  // Without the file, no POI of the user's can be added.
  program.Click("Edit");
  ASSERT_TRUE(program.WaitForText("Unselect"));
  EXPECT_FALSE(program.FindText("Types of POIs..."));
  program.display.Key("Escape");
  ASSERT_TRUE(program.Exit());
  EXPECT_EQ(ReadFileText(in_place / "mine"), "kept");
}

TEST_F(Program, ALostDisplayUnderAFatalBoxSavesNothing) {
  LaunchAndChooseTheMap();
  ASSERT_TRUE(program.Exit());
  fs::remove(map.Folder().Native("prefs.bin"));
  fs::remove(map.Folder().Native("map.pro"));
  LaunchAndChooseTheMap();
  WaitForBox("A file required");
  ASSERT_FALSE(HasFailure());
  program.display.StopServer();
  EXPECT_TRUE(program.EndsWith(DISPLAY_LOST_EXIT_STATUS));
  EXPECT_FALSE(fs::exists(map.Folder().Native("prefs.bin")));
  // The POI file stays marked as open, so that the next start goes back to the backup.
  EXPECT_TRUE(fs::exists(map.Folder().Native("PPOIs.bkp")));
}

TEST_F(Program, AMissingStyleSheetIsFatal) {
  fs::remove(map.Folder().Native("map.pro"));
  LaunchAndChooseTheMap();
  ExpectFatalBox("A file required");
}

// A map whose blocks do not decode, though all of them are there, is found out only as they are
// read: as it opens, is drawn or is routed on. The program then ends, but keeps what the user did
// in the run, and the next start opens the last map that opened whole, if there is one.
TEST(ProgramOnTheSample, ADamagedMapInUseEndsItButThePoisAndPreferencesOfTheRunAreKept) {
  constexpr Point MAP_POINT = {600, 470};
  constexpr Point OPEN_BUTTON = {17, 34};
  const struct {
    const char* what;
    bool another_map;  // the damage is in another map, opened from the toolbar
    const char* keys;
    std::vector<Point> clicks;
  } uses[] = {
      {"opened", true, "", {}},
      // Zooming out draws what no view has read so far.
      {"drawn", false, "Up Up Up Up", {}},
      // From one end of the view to the other, with the departure and arrival tools.
      {"routed on", false, "", {{257, 34}, {120, 130}, {280, 34}, {780, 600}}},
  };
  for (const auto& use : uses) {
    SCOPED_TRACE(use.what);
    const TestMap map = TestMap::Sample();
    InstalledProgram program{map.Folder()};
    program.Launch();
    program.Click("OK");
    ASSERT_TRUE(program.WaitForText("NO GPS"));
    program.display.Click(program.window, MAP_POINT, MouseButton::RIGHT);
    program.Click("Add a POI...");
    ASSERT_TRUE(program.WaitForText("Addition of a POI"));
    program.display.Type("Picnic");
    program.Click("OK");
    program.Click("File");
    program.Click("Language...");
    program.Click("Deutsch");
    program.Click("OK");
    ASSERT_TRUE(program.WaitForText("Datei"));

    // Damaged as the disk under it may damage it, with its header and tables whole.
    std::vector<uint8_t> damaged = ReadFileBytes(map.NativePath());
    const uint64_t blocks = (LoadLe<uint64_t>(&damaged[16]) + 8191) / 8192;
    const size_t tables_end = 32 + 4 * (blocks / 32 + 1) + 2 * blocks;
    std::fill(damaged.begin() + static_cast<std::ptrdiff_t>(tables_end), damaged.end(), 0xA5);
    if (use.another_map) {
      WriteFileBytes(map.Folder().Native("Broken.fdb"), damaged);
      program.Click(OPEN_BUTTON);
      program.Click("Broken");
      program.Click("OK");
    } else {
      // Where it lies, while it is open.
      std::fstream file(map.NativePath(), std::ios::in | std::ios::out | std::ios::binary);
      file.write(reinterpret_cast<const char*>(damaged.data()),
                 static_cast<std::streamsize>(damaged.size()));
    }
    if (*use.keys) program.display.Key(use.keys);
    for (const Point point : use.clicks) program.Click(point);
    std::optional<XWindow> box;
    ASSERT_TRUE(Eventually([&] {
      for (const XWindow& window : program.display.Windows()) {
        if (window.id == program.window.id) continue;
        const ObjectRef<CCanvas> picture = program.display.Screenshot(window);
        if (FindTextOnCanvas(*picture, picture->Surface().Bounds(), "unrecoverable error")) {
          box = window;
          return true;
        }
      }
      return false;
    }));
    program.display.RequestClose(*box);
    ASSERT_TRUE(program.EndsWith(FATAL_EXIT_STATUS));

    // The POI file was closed as at a normal end, and the preferences name no damaged map.
    EXPECT_FALSE(fs::exists(map.Folder().Native("PPOIs.bkp")));
    LoadPreferences(map.Folder().Path("prefs.bin"));
    EXPECT_EQ(GetPreferences().language, LANGUAGE_GERMAN);
    EXPECT_EQ(GetLastMapPath(), use.another_map ? map.Path() : String());
    GetPreferences() = {};
    {
      CPoiFile file;
      ASSERT_TRUE(file.Open(map.Folder().Path("PPOIs.POI")));
      EXPECT_EQ(file.GetStore()->PoiCount(), 1);
      file.CloseStore();
    }

    // The next start opens that map, or asks for one, in the language of the run.
    program.Launch();
    SetMessageLanguage(LANGUAGE_GERMAN);
    const std::string maps = ToUtf8(Message(MSG_TITLE_MAPS));
    SetMessageLanguage(LANGUAGE_ENGLISH);
    EXPECT_TRUE(program.WaitForText(use.another_map ? "NO GPS" : maps));
    program.process->Signal(SIGTERM);
    EXPECT_TRUE(program.EndsWith(0));
  }
}

TEST_F(Program, ADamagedPoiFileIsKeptAsideAndNeverStopsAStart) {
  const fs::path poi_file = map.Folder().Native("PPOIs.POI");
  {
    CPoiFile file;
    ASSERT_TRUE(file.Open(map.Folder().Path("PPOIs.POI")));
    file.GetStore()->AddCategory(CByteArray(GetDefaultPoiIcon()->Bytes()), "Friends");
    file.GetStore()->AddPoi({{20'000'000, 450'000'000}, -1, "Home"});
    file.CloseStore();
  }
  const std::vector<uint8_t> clean = ReadFileBytes(poi_file);
  std::vector<uint8_t> damaged = clean;
  std::fill(damaged.end() - 56, damaged.end(), 0xA5);
  const auto exit_cleanly = [&] {
    program.process->Signal(SIGTERM);
    EXPECT_EQ(program.process->WaitForExit(), 0) << program.process->Output();
  };

  // With a backup that reads, its categories are back.
  WriteFileBytes(poi_file, damaged);
  WriteFileBytes(map.Folder().Native("PPOIs.bkp"), clean);
  LaunchAndChooseTheMap();
  program.Click("Edit");
  program.Click("Types of POIs...");
  EXPECT_TRUE(program.WaitForText("Friends"));
  exit_cleanly();
  EXPECT_EQ(ReadFileBytes(map.Folder().Native("PPOIs-damaged.POI")), damaged);

  // Without one, the user is told, and the next start runs as usual.
  WriteFileBytes(poi_file, damaged);
  program.Launch();
  ASSERT_TRUE(program.WaitForText("could not be read"));
  program.Click("OK");
  ASSERT_TRUE(program.WaitForText("NO GPS"));
  exit_cleanly();
  EXPECT_EQ(ReadFileBytes(map.Folder().Native("PPOIs-damaged-2.POI")), damaged);
  program.Launch();
  ASSERT_TRUE(program.WaitForText("NO GPS"));
  exit_cleanly();
  EXPECT_EQ(CountFiles("PPOIs"), 3);
}

TEST_F(Program, WithoutADisplayItFailsWithAMessage) {
  // Without a display of its own, the program's single-instance lock would be that of every other
  // test's program without one.
  const TempFolder runtime;
  ChildProcess process({map.Folder().Native("Tarnwick").string()},
                       {{"DISPLAY", ""},
                        {"WAYLAND_DISPLAY", ""},
                        {"SDL_VIDEODRIVER", ""},
                        {"XDG_RUNTIME_DIR", runtime.Native()}});
  EXPECT_TRUE(EndsWith(process, 1));
  EXPECT_THAT(process.Output(), testing::HasSubstr("no display"));
}

TEST_F(Program, AReceiverOnASerialLineIsShownAndADetourIsRerouted) {
  PseudoTerminal line;
  // Who has the line, as a failure tells it.
  const auto holder = [&] {
    const std::optional<pid_t> claimant = line.Claimant();
    if (!claimant) return std::string("Nobody has the line.");
    if (*claimant == program.process->Id()) return std::string("The program has the line.");
    std::string name = ReadFileText("/proc/" + std::to_string(*claimant) + "/comm");
    if (name.ends_with('\n')) name.pop_back();
    return "Process " + std::to_string(*claimant) + " (" + name + ") has the line.";
  };
  const auto drive_until = [&](Metres place,
                               const std::function<bool()>& done) -> testing::AssertionResult {
    const GeoPoint degrees = map.Projection().MapToDegrees(At(place));
    // The program closes the line after ten seconds without a sentence and opens it again, and
    // another process may take it in between: the line then moves on for the program to find.
    if (Eventually([&] {
          if (!line.IsClaimedBy(program.process->Id())) return false;
          line.Send(NmeaLine("GPGGA,,,,,,0,09,") +
                    RmcLine(degrees.longitude, degrees.latitude, 20, 90));
          return done();
        })) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "Sentences were sent while the program had the line. " << holder();
  };
  const auto shows = [&](const char* text) {
    return [this, text] { return program.FindText(text).has_value(); };
  };
  // The guidance panel names the road of the next manoeuvre.
  const auto announces = [&](const char* name) {
    return [this, name] { return ShowsNavigationText(*program.Screenshot(), name); };
  };

  LaunchAndChooseTheMap({{"TARNWICK_COM1", line.DevicePath()}});
  ClickARoute();
  for (const char* text : {"File", "GPS Parameters...", "Deactivated", "Activated", "Test"}) {
    program.Click(text);
  }
  // Until the program has the line, what is sent goes nowhere, or to whoever has it instead.
  ASSERT_TRUE(Eventually([&] { return line.IsClaimedBy(program.process->Id()); }))
      << "The program never took its line. " << holder();
  EXPECT_TRUE(drive_until({100, 0}, shows("37 Km/h")));
  program.Click("OK");
  EXPECT_TRUE(drive_until({100, 0}, shows("GPS: 9")));

  program.Click("Display");
  program.Click("Navigation mode...");
  EXPECT_TRUE(drive_until({100, 0}, announces("North Lane")));
  EXPECT_TRUE(drive_until({500, 0}, announces("Back Lane")));
  program.display.RequestClose(program.window);
  ASSERT_TRUE(program.Exit());

  const OpenDocument saved(map);
  EXPECT_LT(PointDistance(saved->GetCenter(), At({500, 0})), 50);
  LoadPreferences();
  EXPECT_TRUE(CurrentRouteSettings()->gpsEnabled && GetPreferences().navigationUsed);
}

}  // namespace
}  // namespace tarnwick
