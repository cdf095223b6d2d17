#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/gps/gps_receiver.h"
#include "engine/preferences/preferences.h"
#include "foundation/core/code_page.h"
#include "mapdb/poi/poi_category_model.h"
#include "support/fake_serial_port.h"
#include "support/gui/test_desktop.h"
#include "support/printers.h"
#include "support/recording_sound_sink.h"
#include "support/temp_folder.h"

namespace tarnwick {

// A desktop with all that the parameter dialogs and navigation set: default preferences, the POI
// categories, and a receiver that hears what the test sends.
class SettingsFixture : public testing::Test {
 protected:
  SettingsFixture() {
    GetPreferences() = {};
    CreatePoiCategoryModelObject({&settings.poiVisibilityMask}, poi_folder.Path("PPOIs.POI"));
    GpsSetReceiver(MakeRef<CGpsReceiver>(port));
  }
  ~SettingsFixture() override {
    GpsDestroyReceiver();
    DestroyPoiCategoryModel();
    GetPreferences() = {};
    SetMessageLanguage(LANGUAGE_ENGLISH);
    OsSetVolume(OsMaxVolume());
  }
  void TearDown() override { ui.Quit(); }

  static std::string Text(int message) { return ToUtf8(Message(message)); }

  // Lets the receiver hear the bytes, and the program tick once.
  void Receive(const std::string& bytes) {
    GetGpsReceiver().Poll();
    port->incoming = bytes;
    GetGpsReceiver().Poll();
    ui.Advance(500);
  }

  RouteSettings& settings = *CurrentRouteSettings();
  TempFolder poi_folder;
  ObjectRef<FakeSerialPort> port = MakeRef<FakeSerialPort>();
  RecordingSoundSink sounds;
  TestDesktop ui;
};

}  // namespace tarnwick
