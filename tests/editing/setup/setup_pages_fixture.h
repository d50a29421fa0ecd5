#pragma once
// A setup in edit on line with the setup page handlers installed: its zones filled, a recording
// sender, and setup pages that record which panel redraws which parameter.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "editing/setup/base/setup_page_refresh.h"
#include "editing/setup/pages/setup_page_handlers.h"
#include "editing/setup/setup_nrpn.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_parameter_description.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/tables_state.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/setup_in_edit_fixture.h"
#include "support/setup_value_seed.h"

namespace setup_pages_fixture {

using Panel = SetupPageRefresh::Panel;

// Setup pages that record each redraw; open while `open`, a panel shown as `shown` says. As the
// setup editor's pages and the effect windows do, they follow the zone, base and effects edits the
// change hub announces: an edit of the zone shown redraws its control on the page of its group, a
// base edit its control on the common page (a tempo edit the tempo's control), an edit of an effects
// value its control on its panel.
struct RecordedPages final : SetupPageRefresh::Pages {
    Subscription zoneEdits = changeHub().subscribe({Subject::SetupInEditZoneValue}, [this](const Change& c) {
        const StSVirPRGCont* control = New_SetupModule::describedSetupControl(c.parameter);
        if (!open || c.layer != editState().CUR_Zone || control == nullptr) return;
        if (const auto panel = SetupPageRefresh::PanelOfGroup(control->Group)) redrawn.emplace_back(*panel, c.parameter);
    });
    Subscription effectEdits = changeHub().subscribe({Subject::SetupInEditEffectValue}, [this](const Change& c) {
        const int n = New_SetupModule::EffectControlAt(c.parameter);
        const StSVirPRGCont* control = New_SetupModule::describedSetupControl(n);
        if (!open || control == nullptr) return;
        if (const auto panel = SetupPageRefresh::PanelOfGroup(control->Group)) redrawn.emplace_back(*panel, n);
    });
    Subscription baseEdits = changeHub().subscribe({Subject::SetupInEditBaseValue}, [this](const Change& c) {
        namespace sp = setup_parameters;
        const sp::TempoEdit* tempo = sp::tempoEdit(c.parameter);
        const StSVirPRGCont* control =
            New_SetupModule::describedSetupControl(tempo ? tempo->control : sp::kFirstBaseNumber + c.parameter);
        if (open && control != nullptr && SetupPageRefresh::PanelOfGroup(control->Group) == Panel::Common) {
            redrawn.emplace_back(Panel::Common, control->xIndex);
        }
    });
    std::vector<std::pair<Panel, int>> redrawn;
    bool open = true;
    std::function<bool(Panel)> shown = [](Panel) { return false; };
    bool IsOpen(SetupPageRefresh::Window) const override { return open; }
    bool Exists(Panel) const override { return true; }
    bool Shown(Panel p) const override { return shown(p); }
    void Par_SetValueS(Panel p, int n) override { redrawn.emplace_back(p, n); }
    void Par_SetVisibleS(Panel, int, bool) override {}
    void SetLeft(Panel, int) override {}
    void Set_Zone(SetupPageRefresh::Bar, int, int) override {}
    void SetArpButtonVisible(bool) override {}
    void HidePage(Panel) override {}
    void HideCnt(bool) override {}
    void SetRiffTempoField(int, int) override {}
    void SetRiffTempoFieldVisible(int, bool) override {}
    void Change_Virtual_Controller(int n) override { relaid.push_back(n); }
    void Change_DrumPad_Type(int n) override { relaid.push_back(n); }
    std::vector<int> relaid;  // the parameters whose layout hooks ran
};

// The setup "S" with zones 1 to `zones` in edit, on line, the pages following and nothing sent yet.
class SetupPagesTest : public ::testing::Test {
protected:
    explicit SetupPagesTest(int zones) : zones_(zones) {}
    void SetUp() override {
        New_SetupModule::Initialize_STSSTP();
        New_SetupModule::InstallSetupPageHandlers();
        namespace f = setup_in_edit_fixture;
        std::vector<platform::ByteBuffer> blocks;
        for (int z = 1; z <= zones_; ++z) blocks.push_back(f::zone(z));
        f::fill(editState().ZR5SET, "S", blocks);
        editState().offline = true;  // on line: edits are sent
        following = SetupPageRefresh::Follow(pages);
        sent.messages.clear();
    }
    void TearDown() override { following.clear(); }

    static test_support::SeededSetupValue stored(int zone, int n) {
        return test_support::setupSeed(zone, n);
    }
    static bool edit(int zone, int n, int value) {
        return New_SetupModule::STP_ValueChanged(New_SetupModule::controlAt(n), zone, n, value);
    }
    // The parameter changes sent since the last take (read over the whole log: a message carries
    // only the address parts that changed).
    std::vector<test_support::SentNrpn> takeNrpn() {
        const std::vector<test_support::SentNrpn> all = test_support::readNrpn(sent.messages);
        std::vector<test_support::SentNrpn> out(all.begin() + static_cast<std::ptrdiff_t>(taken_), all.end());
        taken_ = all.size();
        return out;
    }
    // The zone parameter change of n as the instrument reads it.
    static test_support::SentNrpn zoneNrpn(int zone, int n, int value) {
        const StSVirPRGCont& c = New_SetupModule::controlAt(n);
        return setup_test::nrpn(5, zone, c.NRPN_s, c.NRPN_i, c.NRPN_p, value);
    }

    RecordedPages pages;
    SetupPageRefresh::Following following;
    test_support::SentMidi sent;
    std::size_t taken_ = 0;

private:
    int zones_;
};

}  // namespace setup_pages_fixture
