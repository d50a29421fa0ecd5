// The effect chain chooser (FXSelect): its title by slot and channel, the send level it shows for
// the two aux slots, the chains it lists, and a chain chosen in it reaching the slot's control; it
// opens from the Setup FX window's send captions; a chain the slot refuses is told and nothing
// changes; one screenshot.

#include "editors/effects/effect_chain_selector_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <memory>

#include "app/program_chooser_window.h"
#include "editors/setup/effects/setup_aux_window_model.h"
#include "model/change_hub.h"
#include "model/edit_state.h"
#include "model/object_store.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/program_common_table.h"
#include "platform/dialogs.h"
#include "widgets/widget_events.h"

namespace effect_chain_selector_test {

class RecordingCommonPage : public ParameterDomains::DomainPage {
public:
    void ValueChanged(const ParameterDomains::ParameterEvent& e) override { edits.push_back({e.channel, e.index, e.value}); }
    std::vector<std::vector<int>> edits;
};

QString chooserShotPath(const QString& name) {
    const QByteArray resources = qgetenv("ZR5_RESOURCES");
    const QString folder = resources.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(resources) + "/..";
    return QDir(folder).absoluteFilePath(name);
}

platform::ByteBuffer namedChain(const std::string& name) {
    std::string bytes = name;
    bytes.resize(20, '\0');
    bytes += std::string(6, '\x01');
    return platform::ByteBuffer::fromString(bytes);
}

class EffectChainSelectorTest : public ::testing::Test {
protected:
    EffectChainSelectorTest() {
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        store->FXXChain[7].CopyFrom(namedChain("Big Hall"));
        store->FXXChain[12].CopyFrom(namedChain("Plate"));
        New_ProgramModule::Initialize_STSCOM_zr5();
        changeHub().attach<ParameterDomains::DomainPage>(&common, ParameterDomains::kProgramCommon);
        app::attachProgramChooser();
    }
    ~EffectChainSelectorTest() override {
        changeHub().detach<ParameterDomains::DomainPage>(&common, ParameterDomains::kProgramCommon);
    }
    std::unique_ptr<ZR5Class> store;
    RecordingCommonPage common;
};

TEST_F(EffectChainSelectorTest, TitlesShownValuesAndChains) {
    EXPECT_EQ(FXSelectModel::Title(501, 4), "Program Chn: 5  Select FX Chain for Aux 1");
    EXPECT_EQ(FXSelectModel::Title(502, 0), "Program Chn: 1  Select FX Chain for Aux 2");
    EXPECT_EQ(FXSelectModel::Title(601, 3), "Select FX Chain for Multi AUX 1 Override");
    EXPECT_EQ(FXSelectModel::Title(999, 3), "Select FX Chain");
    EXPECT_EQ(FXSelectModel::ShownParameter(501), 86);
    EXPECT_EQ(FXSelectModel::ShownParameter(502), 87);
    EXPECT_FALSE(FXSelectModel::ShownParameter(504).has_value());
    EXPECT_EQ(FXSelectModel::Chains(), (std::vector<FXSelectModel::ChainRow>{
                                           {0, "NONE"}, {7, "7  Big Hall"}, {12, "12  Plate"}}));
}

// A click in the Aux 2 caption band of knob 4 opens the chooser for channel 5 and Aux 2; the chain
// chosen goes into the program's Aux 2 chain control on that channel, and the chooser closes.
TEST_F(EffectChainSelectorTest, OpensFromTheSendCaptionsAndAppliesTheChosenChain) {
    SetupAux::WindowModel::RowClickFX(SetupAux::SendRow::Aux2, 4);
    FXSelectWindow& chooser = FXSelect();
    ASSERT_TRUE(chooser.isVisible());
    EXPECT_EQ(chooser.windowTitle(), "Program Chn: 5  Select FX Chain for Aux 2");
    EXPECT_EQ(chooser.context().kind, 502);
    EXPECT_EQ(chooser.context().channel, 4);
    ASSERT_EQ(chooser.List()->count(), 3);
    const QImage shot = chooser.grab().toImage();
    ASSERT_TRUE(shot.save(chooserShotPath("effect_chain_selector.png")));
    EXPECT_GT(widget_events::colourCount(shot), 10U);

    chooser.List()->setCurrentRow(2);
    chooser.SelectButton()->click();
    EXPECT_EQ(common.edits, (std::vector<std::vector<int>>{{4, 108, 12}}));
    EXPECT_EQ(editState().Cur_FXChain, 12);
    EXPECT_FALSE(chooser.isVisible());
}

// A chain the slot's control cannot take is told once and changes nothing; the chooser stays.
TEST_F(EffectChainSelectorTest, AChainTheSlotRefusesIsToldAndTheChooserStays) {
    platform::ScriptedDialogs dialogs;
    platform::setDialogs(&dialogs);
    parameterState().STSCOM[96].Max = 10;
    FXSelect().ShowMe(501, 0, 0, 0);
    FXSelect().List()->setCurrentRow(2);
    FXSelect().SelectButton()->click();
    EXPECT_TRUE(common.edits.empty());
    EXPECT_EQ(dialogs.messages.size(), 1U);
    EXPECT_TRUE(FXSelect().isVisible());
    platform::setDialogs(nullptr);
}

}  // namespace effect_chain_selector_test
