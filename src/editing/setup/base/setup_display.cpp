#include "editing/setup/base/setup_display.h"

#include <cstddef>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "model/core/change_hub.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/setup/setup_in_edit.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"

namespace SetupDisplay {

namespace {

const ZR5SetupClass& setup() { return editState().ZR5SET; }

// The pages that redraw after the current zone arrived, in this order, each for the current zone
// (the arpeggiator page too: it shows the zone the setup editor shows).
constexpr SetupPage kZonePages[] = {
    SetupPage::Controls, SetupPage::Sliders,    SetupPage::Knobs, SetupPage::PrgSwitches,
    SetupPage::SwitchesSW, SetupPage::Riff,     SetupPage::Arp,   SetupPage::DrumPads,
};

// The least effects block the decoder reads whole: up to byte 316.
constexpr auto kDecodedEffectsLength = static_cast<std::size_t>(setup_effects::kEffectValuesLength);

class Displayer : public SetupInEditView {
public:
    void displayBase() override { Display_Base(); }
    void displayFX() override { Display_FX(); }
    void displayZone(int zone) override { Display_Zone(zone); }
};

// The zone the window asked for goes into its ZoneM, once.
void keepZone(ZoneCopyWindow& copy, int zone, const platform::ByteBuffer& block) {
    if (!copy.getback || !copy.TakesZone(zone)) return;
    copy.ZoneM = block;
    copy.getback = false;
}

Displayer& displayer() {
    static Displayer instance;
    return instance;
}

}  // namespace

std::vector<std::string> BaseLines(int setupId, const std::string& name, int category, int zones) {
    return {DecimalText::padded(setupId, 4) + "   " + ShownName::of(name), Program_Banks_Module::CategorySet(category),
            "Zones: " + std::to_string(zones)};
}

std::vector<std::string> SetupInEditLines() {
    return BaseLines(editState().CUR_SetNo, setup().SetupName(), setup().CatM, setup().NoOfZones);
}

std::vector<PageUpdate> PagesAfterBase(const std::function<bool(SetupPage)>& showing) {
    if (!showing(SetupPage::Common)) return {};
    return {{SetupPage::Common, editState().CUR_Zone}};
}

std::vector<PageUpdate> PagesAfterZone(int zone, const std::function<bool(SetupPage)>& showing) {
    const int current = editState().CUR_Zone;
    if (zone != current) return {};
    std::vector<PageUpdate> pages{{SetupPage::Zone, zone}};
    for (const SetupPage page : kZonePages) {
        if (showing(page)) pages.push_back({page, zone});
    }
    return pages;
}

void Display_Base() {
    // The base values are read from the block itself; a cut-off one keeps them in the last whole
    // block (kept_whole_block.h).
    changeHub().notify({Subject::SetupInEditBase});
}

void Display_FX() {
    if (setup().DAT_F.size() >= kDecodedEffectsLength) New_SetupModule::APL_SetupEQCOMP(setup().DAT_F);
    changeHub().notify({Subject::SetupInEditEffects});
}

void Display_Zone(int zone) {
    if (zone < 0 || zone >= ObjectKinds::kZones) return;
    const platform::ByteBuffer& block = setup().DAT_Z[static_cast<std::size_t>(zone)];
    ZoneCopyWindow* dialog = changeHub().view<ZoneCopyWindow>(kZonePasteDialog);
    ZoneCopyWindow* spoken = changeHub().view<ZoneCopyWindow>(kSpokenPaste);
    if (dialog != nullptr || spoken != nullptr) {
        const int flags = editState().SpokenFlagsSet();
        if (flags > 0 && spoken != nullptr) {
            for (int flag = 0; flag < flags; ++flag) keepZone(*spoken, zone, block);
        } else {
            keepZone(dialog != nullptr ? *dialog : *spoken, zone, block);
        }
        return;
    }
    New_SetupModule::APL_Setup_Zone(zone, block);
    changeHub().notify({Subject::SetupInEditZone, kAny, zone});
}

void TakeOwnZone(int zone) {
    if (zone < 0 || zone >= ObjectKinds::kZones) return;
    New_SetupModule::APL_Setup_Zone(zone, setup().DAT_Z[static_cast<std::size_t>(zone)]);
}

void Install() { installSetupInEditView(&displayer()); }

void Remove() {
    if (installedSetupInEditView() == &displayer()) installSetupInEditView(nullptr);
}

}  // namespace SetupDisplay
