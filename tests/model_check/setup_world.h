#pragma once
// The setup (Multi) in edit, driven as a user and the instrument drive it: edits of its zone, base
// and effects values by their controls, a whole setup and single sections received from the
// simulated instrument, a zone copied and pasted onto another, the setup saved as a single object
// file and loaded back, and the setup bank initialized; and the copies that must agree with the
// store after each step.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/parameters/parameter_store.h"
#include "model_check/model_check.h"
#include "support/simulated_instrument.h"

namespace model_check::setup_world {

// What the steps need of the test that runs them.
struct SetupBench {
    std::function<void()> deliver;  // every message and answer arrives
    std::function<void()> later;    // a second passes (the timers due run) and every message arrives
    std::function<sim::SimulatedInstrument&()> instrument;
    std::function<bool()> readWholeSetup;  // as the setup editor reads it; true when it ended
    std::string folder;                    // where the saved files go
};

// The numbers of the setup in edit's values under the store's keys: the zone values (the zone rows,
// the drum pads' slots and the key triggers), the base values and the effects values the setup's
// effects block holds (each channel of a channel block once).
const std::vector<int>& zoneNumbers();
const std::vector<int>& baseNumbers();
const std::vector<int>& effectNumbers();

// The store's value of every zone key of the zones in use, every base key and every effects key, in
// that order.
using StoreValues = std::vector<std::pair<parameter_store::Key, std::optional<int>>>;
StoreValues storeValues();
// The first key whose value differs between two such lists, in words, leaving out the keys `skip`
// names; nothing when they agree.
std::optional<std::string> firstDifference(const StoreValues& before, const StoreValues& after, const char* what,
                                           const std::function<bool(const parameter_store::Key&)>& skip = {});

// The store's values when the setup was saved to a file and loaded back, until the agreement after
// the step compares them with the store's; a fresh start empties it.
std::optional<StoreValues>& savedValues();

// What the setup editor's windows show of the setup in edit (setup_views.cpp). The setup editor is
// open through each run, with the setup's effects windows and the setup bank panel:
// openSetupWindowNow opens them afresh (a run's fresh start), closeSetupWindow closes them before
// the run's state is brought back to its start. shownSetupDiffers answers the first control of a
// page the setup editor shows whose painted value is not the store's (or was drawn for another zone).
void openSetupWindowNow();
void closeSetupWindow();
std::optional<std::string> shownSetupDiffers();
// The setup editor shows an embedded page, as its page button does (setup_views.cpp).
void showPage(int page);
// A mutation for a test: the zone page keeps what it painted (its paints never reach the screen).
void stopZonePagePainting();

// The setup's effects windows ("Setup FX", "Setup EQ and Compressor") and the setup bank panel
// listing every setup, as they last painted (setup_window_views.cpp). shownSetupEffectsDiffer
// answers the first control of an effects window whose painted value is not the store's;
// shownStoredSetupDiffers the first row of the setup bank's grid whose painted id or name is not
// what the store holds.
void openSetupEffectWindowsNow();
void closeSetupEffectWindows();
std::optional<std::string> shownSetupEffectsDiffer();
std::optional<std::string> shownStoredSetupDiffers();
// The first stored setup, at any id, that differs from what the store last announced of it.
std::optional<std::string> storedSetupUnannounced();
// The setups the setup bank panel's grid lists at its top, which the steps store most often.
inline constexpr int kSetupsListedAtTop = 32;
// Mutations for tests: a window stops redrawing (it keeps what it showed).
void stopSetupFxWindowRedrawing();
void stopSetupEqPanelRedrawing();
void stopSetupBankRedrawing();

// The steps on the setup in edit.
std::vector<StepKind> setupSteps(const SetupBench& bench);

// Each copy of a setup value the editor keeps, against the store: the blocks a send derives from the
// setup read back as the store's values; the values kept in cells are what the blocks say once they
// hold them; the instrument holds the values it models as the editor does; a setup saved and loaded
// back gives the store's values; and the pages show the store's values.
std::vector<Agreement> setupAgreements(const SetupBench& bench);

}  // namespace model_check::setup_world
