#pragma once
// Recording fakes of the windows that show a program in edit: the channel bar, the spoken list
// interface, the program common page with its layer summary and tiles, the organ-mode editor, the
// Write Program dialog, the mixer, the layer page, the layer mixer and table rows and the layer
// maker. Every call or change heard is recorded as text in one log, in order ("common lcd
// Strings|...").
//
// `open()` attaches every view and subscribes every listener (as the windows do while open); a
// window's Close detaches it, as a window that closes does, and `isOpen<Kind>()` tells whether it is
// still attached.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "editing/layer/layer_dispatch.h"
#include "editing/program/display/layer_display.h"
#include "editing/program/display/program_display.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "support/fakes/tile_listener.h"

namespace test_support {

class RecordingProgramViews {
public:
    using Log = std::vector<std::string>;

    static std::string n(int v) { return std::to_string(v); }
    static std::string at(const std::array<std::string, 17>& texts, int channel) {
        return texts[static_cast<std::size_t>(channel)];
    }
    static std::string text(const ProgramDisplay::LcdCaptions& lcd) {
        std::string s = lcd.nameCap;
        for (const std::string& line : lcd.lines) s += "|" + line;
        return s;
    }

    // The channel bar ("channel c caption") and the spoken list interface ("spoken c title"), each
    // listening to the recorded texts while open.
    struct Bar {
        explicit Bar(Log& l) : log(l) {}
        void openCaptions() {
            captions = changeHub().subscribe({Subject::ChannelCaption}, [this](const Change& c) {
                log.push_back("channel " + n(c.channel) + " " + at(editState().ChanCaption, c.channel));
            });
        }
        void openSpoken() {
            spoken = changeHub().subscribe({Subject::SpokenChannel}, [this](const Change& c) {
                log.push_back("spoken " + n(c.channel) + " " + at(editState().ChanTitle, c.channel));
            });
        }
        void close() {
            captions.reset();
            spoken.reset();
        }
        Log& log;
        Subscription captions;
        Subscription spoken;
    };
    // The common page ("common ...") and the organ-mode editor ("organ ..."): attached so that the
    // display can close them, and listening to the programs shown while open.
    struct Common : ProgramDisplay::CommonPage, LayerSummary::View {
        explicit Common(Log& l) : log(l) {}
        void listen() {
            programs = changeHub().subscribe({Subject::ProgramShown}, [this](const Change& c) {
                if (!ProgramDisplay::CommonPageShows(c.channel)) return;
                log.push_back("common lcd " + text(ProgramDisplay::ProgramLcd(c.channel)));
                log.push_back("common DisplayProg " + n(c.channel));
            });
        }
        void Close() override {
            log.push_back("common close");
            changeHub().detach<ProgramDisplay::CommonPage>(this);
            changeHub().detach<LayerSummary::View>(this);
            tiles.reset();
            programs.reset();
        }
        void SetRowVisible(int row, bool on) override { log.push_back("summary row " + n(row) + (on ? " shown" : " hidden")); }
        void Set_BLayers(int last) override { log.push_back("summary Set_BLayers " + n(last)); }
        void Set_NameCap(int l, const std::string& name) { log.push_back("tile " + n(l) + " name " + name); }
        void Set_KeyMap(int l, int which, int id) { log.push_back("tile " + n(l) + " keymap" + n(which) + " " + n(id)); }
        void Set_Gain(int l, const std::string& gain) { log.push_back("tile " + n(l) + " gain " + gain); }
        void Set_KeyZone(int l, int a, int b) { log.push_back("tile " + n(l) + " zone " + n(a) + "-" + n(b)); }
        void Set_ASR(int l, const std::array<int, 6>& v) {
            std::string s = "tile " + n(l) + " asr";
            for (int x : v) s += " " + n(x);
            log.push_back(s);
        }
        Log& log;
        Subscription tiles;  // the tiles hear the tile record
        Subscription programs;
    };
    struct Organ : ProgramDisplay::OrganEditor {
        explicit Organ(Log& l) : log(l) {}
        void listen() {
            programs = changeHub().subscribe({Subject::ProgramShown}, [this](const Change& c) {
                if (!ProgramDisplay::OrganEditorShows(c.channel)) return;
                log.push_back("organ lcd " + text(ProgramDisplay::ProgramLcd(c.channel)));
                log.push_back("organ DisplayCOM " + n(c.channel));
            });
            layers = changeHub().subscribe({Subject::OrganLayerShown}, [this](const Change& c) {
                if (!ProgramDisplay::OrganEditorShows(c.channel)) return;
                const ZR5ProgClass& program = *editState().ZR5EDIT[static_cast<std::size_t>(c.channel)];
                log.push_back("organ DisplayLayer keymap " + n(program.LAY_X[0]->DAT_L[0]));
                log.push_back("organ DisplayKB");
            });
        }
        void Close() override {
            log.push_back("organ close");
            closeQuietly();
        }
        void closeQuietly() {
            changeHub().detach<ProgramDisplay::OrganEditor>(this);
            programs.reset();
            layers.reset();
        }
        Log& log;
        Subscription programs;
        Subscription layers;
    };
    // The Write Program dialog ("write name category": the current channel's program) and the mixer
    // ("mixer UpChannel c"), listening to the programs shown; the layer maker ("maker UpdateControls
    // l"), open (listening to Subject::LayerMakerOpen) and listening to the layers shown.
    struct Others {
        explicit Others(Log& l) : log(l) {}
        void listen() {
            write = changeHub().subscribe({Subject::ProgramShown}, [this](const Change&) {
                if (const ZR5ProgClass* current = ProgramDisplay::CurrentProgramInEdit())
                    log.push_back("write " + current->ProgramName() + " " + n(current->ProgramCatM));
            });
            mixer = changeHub().subscribe({Subject::ProgramShown}, [this](const Change& c) {
                log.push_back("mixer UpChannel " + n(c.channel));
            });
            maker = changeHub().subscribe({Subject::LayerShown}, [this](const Change& c) {
                log.push_back("maker UpdateControls " + n(c.layer));
            });
            makerOpen = changeHub().subscribe({Subject::LayerMakerOpen}, [](const Change&) {});
        }
        void close() {
            write.reset();
            mixer.reset();
            maker.reset();
            makerOpen.reset();
        }
        Log& log;
        Subscription write;
        Subscription mixer;
        Subscription maker;  // the layer maker refreshes its controls of a layer shown again
        Subscription makerOpen;
    };
    // The layer page: attached while open (the core closes it), listening to the layers it shows.
    struct Page : ProgramDisplay::LayerPage {
        explicit Page(Log& l) : log(l) {}
        void Close() override {
            log.push_back("layer close");
            close();
        }
        void ShowLcd(const ProgramDisplay::LcdCaptions& lcd) { log.push_back("layer lcd " + text(lcd)); }
        void DisplayLayer() { log.push_back("layer DisplayLayer"); }
        void DisplayAlg() { log.push_back("layer DisplayAlg"); }
        void open() {
            changeHub().attach<ProgramDisplay::LayerPage>(this);
            shown = changeHub().subscribe({Subject::LayerPageShown}, [this](const Change& c) {
                ShowLcd(ProgramDisplay::LayerPageLcd(c.channel, c.layer));
                DisplayLayer();
                DisplayAlg();
            });
        }
        void close() {
            changeHub().detach<ProgramDisplay::LayerPage>(this);
            shown.reset();
        }
        Log& log;
        Subscription shown;
    };
    // The rows of the layer mixer ("mixer ...") and of the layer table ("table ..."), listening to the
    // layers shown and to the edits that reach them while open.
    struct Rows {
        Rows(Log& l, std::string p, bool mixerRows) : log(l), prefix(std::move(p)), mixer(mixerRows) {}
        void ShowKeyMap1(int l, int v) { log.push_back(prefix + " k1 " + n(l) + "=" + n(v)); }
        void ShowKeyMap2(int l, int v) { log.push_back(prefix + " k2 " + n(l) + "=" + n(v)); }
        void ShowStereo(int l, int v) { log.push_back(prefix + " stereo " + n(l) + "=" + n(v)); }
        void SetKeyMap2Visible(int l, bool on) {
            log.push_back(prefix + " k2 " + n(l) + (on ? " shown" : " hidden"));
        }
        void listen() {
            shown = changeHub().subscribe({Subject::LayerShown}, [this](const Change& c) {
                const ZR5ProgClass& program = *editState().ZR5EDIT[static_cast<std::size_t>(c.channel)];
                const auto& values = program.LAY_X[static_cast<std::size_t>(c.layer)]->DAT_L;
                Layer_Module::ShowRow(*this, c.layer, values);
                for (int column = 0; mixer && column < Layer_Module::kMixerColumns; ++column) {
                    const auto p = Layer_Module::MixerColumnParameter(column);
                    if (!p) continue;
                    const int value = values[static_cast<std::size_t>(*p)];
                    log.push_back("mixer col" + n(column) + " " + n(c.layer) + "=" + n(value));
                }
            });
            edits = changeHub().subscribe({Subject::Layer}, [this](const Change& c) {
                if (mixer ? Layer_Module::MixerShowsEdit(c) : Layer_Module::TableShowsEdit(c))
                    Layer_Module::ShowRowCell(*this, c.layer, c.parameter, c.value);
            });
        }
        void close() {
            shown.reset();
            edits.reset();
        }
        Log& log;
        std::string prefix;
        bool mixer;
        Subscription shown;
        Subscription edits;
    };

    RecordingProgramViews() = default;
    RecordingProgramViews(const RecordingProgramViews&) = delete;
    RecordingProgramViews& operator=(const RecordingProgramViews&) = delete;
    ~RecordingProgramViews() { closeAll(); }

    void open() {
        ChangeHub& hub = changeHub();
        bar.openCaptions();
        bar.openSpoken();
        hub.attach<ProgramDisplay::CommonPage>(&common);
        hub.attach<LayerSummary::View>(&common);
        common.tiles = listenToTiles(common);
        common.listen();
        hub.attach<ProgramDisplay::OrganEditor>(&organ);
        organ.listen();
        mixer.listen();
        table.listen();
        others.listen();
        page.open();
    }
    void closeAll() {
        ChangeHub& hub = changeHub();
        bar.close();
        hub.detach<ProgramDisplay::CommonPage>(&common);
        hub.detach<LayerSummary::View>(&common);
        common.tiles.reset();
        common.programs.reset();
        organ.closeQuietly();
        others.close();
        page.close();
        mixer.close();
        table.close();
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
    Rows mixer{calls, "mixer", true};
    Rows table{calls, "table", false};
};

}  // namespace test_support
