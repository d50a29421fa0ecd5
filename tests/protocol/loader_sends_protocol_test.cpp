// The loader window's Send Objects actions against the simulated instrument: each queues only the
// objects of the file that differ from the editor's store, and a send that finds nothing to queue
// says so in words instead of sending nothing silently.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editing/core/instrument/walk_progress.h"
#include "loaders/arrangement/loader_window_model.h"
#include "loaders/loader_fixture.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "protocol_fixture.h"
#include "support/write_seam.h"

namespace protocol_test {
namespace {

using loader_fixture::algBytes;
using loader_fixture::chainBytes;
using loader_fixture::LayerUse;
using loader_fixture::multiBytes;
using loader_fixture::programBytes;
namespace W = LoaderWindow;

constexpr int kPrepare = 0x06;

// A file of two user Multis, two user programs (each using its own chain and algorithm) and an FX
// chain equal to the factory one, and an editor's store that holds the same objects, or only some.
void fillFile(ZR5Class& image) {
    image.Setup.write(test_seam::key, 1500).CopyFrom(multiBytes("Stage", {1030}));
    image.Setup.write(test_seam::key, 1501).CopyFrom(multiBytes("Studio", {1031}));
    image.Program.write(test_seam::key, 1030).CopyFrom(programBytes({.name = "Lead", .insert = 40, .layers = {LayerUse{.alg = 1100}}}));
    image.Program.write(test_seam::key, 1031).CopyFrom(programBytes({.name = "Pad", .insert = 41, .layers = {LayerUse{.alg = 1101}}}));
    image.FXXChain.write(test_seam::key, 3).CopyFrom(chainBytes("Factory", 'f'));
    image.FXXChain.write(test_seam::key, 3).ROM = true;  // as a loaded file marks a chain equal to the factory one
    image.FXXChain.write(test_seam::key, 40).CopyFrom(chainBytes("Hall", 'h'));
    image.FXXChain.write(test_seam::key, 41).CopyFrom(chainBytes("Room", 'r'));
    image.Alg.write(test_seam::key, 1100).DATA = algBytes(3);
    image.Alg.write(test_seam::key, 1101).DATA = algBytes(9);
}

// The store holds Multi 1500, program 1030, chains 3 and 40 and algorithm 1100 as the file does,
// another program at 1031, and nothing at the file's other ids.
void fillStoreWithHalf(ZR5Class& store) {
    store.FXXChain.write(test_seam::key, 3).CopyFrom(chainBytes("Factory", 'f'));
    store.Setup.write(test_seam::key, 1500).CopyFrom(multiBytes("Stage", {1030}));
    store.Program.write(test_seam::key, 1030).CopyFrom(programBytes({.name = "Lead", .insert = 40, .layers = {LayerUse{.alg = 1100}}}));
    store.Program.write(test_seam::key, 1031).CopyFrom(programBytes({.name = "Older Pad"}));
    store.FXXChain.write(test_seam::key, 40).CopyFrom(chainBytes("Hall", 'h'));
    store.Alg.write(test_seam::key, 1100).DATA = algBytes(3);
}

class LoaderSendsTest : public ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        editState().ZR5OBJ = store.get();
        editState().offline = true;  // on line
        fillFile(image);
    }
    void TearDown() override {
        editState().offline = false;
        editState().ZR5OBJ = nullptr;
        ProtocolTest::TearDown();
    }

    // The objects the current spool queued, each as "kind id", in the order of their prepare messages.
    static std::vector<std::string> queued() {
        std::vector<std::string> out;
        const SpoolClass& spool = Write_Module::CurrentSpool();
        for (int i = 0; i < spool.Count(); ++i) {
            const platform::ByteBuffer& m = spool.Item(i);
            if (m.size() < 11 || m.u8(5) != kPrepare) continue;
            out.push_back(std::to_string(m.u8(7) + 128 * m.u8(8)) + " " + std::to_string(m.u8(9) + 128 * m.u8(10)));
        }
        return out;
    }

    ZR5Class image;
    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    PBarClass bar;
};

TEST_F(LoaderSendsTest, EachSendQueuesOnlyWhatDiffersFromTheEditorsStore) {
    struct Case {
        std::string_view entry;
        std::vector<std::string> queued;
    };
    const std::vector<Case> cases{
        {W::kSendAll, {"155 1501", "138 1031", "156 41", "149 1101"}},
        {W::kSendProgramsDeps, {"138 1031", "156 41", "149 1101"}},
        {W::kSendPrograms, {"138 1031"}},
        {W::kSendMultiDeps, {"155 1501", "138 1031", "156 41", "149 1101"}},
        {W::kSendMulti, {"155 1501"}},
        {W::kSendFXChains, {"156 41"}},
        {W::kSendAlgorithms, {"149 1101"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry));
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        fillStoreWithHalf(*store);
        EXPECT_EQ(W::RunSend(c.entry, image, bar).text(), "");
        EXPECT_EQ(queued(), c.queued);
        Write_Module::CurrentSpool().Cancel();
        deliver();
        ASSERT_FALSE(transport().SendSpoolON);
    }

    // A chain the file marks as equal to the factory one goes too when the store holds none there.
    store = std::make_unique<ZR5Class>();
    editState().ZR5OBJ = store.get();
    EXPECT_EQ(W::RunSend(W::kSendFXChains, image, bar).text(), "");
    EXPECT_EQ(queued(), (std::vector<std::string>{"156 3", "156 40", "156 41"}));
    Write_Module::CurrentSpool().Cancel();
    deliver();
}

TEST_F(LoaderSendsTest, ASecondSendProgramsRightAfterwardsSendsNothingAndSaysSo) {
    ZR5Class file;
    for (int id : {1024, 1030, 2047}) file.Program.write(test_seam::key, id).CopyFrom(storedSample(id % 50, 2, "P" + std::to_string(id)).DATA);
    EXPECT_EQ(W::RunSend(W::kSendPrograms, file, bar).text(), "");
    EXPECT_EQ(queued(), (std::vector<std::string>{"138 1024", "138 1030", "138 2047"}));
    deliver();
    ASSERT_FALSE(transport().SendSpoolON);
    for (int id : {1024, 1030, 2047}) {
        EXPECT_EQ(store->Program(id).DATA, file.Program(id).DATA) << id << ": the store took what was sent";
        EXPECT_TRUE(instrument().store.program(id).has_value()) << id;
    }

    const std::size_t before = instrument().received.size();
    EXPECT_EQ(W::RunSend(W::kSendPrograms, file, bar).text(),
              "Nothing was sent: no program of the file differs from the editor's copy.");
    deliver();
    EXPECT_EQ(instrument().received.size(), before);
    EXPECT_FALSE(transport().SendSpoolON);
}

// After loading a file whose objects equal those of the editor's store, every send action sends
// nothing, and each says so in words.
TEST_F(LoaderSendsTest, AfterAFileEqualToTheStoreEverySendSendsNothingAndSaysSo) {
    fillFile(*store);
    const std::string none = "Nothing was sent: no ";
    const std::string same = " differs from the editor's copy.";
    const std::vector<std::pair<std::string_view, std::string>> cases{
        {W::kSendAll, none + "object of the file" + same},
        {W::kSendProgramsDeps, none + "program of the file, nor any FX chain or algorithm it uses," + same},
        {W::kSendPrograms, none + "program of the file" + same},
        {W::kSendMultiDeps, none + "Multi of the file, nor any program, FX chain or algorithm it uses," + same},
        {W::kSendMulti, none + "Multi of the file" + same},
        {W::kSendFXChains, none + "FX chain of the file" + same},
        {W::kSendAlgorithms, none + "algorithm of the file" + same},
    };
    for (const auto& [entry, text] : cases) {
        SCOPED_TRACE(std::string(entry));
        const std::size_t before = instrument().received.size();
        EXPECT_EQ(W::RunSend(entry, image, bar).text(), text);
        deliver();
        EXPECT_EQ(instrument().received.size(), before);
        EXPECT_FALSE(transport().SendSpoolON);
    }
}

}  // namespace
}  // namespace protocol_test
