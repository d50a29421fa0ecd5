#pragma once
// Recording fakes of the windows that show a program in edit: the channel bar, the spoken list
// interface, the program common page with its layer summary and tiles, the organ-mode editor, the
// Write Program dialog, the mixer, the layer page, the layer mixer and table rows and the layer
// maker. Every call is recorded as text in one log, in order ("common lcd Strings|...").
//
// `open()` attaches every view (as the windows do while open); a window's Close detaches it, as a
// window that closes does, and `isOpen<Kind>()` tells whether it is still attached.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "editing/layer/layer_dispatch.h"
#include "editing/program/layer_display.h"
#include "editing/program/program_display.h"
#include "model/change_hub.h"
#include "model/layer_summary_view.h"

namespace test_support {

class RecordingProgramViews {
public:
    using Log = std::vector<std::string>;
    using Values = std::array<int, LayerIntClass::kParameterCount>;

    static std::string n(int v) { return std::to_string(v); }
    static std::string text(const ProgramDisplay::LcdCaptions& lcd) {
        std::string s = lcd.nameCap;
        for (const std::string& line : lcd.lines) s += "|" + line;
        return s;
    }

    struct Bar : ProgramDisplay::ChannelBar, ProgramDisplay::SpokenChannels {
        explicit Bar(Log& l) : log(l) {}
        void SetChannelCaption(int c, const std::string& caption) override { log.push_back("channel " + n(c) + " " + caption); }
        void ChanName(int c, const std::string& title) override { log.push_back("spoken " + n(c) + " " + title); }
        Log& log;
    };
    struct Common : ProgramDisplay::CommonPage, LayerSummary::View, LayerSummary::Tiles {
        explicit Common(Log& l) : log(l) {}
        void Close() override {
            log.push_back("common close");
            changeHub().detach<ProgramDisplay::CommonPage>(this);
            changeHub().detach<LayerSummary::View>(this);
            changeHub().detach<LayerSummary::Tiles>(this);
        }
        void ShowLcd(const ProgramDisplay::LcdCaptions& lcd) override { log.push_back("common lcd " + text(lcd)); }
        void DisplayProg(int c) override { log.push_back("common DisplayProg " + n(c)); }
        void SetRowVisible(int row, bool on) override { log.push_back("summary row " + n(row) + (on ? " shown" : " hidden")); }
        void Set_BLayers(int last) override { log.push_back("summary Set_BLayers " + n(last)); }
        void Set_NameCap(int l, const std::string& name) override { log.push_back("tile " + n(l) + " name " + name); }
        void Set_KeyMap(int l, int which, int id) override { log.push_back("tile " + n(l) + " keymap" + n(which) + " " + n(id)); }
        void Set_Gain(int l, const std::string& gain) override { log.push_back("tile " + n(l) + " gain " + gain); }
        void Set_KeyZone(int l, int a, int b) override { log.push_back("tile " + n(l) + " zone " + n(a) + "-" + n(b)); }
        void Set_ASR(int l, const std::array<int, 6>& v) override {
            std::string s = "tile " + n(l) + " asr";
            for (int x : v) s += " " + n(x);
            log.push_back(s);
        }
        Log& log;
    };
    struct Organ : ProgramDisplay::OrganEditor {
        explicit Organ(Log& l) : log(l) {}
        void Close() override {
            log.push_back("organ close");
            changeHub().detach<ProgramDisplay::OrganEditor>(this);
        }
        void ShowLcd(const ProgramDisplay::LcdCaptions& lcd) override { log.push_back("organ lcd " + text(lcd)); }
        void DisplayCOM(int c) override { log.push_back("organ DisplayCOM " + n(c)); }
        void DisplayLayer(const Values& v) override { log.push_back("organ DisplayLayer keymap " + n(v[0])); }
        void DisplayKB() override { log.push_back("organ DisplayKB"); }
        Log& log;
    };
    struct Others : ProgramDisplay::WriteProgramDialog, ProgramDisplay::MixerWindow, Layer_Module::LRMakeWindow {
        explicit Others(Log& l) : log(l) {}
        void Prog_Set(const std::string& name, int category) override { log.push_back("write " + name + " " + n(category)); }
        void UpChannel(int c) override { log.push_back("mixer UpChannel " + n(c)); }
        void UpdateControls(int layer) override { log.push_back("maker UpdateControls " + n(layer)); }
        Log& log;
    };
    struct Page : ProgramDisplay::LayerPage {
        explicit Page(Log& l) : log(l) {}
        void Close() override {
            log.push_back("layer close");
            changeHub().detach<ProgramDisplay::LayerPage>(this);
        }
        void ShowLcd(const ProgramDisplay::LcdCaptions& lcd) override { log.push_back("layer lcd " + text(lcd)); }
        void DisplayLayer() override { log.push_back("layer DisplayLayer"); }
        void DisplayAlg() override { log.push_back("layer DisplayAlg"); }
        Log& log;
    };
    // The row cells of the layer mixer ("mixer ...") and of the layer table ("table ...").
    template <class Base>
    struct Rows : Base {
        Rows(Log& l, std::string p) : log(l), prefix(std::move(p)) {}
        void ShowKeyMap1(int l, int v) override { log.push_back(prefix + " k1 " + n(l) + "=" + n(v)); }
        void ShowKeyMap2(int l, int v) override { log.push_back(prefix + " k2 " + n(l) + "=" + n(v)); }
        void ShowStereo(int l, int v) override { log.push_back(prefix + " stereo " + n(l) + "=" + n(v)); }
        void SetKeyMap2Visible(int l, bool on) override {
            log.push_back(prefix + " k2 " + n(l) + (on ? " shown" : " hidden"));
        }
        Log& log;
        std::string prefix;
    };
    struct MixerRows : Rows<Layer_Module::LayerMixerCells> {
        using Rows::Rows;
        int ColumnParameter(int) const override { return -1; }
        void ShowColumnValue(int c, int l, int v) override { log.push_back("mixer col" + n(c) + " " + n(l) + "=" + n(v)); }
    };

    RecordingProgramViews() = default;
    RecordingProgramViews(const RecordingProgramViews&) = delete;
    RecordingProgramViews& operator=(const RecordingProgramViews&) = delete;
    ~RecordingProgramViews() { closeAll(); }

    void open() {
        ChangeHub& hub = changeHub();
        hub.attach<ProgramDisplay::ChannelBar>(&bar);
        hub.attach<ProgramDisplay::SpokenChannels>(&bar);
        hub.attach<ProgramDisplay::CommonPage>(&common);
        hub.attach<LayerSummary::View>(&common);
        hub.attach<LayerSummary::Tiles>(&common);
        hub.attach<ProgramDisplay::OrganEditor>(&organ);
        hub.attach<ProgramDisplay::WriteProgramDialog>(&others);
        hub.attach<ProgramDisplay::MixerWindow>(&others);
        hub.attach<Layer_Module::LRMakeWindow>(&others);
        hub.attach<ProgramDisplay::LayerPage>(&page);
        hub.attach<Layer_Module::LayerMixerCells>(&mixer);
        hub.attach<Layer_Module::LayerTableCells>(&table);
    }
    void closeAll() {
        ChangeHub& hub = changeHub();
        hub.detach<ProgramDisplay::ChannelBar>(&bar);
        hub.detach<ProgramDisplay::SpokenChannels>(&bar);
        hub.detach<ProgramDisplay::CommonPage>(&common);
        hub.detach<LayerSummary::View>(&common);
        hub.detach<LayerSummary::Tiles>(&common);
        hub.detach<ProgramDisplay::OrganEditor>(&organ);
        hub.detach<ProgramDisplay::WriteProgramDialog>(&others);
        hub.detach<ProgramDisplay::MixerWindow>(&others);
        hub.detach<Layer_Module::LRMakeWindow>(&others);
        hub.detach<ProgramDisplay::LayerPage>(&page);
        hub.detach<Layer_Module::LayerMixerCells>(&mixer);
        hub.detach<Layer_Module::LayerTableCells>(&table);
    }

    // The recorded calls that start with `prefix`, in order.
    Log starting(const std::string& prefix) const {
        Log out;
        for (const std::string& call : calls)
            if (call.rfind(prefix, 0) == 0) out.push_back(call);
        return out;
    }

    Log calls;
    Bar bar{calls};
    Common common{calls};
    Organ organ{calls};
    Others others{calls};
    Page page{calls};
    MixerRows mixer{calls, "mixer"};
    Rows<Layer_Module::LayerTableCells> table{calls, "table"};
};

}  // namespace test_support
