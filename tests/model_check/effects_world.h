#pragma once
// The master in edit and the effect chain in edit, driven as a user and the instrument drive them:
// edits of the master's common, MIDI and effects values by their controls, master sections received
// from the simulated instrument, edits of the chain in edit by the effect boxes' controls (rack,
// function and LFO/ASR panels, modulation rows), another chain received or chosen, a box copied and
// pasted, and the chain saved as a single object file and loaded; and the copies that must agree
// with the store after each step.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/parameters/parameter_store.h"
#include "model_check/model_check.h"
#include "support/simulated_instrument.h"

class FXChainClass;

namespace model_check::effects_world {

// The program chains the sequences use: Aux 1, Aux 2 and Insert of the program in edit.
inline constexpr int kFirstChain = 32;
inline constexpr int kChains = 3;

// The effect algorithms the sample chains' boxes run, installed as the definition tables.
struct Algorithm {
    int id;
    int offset;  // of its first parameter word, in words
    std::vector<std::pair<int, int>> ranges;  // of its parameters; the depth range is the same halved
};
const std::vector<Algorithm>& algorithms();
// The definition tables of those algorithms, in their file formats: the name table, the parameter
// table.
std::pair<std::string, std::string> definitionTables();

// A sample chain of the instrument, from a seed: its panel bytes within their ranges, some
// modulation rows in use, one to four boxes of the algorithms above with values in their ranges.
sim::EffectChain sampleChain(int seed);

// The last edit a step made by a control, until an agreement takes it: its key, the value given and
// the value the store held once the control had taken it (before any answer of the instrument
// arrived: an edit of a modulation row's box asks for the chain's base again, and the simulated
// instrument keeps the chain's parameter changes in its log, not in its base).
struct EditMade {
    parameter_store::Key key;
    int value = 0;
    std::optional<int> held;
};
std::optional<EditMade> takeLastEdit();
// What a value set for a chain not in edit changed of the chain in edit, until an agreement takes it.
std::optional<std::string> takeOtherChainTouched();

// What the steps need of the test that runs them.
struct EffectsBench {
    std::function<void()> deliver;                      // every message and answer arrives
    std::function<sim::SimulatedInstrument&()> instrument;
    std::function<bool()> readChainInEdit;               // as the chain editor reads it; true when it ended
    std::function<void()> readMaster;                    // both master sections, as the master windows ask
    std::function<std::string()> scratchFile;            // a file name a step may save into
};

// The steps on the master and on the chain in edit.
std::vector<StepKind> effectsSteps(const EffectsBench& bench);

// Each copy of a master or chain value the editor keeps, against the store: the master's values
// and the blocks a send derives from them read back by the master's decoders, MST_PAR, the chain's
// panel values, modulation rows (STS_FXM) and rack values against the segments a send derives
// from the chain's blocks, read back by the chain's decoders, the chain file's record against the
// same segments, and the instrument's copy of the values it models.
std::vector<Agreement> effectsAgreements(const EffectsBench& bench);

// The rack values a chain's boxes hold (the box, the parameter's index, its value), read by the
// chain's decoders from the segments a send derives.
struct RackPlace {
    int box;
    int index;
    int value;
};
std::vector<RackPlace> rackPlaces(const FXChainClass& chain);

// What the chain editor's rack would show of the chain in edit (effects_views.cpp): each rack value
// read from the store at the start and again only when the hub announces a change that names it,
// as the rack repaints; followRackFromNow reads every value afresh (a run's fresh start), and
// shownRackDiffers answers the first value of the chain in edit that the rack shows stale.
void followRackFromNow();
std::optional<std::string> shownRackDiffers();

// The four master windows, open through a run as the user keeps them (master_views.cpp):
// openMasterWindowsNow opens them afresh (a run's fresh start), closeMasterWindows closes them, and
// shownMasterDiffers answers the first control a window last showed on screen with another value
// than the store holds. stopMasterMidiPanelRedrawing makes the MIDI Settings window keep what it
// showed (its panel no longer repaints).
void openMasterWindowsNow();
void closeMasterWindows();
void stopMasterMidiPanelRedrawing();
std::optional<std::string> shownMasterDiffers();

}  // namespace model_check::effects_world
