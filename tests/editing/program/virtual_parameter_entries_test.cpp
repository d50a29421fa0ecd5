// The virtual-parameter entries' values live in each channel's own table, reached through the
// parameter store: the entry controls show the table of the channel they show, an edit is written,
// announced and sent once and reads back, and an organ edit of a slot-played parameter sets its
// entry once.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "editing/program/display/program_display.h"
#include "editing/program/organ/organ_value_handlers.h"
#include "editing/program/organ/virtual_parameter_dispatch.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"
#include "params/parameter_state.h"
#include "params/tables/descriptions/drawbar_positions.h"
#include "params/tables/pages/received_program_sections.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/virtual_parameter_table_bytes.h"
#include "support/write_seam.h"

namespace virtual_parameter_entries_test {
namespace {

using parameter_keys::entryKey;
using parameter_store::parameterStore;
using parameter_store::Stored;
using test_support::SentNrpn;

constexpr int kFirst = 2, kSecond = 5;  // two channels with tables of their own
constexpr int kNoTable = 9;            // a channel whose table has not come

// Thirty entries of one value, with entry 1 (drawbar 72's slot) set apart.
std::vector<int> entries(int value, int slot1) {
    std::vector<int> values(30, value);
    values[1] = slot1;
    return values;
}

bool isEntryChange(const SentNrpn& m) { return m.object == 1 && m.first == 9; }

class VirtualParameterEntriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        editState().offline = true;  // on line
        editState().GONOT = false;
        Program_Banks_Module::MakeEditPrograms();
        test_seam::renew(parameterState().PRG_QH7);
        New_ProgramModule::Initialize_STSCOM_zr5();
        New_ProgramModule::Initialize_STSLAY();
        New_ProgramModule::Initialize_STSQH7();
        New_ProgramModule::InstallOrganValueHandlers();
        VP_Module::InstallVirtualParameterDispatch();
        for (const int channel : {kFirst, kSecond}) {
            ZR5ProgClass& program = *editState().ZR5EDIT[static_cast<std::size_t>(channel)];
            program.CopyFrom_QH7(test_seam::key, platform::ByteBuffer(92));
            program.DAT_VPS.write(test_seam::key) = test_support::synthEntryTable(entries(10 * channel, channel));
            received.Decode_VP(channel, program.DAT_VPS);
        }
        heard = changeHub().subscribe({Subject::VirtualParameterEntry},
                                      [this](const Change& c) { announced.push_back(c); });
    }
    void TearDown() override {
        heard.reset();
        VP_Module::RemoveVirtualParameterDispatch();
        New_ProgramModule::RemoveOrganValueHandlers();
        editState().GONOT = false;
        platform::setTimerFactory(nullptr);
    }
    static StSVirPRGCont& control(int element) { return parameterState().STSCOM[static_cast<std::size_t>(element)]; }
    static int tableByte(int channel, int entry) {
        return editState().ZR5EDIT[static_cast<std::size_t>(channel)]->DAT_VPS.get().u8(static_cast<std::size_t>(4 + 4 * entry + 2));
    }
    std::vector<SentNrpn> entryChanges() const { return only(true); }
    std::vector<SentNrpn> organChanges() const { return only(false); }
    // The changes sent since the last clear(), read from every message sent: a change leaves out
    // the address parts that repeat those of the one before.
    std::vector<SentNrpn> only(bool entry) const {
        const std::vector<SentNrpn> all = test_support::readNrpn(sent.messages);
        std::vector<SentNrpn> out;
        for (std::size_t i = seen; i < all.size(); ++i) {
            if (isEntryChange(all[i]) == entry) out.push_back(all[i]);
        }
        return out;
    }
    void clear() {
        seen = test_support::readNrpn(sent.messages).size();
        announced.clear();
    }
    bool nothingSent() const { return test_support::readNrpn(sent.messages).size() == seen; }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    ProgramDisplay::ProgramReceiveDisplay received;
    Subscription heard;
    std::vector<Change> announced;
    std::size_t seen = 0;
};

// Each channel's entries are its own table's: the entry control shows the value of the channel it
// is drawn for, an entry without a value reads -1, and entries the table does not hold, or past the
// 101 entry controls, have no value. The organ section read through the entries takes each
// channel's own.
TEST_F(VirtualParameterEntriesTest, AReceivedTableShowsEachChannelsOwnEntries) {
    received.Decode_VP(kSecond, test_support::synthEntryTable({50, 255, 7}));
    struct Case {
        const char* what;
        int channel, element;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"first channel", kFirst, 200, 20},    {"first channel's slot 1", kFirst, 201, kFirst},
        {"second channel", kSecond, 200, 50},  {"no value", kSecond, 201, -1},
        {"past the table", kSecond, 203, {}},  {"a channel without a table", kNoTable, 200, {}},
        {"past the entry controls", kFirst, 301, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(parameterStore().value(entryKey(c.channel, c.element)), c.value);
        if (!c.value || c.element > 300) continue;
        StSVirPRGCont& k = control(c.element);
        k.mValue = 99;
        k.TakeStoredValue(c.channel, 0);
        EXPECT_EQ(k.mValue, *c.value) << "the control shows its channel's entry";
    }

    // Drawbar 72 plays through entry 1 (continuous under Steps 0): each channel takes its own.
    received.Decode_VP(kSecond, test_support::synthEntryTable(entries(50, 100)));
    platform::ByteBuffer section(92);
    for (const int channel : {kFirst, kSecond}) {
        ASSERT_TRUE(New_ProgramModule::APL_QH7Layer_VP(channel, section).ok());
    }
    EXPECT_EQ(parameterState().PRG_QH7[kFirst][72], kFirst);
    EXPECT_EQ(parameterState().PRG_QH7[kSecond][72], 100);

    // A channel whose table lacks the entry takes the section's byte (upside down under Steps 0).
    received.Decode_VP(kSecond, test_support::synthEntryTable({50}));
    section.setU8(72, 37);
    ASSERT_TRUE(New_ProgramModule::APL_QH7Layer_VP(kSecond, section).ok());
    EXPECT_EQ(parameterState().PRG_QH7[kSecond][72], 90);
}

// An edit of an entry control is the store's set: kept in that channel's table and the program in
// edit's table block, announced once, sent once, and read back; the other channel's entry stays.
TEST_F(VirtualParameterEntriesTest, AnEntryEditIsWrittenAnnouncedAndSentOnce) {
    clear();
    control(203).PutValue(kSecond, 0, 77);
    EXPECT_EQ(parameterStore().value(entryKey(kSecond, 203)), 77);
    EXPECT_EQ(parameterState().INFOVP[kSecond]->vp_Value[3], 77);
    EXPECT_EQ(tableByte(kSecond, 3), 77) << "a save of the program in edit carries it";
    EXPECT_EQ(parameterStore().value(entryKey(kFirst, 203)), 20);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].channel, kSecond);
    EXPECT_EQ(announced[0].parameter, 203);
    EXPECT_EQ(entryChanges(), (std::vector<SentNrpn>{{kSecond, 1, 1, 9, 3, 1, 64, 77}}));
    EXPECT_TRUE(organChanges().empty());

    // No value is kept as the table's 255, read as -1.
    clear();
    EXPECT_EQ(parameterStore().set(entryKey(kSecond, 203), -1), Stored::Taken);
    EXPECT_EQ(parameterState().INFOVP[kSecond]->vp_Value[3], 255);
    EXPECT_EQ(tableByte(kSecond, 3), 255);
    EXPECT_EQ(parameterStore().value(entryKey(kSecond, 203)), -1);

    struct Refused {
        const char* what;
        int channel, element, value;
        Stored why;
    };
    const Refused refused[] = {
        {"above the range", kSecond, 203, 128, Stored::OutOfRange},
        {"below the range", kSecond, 203, -2, Stored::OutOfRange},
        // A key without a place has no range either.
        {"no table", kNoTable, 203, 5, Stored::OutOfRange},
        {"past the table", kFirst, 230, 5, Stored::OutOfRange},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        clear();
        EXPECT_EQ(parameterStore().set(entryKey(r.channel, r.element), r.value), r.why);
        EXPECT_TRUE(announced.empty());
        EXPECT_TRUE(nothingSent());
    }
    EXPECT_EQ(parameterStore().value(entryKey(kSecond, 203)), -1);

    // While sending is held the edit is kept and announced, and nothing goes out.
    clear();
    editState().GONOT = true;
    control(204).PutValue(kFirst, 0, 33);
    EXPECT_EQ(parameterStore().value(entryKey(kFirst, 204)), 33);
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_TRUE(nothingSent());
}

// An organ edit of a parameter a slot plays sets the slot's entry once: one entry change, plus the
// parameter's own address unless it is a drawbar. A slot value the entry's range does not take sets
// no entry; an organ value out of its range sets nothing at all.
TEST_F(VirtualParameterEntriesTest, AnOrganEditOfASlotPlayedParameterSetsItsEntryOnce) {
    New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, kFirst, New_ProgramModule::kOrganSteps, 1);
    struct Case {
        const char* what;
        int parameter, value;
        bool taken;
        std::optional<int> entry, entryValue;  // the entry set, and to what
        std::size_t own;                       // changes under the parameter's own address
    };
    const Case cases[] = {
        {"drawbar in positions", 72, 5, true, 201, 77, 0},
        {"percussion switch", 43, 1, true, 219, 127, 1},
        {"leakage in the entry's range", 12, 40, true, 221, 40, 1},
        {"leakage beyond the entry's range", 12, 150, true, {}, {}, 1},
        {"leakage beyond its own range", 12, 193, false, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        const std::optional<int> other = c.entry ? parameterStore().value(entryKey(kSecond, *c.entry)) : std::nullopt;
        EXPECT_EQ(New_ProgramModule::ApplyOrganValue(kFirst, c.parameter, c.value), c.taken);
        EXPECT_EQ(organChanges().size(), c.own);
        const std::vector<SentNrpn> entrySent = entryChanges();
        if (!c.entry) {
            EXPECT_TRUE(announced.empty());
            EXPECT_TRUE(entrySent.empty());
            continue;
        }
        ASSERT_EQ(announced.size(), 1u);
        EXPECT_EQ(announced[0].parameter, *c.entry);
        ASSERT_EQ(entrySent.size(), 1u);
        EXPECT_EQ(entrySent[0].value(), *c.entryValue);
        EXPECT_EQ(parameterStore().value(entryKey(kFirst, *c.entry)), c.entryValue);
        EXPECT_EQ(parameterStore().value(entryKey(kSecond, *c.entry)), other) << "another channel's entry stays";
    }
}

// A drawbar the instrument moved (the store's take of the organ key, as a received controller
// gives it) is taken into the entry that plays it too, announced and sent nowhere: a save or a copy
// of the program in edit, whose drawbars are read back from the entries, keeps where it was moved.
// A drawbar whose slot the table lacks takes no entry.
TEST_F(VirtualParameterEntriesTest, ADrawbarTheInstrumentMovedIsTakenIntoItsEntryAndNothingIsSent) {
    for (const int steps : {0, 1}) {
        SCOPED_TRACE(steps);
        New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, kFirst, New_ProgramModule::kOrganSteps, steps);
        clear();
        const int value = steps == 1 ? 5 : 90;
        const int played = steps == 1 ? New_ProgramModule::Drawbar_8_Value_Set(value) : value;
        EXPECT_EQ(parameterStore().take(parameter_keys::organKey(kFirst, 72), value), Stored::Taken);
        EXPECT_EQ(parameterStore().value(entryKey(kFirst, 201)), played);
        EXPECT_EQ(tableByte(kFirst, 1), played) << "a save of the program in edit carries it";
        ASSERT_EQ(announced.size(), 1u);
        EXPECT_EQ(announced[0].parameter, 201);
        EXPECT_TRUE(nothingSent());
    }
    clear();
    EXPECT_EQ(parameterStore().take(parameter_keys::organKey(kNoTable, 72), 40), Stored::Taken);
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(nothingSent());
}

}  // namespace
}  // namespace virtual_parameter_entries_test
