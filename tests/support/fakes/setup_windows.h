#pragma once
// Recording fakes of the windows that show the setup in edit: the setup browser's display, the
// setup editor, the two effect windows and the zone-copy window. Each records what it redraws as
// text, into one shared log so that a test sees the order; each subscribes (the zone-copy window
// attaches itself) while it lives.

#include <set>
#include <string>
#include <vector>

#include "editing/setup/base/setup_display.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"

namespace test_support {

using SetupLog = std::vector<std::string>;

// An LCD-style label: its name caption, its lines, one line.
class RecordingLcd {
public:
    RecordingLcd(SetupLog& log, std::string who) : log_(log), who_(std::move(who)) {}
    void setNameCap(const std::string& name) { log_.push_back(who_ + " name " + name); }
    void SetCaptions(const std::vector<std::string>& captions) {
        std::string line = who_ + " lines";
        for (const std::string& caption : captions) line += " [" + caption + "]";
        log_.push_back(line);
    }
    void SetCaption(int index, const std::string& text) {
        log_.push_back(who_ + " caption " + std::to_string(index) + " " + text);
    }

private:
    SetupLog& log_;
    std::string who_;
};

// The setup browser's display: on each shown base, its name caption and its lines.
class RecordingSetupBrowser {
public:
    explicit RecordingSetupBrowser(SetupLog& log) : lcd_(log, "browser") {}

private:
    void show() {
        lcd_.setNameCap(editState().ZR5SET.SetupName());
        lcd_.SetCaptions(SetupDisplay::SetupInEditLines());
    }
    RecordingLcd lcd_;
    Subscription base_ = changeHub().subscribe({Subject::SetupInEditBase}, [this](const Change&) { show(); });
};

inline const char* pageName(SetupDisplay::SetupPage page) {
    static const char* const kNames[] = {"common", "controls", "sliders", "knobs", "prg switches",
                                         "switches", "riff", "arp", "drum pads", "zone"};
    return kNames[static_cast<int>(page)];
}

// The setup editor: on a shown base its name caption, first line and zone count, and on a base or
// a zone the pages it redraws, among those in `showing`.
class RecordingSetupEditor {
public:
    explicit RecordingSetupEditor(SetupLog& log) : log_(log), lcd_(log, "editor") {}
    std::set<SetupDisplay::SetupPage> showing;

private:
    bool isShowing(SetupDisplay::SetupPage page) const { return showing.count(page) != 0; }
    void update(const std::vector<SetupDisplay::PageUpdate>& pages) {
        for (const SetupDisplay::PageUpdate& each : pages) {
            log_.push_back(std::string(pageName(each.page)) + " page " + std::to_string(each.zone));
        }
    }
    void showBase() {
        const std::vector<std::string> lines = SetupDisplay::SetupInEditLines();
        lcd_.SetCaption(-1, editState().ZR5SET.SetupName());
        lcd_.SetCaption(0, lines[0]);
        log_.push_back("zones " + std::to_string(editState().ZR5SET.NoOfZones));
        update(SetupDisplay::PagesAfterBase([this](SetupDisplay::SetupPage page) { return isShowing(page); }));
    }
    void showZone(int zone) {
        update(SetupDisplay::PagesAfterZone(zone, [this](SetupDisplay::SetupPage page) { return isShowing(page); }));
    }

    SetupLog& log_;
    RecordingLcd lcd_;
    Subscription base_ = changeHub().subscribe({Subject::SetupInEditBase}, [this](const Change&) { showBase(); });
    Subscription zone_ =
        changeHub().subscribe({Subject::SetupInEditZone}, [this](const Change& change) { showZone(change.layer); });
};

// An effect window that redraws on each shown effects block.
class RecordingEffectsWindow {
public:
    RecordingEffectsWindow(SetupLog& log, std::string entry) : log_(log), entry_(std::move(entry)) {}

private:
    SetupLog& log_;
    std::string entry_;
    Subscription effects_ =
        changeHub().subscribe({Subject::SetupInEditEffects}, [this](const Change&) { log_.push_back(entry_); });
};

class RecordingAuxEffects : public RecordingEffectsWindow {
public:
    explicit RecordingAuxEffects(SetupLog& log) : RecordingEffectsWindow(log, "aux effects") {}
};

class RecordingEqComp : public RecordingEffectsWindow {
public:
    explicit RecordingEqComp(SetupLog& log) : RecordingEffectsWindow(log, "eq comp") {}
};

// The zone paste dialog while open, or at kSpokenPaste the spoken interface's paste window.
class OpenZoneCopyWindow : public SetupDisplay::ZoneCopyWindow {
public:
    explicit OpenZoneCopyWindow(int slot = SetupDisplay::kZonePasteDialog) : slot_(slot) {
        changeHub().attach<ZoneCopyWindow>(this, slot_);
    }
    ~OpenZoneCopyWindow() override { changeHub().detach<ZoneCopyWindow>(this, slot_); }

private:
    int slot_;
};

}  // namespace test_support
