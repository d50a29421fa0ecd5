#include "midi/ports/midi_settings_file.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "midi/ports/midi_port_selection.h"
#include "midi/ports/port_state.h"
#include "platform/data/folders.h"
#include "platform/data/text_case.h"

namespace MIDI_Module {

namespace {

namespace fs = std::filesystem;

constexpr int kLinesRead = 51;
constexpr std::size_t kLargestFile = 64 * 1024;  // the file holds 24 short lines

// How a switch line is read.
enum class ReadRule {
    OnlyTurnsOn,  // "on" turns the switch on; anything else leaves it as it was
    OnUnlessOff,  // on for anything but "off"
    OnWhenOn,     // on for "on", off otherwise
};

struct SwitchLine {
    bool* value;
    ReadRule rule;
};

// Lines 7 to 24, in file order.
const std::vector<SwitchLine>& switchLines() {
    static const std::vector<SwitchLine> lines{
        {&portState().MI_ClockOn, ReadRule::OnlyTurnsOn}, {&portState().MI_Update, ReadRule::OnUnlessOff},
        {&portState().VF_SysexOn, ReadRule::OnWhenOn},    {&portState().VF_CCOn, ReadRule::OnWhenOn},
        {&portState().VF_ClockOn, ReadRule::OnWhenOn},    {&portState().VF_NoteOn, ReadRule::OnWhenOn},
        {&portState().VF_PRGOn, ReadRule::OnWhenOn},      {&portState().VFO_CCOn, ReadRule::OnWhenOn},
        {&portState().VFO_ClockOn, ReadRule::OnWhenOn},   {&portState().VFO_NoteOn, ReadRule::OnWhenOn},
        {&portState().VFO_SysexOn, ReadRule::OnWhenOn},   {&portState().MC_CCOn, ReadRule::OnWhenOn},
        {&portState().MC_PrgOn, ReadRule::OnWhenOn},      {&portState().MC_ClockOn, ReadRule::OnWhenOn},
        {&portState().MC_NoteOn, ReadRule::OnWhenOn},     {&portState().MC_SysexOn, ReadRule::OnWhenOn},
        {&portState().VFO_MIDIINOn, ReadRule::OnWhenOn},  {&portState().VF_Update, ReadRule::OnWhenOn},
    };
    return lines;
}

bool sameLetters(std::string_view a, std::string_view b) {
    return platform::equalsIgnoringCase(a, b);
}

// The decimal number at the start of the text: 0 when there is none, a fraction cut off.
int numberAtStart(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos) return 0;
    bool negative = false;
    if (text[i] == '-' || text[i] == '+') negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

void readSwitch(const SwitchLine& line, std::string_view text) {
    const bool on = sameLetters(text, "on");
    switch (line.rule) {
        case ReadRule::OnlyTurnsOn:
            if (on) *line.value = true;
            break;
        case ReadRule::OnUnlessOff:
            *line.value = !sameLetters(text, "off");
            break;
        case ReadRule::OnWhenOn:
            *line.value = on;
            break;
    }
}

// The file's lines without their line ends (LF, CR LF or CR); at most kLinesRead.
std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < bytes.size() && static_cast<int>(lines.size()) <= kLinesRead; ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    lines.resize(kLinesRead);
    return lines;
}

// A text file of this kind holds no control characters other than line ends and tabs.
bool looksLikeSettings(const std::string& bytes) {
    if (bytes.size() > kLargestFile) return false;
    return std::none_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\n' && c != '\r' && c != '\t') || byte == 0x7F;
    });
}

std::string unreadableMessage(const fs::path& file) {
    return "The MIDI settings file \"" + file.string() +
           "\" could not be read. The MIDI settings start from their defaults, and the file is left as it is.";
}

std::string readSettings() {
    const fs::path file = midiSettingsFile();
    platform::removeLeftoverTemporaries(file);  // what a save cut short left beside it
    std::error_code error;
    if (!fs::exists(file, error) && !error) return {};  // first run
    const std::optional<std::string> bytes = platform::readWholeFile(file);
    if (!bytes || !looksLikeSettings(*bytes)) {
        portState().settingsFileUnreadable = true;
        return unreadableMessage(file);
    }
    const std::vector<std::string> lines = splitLines(*bytes);
    portState().MIDI_IN_NUMBER = numberAtStart(lines[0]);
    portState().MIDI_OUT_NUMBER = numberAtStart(lines[1]);
    portState().MIDI_KBD_NUMBER = numberAtStart(lines[2]);
    portState().MIDI_IN_STRING = lines[3];
    portState().MIDI_KBD_STRING = lines[4];
    portState().MIDI_OUT_STRING = lines[5];
    for (std::size_t k = 0; k < switchLines().size(); ++k) readSwitch(switchLines()[k], lines[6 + k]);
    return {};
}

// A name is one line of the file: a line break inside it would shift every later line.
std::string oneLine(std::string name) {
    std::replace_if(name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return name;
}

std::string writeSettings() {
    if (portState().settingsFileUnreadable) return {};
    std::string text;
    for (const int number : {portState().MIDI_IN_NUMBER, portState().MIDI_OUT_NUMBER, portState().MIDI_KBD_NUMBER}) text += std::to_string(number) + "\n";
    for (const std::string* name : {&portState().MIDI_IN_STRING, &portState().MIDI_KBD_STRING, &portState().MIDI_OUT_STRING}) text += oneLine(*name) + "\n";
    for (const SwitchLine& line : switchLines()) text += *line.value ? "on\n" : "off\n";
    const fs::path file = midiSettingsFile();
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    return platform::writeFileAtomic(file, text);
}

}  // namespace

std::filesystem::path midiSettingsFile() { return platform::preferencesFolder() / "vzr5med.ini"; }

std::string ReadWriteMIDI(const std::string& mode) {
    if (sameLetters(mode, "R")) return readSettings();
    if (sameLetters(mode, "W")) return writeSettings();
    return {};
}

}  // namespace MIDI_Module
