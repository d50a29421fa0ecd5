#pragma once
// The programs in edit of a few channels, driven as a user and the instrument drive them: edits of
// the program common, layer and organ values by their controls, whole programs and single sections
// received from the simulated instrument, and the copies that must agree with the store after
// each step.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/parameters/parameter_store.h"
#include "platform/dialogs/dialogs.h"
#include "model_check/model_check.h"
#include "support/simulated_instrument.h"

class ZR5ProgClass;
class ObjProgramClass;

namespace model_check {

// The channels the sequences use: few, so that steps meet on the same programs.
inline constexpr int kCheckedChannels = 3;

// The program banks the steps that store programs use: the user programs from 1025 on (a bank of
// 128 programs), and the one after them.
inline constexpr int kFirstCheckedBank = (1025 - 1) / 128;

// An edit a step made by a control or by the store's set: the key, the value, and what the store
// held right after it (before any answer of the instrument came).
struct ProgramEdit {
    parameter_store::Key key;
    int value = 0;
    std::optional<int> held;
};

// What the windows would show of the programs in edit's common values (program_views.cpp): each
// value as read from the store when the run starts and read again only when the hub announces a
// change that names it, as a window redraws; and the drawbars written since their block was shown.
struct ShownCopies;
std::shared_ptr<ShownCopies> makeShownCopies();
// Reads every value afresh and follows the hub from now on (a run's fresh start).
void followFromNow(ShownCopies& shown);

// The modulation window as a user keeps it open (program_window_views.cpp): the real overlay, on
// the current channel, a destination chosen in its left list, and its layer list as it last
// painted each row.
struct ModulationShown;
std::shared_ptr<ModulationShown> makeModulationShown();
// Opens the window afresh (a run's fresh start), its first destination chosen.
void openModulationWindow(ModulationShown& shown);
// Closes it, before the run's state is brought back to its start.
void closeModulationWindow(ModulationShown& shown);
// A destination chosen in the window's left list, then (for a layer of 0 or more) that layer's row
// of its layer list, whose menu the dialogs answer.
void chooseInModulationWindow(ModulationShown& shown, int destination, int layer);
// The window's layer list stops painting itself anew (a fault the check must find).
void stopModulationWindowPainting(ModulationShown& shown);

// The program common page as a user keeps it open (program_page_views.cpp): the real window, its
// parameter panel's screen as it was last painted.
struct CommonPageShown;
std::shared_ptr<CommonPageShown> makeCommonPageShown();
// Opens the page afresh (a run's fresh start); closes it, before the run's state is brought back.
void openCommonPage(CommonPageShown& shown);
void closeCommonPage(CommonPageShown& shown);
// The page's parameter panel stops painting itself anew (a fault the check must find).
void stopCommonPageRedrawing(CommonPageShown& shown);
// The common values whose controls the page's parameter panel shows, in its list's order; none
// while the page is closed.
std::vector<int> commonPageNumbers(const CommonPageShown& shown);

// The layer page and the organ-mode editor as a user keeps them open (program_layer_views.cpp): the
// real windows, the layer page on the current channel's layer while its program is a standard one,
// the organ-mode editor and its percussion window while it is an organ-mode one, each drawn
// panel's screen as it was last painted.
struct LayerWindowsShown;
std::shared_ptr<LayerWindowsShown> makeLayerWindowsShown();
// Opens the window that fits the current channel's program afresh (a run's fresh start); closes
// both, before the run's state is brought back.
void openLayerWindows(LayerWindowsShown& shown);
void closeLayerWindows(LayerWindowsShown& shown);
// Opens the window that fits the current channel's program where it is not open (a step made
// another channel current, or showed a program of the other kind on any channel, which closes it),
// as the user keeps it; true when it opened one, whose requests for what it shows are then out and
// unanswered.
bool keepLayerWindowsOpen(LayerWindowsShown& shown);
// One of the organ-mode editor's page buttons pressed (its pages EQ, Misc, Pitch and Amp and
// Functions, and the swap of the drawbars and the LFO and ASR panels), chosen by `which`, while the
// editor is open: the button's name, or nothing when the editor is not open.
std::optional<std::string> pressOrganPageButton(LayerWindowsShown& shown, int which);
// The layer page's panels stop painting themselves anew, and so do those of the page opened again
// later (a fault the check must find).
void stopLayerPageRedrawing(LayerWindowsShown& shown);
// The same of the organ-mode editor's panels, and of the percussion window's.
void stopOrganEditorRedrawing(LayerWindowsShown& shown);
// The same of the one panel of the organ-mode editor's page that `page` (QH7Edit::kPageMisc ...)
// shows.
void stopOrganPageRedrawing(LayerWindowsShown& shown, int page);
void stopPercussionWindowRedrawing(LayerWindowsShown& shown);

// The mixer, which follows each common key alone, as a user keeps it open
// (program_mixer_views.cpp): its channel strips, each as its screen was last painted.
struct KeyFollowersShown;
std::shared_ptr<KeyFollowersShown> makeKeyFollowersShown();
// Opens them afresh (a run's fresh start); closes them, before the run's state is brought back.
void openKeyFollowers(KeyFollowersShown& shown);
void closeKeyFollowers(KeyFollowersShown& shown);
// The mixer's panel, or its program buttons, stop painting themselves anew (a fault the check must
// find).
void stopMixerRedrawing(KeyFollowersShown& shown);
void stopMixerProgramButtonsPainting(KeyFollowersShown& shown);

// The controls window, which follows each common key alone, as a user keeps it open
// (program_slider_views.cpp): its controller sliders' screen as it was last painted.
struct SlidersShown;
std::shared_ptr<SlidersShown> makeSlidersShown();
// Opens it afresh (a run's fresh start); closes it, before the run's state is brought back.
void openSliders(SlidersShown& shown);
void closeSliders(SlidersShown& shown);
// The window's panel stops painting itself anew (a fault the check must find).
void stopSlidersRedrawing(SlidersShown& shown);

// The program bank panel and the program chooser as a user keeps them open
// (program_bank_views.cpp): the real windows listing the first bank the steps store programs in,
// their grids' rows as they last painted them.
struct StoredShown;
std::shared_ptr<StoredShown> makeStoredShown();
// Opens it afresh (a run's fresh start); closes it, before the run's state is brought back.
void openStoredPrograms(StoredShown& shown);
void closeStoredPrograms(StoredShown& shown);
// The panel's grid, or the chooser's, stops painting itself anew (a fault the check must find).
void stopStoredProgramsPainting(StoredShown& shown);
void stopProgramChooserPainting(StoredShown& shown);

// The source a layer of a channel's program in edit holds for a modulation destination, as the
// modulation window names it (program_copies.cpp): the store's value of the layer's key (its DSP key
// for a block source) named, or nothing for a layer whose block has not come or a key with no value.
std::string modulationSourceHeld(int channel, int layer, int destination);

// What the steps need of the test that runs them.
struct ProgramBench {
    std::function<void()> deliver;                     // every message and answer arrives
    std::function<sim::SimulatedInstrument&()> instrument;
    std::function<bool(int channel)> readWholeProgram;  // as a window reads it; true when it ended
    std::filesystem::path folder;                       // where the steps save their files
    std::function<platform::ScriptedDialogs&()> dialogs;  // answers the menus a step opens
    std::function<void(int ms)> letTimePass;            // the clock moves on, its timers fire
    // What a step that saves found in the file read back, where it differs from the store; the
    // agreement "the saved file is the store's" tells it once.
    std::shared_ptr<std::optional<std::string>> savedDisagreement = std::make_shared<std::optional<std::string>>();
    // The last edit a step made, which the agreement "an edit is the value the store holds" takes.
    std::shared_ptr<std::optional<ProgramEdit>> lastEdit = std::make_shared<std::optional<ProgramEdit>>();
    std::shared_ptr<ShownCopies> shown = makeShownCopies();
    std::shared_ptr<ModulationShown> modulation = makeModulationShown();
    std::shared_ptr<CommonPageShown> commonPage = makeCommonPageShown();
    std::shared_ptr<LayerWindowsShown> layerWindows = makeLayerWindowsShown();

    std::shared_ptr<KeyFollowersShown> keyFollowers = makeKeyFollowersShown();
    std::shared_ptr<SlidersShown> sliders = makeSlidersShown();
    std::shared_ptr<StoredShown> stored = makeStoredShown();
};

// Where a program read back from the file a program in edit was saved to differs from the
// program's blocks (its common values collected into the common block, its layers' blocks derived
// from their values, its organ block); nothing when the file is the program.
std::optional<std::string> savedProgramDiffers(int channel, const ZR5ProgClass& program, const ObjProgramClass& saved,
                                               bool readWhole);

// The steps on the programs in edit.
std::vector<StepKind> programSteps(const ProgramBench& bench);
// The steps that write a program value otherwise than by a control of a page: a controller the
// instrument sends, an effect chain id assigned, a DSP block value set by its layer key, the info
// window's Send of another program, an algorithm file loaded into a layer, a modulation source
// chosen in the modulation window, a program bank initialized or saved to a file and loaded
// (program_writes.cpp).
std::vector<StepKind> programWriteSteps(const ProgramBench& bench);

// The agreements of what the windows would show and of the edits (program_views.cpp): an edit is the
// value the store holds; every common value the windows follow was announced as it is; a drawbar's
// value and its byte in the organ block are one.
std::vector<Agreement> programViewAgreements(const ProgramBench& bench);

// Each copy of a program value the editor keeps, against the store: the common page's values, the
// program's expanded common values and the bytes derived from them, the effect ids, the bounds
// that follow other values, the layers' values and the blocks derived from them, the organ values
// and the organ block; and the instrument's copy of the values it models, which the edits sent it.
std::vector<Agreement> programAgreements(const ProgramBench& bench);
// The modulation window's layer list, as it painted it, names the source each layer holds for the
// destination chosen (program_window_views.cpp).
Agreement modulationWindowAgreement(const ProgramBench& bench);
// The program common page's parameter panel, as its screen was last painted, draws the value each
// of its controls' keys holds (program_page_views.cpp).
Agreement commonPageAgreement(const ProgramBench& bench);
// The layer page's and the organ-mode editor's drawn panels, as their screens were last painted,
// draw the value each of their controls' keys holds (program_layer_views.cpp).
Agreement layerWindowsAgreement(const ProgramBench& bench);

// The mixer's strips, as their screens were last painted, show the values the store holds for the
// common keys they show (program_mixer_views.cpp).
Agreement mixerAgreement(const ProgramBench& bench);
// The mixer's program buttons, as they last painted their texts, show the number and the name of
// the program on each channel (program_mixer_views.cpp).
Agreement mixerProgramButtonsAgreement(const ProgramBench& bench);
// The controls window's sliders, as its screen was last painted, draw the value each of their keys
// holds (program_slider_views.cpp).
Agreement slidersAgreement(const ProgramBench& bench);
// The program bank panel's grid and the program chooser's, as they painted them, show the stored
// programs of their bank as the store holds them (program_bank_views.cpp).
Agreement storedProgramsAgreement(const ProgramBench& bench);
// Every stored program is as the store last announced it, at every id (program_bank_views.cpp).
Agreement storedProgramsAnnouncedAgreement(const ProgramBench& bench);

}  // namespace model_check
