#include "editing/program_in_setups.h"

#include <algorithm>
#include <string>

#include "codec/object_kinds.h"
#include "model/edit_state.h"
#include "model/object_store.h"
#include "model/stored_setup.h"
#include "params/labels/bank_number_text.h"

namespace Property_Module {

namespace {

constexpr int kProgressStep = 128;  // the bar moves once per bank of setups

}  // namespace

void FindProgamInSetups(int id, STCollection& list, ProgressBar* progress) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr) return;
    const int last = store->Setup.lastId();
    if (progress != nullptr) progress->SetMaximum(last);
    for (int setupId = 1; setupId <= last; ++setupId) {
        if (progress != nullptr && setupId % kProgressStep == 0) progress->SetValue(setupId);
        const ObjSetupClass& setup = store->Setup[setupId];
        if (!setup.OK()) continue;
        // A setup's zone count byte may say more than the 16 zones a setup has.
        const int zones = std::min(setup.FUN_Zone_Count(), ObjectKinds::kZones);
        for (int zone = 0; zone < zones; ++zone) {
            if (setup.FUN_Zone_Program(zone) != id) continue;
            list.Add(ZR5_Program_Setup_Module::BANKNOPROGNO(setupId) + setup.Name() + " Zone " + std::to_string(zone + 1));
        }
    }
    if (progress != nullptr) progress->SetValue(last);
}

}  // namespace Property_Module
