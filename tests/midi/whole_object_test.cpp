// Whole-object reads: a program in edit and the setup in edit read section by section from a
// scripted instrument, with progress, completion through the caller's timer, and the checks of
// the counts and sections the instrument sends.

#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "receive_fixture.h"

namespace {

using namespace receive_test;
using namespace RequestTransaction;

// A scripted instrument holding one program per channel and one setup in edit.
struct Instrument {
    int layers = 3;
    int zones = 2;
    std::size_t zoneBlockLength = kZoneBlockLength;
    std::vector<std::string> asked;  // "domain channel segment instance" of each request

    std::vector<ByteBuffer> answer(const ByteBuffer& request) {
        const auto h = DumpFrame::ReadHeader(request);
        if (!h) return {};
        asked.push_back(numbers({h->domain, h->mode, h->segment, h->instance}));
        if (h->domain == 2) return {program(h->mode, h->segment, h->instance)};
        if (h->domain == 11) return {setup(h->segment, h->instance)};
        return {};
    }

    // One info page of 8 text bytes (its section puts a 4-byte size head in front).
    static ByteBuffer parameterTable() { return bytes({0, 1, 0, 1, 3, 7, 0, 2}); }
    static ByteBuffer infoPages() { return join({bytes({0, 1, 0, 1, 9, 9, 9, 9, 9, 9, 0, 8}), filledBlock(8, 0)}); }

    ByteBuffer program(int channel, int segment, int instance) const {
        switch (segment) {
        case 0:
            return reply(2, 0, channel, 0, 0, 1,
                         join({nameField("Program " + std::to_string(channel)), packed(commonBlock(layers))}));
        case 1: return reply(2, 0, channel, 1, instance, 1, packed(filledBlock(318, instance)));
        case 4: return reply(2, 0, channel, 4, 0, 1, packed(join({bytes({0, 0, 0, 20}), infoPages()})));
        case 5: return reply(2, 0, channel, 5, 0, 1, packed(join({bytes({0, 0, 0, 8}), parameterTable()})));
        default: return reply(2, 0, channel, segment, instance, 0x21);
        }
    }

    ByteBuffer setup(int segment, int instance) const {
        switch (segment) {
        case 0: return reply(11, 0, 0, 0, 0, 1, join({nameField("Multi"), packed(setupBaseBlock(zones))}));
        case 1: return reply(11, 0, 0, 1, 0, 1, packed(filledBlock(319, 7)));
        case 2:
            if (instance >= zones) return reply(11, 0, 0, 2, instance, 0x21);  // no such zone
            return reply(11, 0, 0, 2, instance, 1, packed(ByteBuffer(zoneBlockLength)));
        default: return reply(11, 0, 0, segment, instance, 0x21);
        }
    }
};

class WholeObjectRead : public ReceiveTest {
protected:
    void SetUp() override {
        ReceiveTest::SetUp();
        done = clock.makeTimer();
        done->setPeriod(10);
        done->setAction([this] { ++completions; });
        peer.answer = [this](const ByteBuffer& request) { return instrument.answer(request); };
    }

    void read(int recType, int a, int b) {
        fifo().StartRec(recType, a, b, &label, &bar, done.get());
        runPeer();
        clock.advance(10);
    }

    Instrument instrument;
    std::unique_ptr<platform::Timer> done;
    int completions = 0;
};

TEST_F(WholeObjectRead, ProgramIsReadSectionBySectionForTheChannelItWasAskedFor) {
    // The current channel changes once the read has started; the read stays on channel 2.
    peer.answer = [this](const ByteBuffer& request) {
        editState().CUR_CHANNEL = 5;
        return instrument.answer(request);
    };
    read(kWholeProgram, 0, 2);

    EXPECT_EQ(instrument.asked, (std::vector<std::string>{"2 2 0 0", "2 2 4 0", "2 2 5 0", "2 2 1 0", "2 2 1 1", "2 2 1 2"}));
    EXPECT_EQ(bar.maximums, (std::vector<int>{3, 3}));
    EXPECT_EQ(bar.values, (std::vector<int>{0, 1}));
    EXPECT_EQ(completions, 1);

    const ZR5ProgClass& program = *editState().ZR5EDIT[2];
    EXPECT_EQ(program.ProgramName(), "Program 2");
    EXPECT_EQ(program.ProgramLayerNo, 3);
    EXPECT_EQ(program.DAT_I, Instrument::infoPages());
    EXPECT_EQ(program.DAT_VPS, Instrument::parameterTable());
    for (int layer = 0; layer < 3; ++layer) EXPECT_EQ(program.LAY_X[layer]->MLbL, filledBlock(318, layer));
    EXPECT_TRUE(editState().ZR5EDIT[5]->DAT_C.empty());

    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"Display_Common 2", "Request_Mixer 3", "Decode_IP 2", "Decode_VP 2",
                                                     "Display_VPT 2", "Display_Layer 2 0", "Display_Layer 2 1",
                                                     "Display_Layer 2 2"}));
    EXPECT_EQ(hooks.display.bytesOf("Decode_IP"), std::vector<ByteBuffer>{program.DAT_I});
    clock.advance(kAnswerTimeoutMs * 2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(WholeObjectRead, ProgramWithOneLayerEndsAtLayerZero) {
    instrument.layers = 1;
    read(kWholeProgram, 0, 0);
    EXPECT_EQ(instrument.asked, (std::vector<std::string>{"2 0 0 0", "2 0 4 0", "2 0 5 0", "2 0 1 0"}));
    EXPECT_EQ(completions, 1);
}

TEST_F(WholeObjectRead, LayerCountOutsideOneToThirtyTwoEndsTheRead) {
    for (int count : {0, 33}) {
        SCOPED_TRACE(count);
        ZR5_MIDI_Declarations_Module::Reset_FIFO();
        instrument.asked.clear();
        instrument.layers = count;
        read(kWholeProgram, 0, 1);
        EXPECT_EQ(instrument.asked, std::vector<std::string>{"2 1 0 0"});
        EXPECT_EQ(label.texts.back(), "Reply of the instrument out of range: layer count " + std::to_string(count));
        EXPECT_EQ(completions, 0);
    }
}

TEST_F(WholeObjectRead, SetupIsReadBaseEffectsAndEachOfItsZones) {
    read(kWholeSetup, 0, 0);

    EXPECT_EQ(instrument.asked, (std::vector<std::string>{"11 0 0 0", "11 0 1 0", "11 0 2 0", "11 0 2 1"}));
    EXPECT_EQ(bar.maximums, std::vector<int>{3});
    EXPECT_EQ(bar.values, (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(completions, 1);

    const ZR5SetupClass& setup = editState().ZR5SET;
    EXPECT_EQ(setup.SetupName(), "Multi");
    EXPECT_EQ(setup.NoOfZones, 2);
    EXPECT_EQ(setup.DAT_F, filledBlock(319, 7));
    EXPECT_EQ(setup.DAT_Z[0].size(), kZoneBlockLength);
    EXPECT_EQ(setup.DAT_Z[1].size(), kZoneBlockLength);
    EXPECT_TRUE(setup.DAT_Z[2].empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(WholeObjectRead, SetupWithSixteenZonesAsksForZonesZeroToFifteen) {
    instrument.zones = 16;
    read(kWholeSetup, 0, 0);
    ASSERT_EQ(instrument.asked.size(), 18u);
    EXPECT_EQ(instrument.asked.back(), "11 0 2 15");
    EXPECT_EQ(bar.values.back(), 17);
    EXPECT_EQ(completions, 1);
}

// A base that names more than 16 zones is taken with 16: the read goes on through zone 15, and the
// cut is told once, in the caller's status label, never in a box.
TEST_F(WholeObjectRead, SetupNamingSeventeenZonesIsReadWithSixteenAndToldOnce) {
    instrument.zones = 17;
    read(kWholeSetup, 0, 0);
    EXPECT_EQ(instrument.asked.back(), "11 0 2 15");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(editState().ZR5SET.NoOfZones, 16);
    const std::string told = "The setup names 17 zones; only the first 16 are used.";
    EXPECT_EQ(std::count(label.texts.begin(), label.texts.end(), told), 1);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(notices.log.notices().empty());
}

TEST_F(WholeObjectRead, SetupWithoutZonesEndsTheRead) {
    instrument.zones = 0;
    read(kWholeSetup, 0, 0);
    EXPECT_EQ(instrument.asked, std::vector<std::string>{"11 0 0 0"});
    EXPECT_EQ(label.texts.back(), "Reply of the instrument out of range: zone count 0");
    EXPECT_EQ(completions, 0);
}

// A zone the setup in edit refuses ends the read that waits for it, and the setup's reason reaches
// the user once: in the caller's status label, or on the notice channel without a label.
TEST_F(WholeObjectRead, AZoneTooShortForItsLayoutIsRefusedToldOnceAndEndsTheRead) {
    const std::string why = "The data of setup Zone 1 is too short (1215 bytes, 1216 needed) and was not taken.";
    instrument.zoneBlockLength = kZoneBlockLength - 1;
    for (const bool withLabel : {true, false}) {
        SCOPED_TRACE(withLabel ? "with a status label" : "without a status label");
        ZR5_MIDI_Declarations_Module::Reset_FIFO();
        dialogs.messages.clear();
        notices.log.clear();
        label.texts.clear();
        fifo().StartRec(kWholeSetup, 0, 0, withLabel ? &label : nullptr, &bar, done.get());
        runPeer();
        clock.advance(10);
        EXPECT_EQ(instrument.asked.back(), "11 0 2 0");
        EXPECT_TRUE(dialogs.messages.empty());
        if (withLabel) {
            ASSERT_FALSE(label.texts.empty());
            EXPECT_EQ(label.texts.back(), why);
            EXPECT_TRUE(notices.log.notices().empty());
        } else {
            ASSERT_EQ(notices.log.notices().size(), 1u);
            EXPECT_EQ(notices.log.countOf(why), 1u);
        }
        EXPECT_TRUE(editState().ZR5SET.DAT_Z[0].empty());
        EXPECT_EQ(completions, 0);
    }
}

TEST_F(WholeObjectRead, OneZoneIsReadAndCompleted) {
    read(kSetupZone, 0, 1);
    EXPECT_EQ(instrument.asked, std::vector<std::string>{"11 0 2 1"});
    EXPECT_EQ(editState().ZR5SET.DAT_Z[1].size(), kZoneBlockLength);
    EXPECT_EQ(fifo().RecType, 0);
    EXPECT_EQ(completions, 1);
}

}  // namespace
