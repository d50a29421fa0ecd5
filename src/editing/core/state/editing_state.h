#pragma once
// The editing layer's run state in one object: the solo and mute state of every layer of every
// channel as the editor last set it, the algorithm request that a layer edit arms, the modulation
// page's waiting request, whether the preferences file could be read, the copy buffers and the
// program bank panel's work list.
//
// editingState() reaches the one instance (made on first use); resetEditingState() brings it back to
// its start-up values and removes the solo and mute views.

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "codec/object_kinds.h"
#include "editing/core/state/layer_states.h"
#include "editing/core/state/object_copy_buffers.h"
#include "editing/core/state/work_list.h"
#include "model/core/gathered_send.h"
#include "platform/events/timer.h"

struct EditingState {
    // 1 where the layer is soloed (at most one layer per channel) / muted; all 0 at start. Not saved
    // and not cleared when another program is chosen.
    Layer_Module::LayerStates SoloL_ON{};
    Layer_Module::LayerStates MuteL_ON{};

    // Layer_Module: the timer of the delayed algorithm request (made on first use) and the channel
    // and layer it names.
    std::unique_ptr<platform::Timer> requestTimer;
    int requestChannel = 0;
    int requestLayer = 0;

    // Layer_Module: the layers of the programs in edit asked for whose answer has not come, as
    // (channel, layer), and the timer that forgets them after the transfers' time-out.
    std::set<std::pair<int, int>> layersAskedFor;
    std::unique_ptr<platform::Timer> layersAskedTimer;

    // New_FXModule: a chain request waits for the chain's base block to arrive.
    bool requestWaits = false;

    // MacModule: true when the preferences file could not be read at start; what it holds is then
    // kept at shut-down.
    bool preferencesUnreadable = false;

    // SetupEQCOMP: the EQ window's timer that gathers EQ and compressor edits of the setup in edit
    // into one effects-block send, 100 ms after the last edit.
    GatheredSend TimerEQ{100};

    // SetupWin.NoDump: while true, activating the setup editor window does not ask the instrument
    // for the setup base and the current zone. A zone removal sets it while it fetches the setup
    // and clears it when the removal ends.
    bool SetupWin_NoDump = false;

    // New_SetupModule.Setup_mTempo: the setup tempo last chosen on the common page (0 until one
    // is), which switching the clock back to internal restores.
    int Setup_mTempo = 0;

    // The program info window: 1 while it is open, else 0 (openers and the receive side read it),
    // and its last left, top, width and height (0 at start, kept for the run only), which a
    // stored-program opening restores once the saved left is above 0.
    int VinfoP_Win = 0;
    int VinfoP_L = 0;
    int VinfoP_T = 0;
    int VinfoP_W = 0;
    int VinfoP_H = 0;

    // Copy_Module: the layer copy buffer, empty until a layer is copied; else the layer's name in a
    // 20-byte field (padded with NUL bytes) followed by the wrapped layer block (layer_edit_menu.h).
    std::string Copy_Layer;
    // Copy_Module: the program and setup copy buffers (an entry when element 0 is not empty) and the
    // algorithm and zone copy buffers (empty until something is copied).
    std::vector<std::string> Copy_Program;
    std::vector<std::string> Copy_Setup;
    std::string Copy_Alg;
    std::string Copy_Zone;
    // The duplicate-layer buffer (the layer copy buffer's form) and the effect chain copy buffer.
    std::string Duplicate_Layer;
    std::vector<std::string> Copy_FXChain;
    // The program-common copy buffer: a common section (name field and packed block), or empty.
    std::string Copy_ProgCom;
    // The EQ copy buffer of the setup and master EQ menus: a whole effects block, packed as it is
    // sent, or empty until something is copied.
    std::string Copy_SetEQ;

    // ProgramDisplay: per channel, the program id its program in edit was last shown for (its common
    // block arrived, or a stored program was taken into it); none until then.
    std::array<std::optional<int>, ObjectKinds::kChannels> ProgramInEditOf{};

    // ObjectSelect_Module: the copy buffers of the small object kinds' edit menu.
    ObjectSelect_Module::CopyBuffers objectCopies;

    // ProgBankCon.SortList: the program bank panel's work list (work_list.h), which its organise
    // commands, the user bank listing of program mode and every CommandModule::FillList_Object caller
    // write; the panel's SortList() reaches it. Each writer first deletes all its rows.
    CommandModule::WorkList SortList;
};

EditingState& editingState();

void resetEditingState();
