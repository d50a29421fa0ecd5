#pragma once
// The transfers' part of the MIDI layer's run state (midi/transport.h): the send spool, the address
// tables of the parameter-change messages and the deferred-action timers. The files of
// midi/transfer reach it through transferState(); the rest of the program through transport(), which
// holds it.
//
// Members keep the names the modules gave them; the comments say which module reads them.

#include <memory>
#include <vector>

#include "midi/transfer/spool/layer_addresses.h"
#include "midi/transfer/spool/organ_addresses.h"
#include "midi/transfer/spool/send_spool.h"
#include "platform/events/timer.h"
#include "platform/held_part.h"

struct TransferState {
    // Write_Module: the current send spool (none until a sender makes one).
    std::shared_ptr<SpoolClass> SendSpool;

    // NRPN_Module, the organ and layer address tables: the three address parts of each parameter,
    // and a flag that is true once the table has been filled.
    NRPN_Module::OrganAddressTable NR_QH7_S{};
    NRPN_Module::OrganAddressTable NR_QH7_I{};
    NRPN_Module::OrganAddressTable NR_QH7_P{};
    bool QH7SetNRPN = false;
    NRPN_Module::LayerAddressTable NR_LAY_S{};  // controller 112
    NRPN_Module::LayerAddressTable NR_LAY_I{};  // controller 113
    NRPN_Module::LayerAddressTable NR_LAY_P{};  // controller 114
    bool LayerSetNRPN = false;

    // ClockWin: the deferred-action timers, each made on first use; a layer or zone request is in
    // progress (further selections wait for their timer).
    std::unique_ptr<platform::Timer> prgCommTimer;
    std::vector<int> prgCommChannels;  // the channels PrgCOMM_snd sends, in edit order; none: the current one
    std::unique_ptr<platform::Timer> algTimer;
    std::unique_ptr<platform::Timer> layerTimer;
    std::unique_ptr<platform::Timer> zoneTimer;
    bool A_CPL_ON = false;
    bool A_CSZ_ON = false;
};

// The transfers' part of transport(), which hands it over (platform/held_part.h).
TransferState& transferState();
platform::HeldPart<TransferState>& heldTransferState();
