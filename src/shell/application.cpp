#include "shell/application.h"

#include "engine/preferences/preferences.h"
#include "foundation/core/fatal.h"
#include "foundation/core/path.h"
#include "gui/native/message_loop.h"
#include "gui/native/native_message_box.h"
#include "gui/services/message_box.h"
#include "gui/services/on_screen_keyboard.h"
#include "gui/services/progress_dialog.h"
#include "mapdb/poi/poi_file_use.h"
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

// What the end of the services writes. None of it needs the display. A POI file that is not
// closed stays marked as open, and the next start goes back to its backup.
void SaveServices(bool close_poi_file = true) {
  StopReceiver();
  if (close_poi_file) DestroyPoiCategoryModel();
  GetPreferences().keyboardLayout = KeyboardLayout;
  SavePreferences();
}

// Whether this thread runs the application: the only one that reads maps and the POI file.
thread_local bool runs_application = false;
// While the services live and what they save may still be saved.
bool services_saveable = false;
// The error that ends the program, for a failure while saving to report it all the same.
FatalError ending_error = FATAL_DATA_CORRUPT;

[[noreturn]] void EndWithMessage(FatalError /*failure_while_saving*/) {
  NativeMessageBox(FatalErrorText(ending_error), "", BOX_OK | BOX_STOP_ICON);
  OsExit(FATAL_EXIT_STATUS);
}

// Damage that the user's own files do not hold, found in a map that is in use: the POIs and the
// preferences of the run are kept, except while the POI file itself is being read or written, where
// the fault may lie, or in the middle of a change to it, which its backup undoes at the next start.
bool KeepsTheUsersWork(FatalError code) {
  return code == FATAL_DATA_CORRUPT && runs_application && services_saveable &&
         !IsWorkingOnPoiFile();
}

void SaveAfterDamage() {
  // A second failure while saving still ends with the message of the first.
  SetFatalErrorHook(EndWithMessage);
  services_saveable = false;
  ForgetDamagedMap();
  SaveServices(/*close_poi_file=*/!IsChangingPoiFile());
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

[[noreturn]] void OnFatalError(FatalError code) {
  // Whatever the error, nothing is saved when the display is lost while the box is open.
  OsSetDisplayLostHook(nullptr);
  OsDeleteLeftovers();
  ending_error = code;
  if (KeepsTheUsersWork(code)) SaveAfterDamage();
  EndWithMessage(code);
}

ApplicationServices::ApplicationServices(ObjectRef<CGpsReceiver> receiver) {
  // A replacement that a killed run left half done has left its work file here.
  OsDeleteStaleWorkFiles(PathDirectory(ProgramFilePath()));
  LoadPreferences();
  KeyboardLayout = GetPreferences().keyboardLayout;
  CreatePoiCategoryModel();
  StartReceiver(std::move(receiver));
  SetProgressFactory(ShowProgressInDialog);
  OsSetDisplayLostHook(SaveOnLostDisplay);
  runs_application = true;
  services_saveable = true;
}

ApplicationServices::~ApplicationServices() {
  services_saveable = false;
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
