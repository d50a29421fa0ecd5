/*
 * Sends the change command first, then two requests for the setup's data.
 */
#include "editing/setup/base/setup_selection.h"

#include "codec/object_kinds.h"
#include "midi/protocol/exchange/command_messages.h"
#include "midi/protocol/exchange/dump_requests.h"

namespace SetupSelection {

platform::Outcome SelectSetup(int id) {
    if (id < 1 || id > ObjectKinds::kStoreLastId) return {};
    // Kept until the end: the requests below go out whatever this outcome is.
    platform::Outcome copied = Master_Module::COM_ChangeSetup(id);
    (void)DumpReq_Module::ASK_SETUP_BASE(id);
    (void)DumpReq_Module::ASK_SUMMARY_SETUP(id);
    return copied;
}

}  // namespace SetupSelection
