/*
 * Turns stored setup values into display texts by three routes: a dense list indexed by the value,
 * a sparse list of value and text pairs, or words built around a decimal number. The tables are
 * constant and the functions share no state, so calls may come in any order. A value without an
 * entry gives the empty text, except where a function supplies its own fallback, and that
 * emptiness is what tells a value menu to leave the value out.
 */
#include "params/labels/setup_value_labels.h"

#include <span>
#include <string_view>

#include "params/text/label_formatting.h"

namespace ZR5_Labels_Module {
namespace {

using LabelFormatting::CodeText;
using LabelFormatting::decimal;
using LabelFormatting::decimalSum;
using LabelFormatting::listed;

// The position in a dense list is the stored value, so "Keys" is 0 and "1NoteAuto" is 7. Inserting
// or reordering entries would relabel the values after that point; a new option belongs at the
// end.
constexpr std::string_view kArpLatch[] = {"Keys",     "Overplay",  "Arpeg",        "Add",
                                          "Auto",     "Pedals",    "AutoHold",     "1NoteAuto",
                                          "1NoteAutoLow", "1NoteAutoHi"};
constexpr std::string_view kArpOrder[] = {"Played",        "Upwards", "Downwards",
                                          "UpDown",        "UpDown Repeat", "Random",
                                          "Shuffle",       "Walking", "Simultaneous"};
constexpr std::string_view kArpBeat[] = {"Quarter Notes", "8th Notes",     "8th Triplets", "16th Notes",
                                         "16th Triplets", "32nd Notes",    "32nd Triplets"};
constexpr std::string_view kArpLimit[] = {"Stop",        "Reset",          "Unipolar",     "Bipolar",
                                          "Float Reset", "Float Unipolar", "Float Bipolar"};
// The numbered families do not start at a round index: "Human1" is 7, "Chimp1" is 11 and
// "MissNotes1" is 15, so "MissNotes" n stands at 14 + n.
constexpr std::string_view kArpVel[] = {
    "First",      "Played",     "Last",       "Aftertouch", "MIDI 109",   "Fixed",
    "Pattern",    "Human1",     "Human2",     "Human3",     "Human4",     "Chimp1",
    "Chimp2",     "Chimp3",     "Chimp4",     "MissNotes1", "MissNotes2", "MissNotes3",
    "MissNotes4", "MissNotes5", "MissNotes6", "MissNotes7", "MissNotes8", "MissNotes9"};
// The dashes are a real text, not an empty one, so value 0 still counts as having a label.
constexpr std::string_view kRSyncType[] = {"-----",      "Down Beat", "Any Beat",   "DownBeat Wait",
                                           "Any Beat Wait", "Start",  "Loop",       "Stop",
                                           "Start Wait", "Loop Wait", "Stop Wait"};
constexpr std::string_view kRibSec[] = {"Absolute", "Relative"};
constexpr std::string_view kRibNum[] = {"One Section", "Three Sections"};
constexpr std::string_view kDrumPadMode[] = {"---", "Note", "Chord", "Switch", "Riff"};
constexpr std::string_view kBankMode[] = {"---", "Ctl 0", "Ctl 32", "Ctl 0/32", "T4100"};
// The split maps follow each other by divisor: 2 and 3 are the halves, 4 to 6 the thirds, 7 to 10
// the quarters.
constexpr std::string_view kNoteMap[] = {"OFF",    "Linear", "1 of 2", "2 of 2", "1 of 3",
                                         "2 of 3", "3 of 3", "1 of 4", "2 of 4", "3 of 4",
                                         "4 of 4", "Inverse", "Constant"};
// Index 0 has no curve.
constexpr std::string_view kVelCurve[] = {"",           "Linear",      "Compress",
                                          "Expand",     "Crossfade",   "Bump",
                                          "Rvrs Linear", "Rvrs Expand", "Rvrs Compress",
                                          "Rvrs Crossfade"};
constexpr std::string_view kSWType[] = {"Momentary", "Toggled"};
constexpr std::string_view kFXChnRT[] = {"PRG", "Post", "Pre"};

// The codes have gaps, so each text is paired with its value instead of standing at an index.
constexpr CodeText kStatus[] = {{1, "Muted"}, {2, "Active"}, {5, "Solo + Muted"}, {6, "Solo"}};
constexpr CodeText kEstate[] = {{-1, "NONE"}, {0, "OFF"}, {1, "ON"}};
// Negative values cannot be indexes into a dense list, which is why these three are pairs too.
constexpr CodeText kRTempo[] = {{-2, "SEQUENCE"}, {-1, "SETUP"}, {0, "EXTERNAL"}};

// Value 23 holds U+00E9, written here in UTF-8.
constexpr CodeText kPadParam[] = {
    {-1, "NONE"},
    {1, "Env Control"},
    {10, "Pan"},
    {11, "Expression"},
    {14, "FX Ins3:Pitch"},
    {17, "FX Ins2:Revb Time"},
    {18, "+Aux FX Wet/Dry"},
    {19, "Kick Leyer Vol"},
    {20, "+Snare Lyr Vol"},
    {21, "Syn Hi Hat Lay Vol"},
    {23, "Crash Ride\xC3\xA9HH Lyr Vol"},
    {26, "FX Ins2:Delay Time"},
    {64, "Sustain"},
    {66, "Sostenuto"},
};

// Looks the value up by its code, not its position. None of the sparse tables holds an empty text,
// so an empty result means the value was not found, and callers may test for that to put in a
// fallback.
std::string sparse(std::span<const CodeText> list, std::int64_t value) {
    std::string_view text;
    return LabelFormatting::codeText(list, value, text) ? std::string(text) : std::string();
}

}  // namespace

std::string SEP_ArpLatch(std::int64_t value) { return listed(kArpLatch, value); }
std::string SEP_ArpOrder(std::int64_t value) { return listed(kArpOrder, value); }
std::string SEP_ArpBeat(std::int64_t value) { return listed(kArpBeat, value); }
std::string SEP_ArpBeatsNew(std::int64_t value) { return "1/" + decimal(value); }
std::string SEP_ArpLimit(std::int64_t value) { return listed(kArpLimit, value); }
std::string SEP_ArpVel(std::int64_t value) { return listed(kArpVel, value); }
std::string SEP_ArpSync(std::int64_t value) { return value == 0 ? "Not In Sync" : "Sync Mode"; }

// One number covers several kinds of source in consecutive blocks: 1 to 16 are riffs, 17 is the
// main sequence, 18 to 33 are arpeggiators, and 0, 34 and 35 pick the first available one.
std::string SEP_RSyncZone(std::int64_t value) {
    if (value == 0) return "First Available";
    if (value >= 1 && value <= 16) return "Riff " + decimal(value);
    if (value == 17) return "Main Seq.";
    // Subtracting 17 restarts the count at one: 18 gives "Arp 1" and 33 gives "Arp 16".
    if (value >= 18 && value <= 33) return "Arp " + decimal(value - 17);
    if (value == 34) return "First Riff Avl";
    if (value == 35) return "First Arp Avl";
    return {};
}

std::string SEP_RSyncType(std::int64_t value) { return listed(kRSyncType, value); }
// Tracks are stored from zero and shown from one, so 0 reads "1". The test for -1 has to come
// first, or that value would read "0".
std::string SEP_RSrcTrack(std::int64_t value) { return value == -1 ? "ALL" : decimalSum(value, 1); }

std::string SEP_RTempo(std::int64_t value) {
    std::string text = sparse(kRTempo, value);
    // Values outside the three named ones show only the unit: 120 gives "BPM", without the number.
    return text.empty() ? "BPM" : text;
}

std::string SEP_BMP(std::int64_t value) { return decimal(value) + " bpm"; }
std::string SEP_RibSec(std::int64_t value) { return listed(kRibSec, value); }
std::string SEP_RibNum(std::int64_t value) { return listed(kRibNum, value); }
std::string SEP_DrumPadMode(std::int64_t value) { return listed(kDrumPadMode, value); }

std::string SEP_PadParam(std::int64_t value) {
    std::string text = sparse(kPadParam, value);
    // An unnamed parameter still gets a text, so the result is never empty: 7 gives "Param 7",
    // while 10 gives "Pan".
    return text.empty() ? "Param " + decimal(value) : text;
}

std::string SEP_Status(std::int64_t value) { return sparse(kStatus, value); }
std::string SEP_BankMode(std::int64_t value) { return listed(kBankMode, value); }
std::string SEP_NoteMap(std::int64_t value) { return listed(kNoteMap, value); }
std::string SEP_VelCurve(std::int64_t value) { return listed(kVelCurve, value); }
std::string SEP_SWType(std::int64_t value) { return listed(kSWType, value); }
std::string SEP_Estate(std::int64_t value) { return sparse(kEstate, value); }
// Zero means no number, and the numbers themselves are stored one higher than shown: 1 reads "0"
// and 2 reads "1".
std::string SEP_EnEx(std::int64_t value) { return value == 0 ? "----" : decimalSum(value, -1); }
std::string SEP_FXChnRT(std::int64_t value) { return listed(kFXChnRT, value); }

// Channels 1 to 16 appear twice, first with local input and then for MIDI alone. The second block
// is shifted by 16, so 3 gives "3 Local + MIDI" and 19 gives "3 MIDI". Both -1 and 0 read "None",
// and values outside -1 to 34 have no text.
std::string SEP_InpCh(std::int64_t value) {
    if (value == -1 || value == 0) return "None";
    if (value >= 1 && value <= 16) return decimal(value) + " Local + MIDI";
    if (value >= 17 && value <= 32) return decimal(value - 16) + " MIDI";
    if (value == 33) return "Any Local + MIDI";
    if (value == 34) return "Any MIDI";
    return {};
}

}  // namespace ZR5_Labels_Module
