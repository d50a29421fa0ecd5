// The program common page offscreen: its size, the places of its controls, the panel switch by
// click, the program display filling its LCD and layer rows, and a screenshot that is not blank.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>

#include "codec/sysex_frame.h"
#include "editing/program/display/program_common_dispatch.h"
#include "editing/program/display/program_display.h"
#include "editors/program/common/common_fx_panel.h"
#include "editors/program/common/common_params_panel.h"
#include "editors/program/common/layer_summary_panel.h"
#include "editors/program/common/program_common_window.h"
#include "midi/ports/inbound_entry.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/views/receive_display.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"
#include "support/write_seam.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/edit/layer_summary_tile.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/panels/punched_panel.h"
#include "widgets/widget_events.h"
#include "widgets/windows/answer_status_label.h"
#include "widgets/windows/current_editor_window.h"

namespace {

using namespace ProgramCommonPage;

constexpr std::size_t kCommonBytes = 133;
constexpr std::size_t kLayerCountByte = 35;

class ProgramCommonWindow : public ::testing::Test {
protected:
    static void click(Button_Class& b) {
        widget_events::press(b, QPoint(5, 5));
        widget_events::release(b, QPoint(5, 5));
    }
};

TEST_F(ProgramCommonWindow, OpensWithItsControlsAtTheirPlaces) {
    ProgCommonWindow& page = PrgCOMM();
    EXPECT_FALSE(page.isVisible()) << "made invisible; the opener shows it";
    page.show();
    EXPECT_EQ(page.size(), QSize(955, 600));
    EXPECT_EQ(page.minimumSize(), QSize(935, 250));
    EXPECT_EQ(page.windowTitle(), "Program Common");
    EXPECT_EQ(page.MoonC()->geometry(), QRect(12, 2, 923, 56));
    EXPECT_EQ(page.LCD()->mapTo(&page, QPoint(0, 0)), QPoint(222, 11));
    EXPECT_EQ(page.LCD()->Count, 4);
    for (const ButtonSpec& spec : buttonTable()) {
        SCOPED_TRACE(spec.caption);
        const Button_Class* b = page.button(spec.index);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(QRect(b->mapTo(&page, QPoint(0, 0)), b->size()), QRect(spec.left, spec.top, spec.width, 18));
        EXPECT_EQ(b->Caption, spec.caption);
    }
    EXPECT_EQ(page.LSUM()->geometry(), QRect(-4, 159, 955, 600 - 159));
    EXPECT_EQ(page.CMN_Com()->geometry(), QRect(12, 60, 900, 100));
    EXPECT_TRUE(page.CMN_Com()->isVisible());
    EXPECT_FALSE(page.CMN_FX()->isVisible());

    page.resize(1200, 700);
    EXPECT_EQ(page.LSUM()->size(), QSize(1200, 700 - 159)) << "only the summary follows the size";
    EXPECT_EQ(page.MoonC()->geometry(), QRect(12, 2, 923, 56));
}

// Whatever the screen's scale (the scale-two run shows a 1600 x 1000 screen at twice the size), the
// page opens inside the screen's available area, frame and all.
TEST_F(ProgramCommonWindow, OpensInsideTheScreenAtAnyScale) {
    ProgCommonWindow& page = PrgCOMM();
    page.show();
    ASSERT_NE(page.screen(), nullptr);
    EXPECT_TRUE(page.screen()->availableGeometry().contains(page.frameGeometry()))
        << page.frameGeometry().width() << "x" << page.frameGeometry().height();
}

// The panels draw into buffers of the screen's pixels (two for each point at scale two), so their
// pictures are as sharp as the screen.
TEST_F(ProgramCommonWindow, PanelBuffersHaveTheScreensPixelsAtAnyScale) {
    Widgets::installQtControlPictures();
    ProgCommonWindow& page = PrgCOMM();
    page.show();
    ProgramCommonPanels::CommonPanelCanvas* panels[] = {page.CMN_Com(), page.CMN_FX()};
    for (ProgramCommonPanels::CommonPanelCanvas* panel : panels) {
        panel->show();
        (void)panel->grab();  // paints the buffer; the picture itself is not needed
        const qreal scale = panel->devicePixelRatioF();
        EXPECT_EQ(panel->buffer().devicePixelRatio(), scale);
        EXPECT_EQ(panel->buffer().size(), panel->size() * scale);
    }
}

TEST_F(ProgramCommonWindow, TheTwoPanelButtonsSwitchThePanels) {
    ProgCommonWindow& page = PrgCOMM();
    page.show();
    click(*page.button(2));
    EXPECT_EQ(page.CMN_FX()->geometry(), QRect(12, 60, 820, 100));
    EXPECT_TRUE(page.CMN_FX()->isVisible());
    EXPECT_FALSE(page.CMN_Com()->isVisible());
    click(*page.button(3));
    EXPECT_TRUE(page.CMN_Com()->isVisible());
    EXPECT_FALSE(page.CMN_FX()->isVisible());
}

TEST_F(ProgramCommonWindow, IsThePageTheProgramDisplayFillsWhileOpen) {
    // The drawn panels show the common table's controls, built at start-up in the program.
    Widgets::installQtControlPictures();
    New_ProgramModule::Initialize_STSCOM_zr5();
    Program_Banks_Module::MakeEditPrograms();
    platform::ByteBuffer common(kCommonBytes);
    common.setU8(kLayerCountByte, 2);
    editState().ZR5EDIT[static_cast<std::size_t>(editState().CUR_CHANNEL)]->CopyFrom_Common(test_seam::key, "Warm Pad", common);
    ProgCommonWindow& page = PrgCOMM();
    page.show();
    ASSERT_EQ(changeHub().view<ProgramDisplay::CommonPage>(), &page);
    const Change shown{Subject::ProgramShown, editState().CUR_CHANNEL};
    changeHub().notify(shown);
    EXPECT_EQ(page.LCD()->nameCap, "Warm Pad");
    LayerSummary::Set_NameCap(editState().CUR_CHANNEL, 0, "Strings");
    LayerSummary::Set_NameCap(editState().CUR_CHANNEL, 1, "Choir");
    changeHub().view<LayerSummary::View>()->Set_BLayers(1);
    EXPECT_EQ(page.LSUM()->names(), (std::vector<std::string>{"Strings", "Choir"}));
    EXPECT_EQ(page.LSUM()->LYR(1)->CapName, "Choir");
    EXPECT_TRUE(page.LSUM()->LYR(1)->isVisible());
    EXPECT_FALSE(page.LSUM()->LYR(2)->isVisible());

    changeHub().notify(shown);
    const QImage shot = page.grab().toImage();
    shot.save("/tmp/program_common_page.png");
    EXPECT_EQ(shot.size() / shot.devicePixelRatio(), QSize(955, 600));
    EXPECT_GT(widget_events::colourCount(shot), 8u);

    page.close();
    QApplication::processEvents();
    EXPECT_FALSE(PrgCOMMExists());
    EXPECT_EQ(changeHub().view<ProgramDisplay::CommonPage>(), nullptr);
}

}  // namespace

namespace {

// A common edit made anywhere reaches the open page: switching Monophonic on shows Portamento and
// its neighbours on the common panel, switching it off hides them again. The page hears the edit as
// the store announces it, which it does for a program in edit (every channel holds one in the program).
TEST_F(ProgramCommonWindow, CommonEditsRedrawTheOpenPage) {
    Widgets::installQtControlPictures();
    New_ProgramModule::Initialize_STSCOM_zr5();
    Program_Banks_Module::MakeEditPrograms();
    New_ProgramModule::InstallProgramCommonDispatch();
    editState().CUR_CHANNEL = 0;
    ProgCommonWindow& page = PrgCOMM();
    page.show();
    auto visible = [](int n) { return parameterState().STSCOM[static_cast<std::size_t>(n)].Visible; };

    New_ProgramModule::PCMN_ValueChanged(0, 102, 1);
    EXPECT_TRUE(visible(104));
    EXPECT_TRUE(visible(199));
    New_ProgramModule::PCMN_ValueChanged(0, 102, 0);
    EXPECT_FALSE(visible(104));
    EXPECT_FALSE(visible(199));

    page.close();
    QApplication::processEvents();
    New_ProgramModule::PCMN_ValueChanged(0, 102, 1);
    EXPECT_FALSE(visible(104)) << "a closed page is no longer told";
    New_ProgramModule::RemoveProgramCommonDispatch();
}

TEST_F(ProgramCommonWindow, ActivationTakesNotesAndAsksForTheProgram) {
    platform::ManualClock clock;
    platform::setTimerFactory(&clock);
    test_support::SentMidi sent;
    ProgCommonWindow& page = PrgCOMM();
    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(page.isActiveWindow());
    EXPECT_EQ(transport().Accept_Note, 1);
    EXPECT_EQ(New_ProgramModule::Cur_Form(), &page);
    clock.advance(50);
    EXPECT_EQ(sent.messages.size(), 2u);

    // An organ-mode program has no common page: activating hides it.
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(transport().Accept_Note, 0);
    editState().QH7_MODE[0] = true;
    QApplication::setActiveWindow(&page);
    EXPECT_FALSE(page.isVisible());
    releasePrgCOMM();
    platform::setTimerFactory(nullptr);
}

}  // namespace

namespace {

// The page's "No answer from the instrument" sits on the page, over its LCD's lower line: what the
// instrument answers besides (its identity, another channel's common block, a layer section) leaves
// it there, and the page's own common block takes it away.
TEST_F(ProgramCommonWindow, ItsNoAnswerStaysOnThePageThroughOtherRepliesUntilItsOwn) {
    platform::ManualClock clock;
    platform::setTimerFactory(&clock);
    test_support::SentMidi sent;
    ProgramDisplay::ProgramReceiveDisplay receiveDisplay;  // the program's, as the start-up puts it
    putReceiveDisplay(&receiveDisplay);
    New_ProgramModule::Initialize_STSCOM_zr5();
    Program_Banks_Module::MakeEditPrograms();
    platform::ByteBuffer block(kCommonBytes);
    block.setU8(kLayerCountByte, 1);
    for (const std::size_t channel : {0u, 1u}) editState().ZR5EDIT[channel]->CopyFrom_Common(test_seam::key, "Warm Pad", block);
    editState().CUR_CHANNEL = 0;
    MIDI_Module::Set_OnOffLine(true);
    ProgCommonWindow& page = PrgCOMM();
    page.show();
    QApplication::setActiveWindow(&page);
    clock.advance(kDreqMs + RequestTransaction::kAnswerTimeoutMs);
    const AnswerStatusLabel& status = *page.AnswerStatus();
    const auto says = [&status] { return status.isVisible() ? status.text().toStdString() : std::string(); };
    ASSERT_EQ(says(), RequestTransaction::kNoAnswerText);
    EXPECT_TRUE(page.LCD()->geometry().contains(status.geometry())) << "on the LCD";
    EXPECT_EQ(status.width(), page.LCD()->width()) << "the rest of the lower line would read as part of the text";

    const auto common = [](int channel) {
        return Model_Module::Dump_Print(0, DumpFrame::kDomainProgram, channel, 0, 0,
                                        editState().ZR5EDIT[static_cast<std::size_t>(channel)]->PackCommon(), 1);
    };
    const std::pair<const char*, platform::ByteBuffer> others[] = {
        {"identity", platform::ByteBuffer{0xF0, 0x7E, 0x7F, 0x06, 0x02, 0x07, 0x00, 0x00, 0x00, 24, '1', '2', '3', 0, 0xF7}},
        {"another channel's common block", common(1)},
        {"a layer section", Model_Module::Dump_Print(0, DumpFrame::kDomainProgram, 0, 1, 0,
                                                     editState().ZR5EDIT[0]->PackLayer(0), 1)},
    };
    for (const auto& [what, message] : others) {
        ZR5_MIDI_Module::SysexFilter(message);
        EXPECT_EQ(says(), RequestTransaction::kNoAnswerText) << what;
    }
    ZR5_MIDI_Module::SysexFilter(common(0));
    EXPECT_EQ(says(), "");

    releasePrgCOMM();
    takeReceiveDisplay(&receiveDisplay);
    MIDI_Module::Set_OnOffLine(false);
    platform::setTimerFactory(nullptr);
}

}  // namespace
