// The speech output: Talk defers and collapses a burst into its last text, SpeakNow trims and
// drops what is off, empty or just spoken, and Filter_Talk reads a value's hyphen as "minus".

#include "model/speech/speech_module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/objects/edit_state.h"
#include "model/speech/speech_now.h"
#include "platform/events/timer.h"
#include "platform/notices/speech.h"

namespace {

// One step of a script: Talk, SpeakNow, let time pass, or switch speech on or off.
enum class Op { Talk, Now, Wait, On, Off };

// Only Talk and Now use text and only Wait uses ms; the On and Off steps leave both at their empty
// defaults.
struct Step {
    Op op;
    std::string text;
    int ms = 0;
};

struct ScriptCase {
    const char* name;
    std::vector<Step> steps;
    // Compared whole and in order, so an extra, missing or repeated utterance fails the case.
    std::vector<std::string> spoken;
    std::string lastSpoken;  // Texttospeech afterwards
    // Talk sets this and speaking doesn't clear it, while SpeakNow leaves it alone: scripts made
    // only of now() steps expect it empty.
    std::string stored;      // SpeakText afterwards
};

// On and Off write the flag directly, with no call into the speech module, so a pending text meets
// the new value only when its timer fires.
void run(const Step& step, platform::ManualClock& clock) {
    switch (step.op) {
        case Op::Talk: Speech_Module::Talk(step.text); break;
        case Op::Now: Speech_Module::SpeakNow(step.text); break;
        case Op::Wait: clock.advance(step.ms); break;
        case Op::On: editState().SpeachON = true; break;
        case Op::Off: editState().SpeachON = false; break;
    }
}

Step talk(const char* text) { return {Op::Talk, text}; }
Step now(const char* text) { return {Op::Now, text}; }
Step wait(int ms) { return {Op::Wait, {}, ms}; }
// A script that wants speech has to begin with this, because the reset before each case leaves the
// switch off.
const Step kOn{Op::On, {}};
const Step kOff{Op::Off, {}};

TEST(SpeechModuleTest, ScriptsSpeakWhatTheSwitchTheTimerAndTheLastTextAllow) {
    // The first two cases pin the delay to the last Talk: with Talk at 0 and 5 ms, nothing is
    // spoken by 14 ms, and "Resonance" comes at 15 ms. A delay counted from the first Talk would
    // already have spoken at 10 ms.
    const ScriptCase cases[] = {
        {"a burst speaks its last text 10 ms after the last Talk",
         {kOn, talk("Cutoff"), wait(5), talk("Resonance"), wait(9)}, {}, "", "Resonance"},
        {"the burst's text comes out once the delay is over",
         {kOn, talk("Cutoff"), wait(5), talk("Resonance"), wait(10)}, {"Resonance"}, "Resonance", "Resonance"},
        {"an empty text last in a burst speaks nothing",
         {kOn, talk("Cutoff"), talk(""), wait(20)}, {}, "", ""},
        {"a word with blanks and then alone is spoken once",
         {kOn, now("  Piano  "), now("Piano")}, {"Piano"}, "Piano", ""},
        {"tabs and line ends count as blanks",
         {kOn, now("\tPiano\r\n"), now("Piano")}, {"Piano"}, "Piano", ""},
        {"blanks only speak nothing and keep the last text",
         {kOn, now("Piano"), now("   ")}, {"Piano"}, "Piano", ""},
        {"speech off: Talk only stores, SpeakNow is silent",
         {talk("Cutoff"), wait(20), now("Cutoff")}, {}, "", "Cutoff"},
        {"a text stored while off is not spoken when speech comes on; the next Talk is",
         {talk("Old"), kOn, wait(20), talk("New"), wait(10)}, {"New"}, "New", "New"},
        {"switching off before the timer fires silences the pending text",
         {kOn, talk("Cutoff"), kOff, wait(20)}, {}, "", "Cutoff"},
        {"the same text in two actions is spoken once",
         {kOn, talk("Cutoff"), wait(10), talk("Cutoff"), wait(10)}, {"Cutoff"}, "Cutoff", "Cutoff"},
        {"switching off and on does not forget the last text",
         {kOn, now("Piano"), kOff, kOn, now("Piano"), now("Organ")}, {"Piano", "Organ"}, "Organ", ""},
    };
    for (const ScriptCase& c : cases) {
        resetEditState();
        // The clock and the recorder live for one case only, so both registrations have to be
        // taken back before the iteration ends.
        platform::ManualClock clock;
        platform::RecordingSpeech speech;
        platform::setTimerFactory(&clock);
        platform::setSpeech(&speech);
        for (const Step& step : c.steps) run(step, clock);
        // EXPECT rather than ASSERT matters here: a failed ASSERT would return at once, skip the
        // cleanup below and leave the platform pointing at destroyed locals.
        EXPECT_EQ(speech.spoken, c.spoken) << c.name;
        EXPECT_EQ(editState().Texttospeech, c.lastSpoken) << c.name;
        EXPECT_EQ(editState().SpeakText, c.stored) << c.name;
        resetEditState();  // the timer goes before its clock
        platform::setSpeech(nullptr);
        platform::setTimerFactory(nullptr);
    }
}

// A hyphen at the very start stays, and the next one becomes " minus " with its own blanks. So
// "--5" gives "- minus 5", "1-2-3" keeps its second hyphen, and "Level -3" ends up with two blanks
// before the word.
TEST(SpeechModuleTest, FilterTalkReadsTheFirstInnerHyphenAsMinus) {
    const struct {
        const char* text;
        const char* spoken;
    } cases[] = {
        {"-12", "-12"},           {"C-1", "C minus 1"},       {"Level -3", "Level  minus 3"},
        {"1-2-3", "1 minus 2-3"}, {"", ""},                   {"Cutoff", "Cutoff"},
        {"-", "-"},               {"--5", "- minus 5"},       {"C#-1", "C# minus 1"},
    };
    for (const auto& c : cases) EXPECT_EQ(Speech_Module::Filter_Talk(c.text), c.spoken) << '"' << c.text << '"';
}

}  // namespace
