// Walking the records of one kind out of a text into an object store.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "codec/decimal_text.h"
#include "files/records/file_state.h"
#include "files/records/record_index.h"
#include "files/records/record_payloads.h"
#include "files/records/record_readers.h"
#include "model/core/change_hub.h"
#include "model/stored_setup_fixture.h"
#include "support/fakes/bank_grids.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using namespace store_fixtures;
namespace Loader = Load_Obj_from_File_Module;
using platform::ByteBuffer;

class RecordReaderWalk : public StoreTest {};

std::string keyMapText(const std::vector<int>& ids, std::size_t length = 30) {
    std::string text;
    for (int id : ids) text += smallRecord("KeyM*Dat*>", id, bytesFor(id, length));
    return text;
}

TEST_F(RecordReaderWalk, EveryKindLandsInItsArrayAtTheBankEdges) {
    const std::vector<int> edges{127, 128, 129, 1023, 1024, 1025, 2047, 2048};
    std::string text;
    for (int id : edges) text += smallRecord("PatV*Dat*>", id, bytesFor(id, 40));
    fileState().LoadedDATA = text;
    EXPECT_TRUE(Loader::LoadTo_Pat_Vel_All(*store, 1, 2560));
    for (int id : edges) {
        EXPECT_EQ(store->Patt_Vel[id].DATA.toString(), bytesFor(id, 40)) << id;
    }
    EXPECT_FALSE(store->Patt_Vel[126].OK());
    EXPECT_FALSE(store->Patt_Vel[130].OK());
    EXPECT_FALSE(store->Patt_Vel[2049].OK());
    EXPECT_FALSE(store->Patt_Shift[128].OK());
}

// Each walk reads its own kind's tags into its own array, through the object's own reader.
TEST_F(RecordReaderWalk, EachWalkReadsOnlyItsKind) {
    struct Case {
        const char* tag;
        platform::Outcome (*walk)(ZR5Class&, int, int);
        bool (*filled)(const ZR5Class&, int);
    };
    const Case cases[] = {
        {"Song*Dat*>", [](ZR5Class& s, int a, int b) { return Loader::LoadTo_Song_All(s, a, b); },
         [](const ZR5Class& s, int id) { return s.Song[id].OKN().empty(); }},
        {"Samp*Dat*>", [](ZR5Class& s, int a, int b) { return Loader::LoadTo_Sample_All(s, a, b); },
         [](const ZR5Class& s, int id) { return s.Sample[id].OK(); }},
        {"KeyM*Dat*>", [](ZR5Class& s, int a, int b) { return Loader::LoadTo_Keymap_All(s, a, b); },
         [](const ZR5Class& s, int id) { return s.KeyMap[id].OK(); }},
        {"Alg**Data>", [](ZR5Class& s, int a, int b) { return Loader::LoadTo_Alg_All(s, a, b); },
         [](const ZR5Class& s, int id) { return s.Alg[id].OK(); }},
        {"PatS*Dat*>", [](ZR5Class& s, int a, int b) { return Loader::LoadTo_Pat_Shift_All(s, a, b); },
         [](const ZR5Class& s, int id) { return s.Patt_Shift[id].OK(); }},
        {"IntT*Dat*>", [](ZR5Class& s, int a, int b) { return Loader::LoadTo_Pat_Int_All(s, a, b); },
         [](const ZR5Class& s, int id) { return s.Patt_Int[id].OK(); }},
    };
    for (const Case& c : cases) {
        ZR5Class image;
        fileState().LoadedDATA = smallRecord(c.tag, 9, bytesFor(9, 24)) + setupRecord(10, bytesFor(10, 90));
        EXPECT_TRUE(c.walk(image, 1, 20)) << c.tag;
        EXPECT_TRUE(c.filled(image, 9)) << c.tag;
        EXPECT_FALSE(image.Setup[10].OK()) << c.tag;
        EXPECT_FALSE(c.filled(image, 10)) << c.tag;
    }
}

TEST_F(RecordReaderWalk, ProgramsSetupsAndChainsGoThroughTheirRecordReaders) {
    fileState().LoadedDATA = programRecord(5, bytesFor(5, 300));
    EXPECT_TRUE(Loader::LoadTo_Program_All(*store, 1, 10, false));
    EXPECT_EQ(store->Program[5].DATA.toString(), bytesFor(5, 300));

    fileState().LoadedDATA = setupRecord(6, bytesFor(6, 400));
    EXPECT_TRUE(Loader::LoadTo_Setup_All(*store, 1, 10, false));
    EXPECT_EQ(store->Setup[6].DATA.toString(), bytesFor(6, 400));

    fileState().LoadedDATA = chainRecord(7000, bytesFor(7000, 300));
    EXPECT_TRUE(Loader::LoadTo_FXChain_All(*store, 6990, 7000, false));
    EXPECT_EQ(store->FXXChain[7000].DATA.toString(), bytesFor(7000, 300));
    EXPECT_TRUE(dialogs.messages.empty());
}

// A walk asked to repaint has the store announce what it changed at once, so the bank views show
// it before the walk's caller goes on; one not asked leaves it to the end of the round. A walk that
// changes nothing (an empty text, an empty range) announces nothing.
TEST_F(RecordReaderWalk, AWalkAskedToRepaintHasTheStoreAnnounceWhatItChangedAtOnce) {
    std::vector<int> heard;
    const Subscription heardStore = changeHub().subscribe({Subject::StoredObject},
                                                           [&heard](const Change& change) { heard.push_back(change.value); });
    store->Program.write(test_seam::key, 3).CopyFrom(ByteBuffer::fromString("kept"));
    test_support::settleStore();
    heard.clear();

    fileState().LoadedDATA = "";
    EXPECT_TRUE(Loader::LoadTo_Program_All(*store, 1, 10, true));
    EXPECT_EQ(store->Program[3].DATA.toString(), "kept");
    const std::string text = keyMapText({1, 2});
    fileState().LoadedDATA = text;
    EXPECT_TRUE(Loader::LoadTo_Setup_All(*store, 10, 9, true));
    EXPECT_EQ(fileState().LoadedDATA, text);
    EXPECT_TRUE(heard.empty());

    fileState().LoadedDATA = programRecord(5, bytesFor(5, 300));
    EXPECT_TRUE(Loader::LoadTo_Program_All(*store, 1, 10, true));
    EXPECT_EQ(heard, std::vector<int>{5});
    fileState().LoadedDATA = setupRecord(6, bytesFor(6, 400));
    EXPECT_TRUE(Loader::LoadTo_Setup_All(*store, 1, 10, false));
    EXPECT_EQ(heard, std::vector<int>{5}) << "not asked: at the end of the round";
    fileState().LoadedDATA = chainRecord(7000, bytesFor(7000, 300));
    EXPECT_TRUE(Loader::LoadTo_FXChain_All(*store, 6990, 7000, true));
    EXPECT_EQ(heard, (std::vector<int>{5, 6, 7000}));
}

TEST_F(RecordReaderWalk, AnEmptyRecordLeavesTheObjectAlone) {
    store->Program.write(test_seam::key, 7).CopyFrom(ByteBuffer::fromString("old"));
    fileState().LoadedDATA = "Prog*Dat*>0007<Prog*Dat*0007";
    EXPECT_TRUE(Loader::LoadTo_Program_All(*store, 1, 10, false));
    EXPECT_EQ(store->Program[7].DATA.toString(), "old");
}

TEST_F(RecordReaderWalk, RecordsOutOfOrderAndDuplicates) {
    // 6 before 5, and a bank text in descending order: every record is found.
    fileState().LoadedDATA = keyMapText({6, 5});
    EXPECT_TRUE(Loader::LoadTo_Keymap_All(*store, 1, 10));
    EXPECT_TRUE(store->KeyMap[5].OK());
    EXPECT_TRUE(store->KeyMap[6].OK());
    fileState().LoadedDATA = "KeyM*Bank>" + keyMapText({300, 200, 129, 128, 1}) + "<KeyM*Bank";
    EXPECT_TRUE(Loader::LoadTo_Keymap_All(*store, 1, 5120));
    for (int id : {1, 128, 129, 200, 300}) EXPECT_EQ(store->KeyMap[id].DATA.toString(), bytesFor(id, 30)) << id;
    EXPECT_TRUE(dialogs.messages.empty());

    // Two records of id 8: the first is taken.
    fileState().LoadedDATA = smallRecord("KeyM*Dat*>", 8, "first") + smallRecord("KeyM*Dat*>", 8, "second");
    EXPECT_TRUE(Loader::LoadTo_Keymap_All(*store, 1, 10));
    EXPECT_EQ(store->KeyMap[8].DATA.toString(), "first");
}

TEST_F(RecordReaderWalk, EndTagWithOtherDigits) {
    // Record 3 closed with the digits of 4: 3 keeps its bytes...
    const std::string wrongEnd = "KeyM*Dat*>0003abc<KeyM*Dat*0004";
    fileState().LoadedDATA = wrongEnd;
    EXPECT_EQ(Loader::LoadTo_Keymap_All(*store, 3, 3).text(), "Some key maps were not loaded. Damaged records: 3.");
    EXPECT_FALSE(store->KeyMap[3].OK());
    // ... unless an end tag with its digits follows further on: then all up to it is the payload.
    fileState().LoadedDATA = wrongEnd + "xyz<KeyM*Dat*0003";
    EXPECT_TRUE(Loader::LoadTo_Keymap_All(*store, 3, 3));
    EXPECT_EQ(store->KeyMap[3].DATA.toString(), "abc<KeyM*Dat*0004xyz");
}

TEST_F(RecordReaderWalk, ThousandsOfUnclosedRecordsAreDamagedAndTheRestStillLoads) {
    // Each start tag without its end tag was once searched to the end of the text, from the next
    // byte on: a crafted file of a few thousand of them took minutes. The end tags are now found in
    // one pass; what is read stays the same.
    std::string text;
    for (int i = 0; i < 4000; ++i) text += "KeyM*Dat*>" + DecimalText::padded(1 + i % 9, 4) + "open";
    fileState().LoadedDATA = text + keyMapText({10});
    const platform::Outcome loaded = Loader::LoadTo_Keymap_All(*store, 1, 10);
    EXPECT_EQ(store->KeyMap[10].DATA.toString(), bytesFor(10, 30));
    EXPECT_EQ(loaded.text(), "Some key maps were not loaded. Damaged records: 1, 2, 3, 4, 5, 6, 7, 8, 9.");
}

// A caller that walks with the record finders itself and cuts between ids, as the all-data
// loader does.
void finderWalk(int first, int last) {
    fileState().HalfWay = static_cast<int>(fileState().LoadedDATA.size() / 2);
    fileState().GETINCX = 0;
    for (int id = first; id <= last; ++id) {
        Loader::GET_KEYMAPDATA(id);
        Loader::CutPassedText();
    }
}

TEST_F(RecordReaderWalk, FinderWalkCutsTheTextOnceTheSearchPassesItsMiddle) {
    // Key maps of 136 bytes make records of 164 bytes; 30 records and padding make 5000 bytes.
    std::vector<int> ids;
    for (int id = 1; id <= 30; ++id) ids.push_back(id);
    std::string text = keyMapText(ids, 136);
    text += std::string(5000 - text.size(), '.');
    ASSERT_EQ(text.size(), 5000u);
    fileState().LoadedDATA = text;
    // Record 16 starts at position 2461, record 17 at 2625: the cut happens after record 17.
    finderWalk(1, 16);
    EXPECT_EQ(fileState().LoadedDATA, text);
    Loader::GET_KEYMAPDATA(17);
    Loader::CutPassedText();
    EXPECT_EQ(fileState().LoadedDATA, text.substr(2399));
    EXPECT_EQ(fileState().HalfWay, (5000 - 2399) / 2);
    EXPECT_EQ(fileState().GETINCX, 0);
    // The next search starts at the first byte of what is left, and still finds the rest.
    EXPECT_EQ(Loader::GET_KEYMAPDATA(18), bytesFor(18, 136));
}

TEST_F(RecordReaderWalk, ShortTextsAreNeverCut) {
    fileState().LoadedDATA = keyMapText({1, 2, 3, 4, 5, 6}, 300);  // 1968 bytes
    const std::string text = fileState().LoadedDATA;
    finderWalk(1, 6);
    EXPECT_EQ(fileState().LoadedDATA, text);
}

TEST_F(RecordReaderWalk, WalksLeaveTheTextWholeForTheNextWalk) {
    std::vector<int> ids;
    for (int id = 1; id <= 40; ++id) ids.push_back(id);
    const std::string text = keyMapText(ids, 136);
    fileState().LoadedDATA = text;
    EXPECT_TRUE(Loader::LoadTo_Keymap_All(*store, 1, 40));
    EXPECT_EQ(fileState().LoadedDATA, text);
    ZR5Class second;
    EXPECT_TRUE(Loader::LoadTo_Keymap_All(second, 1, 40));
    EXPECT_EQ(second.KeyMap[1].DATA.toString(), bytesFor(1, 136));
    EXPECT_EQ(second.KeyMap[40].DATA.toString(), bytesFor(40, 136));
}

// A file whose every record is damaged is told in one message that names the first ten ids and
// counts the rest; up to ten are all named.
TEST_F(RecordReaderWalk, ALongListOfDamagedRecordsNamesTheFirstIdsAndCountsTheRest) {
    const auto unclosed = [](int first, int last) {
        std::string text;
        for (int id = first; id <= last; ++id) text += "KeyM*Dat*>" + DecimalText::padded(id, 4) + "open";
        return text;
    };
    fileState().LoadedDATA = unclosed(1, 2560);
    EXPECT_EQ(Loader::LoadTo_Keymap_All(*store, 1, 2560).text(),
              "Some key maps were not loaded. Damaged records: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 2550 more.");
    fileState().LoadedDATA = unclosed(1, 11);
    EXPECT_EQ(Loader::LoadTo_Keymap_All(*store, 1, 11).text(),
              "Some key maps were not loaded. Damaged records: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 1 more.");
    fileState().LoadedDATA = unclosed(1, 10);
    EXPECT_EQ(Loader::LoadTo_Keymap_All(*store, 1, 10).text(),
              "Some key maps were not loaded. Damaged records: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10.");
}

TEST_F(RecordReaderWalk, EffectPresetsWalkIds1To2560) {
    fileState().LoadedDATA = smallRecord("FXps*Dat*>", 2560, bytesFor(1, 30)) + smallRecord("FXps*Dat*>", 2561, "x");
    EXPECT_TRUE(Loader::LoadTo_FX_Presets_All(*store));
    EXPECT_TRUE(store->FXpreset[2560].OK());
    EXPECT_FALSE(store->FXpreset[2561].OK());
}

TEST_F(RecordReaderWalk, IdsOutsideTheStoreAreSkippedAndAnsweredAsOneProblem) {
    fileState().LoadedDATA = keyMapText({5119, 5120});
    const platform::Outcome loaded = Loader::LoadTo_Keymap_All(*store, -2, 9999);
    EXPECT_TRUE(store->KeyMap[5120].OK());
    EXPECT_EQ(loaded.text(),
              "Some key maps were not loaded. Ids outside 0 to 5120 were skipped: -2 to -1, 5121 to 9999.");
    EXPECT_TRUE(dialogs.messages.empty()) << "the walk shows nothing; its caller tells";
}

TEST_F(RecordReaderWalk, DamagedRecordsAreReportedAndLeaveTheirObjects) {
    store->Program.write(test_seam::key, 2).CopyFrom(ByteBuffer::fromString("old"));
    // The inner end tag of program 2 is missing.
    const std::string damaged = "Prog*Dat*>0002Prog_Dat*>" + bytesFor(2, 90) + "<Prog*Dat*0002";
    fileState().LoadedDATA = damaged + programRecord(3, bytesFor(3, 300));
    const platform::Outcome loaded = Loader::LoadTo_Program_All(*store, 1, 3, false);
    EXPECT_EQ(store->Program[2].DATA.toString(), "old");
    EXPECT_TRUE(store->Program[3].OK());
    EXPECT_EQ(loaded.text(), "Some programs were not loaded. Damaged records: 2.");
}

// The record of a setup in the older block form: its base, zone and effects sections.
std::string blockFormSetupRecord(int id, const std::string& name, int zones) {
    using namespace stored_setup_fixture;
    const ObjSetupClass setup = setupOf(makeSetup(name, std::vector<ByteBuffer>(zones, makeZone({}))));
    std::string body = "Set**BASE>" + setup.EXPORT_Base().toString() + "<Set**BASE";
    for (int z = 0; z < zones; ++z) {
        const std::string digits = DecimalText::padded(z, 3);
        body += "Set**Zone>" + digits + setup.EXPORT_Zone(z).toString() + "<Set**Zone" + digits;
    }
    body += "Set****FX>" + setup.EXPORT_FXData().toString() + "<Set****FX";
    const std::string digits = DecimalText::padded(id, 4);
    return "Set**Dat*>" + digits + body + "<Set**Dat*" + digits;
}

// A setup taken with its first 16 zones is loaded, and what it tells joins the walk's one report,
// after what was not loaded; the walk itself shows nothing.
TEST_F(RecordReaderWalk, SetupsCutToSixteenZonesAreToldInTheWalksReport) {
    const std::string damaged = "Set**Dat*>0003Set*-Dat*>" + bytesFor(3, 120) + "<Set**Dat*0003";
    const std::string text = blockFormSetupRecord(2, "Wide", 17) + damaged + blockFormSetupRecord(4, "Wider", 20);
    const Loader::WalkReport report = Loader::loadRecords(Loader::RecordKind::Setup, *store, text, 1, 4);
    EXPECT_EQ(store->Setup[2].FUN_Zone_Count(), 16);
    EXPECT_EQ(store->Setup[4].FUN_Zone_Count(), 16);
    EXPECT_EQ(report.damaged, std::vector<int>{3});
    EXPECT_FALSE(report.complete());
    EXPECT_EQ(report.message(), "Some multis were not loaded. Damaged records: 3.\n"
                                "Multi \"Wide\" names 17 zones; only the first 16 were read.\n"
                                "Multi \"Wider\" names 20 zones; only the first 16 were read.");
    EXPECT_TRUE(dialogs.messages.empty());

    const Loader::WalkReport taken = Loader::loadRecords(Loader::RecordKind::Setup, *store, text, 4, 4);
    EXPECT_TRUE(taken.allTaken());
    EXPECT_EQ(taken.message(), "Multi \"Wider\" names 20 zones; only the first 16 were read.");
}

TEST_F(RecordReaderWalk, EmptyCellsOnlyKeepsObjectsAlreadyThere) {
    ASSERT_TRUE(store->Alg.write(test_seam::key, 2).CopyFrom(ByteBuffer(24)));
    fileState().LoadedDATA = smallRecord("Alg**Data>", 1, bytesFor(1, 24)) + smallRecord("Alg**Data>", 2, bytesFor(2, 24));
    EXPECT_TRUE(Loader::LoadTo_Alg_All(*store, 1, 2, Loader::Fill::EmptyCellsOnly));
    EXPECT_EQ(store->Alg[1].DATA.toString(), bytesFor(1, 24));
    EXPECT_EQ(store->Alg[2].DATA, ByteBuffer(24));
}

// A load that takes records while its text is fed in chunks ends as the walk over the whole text
// ends, also when a damaged record stops the early taking halfway; taken back, it leaves the array
// as it was.
TEST_F(RecordReaderWalk, RecordsTakenAsTheTextIsReadEndAsTheWalkOfTheWholeText) {
    const std::string text = "KeyM*Bank>" + keyMapText({3, 4}) + "KeyM*Dat*>0005cut" + keyMapText({6, 9999}) + "<KeyM*Bank";
    const Loader::WalkReport whole = Loader::loadRecords(Loader::RecordKind::KeyMap, *store, text, 1, 5120);
    ZR5Class expected;
    for (int id : {3, 4, 6}) expected.KeyMap.write(test_seam::key, id).DATA = store->KeyMap[id].DATA;
    store->KeyMap.clearAll(test_seam::key);

    Loader::IndexedLoad load(Loader::RecordKind::KeyMap, *store, 1, 5120);
    ASSERT_TRUE(load.takesEarly());
    RecordIndex index(Loader::recordTagsOf(Loader::RecordKind::KeyMap));
    index.tellEarly([&](const RecordIndex::Record& r, std::string_view payload) { return load.take(r, payload); }, 1000);
    for (std::size_t at = 0; at < text.size(); at += 20 - index.overlap()) {
        const std::size_t end = std::min(text.size(), at + 20);
        index.feed(std::string_view(text).substr(at, end - at), at, end == text.size());
        if (end == text.size()) break;
    }
    index.finish();
    EXPECT_EQ(index.told(), 2u) << "the records before the damaged one";
    const Loader::WalkReport report = load.finish(index, [&](const auto& records, const TakePayload& take) {
        readPayloads(text, records, take);
    });
    EXPECT_NE(whole.message().find("Damaged records: 5."), std::string::npos) << whole.message();
    EXPECT_EQ(report.message(), whole.message());
    for (int id : {3, 4, 6}) EXPECT_EQ(store->KeyMap[id].DATA, expected.KeyMap[id].DATA) << id;

    store->KeyMap.clearAll(test_seam::key);
    Loader::IndexedLoad again(Loader::RecordKind::KeyMap, *store, 1, 5120);
    RecordIndex second(Loader::recordTagsOf(Loader::RecordKind::KeyMap));
    second.tellEarly([&](const RecordIndex::Record& r, std::string_view payload) { return again.take(r, payload); }, 1000);
    second.feed(text, 0, true);
    again.takeBack();
    for (int id : {3, 4, 6}) EXPECT_FALSE(std::as_const(store->KeyMap).made(id)) << id;
}

}  // namespace
