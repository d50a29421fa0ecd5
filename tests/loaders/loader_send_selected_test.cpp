// Send Selected of the all-data loader: several rows each to their own id, one Multi or program
// through its write dialog and its arrangement, one FX chain or algorithm alone; refused and
// cancelled destinations send and select nothing, off line nothing is sent, and the written object
// is selected only once the instrument has saved the whole transfer.

#include "editing/core/instrument_link.h"
#include "loaders/loader_send_selected.h"

#include <optional>
#include <string>
#include <vector>

#include "loaders/loader_dependency_model.h"
#include "loaders/loader_fixture.h"
#include "loaders/loader_object_list_model.h"
#include "midi/ports/midi_send.h"
#include "midi/send_spool_fixture.h"
#include "model/core/change_hub.h"
#include "support/spool_objects.h"
#include "support/write_seam.h"

namespace loader_send_selected_test {
namespace {

using loader_fixture::LayerUse;

// The write dialogs as the user answers them, and the selections asked for.
class ScriptedHost : public LoaderSendSelected::Host {
public:
    // The destination the user confirms; none: the dialog is cancelled.
    std::optional<int> answer;
    std::string newName;  // the name field as the user leaves it; empty: as proposed

    // The Multi and program dialogs return nothing: a confirmed destination comes back through the
    // Arrangements view of the change hub, so that view has to be there before the dialog is
    // opened. Without an answer no confirmation is made, which is how a cancel looks to the
    // sender. The call is noted first, so cancelled dialogs are recorded too.
    void WriteSetup(int proposedId, const std::string& name) override {
        opened.push_back("Multi " + std::to_string(proposedId) + " " + name);
        if (answer) changeHub().view<Loader_Targets::Arrangements>()->ConfirmSetup(988, *answer, pick(name));
    }
    void WriteProgram(int proposedId, const std::string& name, int category) override {
        opened.push_back("Program " + std::to_string(proposedId) + " " + name + " " + std::to_string(category));
        if (answer) changeHub().view<Loader_Targets::Arrangements>()->ConfirmProgram(988, *answer, pick(name));
    }
    // The chain and algorithm dialogs answer directly by their return value, with none for a
    // cancel; no confirmation passes through the hub.
    std::optional<int> WriteChain(int proposedId, const std::string& name) override {
        opened.push_back("FX " + std::to_string(proposedId) + " " + name);
        return answer;
    }
    std::optional<int> WriteAlgorithm(int proposedId) override {
        opened.push_back("Alg " + std::to_string(proposedId));
        return answer;
    }
    // Selections are only recorded and reported as successful, so a test can tell when they were
    // asked for and in what order.
    platform::Outcome Select_Setup(int id) override {
        selected.push_back("Multi " + std::to_string(id));
        return {};
    }
    platform::Outcome Select_Program(int channel, int id) override {
        selected.push_back("Program " + std::to_string(channel) + " " + std::to_string(id));
        return {};
    }

    std::vector<std::string> opened;
    std::vector<std::string> selected;

private:
    std::string pick(const std::string& proposed) const { return newName.empty() ? proposed : newName; }
};

// Two separate object sets are in play: image is the loaded file, and store is the editor's copy,
// which takes an object only after the instrument has acknowledged it.
class LoaderSend : public spool_test::SpoolTest, public loader_fixture::LoaderImage {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        // The global edit state borrows the store that this fixture owns; TearDown withdraws the
        // pointer before the store is destroyed.
        editState().ZR5OBJ = store.get();
        MIDI_Module::Set_OnOffLine(true);
        // Program 1030 uses chain 1100 twice, as its insert and in its layer, which shows whether
        // a shared object is queued once or twice.
        putProgram(1030, {.name = "Lead", .insert = 1100, .layers = {{.fxMode = 1, .chain = 1100, .alg = 1030}}});
        // This byte is what the write dialog gets as the program's category: the 4 reappears at
        // the end of "Program 1030 Lead 4".
        image->Program.write(test_seam::key, 1030).DATA.setU8(30, 4);
        putProgram(1040, {.name = "Bass"});
        putChain(1100, "Hall", 'h');
        putChain(3000, "Wide", 'w');
        putAlg(1030, 5);
        putMulti(1024, "Split", {1030});
        putMulti(1030, "Layered", {1040});
    }
    void TearDown() override {
        editState().ZR5OBJ = nullptr;
        SpoolTest::TearDown();
    }

    // The spool is created by a send, so this may be called only after something was queued;
    // queuedObjects checks for that itself.
    SpoolClass& spool() { return *transport().SendSpool; }
    // The captions of the objects queued, one per object, in spool order.
    std::vector<std::string> queuedObjects() {
        if (!transport().SendSpool) return {};
        return test_support::spooledObjects(spool());
    }
    void acknowledgeAll() { test_support::acknowledgeAll(sent, clock); }
    void list(int kind) { LoaderObjectList::DisplayObj(state, *image, kind); }
    // LoadObject is given an id but no kind, so the list of that kind has to be shown first: the
    // state it leaves behind says what the id refers to.
    void open(int kind, int id) {
        list(kind);
        LoaderDependencies::LoadObject(state, *image, id);
    }
    // With no rows given, the object opened last is what gets sent.
    platform::Outcome press(const std::vector<int>& rows = {}) {
        return LoaderSendSelected::SendSelected(state, *image, rows, host);
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    ScriptedHost host;
};

TEST_F(LoaderSend, SeveralRowsGoEachToItsOwnIdWithoutADialog) {
    // The editor's store already holds Multi 1030 and program 1040 as the image has them.
    store->Setup.write(test_seam::key, 1030).CopyFrom(image->Setup[1030].DATA);
    store->Program.write(test_seam::key, 1040).CopyFrom(image->Program[1040].DATA);
    struct Case {
        int kind;
        std::vector<std::string> objects;
    };
    const std::vector<Case> cases{
        // An object the editor sent before goes again: the instrument may have changed since.
        {LoaderView::kMulti, {"Setup: 1024 Split", "Setup: 1030 Layered"}},
        {LoaderView::kPrograms, {"Program: 1030 Lead", "Program: 1040 Bass"}},
        {LoaderView::kFXChains, {"FX Chain: 1100 Hall", "FX Chain: 3000 Wide"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        list(c.kind);
        ASSERT_EQ(state.ListObj.size(), 2u);
        // The rows are passed in reverse, yet the queue comes out in id order.
        EXPECT_TRUE(press({1, 0}));
        EXPECT_EQ(queuedObjects(), c.objects);
        EXPECT_EQ(spool().StartedKind(), SpoolClass::kStartSmall);
        // Each transfer is completed before the next case starts, so the next queue holds that
        // case's objects alone.
        acknowledgeAll();
    }
    EXPECT_TRUE(host.opened.empty());
    EXPECT_TRUE(host.selected.empty());
    // The store had no Multi 1024 before, so equal bytes show that it was filled by the
    // acknowledgement.
    EXPECT_EQ(store->Setup(1024).DATA, image->Setup(1024).DATA) << "taken once the instrument saved it";
}

TEST_F(LoaderSend, SeveralRowsOverOtherObjectsAskFirstAndOffLineSendNothing) {
    // The store holds a different chain under 3000, and sending the row would replace it, so the
    // user is asked about that id.
    store->FXXChain.write(test_seam::key, 3000).CopyFrom(arrangement_fixture::chainBytes("Other", 'o'));
    list(LoaderView::kFXChains);
    dialogs.questionAnswers = {0};  // Cancel
    // A cancel counts as success, because the user decided it; that nothing was sent shows in the
    // spool and in the unchanged store.
    EXPECT_TRUE(press({0, 1}));
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_NE(dialogs.questions[0].find("FX Chain ID# 3000"), std::string::npos) << dialogs.questions[0];
    EXPECT_FALSE(transport().SendSpoolON);
    EXPECT_EQ(store->FXXChain(3000).Name(), "Other");

    MIDI_Module::Set_OnOffLine(false);
    const platform::Outcome offLine = press({0, 1});
    // Being off line is a problem with a text of its own, unlike the cancel above.
    EXPECT_EQ(offLine.problem()->text, InstrumentLink::OffLineText());
    EXPECT_FALSE(transport().SendSpoolON);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(LoaderSend, OneProgramGoesToANewIdWithItsDependenciesAndIsSelectedOnceSaved) {
    editState().CUR_CHANNEL = 3;
    open(LoaderView::kPrograms, 1030);
    // All rows are unticked so that the program travels alone, which also makes the tick found on
    // row 0 after the send a sign that the list was built again.
    state.SAX->EditSelectAll(false);
    host.answer = 1100;
    host.newName = "Lead Copy";
    EXPECT_TRUE(press({0}));
    EXPECT_EQ(host.opened, (std::vector<std::string>{"Program 1030 Lead 4"})) << "the program's own id is proposed";
    EXPECT_EQ(queuedObjects(), (std::vector<std::string>{"Program: 1100 Lead Copy"})) << "no row ticked";
    EXPECT_TRUE(host.selected.empty()) << "nothing is selected before the instrument has it";
    // The rebuilt list is that of program 1030, the one opened in the image, not of the 1100 it
    // was sent to.
    EXPECT_EQ(state.SAX->SetNo, 1030) << "the list is built again";
    EXPECT_TRUE(state.SAX->DepList.rows.at(0).checked);
    acknowledgeAll();
    // The 3 is the current channel set at the start, and 1100 is the chosen destination; the
    // selection appears only after the acknowledgement.
    EXPECT_EQ(host.selected, (std::vector<std::string>{"Program 3 1100"}));
    EXPECT_EQ(store->Program(1100).Name(), "Lead Copy");
}

// A name whose field ends in blanks is proposed with them: they are bytes of the name.
TEST_F(LoaderSend, ANameEndingInBlanksIsProposedWithItsBlanks) {
    // The blanks fill the whole 20-byte field, so no zero ends the name. In the expected text the
    // last blank before the 4 is the host's own separator.
    image->Program.write(test_seam::key, 1030).ReName(platform::ByteBuffer::fromString("Lead                "));
    image->Setup.write(test_seam::key, 1024).ReName(platform::ByteBuffer::fromString("Split               "));
    open(LoaderView::kPrograms, 1030);
    EXPECT_TRUE(press({0}));  // cancelled in the dialog
    open(LoaderView::kMulti, 1024);
    EXPECT_TRUE(press());
    EXPECT_EQ(host.opened, (std::vector<std::string>{"Program 1030 Lead                 4", "Multi 0 Split               "}));
}

TEST_F(LoaderSend, AMultiGoesWithItsTickedRowsAndACancelledTransferSelectsNothing) {
    open(LoaderView::kMulti, 1024);
    host.answer = 1100;
    EXPECT_TRUE(press());
    EXPECT_EQ(host.opened, (std::vector<std::string>{"Multi 0 Split"})) << "a Multi proposes no destination";
    // Only the Multi moves to the chosen id, 1100; what it depends on keeps its ids. Chain 1100 is
    // queued once although the program uses it in two places.
    EXPECT_EQ(queuedObjects(), (std::vector<std::string>{"Setup: 1100 Split", "Program: 1030 Lead",
                                                          "FX Chain: 1100 Hall", "Alg 1030"}));
    spool().Cancel();
    EXPECT_TRUE(host.selected.empty());
    EXPECT_FALSE(store->Setup(1100).OK()) << "the store keeps what it had";
}

TEST_F(LoaderSend, RefusedDestinationsSendAndSelectNothing) {
    struct Case {
        int kind;
        int id;
        std::optional<int> answer;
        std::string message;  // empty: none
    };
    // The limits are tried at their first value outside: 2048 for a Multi, 7001 for a chain, 2561
    // for an algorithm. Ids in the messages are written with four digits, so 500 appears as 0500.
    const std::vector<Case> cases{
        {LoaderView::kPrograms, 1030, 500, "ID# 0500 is a factory location: nothing was sent."},
        {LoaderView::kMulti, 1024, 2100, "ID# 2100 is not a user location (1024 to 2047): nothing was sent."},
        {LoaderView::kMulti, 1024, 2048, "ID# 2048 is not a user location (1024 to 2047): nothing was sent."},
        {LoaderView::kPrograms, 1030, std::nullopt, ""},  // cancelled
        {LoaderView::kFXChains, 1100, 7001, "ID# 7001 lies outside the FX chains (0001 to 7000): nothing was sent."},
        {LoaderView::kAlgorithms, 1030, 2561,
         "ID# 2561 lies outside the algorithms (0001 to 2560): nothing was sent."},
        {LoaderView::kFXChains, 1100, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " to " + std::to_string(c.answer.value_or(-1)));
        // The object is opened anew for each case, so nothing carries over from the destination
        // refused before it.
        open(c.kind, c.id);
        host.answer = c.answer;
        const platform::Outcome outcome = press();
        // A cancelled dialog is a success with no message, a refused id a failure with one; the
        // cases give both as one string, empty for the cancel.
        EXPECT_EQ(outcome ? std::string() : outcome.problem()->text, c.message);
        EXPECT_FALSE(transport().SendSpoolON);
        EXPECT_TRUE(sent.messages.empty());
    }
    EXPECT_TRUE(host.selected.empty());
}

TEST_F(LoaderSend, OffLineOneObjectSendsAndSelectsNothingAndSaysSo) {
    MIDI_Module::Set_OnOffLine(false);
    struct Case {
        int kind;
        int id;
        int answer;
    };
    // The destinations are within range for their kinds, so being off line is the one reason left
    // for refusing them.
    for (const Case& c : std::vector<Case>{{LoaderView::kPrograms, 1030, 1100},
                                           {LoaderView::kMulti, 1024, 1100},
                                           {LoaderView::kFXChains, 1100, 1200},
                                           {LoaderView::kAlgorithms, 1030, 1200}}) {
        SCOPED_TRACE(c.kind);
        open(c.kind, c.id);
        host.answer = c.answer;
        const platform::Outcome outcome = press();
        // The outcome has to be a failure before its problem is read, so the test stops here
        // otherwise.
        ASSERT_FALSE(outcome);
        EXPECT_EQ(outcome.problem()->text, InstrumentLink::OffLineText());
    }
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(host.selected.empty());
    EXPECT_FALSE(store->Program(1100).OK());
}

TEST_F(LoaderSend, ATickedMissingObjectStopsTheSendAndWhatFollows) {
    putMulti(1040, "Gap", {1999});  // program 1999 is not in the image
    open(LoaderView::kMulti, 1040);
    // A missing object's row starts unticked, so the tick has to be forced to reach the refusal.
    state.SAX->DepList.rows.at(0).checked = true;
    host.answer = 1100;
    const platform::Outcome outcome = press();
    ASSERT_FALSE(outcome);
    EXPECT_NE(outcome.problem()->text.find("Missing object data: "), std::string::npos) << outcome.problem()->text;
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(host.selected.empty());
    // A rebuilt list would show the missing row unticked again, so the tick still being there
    // proves that the old list was kept.
    EXPECT_TRUE(state.SAX->DepList.rows.at(0).checked) << "the list is not built again";
}

TEST_F(LoaderSend, AnFxChainOrAlgorithmGoesAloneToItsChosenId) {
    open(LoaderView::kFXChains, 3000);
    host.answer = 5000;  // beyond 2560: chains run to 7000
    EXPECT_TRUE(press());
    EXPECT_EQ(host.opened.back(), "FX 3000 Wide");
    EXPECT_EQ(queuedObjects(), (std::vector<std::string>{"FX Chain: 5000 Wide"}));
    acknowledgeAll();
    // The bytes are the same under the new id; a chain's destination is not part of its data.
    EXPECT_EQ(store->FXXChain(5000).DATA, image->FXXChain(3000).DATA);

    open(LoaderView::kAlgorithms, 1030);
    host.answer = 1200;
    EXPECT_TRUE(press());
    EXPECT_EQ(host.opened.back(), "Alg 1030");
    EXPECT_EQ(queuedObjects(), (std::vector<std::string>{"Alg 1200"}));
    // The chosen destination is kept in the state after the send.
    EXPECT_EQ(state.algcID_DST, 1200);
    acknowledgeAll();

    // The same algorithm to the same id again goes again, though the editor's store holds it.
    sent.messages.clear();
    // The host still answers 1200. The messages were cleared just before, so any message found now
    // belongs to this second send.
    EXPECT_TRUE(press());
    EXPECT_EQ(queuedObjects(), (std::vector<std::string>{"Alg 1200"}));
    EXPECT_FALSE(sent.messages.empty());
    EXPECT_TRUE(host.selected.empty());
}

}  // namespace
}  // namespace loader_send_selected_test
