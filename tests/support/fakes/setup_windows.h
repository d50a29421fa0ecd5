#pragma once
// Recording fakes of the windows that show the setup in edit: the setup browser's display, the
// setup editor, the two effect windows and the zone-copy window. Each records its calls as text,
// into one shared log so that a test sees their order; each attaches itself while it lives.

#include <set>
#include <string>
#include <vector>

#include "editing/setup/setup_display.h"
#include "model/change_hub.h"

namespace test_support {

using SetupLog = std::vector<std::string>;

class RecordingLcd : public SetupDisplay::Lcd {
public:
    RecordingLcd(SetupLog& log, std::string who) : log_(log), who_(std::move(who)) {}
    void setNameCap(const std::string& name) override { log_.push_back(who_ + " name " + name); }
    void SetCaptions(const std::vector<std::string>& captions) override {
        std::string line = who_ + " lines";
        for (const std::string& caption : captions) line += " [" + caption + "]";
        log_.push_back(line);
    }
    void SetCaption(int index, const std::string& text) override {
        log_.push_back(who_ + " caption " + std::to_string(index) + " " + text);
    }

private:
    SetupLog& log_;
    std::string who_;
};

class RecordingSetupBrowser : public SetupDisplay::SetupBrowserLcd {
public:
    explicit RecordingSetupBrowser(SetupLog& log) : lcd_(log, "browser") { changeHub().attach<SetupBrowserLcd>(this); }
    ~RecordingSetupBrowser() override { changeHub().detach<SetupBrowserLcd>(this); }
    void setNameCap(const std::string& name) override { lcd_.setNameCap(name); }
    void SetCaptions(const std::vector<std::string>& captions) override { lcd_.SetCaptions(captions); }
    void SetCaption(int index, const std::string& text) override { lcd_.SetCaption(index, text); }

private:
    RecordingLcd lcd_;
};

inline const char* pageName(SetupDisplay::SetupPage page) {
    static const char* const kNames[] = {"common", "controls", "sliders", "knobs", "prg switches",
                                         "switches", "riff", "arp", "drum pads"};
    return kNames[static_cast<int>(page)];
}

class RecordingSetupEditor : public SetupDisplay::SetupEditorWindow {
public:
    explicit RecordingSetupEditor(SetupLog& log) : log_(log), lcd_(log, "editor") {
        changeHub().attach<SetupEditorWindow>(this);
    }
    ~RecordingSetupEditor() override { changeHub().detach<SetupEditorWindow>(this); }
    SetupDisplay::Lcd& LCD() override { return lcd_; }
    void SetNoofZones(int count) override { log_.push_back("zones " + std::to_string(count)); }
    bool isShowing(SetupDisplay::SetupPage page) const override { return showing.count(page) != 0; }
    void UpdateZN(int zone) override { log_.push_back("zone page " + std::to_string(zone)); }
    void Update(SetupDisplay::SetupPage page, int zone) override {
        log_.push_back(std::string(pageName(page)) + " page " + std::to_string(zone));
    }
    std::set<SetupDisplay::SetupPage> showing;

private:
    SetupLog& log_;
    RecordingLcd lcd_;
};

class RecordingAuxEffects : public SetupDisplay::SetupAuxEffectsWindow {
public:
    explicit RecordingAuxEffects(SetupLog& log) : log_(log) { changeHub().attach<SetupAuxEffectsWindow>(this); }
    ~RecordingAuxEffects() override { changeHub().detach<SetupAuxEffectsWindow>(this); }
    void UpdateAFX() override { log_.push_back("aux effects"); }

private:
    SetupLog& log_;
};

class RecordingEqComp : public SetupDisplay::SetupEqCompWindow {
public:
    explicit RecordingEqComp(SetupLog& log) : log_(log) { changeHub().attach<SetupEqCompWindow>(this); }
    ~RecordingEqComp() override { changeHub().detach<SetupEqCompWindow>(this); }
    void UpdateSTPEQ() override { log_.push_back("eq comp"); }

private:
    SetupLog& log_;
};

class OpenZoneCopyWindow : public SetupDisplay::ZoneCopyWindow {
public:
    OpenZoneCopyWindow() { changeHub().attach<ZoneCopyWindow>(this); }
    ~OpenZoneCopyWindow() override { changeHub().detach<ZoneCopyWindow>(this); }
};

}  // namespace test_support
