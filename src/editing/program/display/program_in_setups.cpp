/*
 * Scans the stored setups in ascending id order and compares each used zone's program id with the
 * one sought, appending a text line per match to the caller's list. The store is only read, and
 * lines already in the list stay.
 */
#include "editing/program/display/program_in_setups.h"

#include <algorithm>
#include <string>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/setup/stored_setup.h"

namespace Property_Module {

namespace {

constexpr int kSetupsPerProgressStep = 16;  // the bar moves once per 16 setup ids

}  // namespace

void FindProgamInSetups(int id, STCollection& list, ProgressBar* progress) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || id == 0) return;
    // The smaller limit wins, so the scan passes neither the store's last id nor the listed range.
    const int last = std::min(store->Setup.lastId(), ObjectKinds::kListedLastId);
    // Maximum and value use the same integer division, so the bar ends exactly full: ids 1 to 15
    // give 0, id 16 gives 1.
    if (progress != nullptr) progress->SetMaximum(last / kSetupsPerProgressStep);
    for (int setupId = 1; setupId <= last; ++setupId) {
        if (progress != nullptr) progress->SetValue(setupId / kSetupsPerProgressStep);
        const ObjSetupClass& setup = store->Setup[setupId];
        if (!setup.OK()) continue;
        // A setup's zone count byte may say more than the 16 zones a setup has.
        const int zones = std::min(setup.FUN_Zone_Count(), ObjectKinds::kZones);
        for (int zone = 0; zone < zones; ++zone) {
            if (setup.FUN_Zone_Program(zone) != id) continue;
            list.Add(DecimalText::padded(setupId, 4) + "  " + ShownName::of(setup.Name()) + ":  Zone " +
                     std::to_string(zone + 1));
        }
    }
}

}  // namespace Property_Module
