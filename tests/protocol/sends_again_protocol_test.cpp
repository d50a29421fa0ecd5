// Every send path against the simulated instrument goes out again after its first transfer ended,
// however it ended: done, refused with a reason, silent until the time-out, or cancelled; the
// loader's sends, which queue only what differs from the editor's store, go out again after every
// ending but a done one, since the store takes only what the instrument acknowledged. And a
// whole program sent into an edit buffer carries the layers of the program sent, whatever the
// buffer held before.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editing/banks/all_data_send.h"
#include "editing/banks/librarian_program_sends.h"
#include "editing/banks/librarian_sends.h"
#include "editing/core/instrument/walk_progress.h"
#include "editing/files/stored_object_sending.h"
#include "loaders/arrangement/loader_window_model.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/transfer/sections/program_in_edit_sends.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/program/librarian_program_record.h"
#include "protocol_fixture.h"
#include "support/fakes/spool_progress.h"
#include "support/write_seam.h"

namespace protocol_test {
namespace {

using platform::ByteBuffer;
using sim::Fault;
using sim::FaultAction;
using sim::MessageKind;

class SendsAgainTest : public ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        transport().Chunk_Size_OUT = 256;
        changeHub().attach<SpoolProgress>(&progress);
        editState().ZR5OBJ = store.get();
        editState().offline = true;  // on line
    }
    void TearDown() override {
        editState().offline = false;
        editState().ZR5OBJ = nullptr;
        changeHub().detach<SpoolProgress>(&progress);
        ProtocolTest::TearDown();
    }

    // Sends, lets the instrument answer, and answers how many messages the transfer queued (0 when
    // none started). What the send tells besides (a sample program's layers name algorithms
    // outside the store) does not matter here.
    int sendAndCount(const std::function<platform::Outcome()>& send) {
        (void)send();
        const int queued = Write_Module::CurrentSpool().Running() ? Write_Module::CurrentSpool().Count() : 0;
        deliver();
        return queued;
    }

    test_support::RecordingSpoolProgress progress;
    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
};

// How the first transfer ends.
enum class Ending { Done, Refused, Silent, Cancelled };

struct SendPath {
    const char* name;
    MessageKind first;  // the kind of the first message the path sends
    bool changedOnly;   // queues only what differs from the editor's store
    std::function<platform::Outcome(ZR5Class& image)> send;
};

TEST_F(SendsAgainTest, EverySendGoesOutAgainAfterItsTransferEnded) {
    ZR5Class image;
    image.Program.write(test_seam::key, 1030).CopyFrom(storedSample(31, 2, "Loader Lead").DATA);
    const ObjProgramClass library = storedSample(33, 2, "Library Pad");
    PBarClass bar;
    using LoaderWindow::RunSend;
    const std::vector<SendPath> paths{
        {"loader Send All User Data", MessageKind::ObjectPrepare, true,
         [&](ZR5Class& i) { return RunSend(LoaderWindow::kSendAll, i, bar); }},
        {"loader Send Programs", MessageKind::ObjectPrepare, true,
         [&](ZR5Class& i) { return RunSend(LoaderWindow::kSendPrograms, i, bar); }},
        {"loader Send Programs with Dependent Objects", MessageKind::ObjectPrepare, true,
         [&](ZR5Class& i) { return RunSend(LoaderWindow::kSendProgramsDeps, i, bar); }},
        {"load-all Send to original locations", MessageKind::ObjectPrepare, false,
         [](ZR5Class& i) { return Loader_Functions::Spool_USER_ALL(i); }},
        {"library SEND", MessageKind::SectionData, false,
         [&](ZR5Class&) { return LibrarianSends::AuditionInEditBuffer(library, 2); }},
        {"library write to a bank slot", MessageKind::ObjectPrepare, false,
         [&](ZR5Class&) { return StoredObjectSending::Send_ROM(library, 1100, true); }},
    };
    const std::vector<std::pair<Ending, const char*>> endings{
        {Ending::Done, "done"}, {Ending::Refused, "refused"}, {Ending::Silent, "silent"}, {Ending::Cancelled, "cancelled"}};

    for (const SendPath& path : paths) {
        for (const auto& [ending, endingName] : endings) {
            SCOPED_TRACE(std::string(path.name) + " after " + endingName);
            store = std::make_unique<ZR5Class>();
            editState().ZR5OBJ = store.get();
            if (ending == Ending::Refused) instrument().faults.set(path.first, Fault{FaultAction::Refuse, 8});
            if (ending == Ending::Silent) instrument().faults.set(path.first, Fault{FaultAction::Drop});
            if (ending == Ending::Cancelled) instrument().faults.set(path.first, Fault{FaultAction::Delay});
            ASSERT_GT(sendAndCount([&] { return path.send(image); }), 0);
            if (ending == Ending::Cancelled) Write_Module::CurrentSpool().Cancel();
            clock.advance(RequestTransaction::kAnswerTimeoutMs);
            instrument().releaseDelayed();
            deliver();
            ASSERT_FALSE(transport().SendSpoolON) << "the first transfer is over";
            instrument().faults.clear();

            const std::size_t before = instrument().received.size();
            const int queued = sendAndCount([&] { return path.send(image); });
            if (path.changedOnly && ending == Ending::Done) {
                EXPECT_EQ(queued, 0) << "the store holds what the first send put on the instrument";
                EXPECT_EQ(instrument().received.size(), before);
                continue;
            }
            EXPECT_GT(queued, 0) << "the second send queues its objects";
            EXPECT_EQ(instrument().received.size() - before, static_cast<std::size_t>(queued)) << "and they all leave";
            EXPECT_EQ(progress.ended(), "close");
            EXPECT_FALSE(transport().SendSpoolON);
        }
    }
}

// The program in channel 1's edit buffer had three layers; a two-layer program sent there carries
// its own two layers and then the one zeroed layer that ends the program's layers, however it is
// sent: as a stored program (library SEND), as a librarian record into the edit buffer, or as a
// program in edit (a paste).
TEST_F(SendsAgainTest, AProgramSentIntoAnEditBufferCarriesItsOwnLayerCount) {
    constexpr int kChannel = 1;
    const ObjProgramClass three = storedSample(41, 3, "Three Layers");
    const ObjProgramClass two = storedSample(42, 2, "Two Layers");
    const sim::ProgramMemory twoHeld = *sim::ProgramMemory::fromBytes(two.DATA);
    editState().CUR_CHANNEL = kChannel;
    const std::vector<std::pair<const char*, std::function<platform::Outcome()>>> sends{
        {"library SEND", [&] { return LibrarianSends::AuditionInEditBuffer(two, kChannel); }},
        {"librarian record to the edit buffer",
         [&] {
             ZR5ProgClass program;
             EXPECT_TRUE(program.CopyFrom_Obj(test_seam::key, two));
             Patch_Obj record;
             EXPECT_TRUE(record.Render(program));
             return LibrarianProgramSends::LibSend_Edit_Patch(record, false).outcome;
         }},
        {"paste of a program in edit",
         [&] {
             ZR5ProgClass program;
             EXPECT_TRUE(program.CopyFrom_Obj(test_seam::key, two));
             return ProgramInEditSends::Send(program, kChannel, 0, true);
         }},
    };
    for (const auto& [name, send] : sends) {
        SCOPED_TRACE(name);
        ASSERT_EQ(LibrarianSends::AuditionInEditBuffer(three, kChannel).text(), "");
        deliver();
        ASSERT_EQ(instrument().store.editPrograms[kChannel].layerCount(), 3);
        ASSERT_EQ(editProgram(kChannel).ProgramLayerNo, 3);

        const std::size_t before = instrument().received.size();
        ASSERT_EQ(send().text(), "");
        deliver();
        std::vector<int> layers;  // the layer of each layer section sent
        for (std::size_t m = before; m < instrument().received.size(); ++m) {
            const sim::Bytes& message = instrument().received[m];
            if (message.size() > 10 && sim::at(message, 4) == 2 && sim::at(message, 8) == 1) {
                layers.push_back(sim::at(message, 9));
            }
        }
        EXPECT_EQ(layers, (std::vector<int>{0, 1, 2}));
        const sim::ProgramMemory& held = instrument().store.editPrograms[kChannel];
        EXPECT_EQ(held.layerCount(), 2);
        for (int k = 0; k < 2; ++k) EXPECT_EQ(held.layer(k), twoHeld.layer(k)) << "layer " << k;
        EXPECT_EQ(editProgram(kChannel).ProgramLayerNo, 2);
    }
}

}  // namespace
}  // namespace protocol_test
