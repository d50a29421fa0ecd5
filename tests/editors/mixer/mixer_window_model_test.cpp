// The mixer window's logic: what each activation sends and starts by its flags, on line and off line;
// the keys it uses; the order of a mixer file load.

#include "editors/mixer/mixer_window_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/objects/edit_state.h"
#include "support/byte_literals.h"
#include "support/sent_midi.h"

namespace mixer_window_model_test {

using MixerWindowModel::Flags;
using MixerWindowModel::KeyUse;

// The request for the master volume and pan block: object type 4, id 0, section 3.
platform::ByteBuffer masterVolumeRequest() {
    return test_support::bytes({0xF0, 0x07, 0x18, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0xF7});
}

struct Steps final : MixerWindowModel::Targets, MixerWindowModel::LoadTargets {
    void startChannelRead() override { log.push_back("read"); }
    void showHeldChannels() override { log.push_back("held"); }
    void takeFocus() override { log.push_back("focus"); }
    void loadMixerFile() override { log.push_back(std::string("load, LoadON ") + (flags->LoadON ? "on" : "off")); }
    bool active() const override { return activeAfterDialog; }
    std::vector<std::string> log;
    Flags* flags = nullptr;
    bool activeAfterDialog = true;
};

TEST(MixerWindowModel, AnActivationAsksByItsFlags) {
    struct Case {
        const char* what;
        bool online;
        Flags before;
        bool asksVolume;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"on line", true, {}, true, {"read", "focus"}},
        {"on line, DISREC", true, {true, false}, true, {}},
        {"on line, LoadON", true, {false, true}, false, {"focus"}},
        {"on line, both", true, {true, true}, false, {"focus"}},
        {"off line", false, {}, false, {"held", "focus"}},
        {"off line, DISREC", false, {true, false}, false, {}},
        {"off line, LoadON", false, {false, true}, false, {"focus"}},
    };
    for (const Case& c : cases) {
        test_support::SentMidi sent;
        editState().offline = c.online;  // its name is old: true is on line
        Steps steps;
        Flags flags = c.before;
        MixerWindowModel::Activated(flags, steps);
        EXPECT_EQ(steps.log, c.steps) << c.what;
        const std::vector<platform::ByteBuffer> asked =
            c.asksVolume ? std::vector<platform::ByteBuffer>{masterVolumeRequest()} : std::vector<platform::ByteBuffer>{};
        EXPECT_EQ(sent.messages, asked) << c.what;
        // LoadON is spent first and leaves DISREC for the next activation.
        EXPECT_FALSE(flags.LoadON) << c.what;
        EXPECT_EQ(flags.DISREC, c.before.DISREC && c.before.LoadON) << c.what;
    }
}

// Back from the program editor only the master volume is asked for, once; the next activation reads
// all channels again.
TEST(MixerWindowModel, DisrecSkipsTheChannelReadOnce) {
    test_support::SentMidi sent;
    editState().offline = true;
    Steps steps;
    Flags flags;
    flags.DISREC = true;
    MixerWindowModel::Activated(flags, steps);
    MixerWindowModel::Activated(flags, steps);
    EXPECT_EQ(sent.messages, (std::vector<platform::ByteBuffer>{masterVolumeRequest(), masterVolumeRequest()}));
    EXPECT_EQ(steps.log, (std::vector<std::string>{"read", "focus"}));
}

TEST(MixerWindowModel, KeysByTheirFirstByte) {
    const std::pair<std::string, KeyUse> cases[] = {
        {"\x03", KeyUse::None},  {"\r", KeyUse::None},   {"\x1c", KeyUse::None}, {"\x1d", KeyUse::None},
        {"\x1e", KeyUse::None},  {"\x1f", KeyUse::None}, {"\x1b", KeyUse::Close}, {"z", KeyUse::Piano},
        {"q", KeyUse::Piano},    {" ", KeyUse::Piano},   {"\t", KeyUse::Piano},  {"", KeyUse::None},
    };
    for (const auto& [key, use] : cases) {
        EXPECT_EQ(MixerWindowModel::KeyDown(key), use) << static_cast<int>(key.empty() ? -1 : key[0]);
    }
}

// The load asks for the channels it changed: the activation that comes back from its dialog reads
// no channel again, whether it comes before the dialog returns or after.
TEST(MixerWindowModel, ALoadHoldsLoadOnUntilTheActivationBackFromTheDialog) {
    editState().offline = true;
    for (const bool activeFirst : {true, false}) {
        test_support::SentMidi sent;
        Steps steps;
        Flags flags;
        steps.flags = &flags;
        steps.activeAfterDialog = activeFirst;
        if (activeFirst) {
            MixerWindowModel::LoadMIXER(flags, steps);
            EXPECT_FALSE(flags.LoadON);
        } else {
            MixerWindowModel::LoadMIXER(flags, steps);
            MixerWindowModel::Activated(flags, steps);  // the window active again, after the dialog
        }
        EXPECT_EQ(steps.log, (activeFirst ? std::vector<std::string>{"load, LoadON on"}
                                          : std::vector<std::string>{"load, LoadON on", "focus"}));
        EXPECT_TRUE(sent.messages.empty()) << activeFirst;
        // The next activation is a plain one and reads every channel.
        MixerWindowModel::Activated(flags, steps);
        EXPECT_EQ(steps.log.back(), "focus");
        EXPECT_EQ(steps.log[steps.log.size() - 2], "read");
    }
}

}  // namespace mixer_window_model_test
