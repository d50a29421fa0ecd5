// The spoken interface's parameter display and value choosers: a parameter row shows its family's
// descriptor with the family's channel and layer or zone, in the chooser of the value-entry style,
// and speaks its value; a row that names nothing changes nothing; a value chosen in a chooser goes
// through the descriptor's PutValue at once (sent on line, only stored off line, dropped out of
// range).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "access/roz_class.h"
#include "access/roz_value_choosers.h"
#include "access/vims_module.h"
#include "editing/layer/layer_value_handlers.h"
#include "editing/setup/pages/setup_page_handlers.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "params/control/choosers.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/setup_in_edit_fixture.h"
#include "widgets/pickers/picker_list_builders.h"
#include "support/setup_value_seed.h"
#include "support/write_seam.h"

namespace roz_parameter_display_test {

namespace {

constexpr int kChannel = 3;
constexpr int kLayer = 5;
constexpr int kZone = 7;
constexpr const char* kLayerHeading = "OUTPUT parameter\r";
constexpr int kPan2 = 80;  // the layer parameter of "Pan 2"

// The application's value chooser view, as start-up attaches it.
struct AppChoosers : Choosers {
    void SpokenValueChooser_ShowMe(StSVirPRGCont& control, bool combo, int channel, int layer, int value) override {
        ROZValueChoosers::ShowMe(control, combo, channel, layer, value);
    }
};

class RozParameterDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        VIMS_Module::reset();
        platform::setTimerFactory(&clock);
        editState().offline = true;  // on line
        editState().CUR_CHANNEL = kChannel;
        editState().CUR_LAYER = kLayer;
        editState().CUR_Zone = kZone;
        Program_Banks_Module::MakeEditPrograms();
        test_seam::renew(parameterState().PRG_LAY);
        New_ProgramModule::Initialize_STSCOM_zr5();
        New_ProgramModule::Initialize_STSLAY();
        New_ProgramModule::Initialize_STSQH7();
        New_SetupModule::Initialize_STSSTP();
        New_MasterModule::Initialize_MSTPAR();
        New_ProgramModule::InstallLayerValueHandlers();
        changeHub().attach<Choosers>(&choosers);
    }
    void TearDown() override {
        changeHub().detach<Choosers>(&choosers);
        New_ProgramModule::RemoveLayerValueHandlers();
        VIMS_Module::reset();
        platform::setTimerFactory(nullptr);
    }

    RozClass& roz() { return VIMS_Module::VIMC(); }
    // Shows a row of the page with the heading, as a choice in the parameter list does.
    void display(const std::string& heading, const std::string& label) {
        roz().xCOMMAND = heading;
        roz().PARAM_DISPLAY(label);
    }
    static int pan2() { return parameterState().PRG_LAY[kChannel][kLayer][kPan2]; }
    int rowOf(const ROZValueChooser& chooser, int value) const {
        const auto& values = chooser.Combo.rows.ValInx;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (values[i] == value) return static_cast<int>(i);
        }
        return -1;
    }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    AppChoosers choosers;
};

using New_MasterModule::masterControl;
using New_ProgramModule::layerControl;
using New_ProgramModule::organControl;
using New_SetupModule::setupControl;

TEST_F(RozParameterDisplayTest, EachFamilyShowsItsTablesDescriptorWithItsChannelAndLayerOrZone) {
    struct Case {
        const char* heading;
        const char* label;
        StSVirPRGCont* descriptor;
        int vch;
        int vlr;
    };
    // One engine walks the cases in order: the master families keep the context the row before left.
    const Case cases[] = {
        {kLayerHeading, "Pan 2", layerControl(kPan2), kChannel, kLayer},
        {"Slider A parameter", "Slider A Assign", setupControl(440), 0, kZone},
        {"Edit Master Table Parameter", "Transpose", masterControl(6), 0, kZone},
        {"Program FX parameter", "Insert FX", &parameterState().STSCOM[84], kChannel, kLayer},
        {"Edit Master Table Parameter", "Tune", masterControl(4), kChannel, kLayer},
        {"Setup Tempo Parameter", "Tempo", setupControl(1025), 0, kZone},
        {"Tone Wheel parameter", "Lower XPose", organControl(85), kChannel, kLayer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.heading) + " / " + c.label);
        ASSERT_NE(c.descriptor, nullptr);
        editState().SpeakText = "before";
        display(c.heading, c.label);
        EXPECT_EQ(parameterState().STSACT, c.descriptor);
        EXPECT_TRUE(parameterState().ACT_READY);
        EXPECT_EQ(roz().VCH, c.vch);
        EXPECT_EQ(roz().VLR, c.vlr);
        const ROZValueList& list = roz().ValueBoxL;
        EXPECT_TRUE(list.Visible);
        ASSERT_FALSE(list.rows.empty());
        EXPECT_EQ(list.ListIndex, rowOf(list, c.descriptor->mValue));
        EXPECT_EQ(editState().SpeakText, list.SelectedText());
        EXPECT_FALSE(list.DontTalk);
    }
    EXPECT_TRUE(test_support::readNrpn(sent.messages).empty());  // showing sends nothing
}

// A descriptor keeps the value a page showed last; the chooser starts from the value the editor holds
// for the row's context, so a step moves on from it (a layer of the current channel, the current
// zone's row, the setup-wide row 0).
TEST_F(RozParameterDisplayTest, TheChooserStartsFromTheValueTheEditorHoldsNotTheOneShownLast) {
    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, kChannel, kLayer, kPan2, 11);
    test_support::setupSeed(kZone, 440) = 3;
    test_support::setupSeed(0, 1025) = 140;
    struct Case {
        const char* heading;
        const char* label;
        StSVirPRGCont* descriptor;
        int held;
    };
    const Case cases[] = {
        {kLayerHeading, "Pan 2", layerControl(kPan2), 11},
        {"Slider A parameter", "Slider A Assign", setupControl(440), 3},
        {"Setup Tempo Parameter", "Tempo", setupControl(1025), 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_NE(c.descriptor, nullptr);
        c.descriptor->mValue = 0;  // as the page that showed it last left it
        display(c.heading, c.label);
        EXPECT_EQ(c.descriptor->mValue, c.held);
        EXPECT_EQ(roz().ValueBoxL.ListIndex, rowOf(roz().ValueBoxL, c.held));
    }
}

TEST_F(RozParameterDisplayTest, ARowThatNamesNoParameterChangesNothingAndSpeaksNothing) {
    display(kLayerHeading, "Pan 2");
    const std::vector<std::string> rowsBefore = roz().ValueBoxL.rows;
    const int selectedBefore = roz().ValueBoxL.ListIndex;
    editState().CUR_CHANNEL = kChannel + 1;  // a display would move the context
    struct Case {
        const char* what;
        const char* heading;
        const char* label;
    };
    const Case cases[] = {
        {"a label the page's map does not hold", kLayerHeading, "No Such Row"},
        {"an empty row text", kLayerHeading, ""},
        {"a page without a label map", "Not a parameter page", "Pan 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editState().SpeakText = "before";
        parameterState().STSACT = nullptr;
        parameterState().ACT_READY = false;
        display(c.heading, c.label);
        EXPECT_EQ(parameterState().STSACT, nullptr);
        EXPECT_FALSE(parameterState().ACT_READY);
        EXPECT_EQ(roz().VCH, kChannel);
        EXPECT_EQ(roz().ValueBoxL.rows, rowsBefore);
        EXPECT_EQ(roz().ValueBoxL.ListIndex, selectedBefore);
        EXPECT_FALSE(roz().ValueBoxC.Visible);
        EXPECT_EQ(editState().SpeakText, "before");
    }
    // Moving through the list afterwards edits Pan 2 still, never parameter 0.
    const int before0 = parameterState().PRG_LAY[kChannel][kLayer][0];
    roz().ValueBoxL.Event_Change(rowOf(roz().ValueBoxL, 10));
    EXPECT_EQ(pan2(), 10);
    EXPECT_EQ(parameterState().PRG_LAY[kChannel][kLayer][0], before0);
}

TEST_F(RozParameterDisplayTest, TheValueEntryStyleChoosesTheChooserThatIsFilledAndSpoken) {
    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, kChannel, kLayer, kPan2, 0);
    layerControl(kPan2)->mValue = 0;
    editState().Pref_Control[3] = 1;
    display(kLayerHeading, "Pan 2");
    const ROZValueCombo& combo = roz().ValueBoxC;
    EXPECT_TRUE(combo.Visible);
    EXPECT_FALSE(roz().ValueBoxL.Visible);
    EXPECT_TRUE(roz().ValueBoxL.rows.empty());
    ASSERT_GE(combo.ListIndex, 0);
    EXPECT_EQ(combo.Text, combo.rows[static_cast<std::size_t>(combo.ListIndex)]);
    EXPECT_EQ(editState().SpeakText, combo.Text);

    editState().Pref_Control[3] = 0;
    display(kLayerHeading, "Pan 2");
    EXPECT_TRUE(roz().ValueBoxL.Visible);
    EXPECT_EQ(roz().ValueBoxL.rows, combo.rows);
    EXPECT_EQ(editState().SpeakText, roz().ValueBoxL.SelectedText());
}

TEST_F(RozParameterDisplayTest, AValueChosenInTheListSendsExactlyWhatTheDescriptorSends) {
    display(kLayerHeading, "Pan 2");
    ROZValueList& list = roz().ValueBoxL;
    const int row = rowOf(list, 20);
    ASSERT_GE(row, 0);
    list.Event_Change(row);
    EXPECT_EQ(pan2(), 20);
    EXPECT_EQ(editState().SpeakText, list.rows[static_cast<std::size_t>(row)]);
    const std::vector<platform::ByteBuffer> chosen = sent.messages;
    const std::vector<test_support::SentNrpn> changes = test_support::readNrpn(chosen);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].value(), 20);

    // The same edit made through the descriptor itself, its full address forced again, leaves with
    // the same bytes.
    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, kChannel, kLayer, kPan2, 0);
    transport().NRPN_0 = transport().NRPN_1 = transport().NRPN_2 = 0;
    transport().NRPN_3 = transport().NRPN_4 = transport().NRPN_5 = 0;
    sent.messages.clear();
    layerControl(kPan2)->PutValue(kChannel, kLayer, 20);
    EXPECT_EQ(sent.messages, chosen);
}

TEST_F(RozParameterDisplayTest, OffLineAChosenValueOnlyChangesTheLocalCopy) {
    editState().offline = false;
    display(kLayerHeading, "Pan 2");
    roz().ValueBoxL.Event_Change(rowOf(roz().ValueBoxL, -15));
    EXPECT_EQ(pan2(), -15);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(RozParameterDisplayTest, AZoneValueChosenInTheListReachesTheCurrentZoneOfTheSetupInEdit) {
    New_SetupModule::InstallSetupPageHandlers();
    setup_in_edit_fixture::fill(editState().ZR5SET, "S", {setup_in_edit_fixture::zone(1), setup_in_edit_fixture::zone(2)});
    editState().CUR_Zone = 1;
    constexpr int kTranspose = 21;
    for (const bool onLine : {true, false}) {
        SCOPED_TRACE(onLine ? "on line" : "off line");
        editState().offline = onLine;
        const int value = onLine ? 5 : -7;
        display("Channel / Program parameter", "Transpose");
        EXPECT_EQ(roz().VLR, 1);
        sent.messages.clear();
        roz().ValueBoxL.Event_Change(rowOf(roz().ValueBoxL, value));
        EXPECT_EQ(New_SetupModule::SetupValue(1, kTranspose), value);
        EXPECT_NE(New_SetupModule::SetupValue(0, kTranspose), value);
        const std::vector<test_support::SentNrpn> changes = test_support::readNrpn(sent.messages);
        ASSERT_EQ(changes.size(), onLine ? 1u : 0u);
        if (onLine) {
            EXPECT_EQ(changes[0].value(), value);
        }
    }
    New_SetupModule::RemoveSetupPageHandlers();
}

// A value menu of plain numbers -12..12 over Pan 2, with one row past the descriptor's range.
class RozValueChooserRowsTest : public RozParameterDisplayTest {
protected:
    void SetUp() override {
        RozParameterDisplayTest::SetUp();
        outside = layerControl(kPan2)->Max + 1;
        PickerLists::setDomainBuilder(ParameterDomains::kLayer,
                                      [this](const StSVirPRGCont&, int, int, PickerValueList& rows) {
                                          for (int v = -12; v <= 12; ++v) rows.add(std::to_string(v), v);
                                          rows.add("9", 9);  // a second row with the label "9"
                                          rows.add("Past", outside);
                                          return true;
                                      });
    }
    int outside = 0;
};

TEST_F(RozValueChooserRowsTest, TheListAppliesTheRowsOwnLabelAndDropsAValueOutOfRange) {
    display(kLayerHeading, "Pan 2");
    ROZValueList& list = roz().ValueBoxL;
    list.Event_Change(11);  // "-1", which "-12" begins with
    EXPECT_EQ(pan2(), -1);
    EXPECT_EQ(editState().SpeakText, "-1");
    list.Event_Change(25);  // the second "9": the first row with that label is applied
    EXPECT_EQ(pan2(), 9);
    sent.messages.clear();
    list.Event_Change(26);  // past Max: refused by the descriptor
    EXPECT_EQ(pan2(), 9);
    EXPECT_TRUE(sent.messages.empty());

    // A current value without a row: nothing is selected and the display speaks the empty text.
    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, kChannel, kLayer, kPan2, 40);  // the value the editor holds
    layerControl(kPan2)->mValue = 40;
    editState().SpeakText = "before";
    display(kLayerHeading, "Pan 2");
    EXPECT_EQ(list.ListIndex, -1);
    EXPECT_EQ(editState().SpeakText, "");
}

TEST_F(RozValueChooserRowsTest, TheComboAppliesATypedTextOnlyWhenItEqualsARowAndAPickOnce) {
    editState().Pref_Control[3] = 1;
    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, kChannel, kLayer, kPan2, 0);
    layerControl(kPan2)->mValue = 0;
    display(kLayerHeading, "Pan 2");
    ROZValueCombo& combo = roz().ValueBoxC;
    EXPECT_EQ(combo.Text, "0");
    EXPECT_EQ(combo.FindSelected(""), std::nullopt);
    sent.messages.clear();
    editState().SpeakText.clear();
    combo.Event_TextChanged("");
    combo.Event_TextChanged("-");
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(editState().SpeakText, "");
    combo.Event_TextChanged("-1");
    EXPECT_EQ(pan2(), -1);
    EXPECT_EQ(editState().SpeakText, "-1");
    combo.Event_TextChanged("-12");
    EXPECT_EQ(pan2(), -12);
    EXPECT_EQ(combo.ListUBound, 26);

    // A pick reports both its row and its text: the value is applied and sent once.
    sent.messages.clear();
    combo.Event_Change(17);  // "5"
    combo.Event_TextChanged("5");
    EXPECT_EQ(pan2(), 5);
    EXPECT_EQ(test_support::readNrpn(sent.messages).size(), 1u);
    combo.Event_TextChanged("Past");
    EXPECT_EQ(pan2(), 5);
}

}  // namespace

}  // namespace roz_parameter_display_test
