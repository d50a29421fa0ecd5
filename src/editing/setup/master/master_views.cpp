#include "editing/setup/master/master_views.h"

namespace New_MasterModule {

namespace {

bool wholeSection(const Change& c) { return c.layer == kRedrawSection; }

}  // namespace

void TellMaster(Subject window, MasterRedraw what, int parameter, int value) {
    changeHub().notify({window, kAny, what, parameter, value});
}

Subscription Listen(MasterMidView& view) {
    return changeHub().subscribe({Subject::MasterMidiShown}, [&view](const Change& c) {
        if (wholeSection(c)) return view.DisplayMTR();
        if (c.layer == kRedrawControl) view.Par_SetValueM(c.parameter);
    });
}

Subscription Listen(MasterTabView& view) {
    return changeHub().subscribe({Subject::MasterTableShown}, [&view](const Change& c) {
        if (wholeSection(c)) return view.DisplayTAB();
        if (c.layer == kRedrawControl) return view.Par_SetValueMT(c.parameter);
        if (c.layer == kArmGeneralMidiTimer) view.ArmTimerR();
    });
}

Subscription Listen(MasterEqCompView& view) {
    return changeHub().subscribe({Subject::MasterEqCompShown}, [&view](const Change& c) {
        if (wholeSection(c)) return view.UpdateMe();
        if (c.layer == kRedrawControl) view.PanelSetValueM(c.parameter);
    });
}

Subscription Listen(MasterFxView& view) {
    return changeHub().subscribe({Subject::MasterFxShown}, [&view](const Change& c) {
        switch (c.layer) {
        case kRedrawSection: return view.UpdateAFX();
        case kRedrawControl: return view.Par_SetValueM(c.parameter);
        case kRedrawAllocation: return view.AllocationSetValueM(c.parameter);
        case kShowField: return view.Par_SetVisibleM(c.parameter, c.value != 0);
        default: return;
        }
    });
}

}  // namespace New_MasterModule
