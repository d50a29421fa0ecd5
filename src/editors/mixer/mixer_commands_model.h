#pragma once
// The mixer's commands without Qt: the channel record of the current state and its application,
// the whole mixer both ways, the mixer file, the two copy buffers, the Init reset, the toolbar codes
// and the pop-up menus as data.
//
// A record is built from what the channel's program in edit holds (not from what a strip shows),
// so a copy or a file carries the values exactly. Applying a record gives the channel its program
// and then puts each value through its program-common control, which stores it, sends it and
// shows it on the strip; a value outside a control's range is dropped there.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/mixer/mixer_record.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"

namespace Mix_Module {

// ---- records of the current state
MixerRecords::ChannelValues currentChannel(int channel);
MixerRecords::Bytes ChannelGet(int channel);
MixerRecords::Bytes PackMixer(int number);

// Applies channel values to `channel`: the program step (Mix_Module::AssignChannelProgram), the
// organ flag, then 176, 177 and the 13 strip values in control order through their controls. A
// record whose program id is below 1 (nothing copied into it) changes nothing. Returns whether it
// was applied.
bool applyChannel(int channel, const MixerRecords::ChannelValues& values);
// ChannelSet: a short or damaged record changes nothing and answers false.
bool ChannelSet(int channel, std::string_view record);
// LoadMix: the mixer record numbered `number` in `text`, applied to channels 0..15 only when the
// whole record is sound; otherwise nothing changes and the answer is false.
bool LoadMix(std::string_view text, int number);

// ---- the mixer file (".5mix", file kind 8)
inline constexpr int kMixerFileKind = 8;
// Saves PackMixer(0) through the mixer file type's save dialog (or to `path` without one). The
// answer's outcome holds the problem when the file could not be written.
struct [[nodiscard]] FileAnswer {
    bool done = false;
    platform::Outcome outcome;
};
FileAnswer SaveMixerFile(bool ask, const std::string& path);
// Reads a mixer file and applies it. A cancelled dialog or an empty file changes nothing; a file
// that holds no sound mixer record changes nothing and says so.
FileAnswer LoadMixerFile(bool ask, const std::string& path);

// ---- the copy buffers: the program's own, empty at start, kept for the run
struct CopyBuffers {
    std::string COPY_MIXER;     // PackMixer(0)
    std::string COPY_MIXER_CH;  // one ChannelGet record
};
CopyBuffers& copyBuffers();
void resetCopyBuffers();

// ---- Init: aux 1 send, aux 2 send, gain and pan of a channel to 0, in this order
inline constexpr std::array<int, 4> kInitParameters = {86, 87, 55, 58};
void InitializeChannel(int channel);

// ---- the toolbar codes
enum class ToolbarCode { Load = 80, Save = 81, Copy = 82, Paste = 83, Midi = 84, Init = 85 };
struct ToolbarButton {
    const char* caption;
    int code;
    int leftOffset;  // the x of the caption in the button
};
inline constexpr std::array<ToolbarButton, 6> kToolbar = {{
    {"Load", 80, 7}, {"Save", 81, 7}, {"Copy", 82, 6}, {"Paste", 83, 6}, {"MIDI", 84, 8}, {"Init", 85, 10},
}};

// ---- the menus: an item's tag names its action
enum class MenuAction {
    CopyChannel = 100,     // + channel
    CopyAll = 120,
    PasteChannel = 200,    // + channel
    PasteAll = 220,
    ReceiveAll = 300,
    SendChannel = 400,     // + channel: shown disabled, nothing defined to send yet
    SendAll = 420,
    InitChannel = 500,     // + channel
    InitAll = 520,
    SelectChannel = 600,   // + channel (the CONTROLS menu)
};

// `names`: the program names on the channel buttons at the moment the menu opens.
std::vector<platform::MenuItem> copyMenu(const std::array<std::string, MixerChannels::kChannels>& names);
std::vector<platform::MenuItem> pasteMenu();
std::vector<platform::MenuItem> midiMenu();
std::vector<platform::MenuItem> initMenu();
std::vector<platform::MenuItem> channelMenu();

// What the window does for the actions that leave the core: the 16-channel read and the channel
// choice of the CONTROLS menu (select the channel, set LoadON, show the slider window).
struct MenuServices {
    void (*receiveAll)() = nullptr;
    void (*selectChannelForSliders)(int channel) = nullptr;
};

// Runs the action of a chosen tag. A paste whose buffer holds less than a record does nothing.
void runMenuItem(int tag, const MenuServices& services);

// Shows a menu through the platform's dialogs and runs the chosen item; a dismissed menu does nothing.
void chooseAndRun(const std::vector<platform::MenuItem>& menu, const MenuServices& services);

}  // namespace Mix_Module
