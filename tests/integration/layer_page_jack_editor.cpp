// The editor's side of the JACK layer edit test (see layer_page_jack_session.h): the real
// application (start-up, main window offscreen, MIDI on JACK) receives the simulated instrument's
// program, opens the layer page of its second layer and edits that layer's level. Exits 0 when
// every step passed. With --probe it only tells, by its exit status, whether a JACK server answers.
// Every wait is bounded and says what it waited for.

#include <cstddef>
#include <vector>

#include "app/app_object.h"
#include "editing/navigation_commands.h"
#include "editors/program/program_common_window.h"
#include "jack_app_editor.h"
#include "jack_sent_messages.h"
#include "layer_page_jack_session.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/dump_requests.h"
#include "midi/transport.h"
#include "model/edit_state.h"
#include "model/layer_object.h"
#include "model/program_in_edit.h"
#include "params/parameter_state.h"
#include "params/tables/layer_parameter_table.h"

using namespace layer_page_jack;
using jack_app::check;
using jack_app::runUntil;
using jack_app::SentMessages;

namespace {

constexpr std::size_t at(int n) { return static_cast<std::size_t>(n); }

ZR5ProgClass& editProgram() { return *editState().ZR5EDIT[at(kChannel)]; }

// The level of a layer in the page's value table (PRG_LAY) and in the program in edit (DAT_L).
int pageLevel(int layer) { return parameterState().PRG_LAY[at(kChannel)][at(layer)][at(kLevel)]; }
int programLevel(int layer) { return editProgram().LAY_X[at(layer)]->DAT_L[at(kLevel)]; }
bool levelIs(int value) { return pageLevel(kLayer) == value && programLevel(kLayer) == value; }

// The page's values of the layers that are not edited.
std::vector<int> otherLayers() {
    const auto& values = parameterState().PRG_LAY[at(kChannel)];
    std::vector<int> found(values[0].begin(), values[0].end());
    found.insert(found.end(), values[2].begin(), values[2].end());
    return found;
}

bool asked(const SentMessages& sent, int domain, int segment, int instance) {
    return sent.any([&](const platform::ByteBuffer& m) {
        return jack_program::isEditRequest(m, domain, kChannel, segment, instance);
    });
}

// The program arrives as the user brings it in: the Edit menu's Common command opens the program
// common page, which asks for the program in edit when it becomes active.
bool receivesTheProgram(const SentMessages& sent) {
    const bool handled = app::App().HandleMenu("PROGRAMEDITCommon");
    const bool shown = runUntil([] { return PrgCOMMExists() && PrgCOMM().isVisible(); });
    bool passed = check(handled && shown, "the Edit menu's Common command opens the program common page");
    passed = check(runUntil([&] { return asked(sent, 2, 0, 0); }), "the page asks for the program in edit") && passed;
    const bool received =
        runUntil([] { return editProgram().ProgramName() == kProgramName && editProgram().ProgramLayerNo == 3; });
    return check(received, "the program with its three layers is in edit") && passed;
}

// --- The two steps the layer page window will take over -------------------------------------------
// Until the layer page window is built, the navigation command opens nothing on screen (the app
// shows that the page is not there yet); activateLayerPage stands in for the page's activation,
// the part of it that talks to the instrument. With the window, openLayerPage becomes the command
// alone (or a click on the layer's summary tile) followed by a wait for the page to be active, and
// editLevel a drag on the page's level control.

// Activation: the next parameter change carries its full address, and the current layer and its
// algorithm are asked for again from the instrument's edit buffer.
void activateLayerPage() {
    transport().NRPN_1 = 0;
    const EditState& state = editState();
    (void)DumpReq_Module::ASK_PROGRAM_LAYER(0, state.CUR_CHANNEL, state.CUR_LAYER);
    (void)DumpReq_Module::ASK_ALG(0, state.CUR_CHANNEL, state.CUR_LAYER);
}

// The user opens the layer page of a layer, as the layer summary's tile does.
void openLayerPage(int layer) {
    CommandModule::Edit_Layer(kChannel, layer, true);
    activateLayerPage();
}

// An edit of the level as the page's control makes it: the control hands the value to its
// descriptor, which drops a value outside the range and passes any other to the layer handlers.
void editLevel(int value) { New_ProgramModule::layerControl(kLevel)->PutValue(kChannel, kLayer, value); }
// ---------------------------------------------------------------------------------------------------

bool opensTheLayerPage(const SentMessages& sent) {
    openLayerPage(kLayer);
    bool passed = check(editState().CUR_LAYER == kLayer, "the layer page's layer becomes the current layer");
    const bool requested = runUntil([&] { return asked(sent, 2, 1, kLayer) && asked(sent, 5, 1, kLayer); });
    passed = check(requested, "the page asks for the layer and its algorithm") && passed;
    const bool arrived = runUntil([] { return levelIs(kLevelsBefore[at(kLayer)]) && !editProgram().Alg_Data[at(kLayer)].empty(); });
    return check(arrived, "the layer and its algorithm arrive, with the layer's level") && passed;
}

bool editsTheLevel(SentMessages& sent) {
    const std::vector<int> others = otherLayers();
    sent.messages.clear();
    editLevel(kLevelFirst);
    bool passed = check(sent.messages == kFirstChange, "the first edit sends its parameter change with the full address");
    passed = check(levelIs(kLevelFirst), "the page's values and the program in edit hold the level") && passed;
    sent.messages.clear();
    editLevel(kLevelSecond);
    passed = check(sent.messages == kSecondChange, "the next edit sends the third address part and the value") && passed;
    passed = check(levelIs(kLevelSecond), "the program in edit holds the new level") && passed;
    return check(otherLayers() == others, "the other layers keep their values") && passed;
}

bool dropsOutOfRange(SentMessages& sent) {
    sent.messages.clear();
    for (const int value : kOutOfRange) editLevel(value);
    return check(sent.messages.empty() && levelIs(kLevelSecond), "a level outside -96..24 is neither sent nor stored");
}

bool editsOffLine(SentMessages& sent) {
    MIDI_Module::Set_OnOffLine(false);
    sent.messages.clear();
    editLevel(kLevelOffLine);
    const bool passed = check(sent.messages.empty(), "an off-line edit sends nothing");
    MIDI_Module::Set_OnOffLine(true);
    return check(levelIs(kLevelOffLine), "the off-line edit changes the local copy") && passed;
}

}  // namespace

int main(int argc, char** argv) {
    return jack_app::runOnLine(
        argc, argv, kEditorClient,
        [](SentMessages& sent) {
            return receivesTheProgram(sent) && opensTheLayerPage(sent) && editsTheLevel(sent) &&
                   dropsOutOfRange(sent) && editsOffLine(sent);
        },
        [] { releasePrgCOMM(); });
}
