#pragma once

#include <optional>

#include "engine/preferences/preferences.h"
#include "foundation/core/code_page.h"
#include "shell/application.h"
#include "shell/frame/main_frame.h"
#include "shell/map_choice.h"
#include "support/fake_serial_port.h"
#include "support/gui/test_desktop.h"
#include "support/recording_sound_sink.h"
#include "support/scoped_environment.h"
#include "support/scoped_program_folder.h"

namespace tarnwick {

// The whole of Tarnwick on a test desktop, with a folder for its program folder. Link
// `program_support`.
//
//   TestMap map(sketch);
//   TestApplication app(map.Folder());
//   app.Launch();
//   app.ui.Click("OK");  // in the Maps chooser, at the first start
//   app.Choose(MSG_MENU_HELP, MSG_MENU_ABOUT);
class TestApplication {
 public:
  explicit TestApplication(const TempFolder& folder) : program_folder_(folder) {}
  ~TestApplication() {
    ui.Quit();
    GetPreferences() = {};
    SetMessageLanguage(LANGUAGE_ENGLISH);
    OsSetVolume(OsMaxVolume());
    exportAreaToolOn = departureToolOn = arrivalToolOn = false;
  }

  // Returns when the program waits for the user. It may be launched again once it has ended.
  void Launch() {
    SetMessageLanguage(LANGUAGE_ENGLISH);
    ui.Start([this] {
      const ApplicationServices services(MakeRef<CGpsReceiver>(port));
      const auto frame = MakeRef<CMainFrame>(ui.Desktop());
      frame_ = frame.Get();
      if (const std::optional<String> path = ChooseFirstMap()) {
        frame->OpenMapInFrame(*path);
        frame->RunModal();
      }
      frame_ = nullptr;
    });
  }
  bool IsRunning() const { return frame_ != nullptr; }

  // While it is running.
  CMainFrame& Frame() const { return *frame_; }
  CMapView& View() const { return frame_->GetMapView(); }
  CMapDocument& Document() const { return *View().GetDocument(); }

  // Clicks a menu's title and one of its items, in the current language.
  void Choose(int menu, int item) {
    ui.Click(ToUtf8(Message(menu)));
    ui.Click(ToUtf8(Message(item)));
  }

 private:
  ScopedEnvironment no_display_{"SDL_VIDEODRIVER", "dummy"};
  ScopedProgramFolder program_folder_;
  CMainFrame* frame_ = nullptr;

 public:
  // The receiver has no worker: it hears the port when the test polls it.
  ObjectRef<FakeSerialPort> port = MakeRef<FakeSerialPort>();
  RecordingSoundSink sounds;
  TestDesktop ui;
};

}  // namespace tarnwick
