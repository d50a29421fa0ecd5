/*
 * Carries an organ-mode edit from the program in edit to the instrument: UpDateQH7 writes the
 * model and then, if asked, lets SendQH7 code the value and send it on the program's edit channel.
 */
#include "editing/program/organ/organ_edit_sending.h"

#include <string>

#include "midi/protocol/views/parameter_monitor.h"
#include "midi/transfer/spool/organ_addresses.h"
#include "midi/transport.h"
#include "model/objects/programs_in_edit/program_common_block.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/views/parameter_message_views.h"

namespace ZR5ProgEditing {

void SendQH7(const ZR5ProgClass& program, int n, int v) {
    if (!program.EditChannel()) return;
    // A message that did not go out ends here, so the monitor shows only sent ones.
    if (!NRPN_Module::Send_NRPN_QH7(*program.EditChannel(), n, ProgramCommonBlock::OrganCoding(n, v).sent)) return;
    if (!transport().DEBUGNRPN_WIN) return;
    Debug_Module::ShowParameterMessage(n);
}

void UpDateQH7(value_write_keys::ProgramInEdit key, ZR5ProgClass& program, int n, int v, bool send) {
    (void)program.SetQH7(key, n, v);
    if (send) SendQH7(program, n, v);
}

}  // namespace ZR5ProgEditing
