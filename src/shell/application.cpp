#include "shell/application.h"

#include "engine/preferences/preferences.h"
#include "foundation/core/fatal.h"
#include "foundation/core/path.h"
#include "gui/native/message_loop.h"
#include "gui/native/native_message_box.h"
#include "gui/services/message_box.h"
#include "gui/services/on_screen_keyboard.h"
#include "gui/services/progress_dialog.h"
#include "platform/leftovers.h"
#include "platform/process.h"
#include "platform/work_file.h"
#include "platform/x11_errors.h"
#include "shell/application_window.h"
#include "shell/map_choice.h"

namespace tarnwick {
namespace {

String FatalErrorText(FatalError code) {
  switch (code) {
    case FATAL_OUT_OF_MEMORY: return Message(MSG_FATAL_OUT_OF_MEMORY);
    case FATAL_FILE_ERROR: return Message(MSG_FATAL_FILE_ERROR);
    case FATAL_FILE_MISSING: return Message(MSG_FATAL_FILE_MISSING);
    case FATAL_DATA_CORRUPT:
      return "The following unrecoverable error occured : the application has detected that the "
             "map file has been altered or corrupted. Please reinstall it.";
  }
  return Message(MSG_FATAL_UNKNOWN);
}

[[noreturn]] void OnFatalError(FatalError code) {
  // After a fatal error nothing is saved, also when the display is lost while the box is open.
  OsSetDisplayLostHook(nullptr);
  OsDeleteLeftovers();
  NativeMessageBox(FatalErrorText(code), "", BOX_OK | BOX_STOP_ICON);
  OsExit(FATAL_EXIT_STATUS);
}

void CreatePoiCategoryModel() {
  Preferences& preferences = GetPreferences();
  CreatePoiCategoryModelObject({&preferences.routeSettings.poiVisibilityMask,
                                &preferences.placeSearchKind, &preferences.poiSearchKind});
}

void StartReceiver(ObjectRef<CGpsReceiver> receiver) {
  receiver ? GpsSetReceiver(std::move(receiver)) : GpsCreateReceiver();
  const RouteSettings& settings = *CurrentRouteSettings();
  GetGpsReceiver().SetPort(settings.gpsPort, settings.gpsBaudIndex);
  GetGpsReceiver().Enable(settings.gpsEnabled);
}

// The GPS dialog changes the receiver itself, so its settings are read back from there.
void StopReceiver() {
  CGpsReceiver& receiver = GetGpsReceiver();
  RouteSettings& settings = *CurrentRouteSettings();
  settings.gpsPort = receiver.GetPort();
  settings.gpsBaudIndex = receiver.GetBaudIndex();
  settings.gpsEnabled = receiver.IsActive();
  receiver.Enable(false);
  GpsDestroyReceiver();
}

// What the end of the services writes. None of it needs the display.
void SaveServices() {
  StopReceiver();
  DestroyPoiCategoryModel();
  GetPreferences().keyboardLayout = KeyboardLayout;
  SavePreferences();
}

// The window whose map a loss of the display saves; null while there is none.
CApplicationWindow* shown_window = nullptr;

// The program cannot go on, nor close its windows. It saves the open map's state as closing the map
// does, and what the services' end saves: the receiver's settings, the POI file and the
// preferences, but not what only the frame writes back when it closes (its indicators). It also
// deletes the work files of what it had not finished.
void SaveOnLostDisplay() {
  OsDeleteLeftovers();
  if (shown_window) shown_window->SaveMapForAbruptEnd();
  SaveServices();
}

// Once per start, since the program runs without the user's POIs until the next one.
void TellWhatBecameOfThePois() {
  const CPoiCategoryModel& pois = *GetPoiCategoryModel();
  if (pois.LostPoisToDamage()) return ShowMessage(MSG_POI_FILE_DAMAGED);
  if (pois.HasFile()) return;
  String text = Message(MSG_POI_FILE_UNAVAILABLE);
  if (!pois.FileFailure().IsEmpty()) text += "\n(" + pois.FileFailure() + ")";
  QueryMessageBox(AppDesktop, "", text, Message(MSG_OK), "", BOX_ICON_WARNING);
}

bool RunMainWindow(OsInstanceLock& instance) {
  CApplicationWindow window;
  window.Create(nullptr);
  if (!window.IsCreated()) {
    NativeMessageBox("Tarnwick cannot open its window: no display is available.", "",
                     BOX_OK | BOX_STOP_ICON);
    return false;
  }
  RaiseOnSecondStart(window, instance);
  shown_window = &window;
  TellWhatBecameOfThePois();
  if (const std::optional<String> path = ChooseFirstMap()) {
    window.BringToFront();
    window.RunMainFrame(*path);
  }
  window.SetVisible(false);
  shown_window = nullptr;
  return true;
}

bool RunApplication(OsInstanceLock& instance) {
  const ApplicationServices services;
  return RunMainWindow(instance);
}

}  // namespace

ApplicationServices::ApplicationServices(ObjectRef<CGpsReceiver> receiver) {
  // A replacement that a killed run left half done has left its work file here.
  OsDeleteStaleWorkFiles(PathDirectory(ProgramFilePath()));
  LoadPreferences();
  KeyboardLayout = GetPreferences().keyboardLayout;
  CreatePoiCategoryModel();
  StartReceiver(std::move(receiver));
  SetProgressFactory(ShowProgressInDialog);
  OsSetDisplayLostHook(SaveOnLostDisplay);
}

ApplicationServices::~ApplicationServices() {
  OsSetDisplayLostHook(nullptr);
  SetProgressFactory(nullptr);
  SaveServices();
}

bool RunGuarded(OsInstanceLock& instance) {
  SetFatalErrorHook(OnFatalError);
  const bool ran = RunApplication(instance);
  SetFatalErrorHook(nullptr);
  return ran;
}

}  // namespace tarnwick
