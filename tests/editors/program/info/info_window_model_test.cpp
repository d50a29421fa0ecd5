// The program info window's logic without a screen: the titles, the layout at the design and the
// least size, what opening on a program in edit or a stored program asks and decodes, which
// arriving sections the window takes, the table's cell editors and entry sliders, the overlays'
// hooks and the write and send commands with the messages they send.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "codec/codec_state.h"
#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "editing/core/instrument_link.h"
#include "editing/core/state/editing_state.h"
#include "editing/program/commands/stored_object_commands.h"
#include "editing/program/display/program_common_in_store.h"
#include "editing/program/organ/virtual_parameter_dispatch.h"
#include "editors/program/info/info_window_model.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_effect_chain.h"
#include "model/objects/store/stored_program.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"
#include "model/parameters/program_common_description.h"
#include "model/views/transaction_views.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/info_page_holders.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"
#include "platform/notices/notices.h"
#include "support/fakes/transaction_display.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"
#include "widgets/controls/qt_control_picture.h"

namespace info_window_model_test {
namespace {

using namespace VinfoP_Module;
using platform::ByteBuffer;

constexpr int kChannel = 3;

// What the model asked of the screen.
struct RecordingScreen : InfoWindowScreen {
    void SetTitle(const std::string& text) override { title = text; }
    void ShowModal() override { ++shown; }
    void CloseWindow() override { ++closed; }
    void SetPlace(int left, int top, int w, int h) override { place = {left, top, w, h}; }
    int Width() const override { return width; }
    int Height() const override { return height; }
    void ApplyLayout(const Layout& l) override { layout = l; }
    void SetBarsVisible(bool visible) override { bars = visible; }
    void SetGridVisible(bool visible) override { grid = visible; }
    void SetGridRows(int n) override { rows = n; }
    void ReDrawGrid() override { ++redraws; }
    void RedrawSliderCell(int row) override { cells.push_back(row); }
    bool RenameVisible() const override { return renameVisible; }
    void RenameShowMe(const std::string& kind, const std::string& text, int, int, int w, int h, int value,
                      int barWidth) override {
        renames.push_back(kind + "|" + text + "|" + std::to_string(w) + "x" + std::to_string(h) + "|" +
                          std::to_string(value) + "|" + std::to_string(barWidth));
    }
    bool AddVisible() const override { return addVisible; }
    void AddShowMe(const std::string& kind, int, int, int w, int h) override {
        adds.push_back(kind + "|" + std::to_string(w) + "x" + std::to_string(h));
    }
    StatusLabel* AnswerStatus() override { return &status; }
    bool ModEditVisible() const override { return modVisible; }
    void ModEditShowMe(const std::string& kind, int, int, int w, int h, int dimmer) override {
        mods.push_back(kind + "|" + std::to_string(w) + "x" + std::to_string(h) + "|" + std::to_string(dimmer));
    }

    std::string title;
    int shown = 0, closed = 0, redraws = 0, rows = -1;
    int width = kDesignWidth, height = kDesignHeight;
    Rect place;
    Layout layout;
    bool bars = true, grid = true, renameVisible = false, addVisible = false, modVisible = false;
    std::vector<int> cells;
    std::vector<std::string> renames, adds, mods;
    test_support::RecordingLabel status;  // where the model says that no answer came
};

// The Write Program dialog's openings.
struct RecordingCommandWindows : WindowOpeners {
    void WritePRG_ShowMe(int id, int, const std::string&, int) override { writeProgram.push_back(id); }
    void WriteSTP_ShowMe(int, int, const std::string&, int) override {}
    void WriteAlg_ShowMe(int) override {}
    bool VinfoP_Open() const override { return false; }
    void VinfoP_Close() override {}
    void VinfoP_ShowMeObj(int) override {}
    void RenameProgramHere() override {}
    void RenameSetupHere() override {}
    void LAYR_RenameMe() override {}
    std::vector<int> writeProgram;
};

struct Entry {
    int subsystem, control, value, controller;
};
struct Page {
    int control;
    std::string text;
};

ByteBuffer tableOf(const std::vector<Entry>& entries) {
    ByteBuffer block{0, 3, 0, static_cast<std::uint8_t>(entries.size())};
    for (const Entry& e : entries) {
        for (int byte : {e.subsystem, e.control, e.value, e.controller}) block.append(static_cast<std::uint8_t>(byte));
    }
    return block;
}

ByteBuffer pagesOf(const std::vector<Page>& pages) {
    ByteBuffer block{0, 2, 0, static_cast<std::uint8_t>(pages.size())};
    for (const Page& p : pages) {
        for (int byte : {0, 0, 0, p.control, 0xFF, 0xFF, 0, static_cast<int>(p.text.size())}) {
            block.append(static_cast<std::uint8_t>(byte));
        }
        for (char c : p.text) block.append(static_cast<std::uint8_t>(c));
    }
    return block;
}

// A sent SysEx frame by its header: domain, id, mode (channel or 32), section, op.
struct Frame {
    int domain, id, mode, section, op;
    bool operator==(const Frame&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Frame& f) {
    return out << "{" << f.domain << " id " << f.id << " mode " << f.mode << " sec " << f.section << " op " << f.op
               << "}";
}

constexpr int kRequest = 0;  // op of a request, read from the first request a test sees

class InfoWindowModelTest : public ::testing::Test {
protected:
    InfoWindowModelTest() {
        platform::setDialogs(&dialogs);
        Widgets::installQtControlPictures();
        Program_Banks_Module::MakeEditPrograms();
        New_ProgramModule::Initialize_STSCOM_zr5();
        VP_Module::InstallVirtualParameterDispatch();
        changeHub().attach<WindowOpeners>(&commandWindows);
        editState().CUR_CHANNEL = kChannel;
        editState().offline = true;  // an instrument answers
        editState().ZR5OBJ = store.get();
        ZR5ProgClass& edit = *editState().ZR5EDIT[kChannel];
        edit.CopyFrom_Common(test_seam::key, "Soft Pad  ", ByteBuffer(133));
        requestOp = probeRequestOp();
    }
    ~InfoWindowModelTest() override {
        model.reset();
        editState().ZR5OBJ = nullptr;
        changeHub().detach<WindowOpeners>(&commandWindows);
        VP_Module::RemoveVirtualParameterDispatch();
        platform::setDialogs(nullptr);
    }

    int probeRequestOp() {
        (void)DumpReq_Module::ASK_PROGRAM_COMM(0, 0);
        const int op = sent.messages.back().u8(10);
        sent.messages.clear();
        return op;
    }
    VP_Module::VPTClass& holder() { return *parameterState().INFOVP[kChannel]; }
    void fill(const std::vector<Page>& pages, const std::vector<Entry>& entries) {
        (void)holder().Decode_IP(pagesOf(pages));
        (void)holder().Decode_VP(tableOf(entries));
    }
    // Frames sent since the last call.
    std::vector<Frame> frames() {
        std::vector<Frame> out;
        for (const ByteBuffer& m : sent.messages) {
            if (m.size() < 11 || m.u8(0) != 0xF0) continue;
            out.push_back({m.u8(4), m.u8(5) * 128 + m.u8(6), m.u8(7), m.u8(8), m.u8(10)});
        }
        sent.messages.clear();
        return out;
    }
    std::vector<test_support::SentNrpn> changes() {
        auto all = test_support::readNrpn(sent.messages);
        sent.messages.clear();
        return all;
    }
    ObjProgramClass& storedProgram(int id, const std::string& name, const std::vector<Page>& pages,
                                   const std::vector<Entry>& entries) {
        ZR5ProgClass program;
        ByteBuffer common(133);
        common.setU8(35, 1);
        program.CopyFrom_Common(test_seam::key, name, common);
        program.CopyFrom_Info(test_seam::key, pagesOf(pages));
        program.DAT_VPS.write(test_seam::key) = tableOf(entries);
        ObjProgramClass& stored = store->Program.write(test_seam::key, id);
        EXPECT_TRUE(stored.Convert(program).ok());
        return stored;
    }
    void openOnProgramInEdit() {
        model->ShowMePrg(kChannel, editState().ZR5EDIT[kChannel].get());
        model->Event_Open();
        (void)frames();
    }

    platform::ScriptedDialogs dialogs;
    test_support::SentMidi sent;
    RecordingCommandWindows commandWindows;
    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    RecordingScreen screen;
    std::unique_ptr<VinfoPModel> model = std::make_unique<VinfoPModel>(screen);
    int requestOp = kRequest;
};

// The window's title shows the program's name as every name shows: without a control byte and
// without its fill.
TEST(InfoWindowLayoutTest, TitlesShowANameWithoutControlBytes) {
    EXPECT_EQ(VinfoPModel::TitleOfStored(7, "Ctl\x01Name\x02"), "Vitrual Parameter Table:  (0007 Ctl Name)");
    EXPECT_EQ(VinfoPModel::TitleOfProgram("Soft\x7FPad  "), "Vitrual Parameter Table:  (Soft Pad)");
}

TEST(InfoWindowLayoutTest, TitlesAndLayoutAtTheDesignAndTheLeastSize) {
    EXPECT_EQ(VinfoPModel::TitleOfStored(7, "Soft Pad    "), "Vitrual Parameter Table:  (0007 Soft Pad)");
    EXPECT_EQ(VinfoPModel::TitleOfStored(1500, " Soft Pad"), "Vitrual Parameter Table:  (1500 Soft Pad)");
    EXPECT_EQ(VinfoPModel::TitleOfProgram("Soft Pad  "), "Vitrual Parameter Table:  (Soft Pad)");
    EXPECT_EQ(VinfoPModel::TitleOfProgram(""), "Vitrual Parameter Table:  ()");

    const Layout design = LayoutFor(882, 580);
    EXPECT_EQ(design.dBar, (Rect{681, 540, 201, 40}));
    EXPECT_EQ(design.fBar, (Rect{0, 540, 466, 40}));
    EXPECT_EQ(design.grid, (Rect{10, 23, 860, 507}));
    const Layout least = LayoutFor(780, 360);
    EXPECT_EQ(least.dBar, (Rect{579, 320, 201, 40}));
    EXPECT_EQ(least.grid, (Rect{10, 23, 860, 287}));

    const GridSetUp setUp = IPT_Open();
    EXPECT_EQ(setUp.rowHeight, 36);
    std::vector<int> widths;
    for (const GridColumn& c : setUp.columns) widths.push_back(c.width);
    EXPECT_EQ(widths, (std::vector<int>{0, 40, 360, 85, 100, 50, 200, 0, 0}));
    EXPECT_FALSE(setUp.columns[kColDescription].centred);
    EXPECT_EQ(setUp.columns[kColSubsystem].foreSelected, 0x818181u);
    EXPECT_EQ(setUp.selectedRow, 0);
}

TEST_F(InfoWindowModelTest, ProgramInEditAsksForItsEditBufferAndOpensModally) {
    model->ShowMePrg(kChannel, editState().ZR5EDIT[kChannel].get());
    EXPECT_EQ(screen.title, "Vitrual Parameter Table:  (Soft Pad)");
    EXPECT_EQ(frames(), (std::vector<Frame>{{2, 0, kChannel, 0, requestOp}}));
    EXPECT_EQ(screen.shown, 1);
    EXPECT_EQ(screen.rows, holder().MostCount) << "the holder's rows until the sections arrive";
    EXPECT_EQ(model->PNO, 0);

    model->Event_Open();
    EXPECT_EQ(editingState().VinfoP_Win, 1);
    EXPECT_EQ(screen.layout, LayoutFor(kDesignWidth, kDesignHeight));
    model->Event_Close();
    EXPECT_EQ(editingState().VinfoP_Win, 0);
}

// A stored program's own blocks reach the holder and the instrument is asked for that program,
// not for the channel's edit buffer; a saved place is restored once the saved left is above 0.
TEST_F(InfoWindowModelTest, StoredProgramShowsItsOwnBlocksAndAsksForItsId) {
    fill({{1, "Wheel of the edit buffer"}}, {{1, 1, 5, 1}, {1, 2, 6, 2}});
    const ObjProgramClass& stored = storedProgram(1500, "Soft Pad    ", {{22, "Slider A of the stored one"}}, {{1, 22, 40, 22}});
    editingState().VinfoP_L = 0;
    model->ShowMeObj(1500, stored);
    EXPECT_EQ(screen.title, "Vitrual Parameter Table:  (1500 Soft Pad)");
    EXPECT_EQ(holder().Item_Count_VP, 1);
    EXPECT_EQ(model->IPT_GetCaption(0, kColDescription), "Slider A of the stored one");
    EXPECT_EQ(screen.rows, 1);
    EXPECT_EQ(frames(), (std::vector<Frame>{{2, 1500, 32, 0, requestOp}}));
    EXPECT_EQ(screen.place, Rect{});

    // Closing gives the holder back the program in edit's own table.
    editState().ZR5EDIT[kChannel]->DAT_VPS.write(test_seam::key) = tableOf({{1, 1, 5, 1}, {1, 2, 6, 2}});
    model->Event_Close();
    EXPECT_EQ(holder().Item_Count_VP, 2);
    EXPECT_EQ(holder().vp_control_id[1], 2);

    editingState().VinfoP_L = 40;
    editingState().VinfoP_T = 50;
    editingState().VinfoP_W = 900;
    editingState().VinfoP_H = 600;
    model->ShowMeObj(1500, stored);
    EXPECT_EQ(screen.place, (Rect{40, 50, 900, 600}));
}

// Sections for another channel, or for another stored id, do not replace what the window edits.
TEST_F(InfoWindowModelTest, OnlyTheSectionsOfTheShownProgramReplaceItsProgramObject) {
    const ObjProgramClass& stored = storedProgram(1500, "Soft Pad", {{22, "Slider A text"}}, {{1, 22, 40, 22}});
    model->ShowMeObj(1500, stored);
    model->Event_Open();
    ZR5ProgClass* before = model->PRGp();
    ZR5ProgClass other;
    other.CopyFrom_Common(test_seam::key, "Other", ByteBuffer(133));
    model->CommonFromEditBuffer(kChannel, other.PackCommon());
    model->CommonFromStored(1501, other.PackCommon());
    EXPECT_EQ(model->PRGp(), before);
    EXPECT_EQ(model->PRGp()->ProgramName(), "Soft Pad");
    model->InfoFromStored(ByteBuffer{});  // follows the refused common of 1501
    EXPECT_EQ(holder().Item_Count_IP, 1);

    // The current channel's edit buffer decoded over the holder: the stored program's table returns.
    (void)holder().Decode_VP(tableOf({{1, 1, 1, 1}, {1, 2, 2, 2}}));
    model->TableFromEditBuffer(kChannel);
    EXPECT_EQ(holder().Item_Count_VP, 1);
    EXPECT_EQ(holder().vp_control_id[0], 22);

    ZR5ProgClass mine;
    mine.CopyFrom_Common(test_seam::key, "Soft Pad new", ByteBuffer(133));
    model->CommonFromStored(1500, mine.PackCommon());
    EXPECT_EQ(model->PRGp()->ProgramName(), "Soft Pad new");
}

// On line the common block an opening asks for is awaited, for a program in edit and for a stored
// program: one that does not come within the answer time-out is told in the window's status place,
// and the block taken later takes the text back.
TEST_F(InfoWindowModelTest, AnOpeningThatStaysUnansweredIsToldUntilItsCommonBlockComes) {
    platform::ManualClock clock;
    platform::setTimerFactory(&clock);
    ZR5ProgClass answer;
    answer.CopyFrom_Common(test_seam::key, "Soft Pad", ByteBuffer(133));
    const ObjProgramClass& stored = storedProgram(1500, "Soft Pad", {}, {});
    const std::vector<std::pair<std::function<void()>, std::function<void()>>> cases{
        {[&] { model->ShowMePrg(kChannel, editState().ZR5EDIT[kChannel].get()); },
         [&] { model->CommonFromEditBuffer(kChannel, answer.PackCommon()); }},
        {[&] { model->ShowMeObj(1500, stored); }, [&] { model->CommonFromStored(1500, answer.PackCommon()); }},
    };
    for (const auto& [open, arrive] : cases) {
        screen.status.texts.clear();
        open();
        clock.advance(RequestTransaction::kAnswerTimeoutMs - 1);
        EXPECT_TRUE(screen.status.texts.empty());
        clock.advance(1);
        EXPECT_EQ(screen.status.texts, std::vector<std::string>{RequestTransaction::kNoAnswerText});
        arrive();
        EXPECT_EQ(screen.status.texts, (std::vector<std::string>{RequestTransaction::kNoAnswerText, ""}));
    }
    platform::setTimerFactory(nullptr);
}

TEST_F(InfoWindowModelTest, EditBufferModeTakesOnlyItsChannelsSections) {
    openOnProgramInEdit();
    ZR5ProgClass other;
    other.CopyFrom_Common(test_seam::key, "Channel 9", ByteBuffer(133));
    model->CommonFromEditBuffer(9, other.PackCommon());
    EXPECT_EQ(model->PRGp(), editState().ZR5EDIT[kChannel].get());
    model->CommonFromEditBuffer(kChannel, other.PackCommon());
    EXPECT_NE(model->PRGp(), editState().ZR5EDIT[kChannel].get());
    EXPECT_EQ(model->PRGp()->ProgramName(), "Channel 9");

    editState().ZR5EDIT[kChannel]->DAT_VPS.write(test_seam::key) = tableOf({{1, 7, 0, 7}});
    (void)holder().Decode_VP(editState().ZR5EDIT[kChannel]->DAT_VPS);
    model->TableFromEditBuffer(kChannel);
    EXPECT_EQ(model->PRGp()->DAT_VPS, tableOf({{1, 7, 0, 7}}));
    EXPECT_EQ(screen.rows, 1);

    // An empty table sets the rows to what the holder holds: none, whatever the earlier count.
    (void)holder().Decode_VP(ByteBuffer{});
    screen.rows = -1;
    model->Display_VP_FromDump();
    EXPECT_EQ(screen.rows, 0);
}

// Replies that arrive through the receive side reach the open window with the channel or the id
// they came for: only those of the shown program replace its program object, and each asks on.
TEST_F(InfoWindowModelTest, RepliesReachTheOpenWindowByTheirChannelOrStoredId) {
    const auto commonReply = [](int id, int mode, const std::string& name) {
        ZR5ProgClass program;
        program.CopyFrom_Common(test_seam::key, name, ByteBuffer(133));
        return Model_Module::Dump_Print(id, 2, mode, 0, 0, program.PackCommon(), 1);
    };
    openOnProgramInEdit();
    transport().FIFO->Receive(commonReply(0, 9, "Channel 10"));
    EXPECT_EQ(model->PRGp(), editState().ZR5EDIT[kChannel].get());
    transport().FIFO->Receive(commonReply(0, kChannel, "Mine"));
    EXPECT_EQ(model->PRGp()->ProgramName(), "Mine");
    EXPECT_EQ(frames(), (std::vector<Frame>{{2, 0, 9, 4, requestOp}, {2, 0, kChannel, 4, requestOp}}));

    const ObjProgramClass& stored = storedProgram(1500, "Soft Pad", {{22, "Slider A text"}}, {{1, 22, 40, 22}});
    model->ShowMeObj(1500, stored);
    (void)frames();
    transport().FIFO->Receive(commonReply(1501, 32, "Another"));
    transport().FIFO->Receive(commonReply(0, kChannel, "Edit buffer"));
    EXPECT_EQ(model->PRGp()->ProgramName(), "Soft Pad");
    transport().FIFO->Receive(commonReply(1500, 32, "Soft Pad 2"));
    EXPECT_EQ(model->PRGp()->ProgramName(), "Soft Pad 2");
    EXPECT_EQ(frames(), (std::vector<Frame>{{2, 1501, 32, 4, requestOp}, {2, 0, kChannel, 4, requestOp},
                                           {2, 1500, 32, 4, requestOp}}));

    model->Event_Close();
    transport().FIFO->Receive(commonReply(1500, 32, "Closed"));
    EXPECT_EQ(model->PRGp()->ProgramName(), "Soft Pad 2");
    EXPECT_TRUE(frames().empty()) << "a closed window asks for nothing";
}

struct WriteCase {
    const char* what;
    int pno;
    std::vector<Frame> frames;
    std::vector<int> writeProgramDialog;
};

// Write: a program in edit only takes the edited blocks into the window's program object and sends
// nothing; a factory program goes to the edit buffer (info, table, common) and the Write Program
// dialog opens; a user program takes the info pages, the table and the common block, each the
// window's program's own section, at once. No question is asked, no confirmation is shown, and the
// window stays open.
TEST_F(InfoWindowModelTest, WriteSendsByTheShownProgramsId) {
    const std::vector<Frame> buffer{{2, 0, kChannel, 4, 3}, {2, 0, kChannel, 5, 3}, {2, 0, kChannel, 0, 1}};
    const WriteCase cases[] = {
        {"program in edit", 0, {}, {}},
        {"last factory id", 1023, buffer, {1}},
        {"first user id", 1024, {{2, 1024, 32, 4, 3}, {2, 1024, 32, 5, 3}, {2, 1024, 32, 0, 1}}, {}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        openOnProgramInEdit();
        fill({{22, "Slider A text"}}, {{1, 22, 40, 22}});
        model->PNO = c.pno;
        commandWindows.writeProgram.clear();
        dialogs.questions.clear();
        dialogs.questionAnswers = {0};  // a question, were one asked, would be declined
        screen.closed = 0;
        model->ButF_Click(kButWrite);
        const ZR5ProgClass& program = *model->PRGp();
        const std::vector<ByteBuffer> sections{program.Pack_Info(), program.Pack_VPS(), program.PackCommon()};
        for (std::size_t i = 0; i < sent.messages.size() && i < sections.size(); ++i) {
            const ByteBuffer& m = sent.messages[i];
            EXPECT_EQ(m.mid(11, m.size() - 11), sections[i]) << "section " << i << " as the program packs it";
        }
        EXPECT_EQ(frames(), c.frames);
        EXPECT_EQ(commandWindows.writeProgram.size(), c.writeProgramDialog.size());
        EXPECT_TRUE(dialogs.questions.empty());
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(screen.closed, 0);
        EXPECT_EQ(model->PRGp()->DAT_VPS, holder().Collect_VP().block);
        editState().CUR_Prg[kChannel] = 0;
    }
}

// Under 50 bytes the program object is unusable and the window closes. From 50 bytes on the
// command goes on, but a common block shorter than the instrument's cannot go out: each command
// that sends says so before anything is sent, and sends none of its three sections.
TEST_F(InfoWindowModelTest, AProgramObjectWithoutAWholeCommonBlockIsRefusedAndClosesTheWindow) {
    const std::pair<const char*, int> commands[] = {{"Send Buffer", 0}, {"Write a factory id", 1023},
                                                    {"Write a user id", 1024}};
    for (const int size : {49, 50, 132}) {
        for (const auto& [what, pno] : commands) {
            SCOPED_TRACE(std::string(what) + ", " + std::to_string(size) + " bytes");
            openOnProgramInEdit();
            ProgramInEditWrites::putCommonBlock(test_seam::key, *editState().ZR5EDIT[kChannel], ByteBuffer(static_cast<std::size_t>(size)));
            model->PNO = pno;
            screen.closed = 0;
            dialogs.messages.clear();
            dialogs.questionAnswers = {1};
            dialogs.questions.clear();
            commandWindows.writeProgram.clear();
            pno == 0 ? model->bReqSB_Click() : model->ButF_Click(kButWrite);
            const bool unusable = size < kLeastCommonBlock;
            EXPECT_EQ(screen.closed, unusable ? 1 : 0);
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.messages[0], unusable ? std::string(kCantUpdate)
                                                    : "The program's common block holds " + std::to_string(size) +
                                                          " bytes instead of 133: the program cannot be sent. "
                                                          "Nothing was sent; the instrument is unchanged.");
            EXPECT_TRUE(frames().empty());
            EXPECT_TRUE(commandWindows.writeProgram.empty()) << "no Write Program dialog for what was not sent";
            EXPECT_TRUE(dialogs.questions.empty()) << "no question about a write that cannot be made";
        }
    }
    model->ShowMePrg(kChannel, nullptr);
    dialogs.messages.clear();
    model->Function_SendBuffer();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{kCantUpdate});
}

TEST_F(InfoWindowModelTest, OffLineAWriteKeepsTheEditedCopyAndSaysNothingWasSent) {
    openOnProgramInEdit();
    fill({{22, "Slider A text"}}, {{1, 22, 40, 22}});
    editState().offline = false;
    model->PNO = 1023;
    model->ButF_Click(kButWrite);
    EXPECT_TRUE(frames().empty());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], InstrumentLink::OffLineText("The changes stay in the editor."));
    EXPECT_TRUE(commandWindows.writeProgram.empty()) << "no Write Program dialog for what was not sent";
    EXPECT_EQ(model->PRGp()->DAT_VPS, holder().Collect_VP().block);

    // An entry dragged off line changes the entry and sends nothing.
    model->IPT_Mouse_Down(0, kColSlider, 60, 10);
    model->IPT_Mouse_Drag(0, kColSlider, -300, 10);
    EXPECT_TRUE(changes().empty());
    EXPECT_EQ(holder().vp_Value[0], 255);
}

// The program in edit takes the collected blocks by the core, which announces its entries through
// the store; the window holds no pointer to it and finds the channel's program in edit at each use.
TEST_F(InfoWindowModelTest, TheProgramInEditTakesTheCollectedBlocksByTheStoreAndIsFoundAnew) {
    openOnProgramInEdit();
    fill({{22, "Slider A text"}}, {{1, 22, 40, 22}});
    std::vector<Change> heard;
    const Subscription entries =
        changeHub().subscribe({Subject::VirtualParameterEntry}, [&heard](const Change& c) { heard.push_back(c); });
    editState().offline = false;  // nothing goes out
    model->Function_SendBuffer();
    const ZR5ProgClass& edit = *editState().ZR5EDIT[kChannel];
    EXPECT_EQ(edit.DAT_VPS, holder().Collect_VP().block);
    EXPECT_EQ(edit.DAT_I, holder().Collect_IP().block);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].channel, kChannel);
    EXPECT_EQ(heard[0].parameter, program_common_parameters::kFirstEntryControl);
    EXPECT_EQ(heard[0].value, 40);

    const std::unique_ptr<ZR5ProgClass> old = std::move(editState().ZR5EDIT[kChannel]);
    editState().ZR5EDIT[kChannel] = std::make_unique<ZR5ProgClass>();
    EXPECT_EQ(model->PRGp(), editState().ZR5EDIT[kChannel].get());
}

// A stored program sent into the edit buffer: the program in edit takes its name and common block
// as the store takes a block, so the values the store reads, the expanded values and the channel's
// title agree, and each value that changed is announced; the three sections go out as before.
TEST_F(InfoWindowModelTest, TheProgramInEditTakesASentCommonBlockThroughTheStore) {
    New_ProgramModule::BindProgramCommonValues();
    const int rate = program_common_parameters::kPortamentoRate;
    ZR5ProgClass shown;
    ByteBuffer common(133);
    common.setU8(35, 1);
    common.setU8(static_cast<std::size_t>(rate), 9);
    shown.CopyFrom_Common(test_seam::key, "Warm Strings", common);
    shown.CopyFrom_Info(test_seam::key, pagesOf({{22, "Slider A text"}}));
    shown.DAT_VPS.write(test_seam::key) = tableOf({{1, 22, 40, 22}});
    ObjProgramClass& stored = store->Program.write(test_seam::key, 1500);
    ASSERT_TRUE(stored.Convert(shown).ok());
    model->ShowMeObj(1500, stored);
    model->Event_Open();
    (void)frames();
    std::vector<Change> heard;
    const Subscription values =
        changeHub().subscribe({Subject::ProgramCommon}, [&heard](const Change& c) { heard.push_back(c); });

    model->Function_SendBuffer();

    EXPECT_EQ(frames(), (std::vector<Frame>{{2, 0, kChannel, 4, 3}, {2, 0, kChannel, 5, 3}, {2, 0, kChannel, 0, 1}}));
    const ZR5ProgClass& edit = *editState().ZR5EDIT[kChannel];
    EXPECT_EQ(edit.CMN_E[rate], 9);
    EXPECT_EQ(parameterState().PRG_COM[kChannel][rate], 9);
    EXPECT_EQ(parameter_store::parameterStore().value(parameter_keys::commonKey(kChannel, rate)), 9);
    const bool announced = std::any_of(heard.begin(), heard.end(), [&](const Change& c) {
        return c.channel == kChannel && c.parameter == rate;
    });
    EXPECT_TRUE(announced) << heard.size() << " changes announced";
    EXPECT_NE(editState().ChanTitle[kChannel].find("Warm Strings"), std::string::npos) << editState().ChanTitle[kChannel];
}

// The description column edits the page of the row's entry control, whatever order the pages
// stand in; an entry without a page gets one.
TEST_F(InfoWindowModelTest, RenameEditsThePageOfTheRowsEntry) {
    openOnProgramInEdit();
    fill({{2, "Breath text"}, {1, "Wheel text"}}, {{1, 1, 0, 1}, {1, 2, 0, 2}, {1, 22, 0, 22}});
    model->IPT_PopCell(0, kColDescription);
    ASSERT_EQ(screen.renames.size(), 1u);
    EXPECT_EQ(screen.renames[0], "VirDesc|Wheel text|882x580|0|500");
    model->RenameCon_RenameObj(kOverlayKind, 0, "Mod wheel");
    EXPECT_EQ(holder().ip_String[1], "Mod wheel");
    EXPECT_EQ(holder().ip_String[0], "Breath text");
    EXPECT_EQ(model->IPT_GetCaption(0, kColDescription), "Mod wheel");

    model->RenameCon_RenameObj("Other", 2, "ignored");
    EXPECT_EQ(holder().Item_Count_IP, 2);
    model->RenameCon_RenameObj(kOverlayKind, 2, "Slider A");
    EXPECT_EQ(holder().Item_Count_IP, 3);
    EXPECT_EQ(model->IPT_GetCaption(2, kColDescription), "Slider A");
    EXPECT_TRUE(frames().empty());
    EXPECT_TRUE(changes().empty());

    // A row beyond the entries opens nothing, and with no pages no cell opens anything.
    screen.renames.clear();
    model->IPT_PopCell(3, kColDescription);
    fill({}, {{1, 1, 0, 1}});
    model->IPT_PopCell(0, kColDescription);
    model->IPT_PopCell(0, kColController);
    EXPECT_TRUE(screen.renames.empty());
    EXPECT_TRUE(dialogs.menus.empty());
}

TEST_F(InfoWindowModelTest, ControllerChosenIsSentAsFieldTwoAndShownDismissedChangesNothing) {
    openOnProgramInEdit();
    fill({{1, "Wheel text"}}, {{1, 1, 0, 1}, {1, 2, 0, 2}});
    dialogs.menuAnswers = {std::nullopt, 999, 12};
    model->IPT_PopCell(1, kColController);
    model->IPT_PopCell(1, kColController);
    EXPECT_EQ(holder().vp_midi_cc[1], 2);
    EXPECT_TRUE(changes().empty());
    model->IPT_PopCell(1, kColController);
    EXPECT_EQ(holder().vp_midi_cc[1], 12);
    EXPECT_EQ(model->IPT_GetCaption(1, kColController), "# 12");
    const auto sentChanges = changes();
    ASSERT_EQ(sentChanges.size(), 1u);
    EXPECT_EQ(sentChanges[0].third, 2);
    EXPECT_EQ(sentChanges[0].value(), 12);
}

// A drag to the slider's foot sends -1 once, however long the slider is held there, stores 255 and
// shows "----"; the cell is drawn again on every drag.
TEST_F(InfoWindowModelTest, DragToTheFootSendsNoValueOnceAndShowsDashes) {
    openOnProgramInEdit();
    fill({{1, "Wheel text"}}, {{1, 1, 64, 1}});
    StSVirPRGCont& k = parameterState().STSCOM[200];
    model->IPT_Mouse_Down(0, kColSlider, 60, 10);
    ASSERT_TRUE(k.DragON);
    for (int i = 0; i < 3; ++i) model->IPT_Mouse_Drag(0, kColSlider, -300, 10);
    const auto sentChanges = changes();
    ASSERT_EQ(sentChanges.size(), 1u);
    EXPECT_EQ(sentChanges[0].value(), -1);
    EXPECT_EQ(holder().vp_Value[0], 255);
    EXPECT_EQ(k.mValue, -1);
    EXPECT_EQ(model->SliderText(0), "----");
    EXPECT_EQ(screen.cells.size(), 4u) << "three drags and the value reported once";
    model->IPT_Mouse_Up(0, kColSlider, -300, 10);
    EXPECT_EQ(k.DownB, 0);
}

// Rows at or past the entries, and past the 101 entry controls, take no press, drag or release,
// and show no slider; a release follows the entries, not the pages.
TEST_F(InfoWindowModelTest, SliderRowsWithoutAnEntryControlAreIgnored) {
    openOnProgramInEdit();
    fill({}, {{1, 1, 64, 1}});
    for (const int row : {-1, 1, 101, 300}) {
        SCOPED_TRACE(row);
        model->IPT_Mouse_Down(row, kColSlider, 60, 10);
        model->IPT_Mouse_Drag(row, kColSlider, -300, 10);
        model->IPT_Mouse_Up(row, kColSlider, -300, 10);
        EXPECT_FALSE(model->SliderShown(row));
        EXPECT_EQ(model->EntryControl(row), nullptr);
        EXPECT_EQ(model->IPT_GetCaption(row, kColSlider), "");
    }
    EXPECT_TRUE(changes().empty());
    EXPECT_TRUE(screen.cells.empty());

    StSVirPRGCont& k = parameterState().STSCOM[200];
    model->IPT_Mouse_Down(0, kColSlider, 60, 10);
    ASSERT_EQ(k.DownB, 1);
    model->IPT_Mouse_Up(0, kColSlider, 60, 10);
    EXPECT_EQ(k.DownB, 0) << "no info pages, but the entry takes its release";
}

// A value typed into an entry control is the entry's value in the channel's table, drawn while
// the window is open; closed, the value is kept and sent all the same, and nothing is drawn.
TEST_F(InfoWindowModelTest, AValueTypedIntoTheEntryControlIsKeptAndDrawn) {
    openOnProgramInEdit();
    fill({}, {{1, 1, 0, 1}, {1, 2, 0, 2}});
    parameterState().STSCOM[201].PutValue(kChannel, 0, 77);
    EXPECT_EQ(holder().vp_Value[1], 77);
    EXPECT_EQ(screen.cells, std::vector<int>{1});
    EXPECT_EQ(changes().size(), 1u);
    model->Event_Close();
    parameterState().STSCOM[201].PutValue(kChannel, 0, 78);
    EXPECT_EQ(holder().vp_Value[1], 78);
    EXPECT_EQ(screen.cells, std::vector<int>{1}) << "drawn only while the window is open";
    EXPECT_EQ(changes().size(), 1u) << "the entry still goes out";
}

TEST_F(InfoWindowModelTest, AddSendsTheBufferAndAsksAgainAlsoWhenNothingWasAdded) {
    openOnProgramInEdit();
    fill({{1, "Wheel text"}}, {{1, 1, 0, 1}});
    const std::vector<Frame> sentAndAsked{
        {2, 0, kChannel, 4, 3}, {2, 0, kChannel, 5, 3}, {2, 0, kChannel, 0, 1}, {2, 0, kChannel, 0, requestOp}};
    model->VPadd_AddVP("Slider A", 22);
    EXPECT_EQ(holder().Item_Count_IP, 2);
    EXPECT_EQ(frames(), sentAndAsked);
    for (const auto& [text, control] : {std::pair<std::string, int>{"", 23}, {"Again", 1}}) {
        model->VPadd_AddVP(text, control);
        EXPECT_EQ(holder().Item_Count_IP, 2);
        EXPECT_EQ(frames(), sentAndAsked);
    }
}

// The table's rows are the entries, then the info pages no entry has: a page added for an entry
// describes that entry's row, one for a controller without an entry is a new row at once, before
// any reply. Such a row names its control and can be renamed; it has no controller or slider.
TEST_F(InfoWindowModelTest, APageWithoutAnEntryShowsAsARowOfItsOwn) {
    openOnProgramInEdit();
    fill({{1, "Wheel text"}}, {{1, 1, 0, 1}, {1, 2, 0, 2}});
    model->Display_VP_FromDump();
    EXPECT_EQ(screen.rows, 2);

    model->VPadd_AddVP("Breath text", 2);
    EXPECT_EQ(screen.rows, 2);
    EXPECT_EQ(model->IPT_GetCaption(1, kColDescription), "Breath text");

    model->VPadd_AddVP("Slider C text", 22);
    EXPECT_EQ(screen.rows, 3);
    std::vector<std::string> row;
    for (int c = kColId; c <= kColController; ++c) row.push_back(model->IPT_GetCaption(2, c));
    EXPECT_EQ(row, (std::vector<std::string>{"22", "Slider C text", "", "Slider C", ""}));
    EXPECT_FALSE(model->SliderShown(2));

    (void)frames();
    model->IPT_PopCell(2, kColController);
    EXPECT_TRUE(dialogs.menus.empty());
    model->IPT_Mouse_Down(2, kColSlider, 60, 10);
    model->IPT_Mouse_Drag(2, kColSlider, -300, 10);
    EXPECT_TRUE(changes().empty());

    model->IPT_PopCell(2, kColDescription);
    ASSERT_EQ(screen.renames.size(), 1u);
    EXPECT_EQ(screen.renames[0], "VirDesc|Slider C text|882x580|2|500");
    model->RenameCon_RenameObj(kOverlayKind, 2, "Cutoff");
    EXPECT_EQ(holder().ip_String[2], "Cutoff");
    EXPECT_EQ(model->IPT_GetCaption(2, kColDescription), "Cutoff");
}

TEST_F(InfoWindowModelTest, OverlaysHideWhatIsUnderThemAndAreLaidOutAgainOnAResize) {
    openOnProgramInEdit();
    fill({{1, "Wheel text"}}, {{1, 1, 0, 1}});
    model->RenameCon_OnShow();
    EXPECT_FALSE(screen.bars);
    EXPECT_TRUE(screen.grid);
    model->RenameCon_OnHide();
    model->VPadd_OnShow();
    EXPECT_FALSE(screen.bars);
    EXPECT_FALSE(screen.grid);
    model->ModEdit_OnHide();
    EXPECT_TRUE(screen.bars);
    EXPECT_TRUE(screen.grid);

    screen.width = 1000;
    screen.height = 700;
    model->ButF_Click(kButAdd);
    model->ButF_Click(kButEditMods);
    EXPECT_EQ(screen.adds, std::vector<std::string>{"VirDesc|1000x700"});
    EXPECT_EQ(screen.mods, std::vector<std::string>{"VirDesc|1000x700|64"});

    model->IPT_PopCell(0, kColDescription);
    screen.renameVisible = screen.addVisible = screen.modVisible = true;
    screen.width = 780;
    screen.height = 360;
    model->ResizeMe();
    EXPECT_EQ(screen.layout, LayoutFor(780, 360));
    EXPECT_EQ(screen.adds.back(), "VirDesc|780x360");
    EXPECT_EQ(screen.mods.back(), "VirDesc|780x360|64");
    EXPECT_EQ(screen.renames.back(), "VirDesc|Wheel text|780x360|0|500");
    EXPECT_TRUE(model->KeyConsumed());
    screen.renameVisible = false;
    EXPECT_FALSE(model->KeyConsumed());
}

TEST_F(InfoWindowModelTest, RequestButtonsAndActivationAsk) {
    openOnProgramInEdit();
    model->CHN = 5;
    model->bReqGB_Click();
    model->bReqGR_Click();  // edit-buffer mode: the program in edit on the first channel
    editState().CUR_LAYER = 2;
    model->Event_Activate();
    const std::vector<Frame> sentFrames = frames();
    ASSERT_EQ(sentFrames.size(), 3u);
    EXPECT_EQ(sentFrames[0], (Frame{2, 0, 5, 0, requestOp}));
    EXPECT_EQ(sentFrames[1], (Frame{2, 0, 0, 0, requestOp}));
    EXPECT_EQ(sentFrames[2], (Frame{5, 0, kChannel, 1, requestOp}));
    model->set_LTWH(1, 2, 3, 4);
    EXPECT_EQ(editingState().VinfoP_H, 4);
}

// The effect chains' info pages: a chain id of 0 empties that family, an id the store has no chain
// for (or cannot hold) leaves it as it was.
TEST_F(InfoWindowModelTest, ChainInfoIsLoadedClearedOrSkippedByItsId) {
    ZR5ProgClass program;
    ProgramInEditWrites::putEffectIds(test_seam::key, program, 0, 65535, 0);
    holder().Item_Count_FX_ins = 2;
    holder().Item_Count_FX_aux1 = 3;
    holder().Item_Count_FX_aux2 = 4;
    platform::RecordingNotices notices;
    platform::setNotices(&notices);
    VinfoPModel::Get_Program_FX_Prg(kChannel, program);
    platform::setNotices(nullptr);
    EXPECT_EQ(notices.log.notices().size(), 1u) << "the chain the store cannot hold is told";
    EXPECT_EQ(holder().Item_Count_FX_ins, 0);
    EXPECT_EQ(holder().Item_Count_FX_aux1, 3);
    EXPECT_EQ(holder().Item_Count_FX_aux2, 0);
    VinfoPModel::Get_Program_FX_Prg(99, program);  // no such channel: nothing happens
}

}  // namespace
}  // namespace info_window_model_test
