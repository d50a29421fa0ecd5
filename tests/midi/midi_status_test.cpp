// The MIDI status tells what is true (the ports in use, saved ports not found, ports or a service
// that went away), and losing a port or the service keeps the saved port names for the next start.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "midi/ports/connection_status.h"
#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_port_selection.h"
#include "midi/ports/midi_send.h"
#include "midi/ports/midi_settings_file.h"
#include "midi/ports/midi_status.h"
#include "midi/protocol/exchange/identity.h"
#include "midi/transport.h"
#include "midi_ports_fixture.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "platform/events/timer.h"
#include "platform/notices/notices.h"

namespace {

using midi_test::bytes;
using midi_test::Heard;
using midi_test::LosableClient;
using platform::ByteBuffer;
using midi_test::MidiTransportTest;
using namespace MIDI_Module;

class MidiStatusTest : public MidiTransportTest {
protected:
    void SetUp() override {
        MidiTransportTest::SetUp();
        platform::setTimerFactory(&clock);
        statusShown = changeHub().subscribe({Subject::MidiStatus}, [this](const Change&) { ++statusChanges; });
    }
    void TearDown() override {
        statusShown.reset();
        MidiTransportTest::TearDown();
        platform::setTimerFactory(nullptr);
    }

    // The port names the MIDI settings file holds after the shut-down.
    static std::vector<std::string> savedAfterShutdown() {
        EXPECT_EQ(MIDI_OSX_Module::KillMIDI_OSX(), "");
        resetTransport();
        EXPECT_EQ(ReadWriteMIDI("R"), "");
        return {transport().MIDI_IN_STRING, transport().MIDI_KBD_STRING, transport().MIDI_OUT_STRING};
    }

    static std::string settingsHint() {
        return "The ports are chosen in MIDI > MIDI Setup and kept in the MIDI settings file " +
               midiSettingsFile().string();
    }

    platform::ManualClock clock;
    int statusChanges = 0;  // the status changes announced
    Subscription statusShown;
};

TEST_F(MidiStatusTest, TheStatusNamesThePortsInUseOrTheSavedPortsThatWereNotFound) {
    Heard ignored;
    auto instrumentOut = addSource("Dev", "Out");
    auto instrumentIn = addDestination("Dev", "In", ignored);
    struct Case {
        const char* in;
        const char* keyboard;
        const char* out;
        std::string status;
    };
    const Case cases[] = {
        {"", "", "",
         "No MIDI ports are chosen:\nTo the instrument: none chosen\nFrom the instrument: none chosen\n"
         "Controller keyboard: none chosen\n" + settingsHint()},
        {"Gone:Out", "", "Gone:In",
         "None of the saved MIDI ports was found:\nTo the instrument: \"Gone:In\" was not found\n"
         "From the instrument: \"Gone:Out\" was not found\nController keyboard: none chosen\n" + settingsHint()},
        {"Dev:Out", "Gone:Keys", "Dev:In",
         "MIDI ports in use:\nTo the instrument: Dev:In\nFrom the instrument: Dev:Out\n"
         "Controller keyboard: \"Gone:Keys\" was not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        saveChoice(c.in, c.keyboard, c.out);
        ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
        EXPECT_EQ(MIDI_OSX_Module::midiStatus(), c.status);
        EXPECT_EQ(MIDI_OSX_Module::KillMIDI_OSX(), "");
    }
}

TEST_F(MidiStatusTest, APortThatGoesAwayIsClosedAndShownAndItsSavedNameKept) {
    Heard heard;
    auto instrumentOut = addSource("Dev", "Out");
    auto instrumentIn = addDestination("Dev", "In", heard);
    saveChoice("Dev:Out", "", "Dev:In");
    ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
    clock.advance(MIDI_OSX_Module::kConnectionCheckMs);
    EXPECT_EQ(statusChanges, 0);
    MIDI_Module::Set_OnOffLine(true);  // the instrument answered

    instrumentIn.reset();  // unplugged
    instrumentOut.reset();
    clock.advance(MIDI_OSX_Module::kConnectionCheckMs);
    EXPECT_EQ(statusChanges, 1);
    EXPECT_EQ(MIDI_OSX_Module::midiStatus(),
              "None of the saved MIDI ports was found:\nTo the instrument: \"Dev:In\" went away\n"
              "From the instrument: \"Dev:Out\" went away\nController keyboard: none chosen\n" + settingsHint());
    EXPECT_FALSE(transport().outport->connected());
    EXPECT_FALSE(MIDI_Module::OnLine()) << "off line at once: an edit sends nothing";
    clock.advance(MIDI_OSX_Module::kConnectionCheckMs * 3);
    EXPECT_EQ(statusChanges, 1) << "told once";

    EXPECT_EQ(savedAfterShutdown(), (std::vector<std::string>{"Dev:Out", "", "Dev:In"}));
}

// The ports go and come back under their names, and are connected again within a check, and the
// instrument is asked who it is, once:
// - unplugged and plugged in again, seen gone by a check: they come back with new ids, as ALSA
//   gives a device plugged in again a new address, and the listing's positions move;
// - the instrument's program ended and started again at once under the same port names, between
//   two checks: the same ids are listed, but the service has dropped the program's links.
class PortsComeBackTest : public MidiStatusTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PortsComeBackTest, ConnectedAgainAndTheInstrumentAskedOnce) {
    const bool betweenTwoChecks = GetParam();
    if (betweenTwoChecks) useLosableClient();
    Heard atInstrument;
    midi_test::HeardByHandlers fromInstrument;
    ZR5_MIDI_Module::installPlayMessageHandlers(&fromInstrument);
    auto instrumentOut = addSource("Dev", "Out");
    auto instrumentIn = addDestination("Dev", "In", atInstrument);
    auto keys = addSource("Keys", "Out");
    saveChoice("Dev:Out", "Keys:Out", "Dev:In");
    ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
    const std::string inUse = "MIDI ports in use:\nTo the instrument: Dev:In\nFrom the instrument: Dev:Out\n"
                              "Controller keyboard: Keys:Out";
    ASSERT_EQ(MIDI_OSX_Module::midiStatus(), inUse);
    MIDI_Module::Set_OnOffLine(true);  // the instrument had answered

    instrumentIn.reset();
    instrumentOut.reset();
    keys.reset();
    if (betweenTwoChecks) {
        instrumentOut = addSource("Dev", "Out");
        instrumentIn = addDestination("Dev", "In", atInstrument);
        keys = addSource("Keys", "Out");
        ASSERT_TRUE(transport().outport->linkLost());
    } else {
        clock.advance(MIDI_OSX_Module::kConnectionCheckMs);
        ASSERT_FALSE(transport().outport->connected());
        ASSERT_FALSE(transport().MIDIOSXPortIN->connected());
        ASSERT_FALSE(transport().MIDIOSXPortKbd->connected());
        auto other = addSource("Dev", "Other");  // the listing's positions move
        instrumentOut = world->addSource({"Dev", "Out", {}, "Dev:Out 24:0"});
        instrumentIn = world->addDestination({"Dev", "In", {}, "Dev:In 24:0"}, atInstrument.handler());
        keys = world->addSource({"Keys", "Out", {}, "Keys:Out 25:0"});
    }
    clock.advance(MIDI_OSX_Module::kConnectionCheckMs);
    deliver();
    EXPECT_TRUE(transport().outport->connected());
    EXPECT_TRUE(transport().MIDIOSXPortIN->connected());
    EXPECT_TRUE(transport().MIDIOSXPortKbd->connected());
    EXPECT_EQ(MIDI_OSX_Module::midiStatus(), inUse);
    if (!betweenTwoChecks) {
        EXPECT_EQ(statusChanges, 2) << "gone, then back";
    }
    EXPECT_EQ(atInstrument.messages, (std::vector<ByteBuffer>{Identity_Module::kIdentityRequest}));
    EXPECT_FALSE(MIDI_Module::OnLine()) << "not connected until the instrument answers";

    instrumentOut->send(bytes({0xB0, 7, 1}));
    deliver();
    EXPECT_EQ(fromInstrument.messages, (std::vector<ByteBuffer>{bytes({0xB0, 7, 1})}));
    clock.advance(MIDI_OSX_Module::kConnectionCheckMs * 3);
    deliver();
    EXPECT_EQ(atInstrument.messages.size(), 1u) << "asked once";
    ZR5_MIDI_Module::installPlayMessageHandlers(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, PortsComeBackTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& way) {
    return way.param ? "RegisteredAgainBetweenTwoChecks" : "UnpluggedAndPluggedInAgain";
});

// Plugged in after the start: the saved ports, not found at start, are connected once listed,
// and the instrument is asked who it is, once.
TEST_F(MidiStatusTest, ASavedPortNotFoundAtStartIsConnectedOnceItIsListed) {
    Heard atInstrument;
    saveChoice("Dev:Out", "", "Dev:In");
    ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
    clock.advance(MIDI_OSX_Module::kConnectionCheckMs);
    ASSERT_FALSE(transport().outport->connected());

    auto instrumentOut = addSource("Dev", "Out");
    auto instrumentIn = addDestination("Dev", "In", atInstrument);
    clock.advance(MIDI_OSX_Module::kConnectionCheckMs);
    deliver();
    EXPECT_TRUE(transport().outport->connected());
    EXPECT_TRUE(transport().MIDIOSXPortIN->connected());
    EXPECT_EQ(MIDI_OSX_Module::midiStatus(),
              "MIDI ports in use:\nTo the instrument: Dev:In\nFrom the instrument: Dev:Out\nController keyboard: none chosen");
    EXPECT_EQ(statusChanges, 1);
    clock.advance(MIDI_OSX_Module::kConnectionCheckMs * 3);
    deliver();
    EXPECT_EQ(atInstrument.messages, (std::vector<ByteBuffer>{Identity_Module::kIdentityRequest})) << "asked once";
}

// The off-line text names the cause the status names: MIDI > MIDI Setup while a port of the
// instrument is not chosen, a saved port of the instrument that was not found (the controller
// keyboard's does not count), and says the instrument has not answered once both are in use.
TEST_F(MidiStatusTest, TheOffLineTextNamesTheCauseTheStatusNames) {
    Heard ignored;
    auto instrumentOut = addSource("Dev", "Out");
    auto instrumentIn = addDestination("Dev", "In", ignored);
    auto keys = addSource("Keys", "Out");
    const std::string head = MIDI_OSX_Module::kOffLineHeadline;
    const std::string setup = " The ports are chosen in MIDI > MIDI Setup.";
    const std::string noAnswer = " No instrument has answered on the chosen ports.";
    struct Case {
        const char* in;
        const char* keyboard;
        const char* out;
        std::string text;
    };
    const Case cases[] = {
        {"", "", "", head + setup},
        {"Dev:Out", "Keys:Out", "", head + setup},          // nothing goes to the instrument
        {"", "", "Dev:In", head + setup},                   // nothing comes from it
        {"Gone:Out", "", "Gone:In",                         // saved, not found
         head + " To the instrument: \"Gone:In\" was not found. From the instrument: \"Gone:Out\" was not found."},
        {"Dev:Out", "", "Dev:In", head + noAnswer},
        {"Dev:Out", "Gone:Keys", "Dev:In", head + noAnswer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.in) + " | " + c.keyboard + " | " + c.out);
        saveChoice(c.in, c.keyboard, c.out);
        ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
        EXPECT_EQ(MIDI_OSX_Module::offLineText(), c.text);
        EXPECT_EQ(MIDI_OSX_Module::KillMIDI_OSX(), "");
    }
    // What became of the change stands between the two sentences; MIDI closed is the cause now.
    EXPECT_EQ(MIDI_OSX_Module::offLineText("The change is kept in the editor."),
              head + " The change is kept in the editor. MIDI is off line: MIDI has not been started.");
}

TEST_F(MidiStatusTest, LosingTheMidiServiceTakesTheProgramOffLineAndKeepsTheSavedPorts) {
    auto losable = std::make_unique<LosableClient>(std::make_unique<platform::LoopbackMidi>("ZR5N"));
    LosableClient& client = *losable;
    platform::setMidiClient(std::move(losable));
    saveChoice("Dev:Out", "Dev:Keys", "Dev:In");
    ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
    Identity_Module::SetOnLine("the instrument answered");
    MIDI_Module::Set_OnOffLine(true);
    int toldOffLine = 0;
    const Subscription connection = changeHub().subscribe({Subject::Connection}, [&toldOffLine](const Change& c) {
        if (c.value == 0) ++toldOffLine;
    });

    client.lose();
    clock.advance(MIDI_OSX_Module::kConnectionCheckMs);
    EXPECT_EQ(statusChanges, 1);
    EXPECT_EQ(MIDI_OSX_Module::midiStatus(), "MIDI is off line: the service stopped");
    EXPECT_EQ(MIDI_OSX_Module::offLineText(),
              std::string(MIDI_OSX_Module::kOffLineHeadline) + " MIDI is off line: the service stopped.")
        << "the cause, not where the ports are chosen: they are chosen";
    EXPECT_TRUE(dialogs.messages.empty()) << "the status tells it, no message box";
    // Every transfer asks OnLine() at its start: off line, it says so at once and asks nothing.
    EXPECT_FALSE(MIDI_Module::OnLine()) << "the instrument still counts as answering";
    EXPECT_FALSE(Identity_Module::ConnectionText()) << "the windows still show the instrument connected";
    clock.advance(MIDI_OSX_Module::kConnectionCheckMs * 3);
    EXPECT_EQ(toldOffLine, 1) << "the windows are told once";

    EXPECT_EQ(savedAfterShutdown(), (std::vector<std::string>{"Dev:Out", "Dev:Keys", "Dev:In"}));
}

// The service comes back (the JACK server started again under its name): the program finds it, at
// the next check or at once when the ports are listed (MIDI Setup), makes its ports again, connects
// the saved ports by name, asks the instrument who it is, once, and the status says the ports are in
// use; an instrument started after the service is connected once it is listed.
TEST_F(MidiStatusTest, AServiceThatComesBackIsFoundAgainAndTheSavedPortsConnectedAgain) {
    struct Case {
        const char* what;
        bool instrumentFirst;  // the instrument's ports are there when the service answers again
        bool foundByListing;   // found by a listing, not by a check
    };
    const Case cases[] = {
        {"found by the check", true, false},
        {"found at once by a listing", true, true},
        {"the instrument started after the service", false, false},
    };
    const std::string inUse = "MIDI ports in use:\nTo the instrument: Dev:In\nFrom the instrument: Dev:Out\n"
                              "Controller keyboard: Keys:Out";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LosableClient& client = useLosableClient();
        Heard atInstrument;
        midi_test::HeardByHandlers fromInstrument;
        ZR5_MIDI_Module::installPlayMessageHandlers(&fromInstrument);
        auto instrumentOut = addSource("Dev", "Out");
        auto instrumentIn = addDestination("Dev", "In", atInstrument);
        auto keys = addSource("Keys", "Out");
        saveChoice("Dev:Out", "Keys:Out", "Dev:In");
        ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
        MIDI_Module::Set_OnOffLine(true);  // the instrument answered

        client.lose();  // the instrument's program ends with the server
        instrumentOut.reset();
        instrumentIn.reset();
        keys.reset();
        clock.advance(MIDI_OSX_Module::kConnectionCheckMs * 3);
        ASSERT_EQ(MIDI_OSX_Module::midiStatus(), "MIDI is off line: the service stopped");
        ASSERT_EQ(statusChanges, 1);

        const auto startTheInstrument = [&] {
            instrumentOut = addSource("Dev", "Out");
            instrumentIn = addDestination("Dev", "In", atInstrument);
            keys = addSource("Keys", "Out");
        };
        if (c.instrumentFirst) startTheInstrument();
        client.comeBack();
        if (c.foundByListing) {
            MIDI_OSX_Module::GetDeviceNamesOSX();
            EXPECT_EQ(statusChanges, 2) << "the status is told at once";
            EXPECT_EQ(transport().MIDIPORT_IN_COUNT, 2) << "the lists hold the service's ports";
        } else {
            clock.advance(MIDI_OSX_Module::kConnectionCheckMs);
        }
        if (!c.instrumentFirst) {
            EXPECT_EQ(MIDI_OSX_Module::midiStatus(),
                      "None of the saved MIDI ports was found:\nTo the instrument: \"Dev:In\" was not found\n"
                      "From the instrument: \"Dev:Out\" was not found\n"
                      "Controller keyboard: \"Keys:Out\" was not found\n" + settingsHint());
            startTheInstrument();
            clock.advance(MIDI_OSX_Module::kConnectionCheckMs);
        }
        deliver();
        EXPECT_TRUE(transport().outport->connected());
        EXPECT_TRUE(transport().MIDIOSXPortIN->connected());
        EXPECT_TRUE(transport().MIDIOSXPortKbd->connected());
        EXPECT_EQ(MIDI_OSX_Module::midiStatus(), inUse);
        EXPECT_EQ(atInstrument.messages, (std::vector<ByteBuffer>{Identity_Module::kIdentityRequest}));

        instrumentOut->send(bytes({0xB0, 7, 1}));
        clock.advance(MIDI_OSX_Module::kConnectionCheckMs * 3);
        deliver();
        EXPECT_EQ(fromInstrument.messages, (std::vector<ByteBuffer>{bytes({0xB0, 7, 1})}));
        EXPECT_EQ(atInstrument.messages.size(), 1u) << "asked once";
        ZR5_MIDI_Module::installPlayMessageHandlers(nullptr);
        EXPECT_EQ(savedAfterShutdown(), (std::vector<std::string>{"Dev:Out", "Keys:Out", "Dev:In"}));
        statusChanges = 0;
    }
}

// What the route teaches is said in the notices once the answer time-out has passed, when every
// copy of the answer that taught it has come: three routes are told once, not as two and then
// three, and not again when the same is learnt after the next connect.
TEST_F(MidiStatusTest, TheRouteIsToldOnceTheCopiesOfWhatTaughtItHadTheTimeOutToCome) {
    platform::RecordingNotices notices;
    platform::setNotices(&notices);
    const ByteBuffer reply = bytes({0xF0, 0x7E, 0x00, 0x06, 0x02, 0xF7});
    RouteCopies& copies = transport().routeCopies;
    for (int connect = 0; connect < 2; ++connect) {
        copies.forget();
        copies.asked("identity");
        for (int arrival = 0; arrival < 3; ++arrival) (void)copies.answered("identity", reply);
        EXPECT_EQ(copies.times(), 3);
        EXPECT_EQ(notices.log.notices().size(), connect == 0 ? 0u : 1u) << "told before the copies had time to come";
        clock.advance(RouteCopies::kOwedMs);
    }
    ASSERT_EQ(notices.log.notices().size(), 1u);
    EXPECT_EQ(notices.log.notices()[0].text,
              "Every message from the instrument arrives three times: three routes connect it to the editor's input.");
    platform::setNotices(nullptr);
}

}  // namespace
