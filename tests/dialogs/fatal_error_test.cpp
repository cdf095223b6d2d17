// The application's fatal-error handler: what it saves before the program ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "foundation/locale/built_in_images.h"
#include "mapdb/poi/poi_category_model.h"
#include "shell/application.h"
#include "support/expect_fatal.h"
#include "support/fake_serial_port.h"
#include "support/scoped_program_folder.h"
#include "support/temp_folder.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// Damage found while the run has added a POI. The POIs and the preferences are kept where the fault
// cannot lie in the POI file, but the POI file is left marked open, for its backup to take its
// place at the next start, while it may hold the fault or is in the middle of a change.
TEST(FatalErrorHandler, KeepsTheUsersWorkUnlessThePoiFileMayHoldTheFaultOrIsBeingChanged) {
  // Damage found elsewhere, as in a map that a step of the progress draws.
  struct RaiseAtStep : CProgressCounter {
    void Begin(int64_t) override {}
    bool Step() override { RaiseFatalError(FATAL_DATA_CORRUPT); }
  };
  const struct {
    const char* when;
    std::function<void(CPoiCategoryModel& pois, int32_t category)> fail;
    bool preferences_written;
    bool poi_file_closed;
  } cases[] = {
      {"in a map", [](CPoiCategoryModel&, int32_t) { RaiseFatalError(FATAL_DATA_CORRUPT); }, true,
       true},
      {"in a step of a deletion of POIs",
       [](CPoiCategoryModel& pois, int32_t category) {
         RaiseAtStep progress;
         pois.DeleteCategory(category, &progress);
       },
       true, false},
      {"in the POI file", [](CPoiCategoryModel& pois, int32_t) { pois.GetPoi(12345); }, false,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    const TempFolder folder;
    const Outcome outcome = RunIsolated([&] {
      // Without a display the handler's message goes to stderr, and nothing waits for a click.
      setenv("SDL_VIDEODRIVER", "x11", 1);
      setenv("DISPLAY", "", 1);
      const ScopedProgramFolder program_folder(folder);
      const ApplicationServices services(MakeRef<CGpsReceiver>(MakeRef<FakeSerialPort>()));
      SetFatalErrorHook(OnFatalError);
      CPoiCategoryModel& pois = *GetPoiCategoryModel();
      const int32_t category = pois.AddCategory(CByteArray(GetDefaultPoiIcon()->Bytes()), "Mine");
      pois.AddPoi({{1000, 2000}, category, "Picnic"});
      c.fail(pois, category);
    });
    EXPECT_EQ(outcome, Outcome::FATAL);
    EXPECT_EQ(fs::exists(folder.Native("prefs.bin")), c.preferences_written);
    EXPECT_EQ(fs::exists(folder.Native("PPOIs.bkp")), !c.poi_file_closed);
    const std::vector<uint8_t> poi_file = ReadFileBytes(folder.Native("PPOIs.POI"));
    ASSERT_GT(poi_file.size(), 4u);
    EXPECT_EQ(poi_file[4], c.poi_file_closed ? 0 : 1) << "open flag";
  }
}

}  // namespace
}  // namespace tarnwick
