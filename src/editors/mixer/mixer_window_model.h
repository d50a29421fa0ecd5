#pragma once
// What the mixer window ("Channel Mixer") does without Qt: its two flags, what an activation asks
// the instrument for, which keys it uses, and the order of a mixer file load.
//
// An activation with LoadON set only takes the focus (the mixer opened another window and is coming
// back from it). Otherwise it asks for the master volume block; with DISREC set (coming back from
// the program editor) it stops there, else it starts reading the 16 channels and takes the focus.
// Each flag is cleared by the activation it steered. Off line nothing answers, so nothing is asked:
// the strips show the programs in edit as the editor holds them instead.

#include <string>

namespace MixerWindowModel {

constexpr const char* kTitle = "Channel Mixer";
constexpr int kWidth = 984;
constexpr int kHeight = 688;
constexpr int kMinWidth = 64;
constexpr int kMinHeight = 64;
constexpr int kMaxWidth = 1126;
constexpr int kMaxHeight = 688;

struct Flags {
    bool DISREC = false;
    bool LoadON = false;
};

// What an activation does beside its requests: the window takes the focus, and the 16-channel read
// (Mix_Module::Start_Request_Mixer) starts.
class Targets {
public:
    virtual ~Targets() = default;
    virtual void startChannelRead() = 0;
    // Off line: every strip shows its channel's program in edit as the editor holds it.
    virtual void showHeldChannels() = 0;
    virtual void takeFocus() = 0;
};

// Runs one activation; the master volume request (SectionRequests::AskMasterVolumes) is sent from here.
void Activated(Flags& flags, Targets& targets);

// What a key does, by the first byte of its text.
enum class KeyUse {
    None,   // Enter, Return, the arrows: not used
    Close,  // Escape: closes the window, reported as not used
    Piano,  // every other key: to the note player, reported as used
};
KeyUse KeyDown(const std::string& key);

// Loading a mixer file: LoadON is set while the file dialog is up, so that coming back from it
// asks for nothing: the load asks for what it changed itself, and a channel read on top would ask
// for each channel's common block a second time. The window's activation on coming back clears it;
// when the window is active again already as the dialog returns (that activation came first, or
// the window never lost it), the load clears it, whether a file was chosen and applied or not.
class LoadTargets {
public:
    virtual ~LoadTargets() = default;
    // The open dialog for mixer files; a chosen file's text goes to the panel's LoadMix.
    virtual void loadMixerFile() = 0;
    // Whether the window is the active window now.
    virtual bool active() const = 0;
};
void LoadMIXER(Flags& flags, LoadTargets& targets);

}  // namespace MixerWindowModel
