// The effect box operations of the fault table, through the box transfer dialog: two boxes of the
// chain in edit read again, and two boxes moved (each box sent into the other's place, the chain base
// after them, then both read again). The chain model of the editor changes only by what the
// instrument sends, so after any end it holds either what it held or what the instrument holds.

#include <memory>

#include "editing/effects/box_operations.h"
#include "editing/effects/box_transfer.h"
#include "midi/protocol/exchange/windows/effect_transfer_dialog.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/transport.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "protocol/fault_table.h"
#include "support/instrument_effect_chains.h"

namespace protocol_test::fault_table {
namespace boxes {
namespace {

using platform::ByteBuffer;
using sim::MessageKind;

constexpr int kChannel = kRackChannel;
constexpr int kChain = kRackChain;
constexpr int kBoxes = 3;
constexpr int kCompared = 2;  // the boxes the operations act on: 0 and 1

// The dialog's window: it keeps each status line shown.
struct RecordingHost : BoxTransfer::Host {
    void ShowModal() override {}
    void HideDialog() override {}
    void StatusChanged() override { shown.push_back(transfer->Stat()); }
    const BoxTransfer::Transfer* transfer = nullptr;
    std::vector<std::string> shown;
};

struct Dialog {
    Dialog() { host.transfer = &transfer; }
    RecordingHost host;
    BoxTransfer::Transfer transfer{host};
};

// The boxes acted on of the chain in edit, the editor's or the instrument's, one after another.
ByteBuffer editorBoxes() {
    const FXChainClass& chain = editState().ZR5Chain(kChain);
    ByteBuffer all;
    for (int n = 0; n < kCompared; ++n) all.append(chain.DAT_X[static_cast<std::size_t>(n)]);
    return all;
}
ByteBuffer instrumentBoxes(const Bench& b) {
    const auto chain = sim::editChain(b.instrument.store, kChain);
    ByteBuffer all;
    for (int n = 0; chain && n < kCompared && n < static_cast<int>(chain->boxes.size()); ++n)
        all.append(chain->boxes[static_cast<std::size_t>(n)]);
    return all;
}

void startDialog(Bench& b, int mode, int a, int c) {
    b.running.reset();
    auto dialog = std::make_shared<Dialog>();
    b.running = dialog;
    b.neighbour = editorBoxes();  // what the editor held before
    FX_menu_Module::ReceiveFX(mode, a, c);
}

std::optional<Ending> dialogEnding(Bench& b) {
    const auto* dialog = static_cast<const Dialog*>(b.running.get());
    if (!dialog || dialog->transfer.Running()) return std::nullopt;
    const std::string& failure = dialog->transfer.Failure();
    if (failure.empty()) return Ending{true, ""};
    // Without the editor's box panels a chain read again after a refusal gets no box requests and
    // ends by the time-out: what the user was told is every line the dialog showed, and the words
    // its end gave the notices.
    std::string told;
    for (const std::string& line : dialog->host.shown) told += (told.empty() ? "" : " / ") + line;
    return Ending{false, told + (told.empty() ? "" : " / ") + failure};
}

// The editor's boxes are its own or the instrument's; a success leaves them the instrument's.
std::string boxesProblem(Bench& b, const Ending& end) {
    const ByteBuffer held = editorBoxes();
    if (held == instrumentBoxes(b)) return "";
    if (end.succeeded) return "told done, but the editor's boxes are not the instrument's";
    return held == b.neighbour ? "" : "the editor's boxes changed to bytes the instrument does not hold";
}

// A read takes each version the instrument holds; a move sends what the editor holds, so the
// instrument keeps the chain the editor read.
Transfer boxOperation(const std::string& name, MessageKind faulted, int mode, bool isRead) {
    return {name, faulted, Family::DumpFrame,
            [](Bench& b) {
                editState().CUR_CHANNEL = kChannel;
                editState().Cur_Chain = kChain;
                sim::putEditChain(b.instrument.store, kChain, rackChain(0));
                // The editor reads the chain in edit first.
                transport().FIFO->StartRec(RequestTransaction::kEditChainBase, 0, 0, &b.label, &b.bar, b.done.get(), &b.result);
                b.advance(10);
                const std::optional<Ending> read = resultEnding(b);
                ASSERT_TRUE(read && read->succeeded) << "the chain in edit was not read: " << (read ? read->text : "no end");
                ASSERT_EQ(editorBoxes(), instrumentBoxes(b));
                b.instrument.received.clear();
                b.result.ends.clear();
            },
            [isRead](Bench& b, int v) {
                if (isRead) sim::putEditChain(b.instrument.store, kChain, rackChain(v));
            },
            [mode](Bench& b) { startDialog(b, mode, 0, 1); },
            dialogEnding,
            [](Bench& b, const Ending& end, int, int) { return boxesProblem(b, end); }};
}

}  // namespace
}  // namespace boxes

sim::EffectChain rackChain(int v) {
    using boxes::kBoxes;
    sim::EffectChain chain;
    chain.name = "Rack " + std::to_string(v);
    chain.block = sim::Bytes(sim::kChainBlockLength);
    chain.block.setU8(sim::kChainBoxCountByte, kBoxes);
    for (int n = 0; n < kBoxes; ++n) {
        chain.block.setU16(static_cast<std::size_t>(sim::kChainPresetByte + 2 * n), static_cast<std::uint16_t>(100 + n));
        sim::Bytes box(40);
        box.setU8(0, static_cast<std::uint8_t>(10 * v + n));
        box.setU16(4, (40 - 6) / 2);  // the words behind the first six bytes
        chain.boxes.push_back(box);
    }
    return chain;
}

std::vector<Transfer> boxTransfers() {
    using namespace boxes;
    return {boxOperation("ReadTwoBoxes", MessageKind::SectionRequest, EffectTransfer::kRequestTwoBoxes, true),
            boxOperation("MoveBoxes", MessageKind::SectionData, EffectTransfer::kMoveBoxes, false)};
}

}  // namespace protocol_test::fault_table
