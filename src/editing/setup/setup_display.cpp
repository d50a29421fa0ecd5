/*
 * Shows the blocks of the setup in edit in whichever windows are attached to the change hub. A
 * call arrives through the attached Displayer, which passes it to the matching free function; that
 * function decodes the block into the setup values, then redraws. An open zone-copy window is the
 * exception: it takes a zone's block in place of the decoding.
 */
#include "editing/setup/setup_display.h"

#include "codec/decimal_text.h"
#include "model/change_hub.h"
#include "model/edit_state.h"
#include "model/program_banks.h"
#include "model/setup_in_edit.h"
#include "params/tables/setup_value_array.h"

namespace SetupDisplay {

namespace {

const ZR5SetupClass& setup() { return editState().ZR5SET; }

// The pages that redraw after the current zone arrived, in this order; the arpeggiator page only
// for zone 0, the riff page for the current zone.
struct ZonePage {
    SetupPage page;
    bool onlyZoneZero;
};
constexpr ZonePage kZonePages[] = {
    {SetupPage::Controls, false}, {SetupPage::Sliders, false},  {SetupPage::Knobs, false},
    {SetupPage::PrgSwitches, false}, {SetupPage::SwitchesSW, false}, {SetupPage::Riff, false},
    {SetupPage::Arp, true},        {SetupPage::DrumPads, false},
};

class Displayer : public SetupInEditView {
public:
    void displayBase() override { Display_Base(); }
    void displayFX() override { Display_FX(); }
    void displayZone(int zone) override { Display_Zone(zone); }
};

// Created on first use and kept, so Install and Remove hand the hub the same address.
Displayer& displayer() {
    static Displayer instance;
    return instance;
}

}  // namespace

// Setup id 7 gives a first line that starts with 0007.
std::vector<std::string> BaseLines(int setupId, const std::string& name, int category, int zones) {
    return {DecimalText::padded(setupId, 4) + "   " + name, Program_Banks_Module::CategorySet(category),
            "Zones: " + std::to_string(zones)};
}

void Display_Base() {
    const std::string name = setup().SetupName();
    const std::vector<std::string> lines = BaseLines(editState().CUR_SetNo, name, setup().CatM, setup().NoOfZones);
    if (auto* browser = changeHub().view<SetupBrowserLcd>()) {
        browser->setNameCap(name);
        browser->SetCaptions(lines);
    }
    // Must come before the common page's Update below, which reads the decoded values and would
    // otherwise show the old ones.
    New_SetupModule::APL_SetupBase(setup().DAT_B);
    auto* editor = changeHub().view<SetupEditorWindow>();
    if (editor == nullptr) return;
    editor->LCD().SetCaption(-1, name);
    // Setting the name above does not repaint; this line does, so both appear together.
    editor->LCD().SetCaption(0, lines[0]);
    editor->SetNoofZones(setup().NoOfZones);
    if (editor->isShowing(SetupPage::Common)) editor->Update(SetupPage::Common, editState().CUR_Zone);
}

void Display_FX() {
    New_SetupModule::APL_SetupEQCOMP(setup().DAT_F);
    if (auto* aux = changeHub().view<SetupAuxEffectsWindow>()) aux->UpdateAFX();
    if (auto* eq = changeHub().view<SetupEqCompWindow>()) eq->UpdateSTPEQ();
}

void Display_Zone(int zone) {
    if (zone < 0 || zone >= ZR5SetupClass::kMaxZones) return;
    const platform::ByteBuffer& block = setup().DAT_Z[static_cast<std::size_t>(zone)];
    if (auto* copy = changeHub().view<ZoneCopyWindow>()) {
        // The block is copied only when the window asked for it. The request is then cleared, so a
        // later zone cannot overwrite the copy.
        if (copy->getback) copy->ZoneM = block;
        copy->getback = false;
        return;
    }
    // Decoded for a zone that is not current too, so its values are ready when it is selected;
    // only the redraw below is limited to the current zone.
    New_SetupModule::APL_Setup_Zone(zone, block);
    auto* editor = changeHub().view<SetupEditorWindow>();
    const int current = editState().CUR_Zone;
    if (editor == nullptr || zone != current) return;
    editor->UpdateZN(zone);
    for (const ZonePage& each : kZonePages) {
        // With zone 3 current, the arpeggiator page is skipped even while it is showing.
        if (!editor->isShowing(each.page) || (each.onlyZoneZero && zone != 0)) continue;
        editor->Update(each.page, each.page == SetupPage::Riff ? current : zone);
    }
}

void Install() { changeHub().attach<SetupInEditView>(&displayer()); }

void Remove() { changeHub().detach<SetupInEditView>(&displayer()); }

}  // namespace SetupDisplay
