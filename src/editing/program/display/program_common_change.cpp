#include "editing/program/display/program_common_change.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "editing/program/display/program_common_in_store.h"
#include "editing/program/display/program_display.h"
#include "midi/transfer/addresses/program_common_addresses.h"
#include "midi/transfer/sections/clock_win.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/program_common_description.h"
#include "params/tables/value_tables/program/program_value_arrays.h"

// Holds the key to the program values' writers (model/core/value_write_keys.h).
class value_writers::CommonDescription {
public:
    static value_write_keys::ProgramValues key() { return {}; }
    static value_write_keys::ProgramInEdit programKey() { return {}; }
};

namespace ProgComm_Module {

namespace {

namespace pc = program_common_parameters;
using pc::kGlobals;

bool isAuxType(int parameter) { return pc::auxSendOf(parameter) >= 0; }

bool inside(int channel, int parameter) {
    return channel >= 0 && channel < Program_Banks_Module::kEditChannels && parameter >= 0 &&
           parameter < ZR5ProgClass::kCommonElements && parameter < New_ProgramModule::kCommonParameters;
}

ZR5ProgClass* editProgram(int channel) {
    return editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
}

// The program takes the Globals switch only while the window that shows it is open: the organ
// editor for an organ-mode program, the common page for another. (The windows redraw the value from
// the store's announcement of the key.)
void takeGlobals(ZR5ProgClass& program, int channel, int parameter, int value) {
    if (parameter != kGlobals) return;
    const bool organ = editState().QH7_MODE[static_cast<std::size_t>(channel)];
    const bool shown = organ ? changeHub().isOpen<ProgramDisplay::OrganEditor>() : changeHub().isOpen<ProgramDisplay::CommonPage>();
    if (shown) program.GlobalsON.write(value_writers::CommonDescription::programKey()) = value != 0;
}

// One value into both stores: the editor's as shown, the program's as it holds it.
void storeOne(int channel, ZR5ProgClass* program, int parameter, int value) {
    New_ProgramModule::PRG_COM_SET(value_writers::CommonDescription::key(), channel, parameter, value);
    if (program != nullptr) program->SetCommonElement(value_writers::CommonDescription::programKey(), parameter, pc::heldValue(parameter, value));
}

}  // namespace

bool COM_Parameter(int channel, int parameter, int value) {
    parameter_store::ParameterStore& store = parameter_store::parameterStore();
    const parameter_store::Key key = New_ProgramModule::CommonKey(channel, parameter);
    const std::optional<parameter_facts::Range> range = store.range(key);
    if (!range) return false;
    // An edit is held to its range rather than refused: the range read once, then checked once by
    // the store, so the value that is stored is the one sent.
    if (store.set(key, std::clamp(value, range->min, range->max)) != parameter_store::Stored::Taken) return false;
    // The send level a new aux type reset to 0 is announced after the type.
    if (isAuxType(parameter)) store.announce(New_ProgramModule::CommonKey(channel, pc::auxSendOf(parameter)));
    return true;
}

void StoreCommonValue(int channel, int parameter, int value) {
    if (!inside(channel, parameter)) return;
    ZR5ProgClass* program = editProgram(channel);
    storeOne(channel, program, parameter, value);
    // A new aux type starts from send level 0 in both stores, open window or not, so that a
    // whole-block send never carries the old level.
    if (isAuxType(parameter)) storeOne(channel, program, pc::auxSendOf(parameter), 0);
}

void ShowAndSendCommonValue(int channel, int parameter, int value) {
    if (!inside(channel, parameter)) return;
    ZR5ProgClass* program = editProgram(channel);
    if (program == nullptr) return;

    takeGlobals(*program, channel, parameter, value);

    if (editState().GONOT) return;
    // A parameter without an address of its own goes out with the whole common block of this
    // channel, for an organ-mode program too, so that no edit stays unsent.
    if (!NRPN_Module::Send_NRPN_Prg(channel, 0, parameter, value)) ClockWin::PrgCOMM_snd_For(channel);
}

}  // namespace ProgComm_Module
