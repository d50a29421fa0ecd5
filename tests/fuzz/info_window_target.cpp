// Fuzz target: the info window's intake of the replies for the stored program it shows (the
// window's model without a screen; its logic lives in editors/program/info, compiled into the
// target from its two Qt-free sources).
//
// Input: how the window opens (byte 0: even on stored program 5, odd on the program in edit of the
// current channel), then replies, each a kind byte (modulo 4) and a section as a packet:
//   0  the common section of program 5;  1  the common section of program 6;
//   2  the info pages;                    3  the virtual parameter table.
// Each is handed to the window as the receive side hands it a stored program's section. After each
// reply every cell of the window's table is read. A section the window's program took is packed
// again as the program sends it: unpacked again it must give the same block.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "editing/core/state/editing_state.h"
#include "editors/program/info/info_window_model.h"
#include "editors/program/info/info_window_views.h"
#include "fuzz_support.h"
#include "midi/protocol/exchange/receive_hooks.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/info_page_holders.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;
using VinfoP_Module::VinfoPModel;

constexpr int kChannel = 3;
constexpr int kShownId = 5;
constexpr int kOtherId = 6;
constexpr int kReplyKinds = 4;
constexpr int kColumns = VinfoP_Module::kColumns;

// The screen: nothing shows.
struct NoScreen final : VinfoP_Module::InfoWindowScreen {
    void SetTitle(const std::string& text) override { title = text; }
    void ShowModal() override {}
    void CloseWindow() override {}
    void SetPlace(int, int, int, int) override {}
    int Width() const override { return VinfoP_Module::kDesignWidth; }
    int Height() const override { return VinfoP_Module::kDesignHeight; }
    void ApplyLayout(const VinfoP_Module::Layout&) override {}
    void SetBarsVisible(bool) override {}
    void SetGridVisible(bool) override {}
    void SetGridRows(int n) override { rows = n; }
    void ReDrawGrid() override {}
    void RedrawSliderCell(int) override {}
    bool RenameVisible() const override { return false; }
    void RenameShowMe(const std::string&, const std::string&, int, int, int, int, int, int) override {}
    bool AddVisible() const override { return false; }
    void AddShowMe(const std::string&, int, int, int, int) override {}
    bool ModEditVisible() const override { return false; }
    void ModEditShowMe(const std::string&, int, int, int, int, int) override {}
    std::string title;
    int rows = 0;
};

// A stored program with a page and two table entries, as the window opens it.
void makeShown(ZR5ProgClass& program) {
    ByteBuffer common(133);
    program.CopyFrom_Common(test_seam::key, "Shown", common);
    program.CopyFrom_Info(test_seam::key, ByteBuffer{0, 2, 0, 1, 0, 0, 0, 6, 0, 5, 0, 9, 'B', 'r', 'i', 'g', 'h', 't', 'n', 'e', 's'});
    program.DAT_VPS.write(test_seam::key) = ByteBuffer{0, 3, 0, 2, 1, 6, 64, 12, 4, 13, 255, 13};
}


struct Session {
    Session() {
        VinfoP_Module::installInfoWindowViews();  // as the composition root installs it
        platform::setTimerFactory(&clock);
        platform::setDialogs(&dialogs);
        Program_Banks_Module::MakeEditPrograms();
        New_ProgramModule::Initialize_STSCOM_zr5();
        editState().ZR5OBJ = &store;
        editState().CUR_CHANNEL = kChannel;
        ZR5ProgClass shown;
        makeShown(shown);
        fuzz::check(store.Program.write(test_seam::key, kShownId).Convert(shown).ok(), "the shown program was not stored");
    }
    platform::ManualClock clock;
    platform::ScriptedDialogs dialogs;
    ZR5Class store;
};

Session& session() {
    static Session made;
    return made;
}

// Every cell of the table, as the window draws it.
void readTable(const VinfoPModel& model) {
    const int rows = model.TableRows();
    fuzz::check(rows >= 0 && rows <= 2 * VP_Module::kCells, "the table has " + std::to_string(rows) + " rows");
    for (int row = -1; row <= rows; ++row) {
        for (int column = 0; column < kColumns; ++column) (void)model.IPT_GetCaption(row, column);
        if (model.SliderShown(row)) (void)model.SliderText(row);
        (void)model.RenameText(row);
    }
}

// A block the window's program took goes out as its section: that section must give it again.
void checkRepacked(const ZR5ProgClass& program) {
    ZR5ProgClass again;
    fuzz::check(again.Unpack_Info(test_seam::key, program.Pack_Info()).ok() && again.DAT_I == program.DAT_I,
                "the info pages taken do not survive their own section");
    fuzz::check(again.Unpack_VPTB(test_seam::key, program.Pack_VPS()).ok() && again.DAT_VPS == program.DAT_VPS,
                "the table taken does not survive its own section");
    if (program.DAT_C.empty()) return;
    fuzz::check(again.Unpack_Common(test_seam::key, program.PackCommon()).ok() && again.DAT_C == program.DAT_C,
                "the common block taken does not survive its own section");
}

// One reply, in the order the receive side hands a stored program's section to the open window.
void reply(int kind, const ByteBuffer& section) {
    ReceiveHooks::ReceiveDisplay& display = ReceiveHooks::receiveDisplay();
    fuzz::check(display.InfoPagesOpen(), "the window stopped listening");
    switch (kind) {
        case 0:
        case 1:
            display.Receive_ROM_Prog_Comm_Cur(kind == 0 ? kShownId : kOtherId, section);
            display.InfoPagesTakeCommon(section);
            break;
        case 2: display.InfoPagesTakeInfo(section); break;
        default: display.InfoPagesTakeVPT(section); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::usePrivateFolders();
    session();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    Session& s = session();
    auto& holder = parameterState().INFOVP[kChannel];
    holder = std::make_unique<VP_Module::VPTClass>();
    holder->Constructor();
    NoScreen screen;
    auto model = std::make_unique<VinfoPModel>(screen);
    if (input.byte() % 2 == 0) {
        model->ShowMeObj(kShownId, s.store.Program[kShownId]);
    } else {
        model->ShowMePrg(kChannel, editState().ZR5EDIT[kChannel].get());
    }
    model->Event_Open();
    while (!input.empty()) {
        const int kind = input.byte() % kReplyKinds;
        reply(kind, input.packet());
        readTable(*model);
        if (const ZR5ProgClass* program = model->PRGp()) checkRepacked(*program);
    }
    model->Event_Close();
    model.reset();
    // The messages go within the input, so the fuzzer's leak check only runs when an input leaks.
    s.dialogs.messages.clear();
    return 0;
}
