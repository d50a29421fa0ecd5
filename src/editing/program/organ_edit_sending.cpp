/*
 * Keeps an organ value in the program in edit, then sends what SetQH7 returned, not `v` itself, if
 * sending is asked for and the program has an edit channel.
 */
#include "editing/program/organ_edit_sending.h"

#include <string>

#include "midi/protocol/parameter_monitor.h"
#include "midi/transfer/organ_addresses.h"
#include "model/program_in_edit.h"

namespace ZR5ProgEditing {

void UpDateQH7(ZR5ProgClass& program, int n, int v, bool send) {
    const int sent = program.SetQH7(n, v);
    if (!send || !program.EditChannel()) return;
    if (NRPN_Module::Send_NRPN_QH7(*program.EditChannel(), n, sent)) {
        if (Debug_Module::ParameterMonitorView* monitor = Debug_Module::DEBUGNRPN()) {
            monitor->showParameterMessage("NRPN ", std::to_string(n));
        }
    }
}

}  // namespace ZR5ProgEditing
