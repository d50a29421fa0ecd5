// The inbound router: SysEx assembly across units, and the routes of channel messages to the
// windows and handlers that are registered.

#include "midi/ports/incoming_notes.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "receive_fixture.h"

namespace {

using namespace receive_test;

// An object message of the instrument, which the dispatcher hands over unchanged.
ByteBuffer objectMessage(int op) { return bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, op, 0x00, 0xF7}); }

// The units are received in order on a fresh transport, and handedOver lists the whole messages
// expected from them, in order. An empty list means that nothing may be handed over.
struct AssemblyCase {
    const char* name;
    std::vector<ByteBuffer> units;
    std::vector<ByteBuffer> handedOver;
};

// Joined with kRest this gives exactly objectMessage(1), so a case that puts something between the
// two shows whether the open message survived it.
const ByteBuffer kOpen = bytes({0xF0, 0x07, 0x18});
const ByteBuffer kRest = bytes({0x00, 0x5A, 0x01, 0x00, 0xF7});

// This table copies kOpen and kRest while it is initialised, so it has to stay below them: objects
// at namespace scope in one source are initialised from top to bottom.
const std::vector<AssemblyCase> kAssembly = {
    {"pieces across three units", {kOpen, bytes({0x00, 0x5A, 0x01}), bytes({0x00, 0xF7})}, {objectMessage(1)}},
    {"whole message in one unit", {objectMessage(2)}, {objectMessage(2)}},
    {"a new F0 discards the open message", {bytes({0xF0, 0x11}), objectMessage(3)}, {objectMessage(3)}},
    {"clock and active sensing units change nothing",
     {kOpen, bytes({0xF8}), bytes({0xFE}), kRest},
     {objectMessage(1)}},
    {"real-time bytes inside a unit are dropped",
     {bytes({0xF0, 0x07, 0xF8, 0x18, 0x00, 0x5A, 0xFE, 0x01, 0x00, 0xF7})},
     {objectMessage(1)}},
    {"data without F0 is never a message", {bytes({0x12, 0x34}), bytes({0x56, 0xF7})}, {}},
    {"two messages in one unit go one by one",
     {join({objectMessage(1), objectMessage(2)})},
     {objectMessage(1), objectMessage(2)}},
    // Any status byte but a real-time one ends an open message, in whatever unit it comes.
    {"a note between two pieces",
     {bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0x00, 0x00}), bytes({0x90, 0x3C, 0x64}),
      bytes({0x00, 0x00, 0x00, 0x00, 0x01, 0xF7})},
     {}},
    {"key pressure between two pieces", {kOpen, bytes({0xA0, 0x3C, 0x40}), kRest}, {}},
    {"channel pressure between two pieces", {kOpen, bytes({0xD0, 0x40}), kRest}, {}},
    {"a song position between two pieces", {kOpen, bytes({0xF2, 0x00, 0x00}), kRest}, {}},
    {"a tune request between two pieces", {kOpen, bytes({0xF6}), kRest}, {}},
    {"a status byte inside a message discards it",
     {bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x90, 0x3C, 0x00, 0xF7})},
     {}},
    // Every byte of a unit is read: a message after another one in the same unit is still taken.
    {"a time code quarter frame, then a message", {join({bytes({0xF1, 0x00}), objectMessage(2)})}, {objectMessage(2)}},
    {"a song position, then a message", {join({bytes({0xF2, 0x00, 0x00}), objectMessage(2)})}, {objectMessage(2)}},
    {"a song select, then a message", {join({bytes({0xF3, 0x05}), objectMessage(2)})}, {objectMessage(2)}},
    {"undefined system bytes, then a message", {join({bytes({0xF4, 0xF5}), objectMessage(2)})}, {objectMessage(2)}},
    {"a tune request, then a message", {join({bytes({0xF6}), objectMessage(2)})}, {objectMessage(2)}},
    {"a note, then a message", {join({bytes({0x90, 0x3C, 0x64}), objectMessage(2)})}, {objectMessage(2)}},
    {"a system message ends the open one and the next is taken",
     {kOpen, join({bytes({0xF1, 0x00}), objectMessage(2)})},
     {objectMessage(2)}},
    {"a note inside a message ends it and the next is taken",
     {join({bytes({0xF0, 0x07, 0x90, 0x3C, 0x64}), objectMessage(2)})},
     {objectMessage(2)}},
};

class InboundRouterAssembly : public ReceiveTest {};

TEST_F(InboundRouterAssembly, UnitsAreAssembledIntoWholeMessagesStartingAtF0) {
    for (const auto& c : kAssembly) {
        SCOPED_TRACE(c.name);
        // Some cases break off a message halfway, so each one starts with a new transport and
        // cannot inherit bytes from the case before.
        resetTransport();
        hooks.replies.received.clear();
        for (const auto& unit : c.units) receive(unit);
        EXPECT_EQ(hooks.replies.bytesOf("ObjectMessage"), c.handedOver);
        // MINM holds a single message: after two in one unit it is the second, and it stays empty
        // when a case completes none.
        EXPECT_EQ(transport().MINM, c.handedOver.empty() ? ByteBuffer() : c.handedOver.back()) << "the last one handed over";
        // No bytes may be left waiting, neither after a completed message nor after one that was
        // cut off by a status byte.
        EXPECT_TRUE(transport().MIDImex.empty());
    }
}

TEST_F(InboundRouterAssembly, LastCompletedMessageIsKept) {
    // Until F7 arrives the bytes wait in MIDImex; the last piece then completes the message, which
    // shows up in MINM while MIDImex is emptied.
    receive(kOpen);
    EXPECT_EQ(transport().MIDImex, kOpen);
    receive(kRest);
    EXPECT_EQ(transport().MINM, objectMessage(1));
    EXPECT_TRUE(transport().MIDImex.empty());
}

TEST_F(InboundRouterAssembly, MessagesLongerThanTheLimitAreDropped) {
    // Drops the final F7 of the 8-byte message, pads with 0x01 and closes it again. For length 10
    // that is 7 bytes, two of padding and F7. The padding must stay below 0x80, or it would count
    // as a status byte and end the message. Lengths under 8 still give 8 bytes.
    const auto messageOfLength = [](std::size_t length) {
        const ByteBuffer m = objectMessage(1);
        ByteBuffer longer = m.mid(0, m.size() - 1);
        while (longer.size() < length - 1) longer.append(0x01);
        longer.append(0xF7);
        return longer;
    };
    // The limit counts F0 and F7 too: a message of exactly kMaxSysexLength bytes passes and one
    // byte more is dropped.
    const ByteBuffer longest = messageOfLength(ZR5_MIDI_Module::kMaxSysexLength);
    receive(longest);
    receive(messageOfLength(ZR5_MIDI_Module::kMaxSysexLength + 1));
    receive(objectMessage(2));  // the assembly is whole again after an overlong message
    EXPECT_EQ(hooks.replies.bytesOf("ObjectMessage"), (std::vector<ByteBuffer>{longest, objectMessage(2)}));
}

TEST_F(InboundRouterAssembly, ResetOfTheReceiveObjectBetweenPiecesHandsTheMessageToTheNewOne) {
    fifo().FON = true;  // the old object runs a transaction, the new one does not
    const ByteBuffer stored = reply(2, 300, 32, 0, 0, 1, bytes({0x01, 0xF7}));
    // The first five bytes arrive before the reset and the rest after it, so the call expected
    // below needs the open bytes to outlive the old receive object.
    receive(stored.mid(0, 5));
    ZR5_MIDI_Declarations_Module::Reset_FIFO();
    receive(stored.mid(5, stored.size() - 5));
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"ReceiveROMCur 300 2 0 0 1"});
}

TEST_F(InboundRouterAssembly, LocalEchoLeavesAnIncomingMessageBeingAssembled) {
    receive(kOpen);
    // The echo is a whole message and is handed over at once, ahead of the one still open. That is
    // why 7 comes before 1 in the expected list.
    ZR5_MIDI_Module::ReceiveLocalEcho(objectMessage(7));
    receive(kRest);
    EXPECT_EQ(hooks.replies.bytesOf("ObjectMessage"), (std::vector<ByteBuffer>{objectMessage(7), objectMessage(1)}));
}

// --- channel messages ---------------------------------------------------------------------------

struct Events {
    // The fakes of a test share this one list, so an expected list also fixes the order in which
    // windows and handlers are called.
    std::vector<std::string> list;
    void add(const std::string& what, int value) { list.push_back(what + " " + std::to_string(value)); }
};

// The note and velocity learn views both take their result through SetValue(int), so one template
// records either of them, told apart by the name given.
template <class Kind>
struct Learn : Kind {
    Learn(Events& e, const char* n) : events(e), name(n) {}
    void SetValue(int value) override { events.add(name, value); }
    Events& events;
    const char* name;
};

struct Piano : ZR5_MIDI_Module::KeyboardView {
    explicit Piano(Events& e) : events(e) {}
    // Channel 0 is the piano's own, so status 0x90 reaches it and 0x91 does not.
    int MIDI_CH() const override { return 0; }
    void NoteON(int note) override { events.add("piano on", note); }
    void NoteOFF(int note) override { events.add("piano off", note); }
    void SetModWheel(int value) override { events.add("mod wheel", value); }
    void SetPitchWheel(int value) override { events.add("pitch wheel", value); }
    Events& events;
};

struct Steps : ZR5_MIDI_Module::StepKeysView {
    explicit Steps(Events& e) : events(e) {}
    bool AcceptArpKey() const override { return accept; }
    void SetByKey(int note) override { events.add("step", note); }
    Events& events;
    bool accept = true;
};

// Logging the size shows that the handler gets the whole message, status byte included: 3 bytes
// for a controller, 2 for a program change.
struct Play : ZR5_MIDI_Module::PlayMessageHandlers {
    explicit Play(Events& e) : events(e) {}
    void Accept_CC(const ByteBuffer& m) override { events.add("CC bytes", static_cast<int>(m.size())); }
    void Accept_PC(const ByteBuffer& m) override { events.add("PC bytes", static_cast<int>(m.size())); }
    Events& events;
};

// The queued notes, as events after those of the windows.
void addQueuedNotes(Events& events) {
    const ColClass& queue = transport().PRMC;
    for (std::size_t i = 0; i < static_cast<std::size_t>(queue.Count); ++i) {
        // Packs channel, note and velocity into one number: channel 1, note 60, velocity 64 gives
        // 10000 + 6000 + 64 = 16064. Velocities of 100 and more would run into the note's digits,
        // so the cases stay below that.
        events.add("queue", queue.A[i] * 10000 + queue.B[i] * 100 + queue.C[i]);
    }
}

class InboundRouterChannelMessages : public ReceiveTest {
protected:
    void SetUp() override {
        // The override hides the base fixture's set-up, so it has to be called explicitly.
        ReceiveTest::SetUp();
        noteCatchOpen = Listen(noteCatch);
        veloCatchOpen = Listen(veloCatch);
        pianoOpen = Listen(piano);
        stepsOpen = Listen(steps);
        ZR5_MIDI_Module::installPlayMessageHandlers(&play);
        transport().Accept_Note = 1;
    }

    // The fakes below keep a reference to this, so it must be declared before them and is
    // destroyed after them.
    Events events;
    Learn<ZR5_MIDI_Module::NoteCatchView> noteCatch{events, "learn note"};
    Learn<ZR5_MIDI_Module::VeloCatchView> veloCatch{events, "learn velocity"};
    Piano piano{events};
    Steps steps{events};
    Play play{events};
    // Declared after the views, so these are destroyed first and do not outlast the objects they
    // were opened for.
    Subscription noteCatchOpen, veloCatchOpen, stepsOpen;
    ZR5_MIDI_Module::KeyboardListening pianoOpen;
};

TEST_F(InboundRouterChannelMessages, EachKindGoesWhereItsTableSays) {
    // The learn dialogs hear notes of any channel tried here, but the piano takes notes and wheels
    // of its own channel alone. Controller 1 on channel 0 therefore gives two events, and on
    // channel 1 just the CC one.
    const struct {
        ByteBuffer unit;
        std::vector<std::string> expected;
    } cases[] = {
        // A key let go (velocity 0) is no key struck for the learn dialogs.
        {bytes({0x90, 0x3C, 0x00}), {"piano on 60", "step 60", "queue 6000"}},
        {bytes({0x91, 0x3C, 0x40}), {"learn note 60", "learn velocity 64", "step 60", "queue 16064"}},
        {bytes({0x80, 0x3C, 0x40}), {"piano off 60"}},
        {bytes({0x81, 0x3C, 0x40}), {}},
        {bytes({0xB0, 0x01, 0x40}), {"CC bytes 3", "mod wheel 64"}},
        {bytes({0xB0, 0x07, 0x40}), {"CC bytes 3"}},
        {bytes({0xB1, 0x01, 0x40}), {"CC bytes 3"}},
        {bytes({0xC0, 0x05}), {"PC bytes 2"}},
        {bytes({0xE0, 0x00, 0x40}), {"pitch wheel 64"}},
        {bytes({0xE1, 0x7F, 0x7F}), {}},
        {bytes({0xA0, 0x3C, 0x40}), {}},
        {bytes({0xD0, 0x40}), {}},
        {bytes({0xF2, 0x00, 0x00}), {}},
        {bytes({0x90, 0x3C}), {}},  // cut short: nothing is read past its end
        // Every message of a unit goes its way.
        {bytes({0x80, 0x3C, 0x40, 0xC0, 0x05, 0xB0, 0x01, 0x40}),
         {"piano off 60", "PC bytes 2", "CC bytes 3", "mod wheel 64"}},
        {bytes({0xF0, 0x07, 0x90, 0x3C, 0x40, 0xF7}), {"learn note 60", "learn velocity 64", "piano on 60",
                                                       "step 60", "queue 6064"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.expected));
        events.list.clear();
        // A new queue for each case, since the notes of earlier units would otherwise be listed
        // again.
        transport().PRMC = ColClass();
        receive(c.unit);
        // The queue is read after the unit has been handled, so "queue" comes last in each
        // expected list whatever the moment of queueing was.
        addQueuedNotes(events);
        EXPECT_EQ(events.list, c.expected);
    }
}

TEST_F(InboundRouterChannelMessages, NotesAreQueuedOnlyWhileAWindowWantsThem) {
    transport().Accept_Note = 0;
    // With Accept_Note at 0 and the step keys refusing, no window wants the note. The learn
    // dialogs still hear it, and the piano is silent because the note is on channel 2.
    steps.accept = false;
    receive(bytes({0x92, 0x3C, 0x40}));
    addQueuedNotes(events);
    EXPECT_EQ(events.list, (std::vector<std::string>{"learn note 60", "learn velocity 64"}));

    events.list.clear();
    // A subscriber to PlayedNote is enough by itself to have notes queued. The subscription needs
    // a name so that it lives until the note has been received.
    Subscription open = changeHub().subscribe({Subject::PlayedNote}, [](const Change&) {});
    receive(bytes({0x92, 0x3C, 0x40}));
    addQueuedNotes(events);
    EXPECT_EQ(events.list, (std::vector<std::string>{"learn note 60", "learn velocity 64", "queue 26064"}));
}

class InboundRouterUnregistered : public ReceiveTest {};

TEST(IncomingNoteQueue, KeepsArrivalOrderAndItsRoom) {
    ColClass queue;
    queue.Remove();
    EXPECT_EQ(queue.Count, 0) << "removing from an empty queue changes nothing";
    queue.Add(0, 60, 100);
    queue.Add(1, 62, 90);
    queue.Remove();
    EXPECT_EQ(queue.Count, 1);
    EXPECT_EQ(queue.B[0], 62) << "the second note is now at the front";

    // One note is still queued, so the first kRoom - 1 of these fit and the last six are dropped.
    for (int i = 0; i < ColClass::kRoom + 5; ++i) queue.Add(2, i % 128, 64);
    EXPECT_EQ(queue.Count, ColClass::kRoom) << "notes beyond the queue's room are dropped";
    // Index 1 holds the first note of the loop, 0 % 128 = 0, so the overflow has not overwritten
    // it.
    EXPECT_EQ(queue.B[1], 0) << "the notes already queued are kept";
}

TEST_F(InboundRouterUnregistered, ChannelMessagesWithNothingRegisteredDoNothing) {
    // Notes are wanted here, so the note-on goes as far as it can with no window or handler to
    // receive it.
    transport().Accept_Note = 1;
    for (const auto& unit : {bytes({0x90, 0x3C, 0x40}), bytes({0x80, 0x3C, 0x40}), bytes({0xB0, 0x01, 0x40}),
                             bytes({0xC0, 0x05}), bytes({0xE0, 0x00, 0x40})}) {
        receive(unit);
    }
    EXPECT_TRUE(hooks.calls.empty());
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
