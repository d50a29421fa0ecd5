// The layer page's controls, made from the design table in its order, with their design properties
// and their events bound to the page's logic.

#include <QMouseEvent>
#include <QPainter>

#include "editors/program/layer_page/layer_page_window.h"
#include "editors/program/layer_page/layer_panels.h"
#include "model/objects/edit_state.h"
#include "widgets/algorithm/alg_cell.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/led_toggle.h"
#include "widgets/buttons/window_sizes.h"
#include "widgets/controls/bevelled_value_control.h"
#include "widgets/envelope/envelope_editor.h"
#include "widgets/envelope/envelope_editor_model.h"
#include "widgets/keyboard/keyboard_range_editor.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/skin/skin.h"
#include "widgets/slider/small_slider.h"

using namespace LayerPage;

namespace {
constexpr int kButtonBody = 35;
// These colours carry no alpha byte. QColor built from a QRgb ignores alpha, so they come out
// opaque.
constexpr QRgb kButtonText = 0xEEEEEE;
constexpr int kMuteLed = 5, kSoloLed = 4;
constexpr int kEnvelopeMaxX = 255;
using Envelope::kAsrMaxX;
constexpr int kGlobalCaptionColour = 0x0DB7CA, kRowCaptionColour = 0xE5E5E5;

// A caption canvas: one line of 11-point Arial at (0, 12). It paints the global markers and the ASR
// row captions alike (GLASR_Paint, GLLFO_Paint, ASRCap_Paint); their texts are rows of the control
// table.
class CaptionCanvas final : public QWidget {
public:
    // The text and colour are fixed here for the canvas's life; the page changes a caption only by
    // showing or hiding the whole widget.
    CaptionCanvas(const QString& text, QRgb colour, QWidget* parent) : QWidget(parent), text_(text), colour_(colour) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        g.setPen(QColor(colour_));
        QFont font("Arial");
        // The size is set in pixels, so it does not follow the screen's dots per inch and keeps
        // fitting the fixed height from the control table.
        font.setPixelSize(11);
        g.setFont(font);
        // The 12 is the baseline, not the top edge: the letters stand above it and only descenders
        // reach below.
        g.drawText(0, 12, text_);
    }

private:
    QString text_;
    QRgb colour_;
};

// The key-range learn button (ButK): its picture pressed while the mouse is down; the release acts.
class LearnButton final : public QWidget {
public:
    LearnButton(std::function<void()> released, QWidget* parent) : QWidget(parent), released_(std::move(released)) {
        ButK_Open();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        g.drawImage(0, 0, Skin::picture(backdrop_));
    }
    // The press is not passed to the base class, which would ignore it. It stays accepted, so Qt
    // sends the matching release here even when the pointer has left the button.
    void mousePressEvent(QMouseEvent*) override { ButK_MouseDown(); }
    void mouseReleaseEvent(QMouseEvent*) override {
        // The picture goes back up before the action runs, so the button is already in its resting
        // state whatever the action does. There is no position test: a release outside the button
        // acts too.
        ButK_Open();
        if (released_) released_();
    }

private:
    void ButK_Open() {
        backdrop_ = "Set_Img_Up";
        update();
    }
    void ButK_MouseDown() {
        backdrop_ = "Set_Img_Dn";
        update();
    }

    std::function<void()> released_;
    // This points at string literals only, so nothing has to be freed and comparing or copying it
    // is not needed.
    const char* backdrop_ = "Set_Img_Up";
};

// The static casts in the window's code rely on this table, for example FunWinCon for Panel::Fun,
// so a class changed here must be changed there as well. A new Panel value needs a case too,
// because createPanel uses the result at once. The host, as Qt parent, owns the panel.
LayerPanels::LayerPanel* makePanel(Panel panel, QWidget* host) {
    using namespace LayerPanels;
    switch (panel) {
        case Panel::Bar: return new LRC_BARcon(host);
        case Panel::Key: return new LRC_KeyMap(host);
        case Panel::Com: return new LRC_LayerCom(host);
        case Panel::EnvControls: return new LRC_ENVCNTcon(host);
        case Panel::Fx: return new LRC_FXcon(host);
        case Panel::Fun: return new FunWinCon(host);
        case Panel::ModAlg: return new ModAlgCon(host);
        case Panel::Level: return new LRC_LevelCon(host);
        case Panel::Out: return new LRC_OutPutCon(host);
        case Panel::Alg: return new LRC_ALGPCon(host);
        case Panel::Env1: return new LRC_ENV1P(host);
        case Panel::Asr: return new LRC_ASRPCon(host);
        case Panel::Lfo1: return new LRC_LFO1P(host);
        case Panel::Lfo2: return new LRC_LFO2P(host);
        case Panel::Env2: return new LRC_ENV2P(host);
        case Panel::Env3: return new LRC_ENV3P(host);
    }
    return nullptr;
}

// The reverse of LayerPageWin::graphic, with the same two index bases: ASR index 0 gives Asr1 and
// 1 gives Asr2, while envelope index 1 gives Env2 and 2 gives Env3.
Graphic graphicOf(ControlKind kind, int index) {
    if (kind == ControlKind::AmpEnvelope) return Graphic::AmpEnv;
    if (kind == ControlKind::AsrEnvelope) return index == 0 ? Graphic::Asr1 : Graphic::Asr2;
    return index == 1 ? Graphic::Env2 : Graphic::Env3;
}

}  // namespace

void LayerPageWin::createControls() {
    // The order of the table is a rule, not a habit. hostOf looks up panels already made, so a
    // panel's row must stand before the rows of the controls inside it; otherwise their host would
    // be null.
    for (const ControlSpec& spec : controlTable()) {
        QWidget* host = hostOf(spec.host);
        QWidget* control = createControl(spec, host);
        const HostPlace origin = hostPlace(spec.host);
        // The table gives positions in the window's coordinates, while Qt wants them relative to
        // the parent. A control at (230, 90) in a host whose origin is (200, 50) is placed at (30,
        // 40).
        control->setGeometry(spec.left - origin.left, spec.top - origin.top, spec.width, spec.height);
        control->setObjectName(spec.name);
        // The tooltip may be an empty string but not a null pointer, since its first character is
        // read here.
        if (*spec.tooltip != '\0') control->setToolTip(spec.tooltip);
        // This is only the starting state: the constructor places the panels again from the model
        // and decides the toggle button's visibility afterwards.
        control->setVisible(spec.visible);
    }
}

QWidget* LayerPageWin::hostOf(Host host) const {
    switch (host) {
        case Host::Bar: return panel(Panel::Bar);
        case Host::AlgPanel: return panel(Panel::Alg);
        case Host::Env1Panel: return panel(Panel::Env1);
        case Host::AsrPanel: return panel(Panel::Asr);
        case Host::Env2Panel: return panel(Panel::Env2);
        case Host::Env3Panel: return panel(Panel::Env3);
        case Host::Lfo2Panel: return panel(Panel::Lfo2);
        // The key zone is a bar control and not a panel, so it comes from its own member. Its row
        // too must precede any row that names it as host.
        case Host::KeyZone: return keyZone_;
        case Host::Window: break;
    }
    // The method is const, but a child needs a non-const parent, hence the cast. Host::Window ends
    // up here.
    return const_cast<LayerPageWin*>(this);
}

QWidget* LayerPageWin::createControl(const ControlSpec& spec, QWidget* host) {
    switch (spec.kind) {
        case ControlKind::Panel: return createPanel(spec, host);
        case ControlKind::GroupButton:
        case ControlKind::LayerButton: return createButton(spec, host);
        case ControlKind::AmpEnvelope:
        case ControlKind::Envelope:
        case ControlKind::AsrEnvelope: return createEnvelope(spec, host);
        case ControlKind::TimeSlider:
        case ControlKind::LevelSlider: return createSlider(spec, host);
        case ControlKind::Caption: return createCaption(spec, host);
        // Kinds without a case above fall through to createBarControl, whose own default makes the
        // algorithm cell. A new kind therefore needs a case in one of the two switches, or it
        // would appear as a second cell and take over algC_.
        default: return createBarControl(spec, host);
    }
}

QWidget* LayerPageWin::createPanel(const ControlSpec& spec, QWidget* host) {
    LayerPanels::LayerPanel* p = makePanel(spec.panel, host);
    // The panel is recorded as soon as it exists, because hostOf finds it through this array when
    // the next rows are made.
    panels_[static_cast<std::size_t>(spec.panel)] = p;
    p->setCaption(spec.caption);
    if (spec.panel == Panel::Bar) {
        p->setTextsize(16);
        p->setCapLeft(10);
        p->setCapTop(20);
    }
    if (spec.panel == Panel::Level) p->setTextsize(14);
    p->setGlassAmt(64);
    return p;
}

Button_Class* LayerPageWin::createButton(const ControlSpec& spec, QWidget* host) {
    auto* b = new Button_Class(host);
    b->Caption = spec.caption;
    b->FontSize = WindowSizes::kButtonFontSize;
    b->handlers.OpenMe = [](Button_Class& button) {
        button.RC = button.GC = button.BC = kButtonBody;
        button.TextColor = QColor(kButtonText);
    };
    // The number is copied out of the row, so the click handlers hold a value of their own and no
    // reference to the table.
    const int index = spec.index;
    if (spec.kind == ControlKind::GroupButton) {
        butCT_[static_cast<std::size_t>(index)] = b;
        b->handlers.Click = [this, index](Button_Class&) { model_.ButCT_Click(index); };
    } else {
        butL_[static_cast<std::size_t>(index)] = b;
        b->handlers.Click = [this, index](Button_Class& button) {
            // The point is worked out at the click and not when the button is made, so it is right
            // after the window has been moved. Group buttons need no position and pass only their
            // number.
            const QPoint p = belowLeft(button);
            model_.ButL_Click(index, p.x(), p.y());
        };
    }
    return b;
}

QWidget* LayerPageWin::createBarControl(const ControlSpec& spec, QWidget* host) {
    switch (spec.kind) {
        case ControlKind::KeyZone:
            keyZone_ = new Widgets::KeyZoneClass(host, 1);
            // The row only selects which edge value is read; the model is given the value alone.
            keyZone_->ValueChangedL = [this](Widgets::KeyZoneClass& k, int row) { model_.KeyZone_ValueChangedL(k.ValueL(row)); };
            keyZone_->ValueChangedR = [this](Widgets::KeyZoneClass& k, int row) { model_.KeyZone_ValueChangedR(k.ValueR(row)); };
            return keyZone_;
        case ControlKind::LearnButton:
            // The edges are read when the button is released, so the model gets the range as it
            // stands then. keyZone_ has to be set by that time, not when this handler is made. Row
            // 0 is the one read.
            butK_ = new LearnButton([this] { model_.ButK_MouseUp(keyZone_->ValueL(0), keyZone_->ValueR(0)); }, host);
            return butK_;
        case ControlKind::MuteLed:
        case ControlKind::SoloLed: {
            auto* led = new LEDClass(host);
            const bool mute = spec.kind == ControlKind::MuteLed;
            led->Typex = mute ? kMuteLed : kSoloLed;
            // One handler serves both lamps: the captured flag decides which model call gets the
            // new value.
            led->handlers.Click = [this, mute](LEDClass&, int v) { mute ? model_.MuteL_Click(v) : model_.SoloL_Click(v); };
            (mute ? muteL_ : soloL_) = led;
            return led;
        }
        case ControlKind::LayerSwitch:
            // No range is given here. ShowSelection sets it from the program's last layer when the
            // page is activated.
            swLayer_ = new Widgets::JustCont(host);
            swLayer_->CommandType = 1;
            swLayer_->ValueLabWidth = 100;
            swLayer_->SliderSize = 100;
            swLayer_->Align = 1;
            swLayer_->ValueChanged = [this](Widgets::JustCont&, int v) { model_.SwLayer_ValueChanged(v); };
            return swLayer_;
        case ControlKind::NameDisplay:
            lcd_ = new LCDClass(host);
            lcd_->Add_Label(3, 4, 214, 20, true, 14, false, Qt::black);
            lcd_->handlers.Click = [this](LCDClass&, int label) {
                // Clicks on other labels do nothing.
                if (label == 0) RenameMe();  // the name line
            };
            return lcd_;
        default:
            algC_ = new Widgets::AlgClass(host);
            algC_->ShowMenu = [this](Widgets::AlgClass&, int, int block) { model_.AlgC_ShowMenu(block); };
            return algC_;
    }
}

void LayerPageWin::RenameMe() {
    const QPoint p = lcd_->mapToGlobal(QPoint(0, 0));
    // The text is the name last shown by ShowLcd, not one read from the program now. The corner is
    // in screen coordinates and is sent with the size, so the model knows the area the display
    // covers.
    model_.LCD_Click(0, lcd_->nameCap.toStdString(), p.x(), p.y(), lcd_->width(), lcd_->height());
}

QWidget* LayerPageWin::createEnvelope(const ControlSpec& spec, QWidget* host) {
    EnvelopeEditorWidget* e = nullptr;
    const std::size_t i = static_cast<std::size_t>(spec.index);
    switch (spec.kind) {
        // Each case stores the pointer twice: in the member of its exact type, which the accessors
        // return, and in the base pointer used for the common setup below. The amplitude envelope
        // is the only one of its kind, so its index is not used.
        case ControlKind::AmpEnvelope: e = envA_ = new EnvAmpClass(host); break;
        case ControlKind::AsrEnvelope: e = envAsr_[i] = new EnvASRClass(host); break;
        default: e = env_[i] = new EnvClass(host); break;
    }
    // The limits by kind are: amplitude 255 across and 0 to 100 up, the other two envelopes 255
    // and 0 to 200, ASR kAsrMaxX and 0 to 100. A value outside them cannot be placed properly on
    // the graphic, so they belong with the parameters' own ranges.
    e->model().MaxX = spec.kind == ControlKind::AsrEnvelope ? kAsrMaxX : kEnvelopeMaxX;
    e->model().MinY = 0;
    e->model().MaxY = spec.kind == ControlKind::Envelope ? 200 : 100;
    const int index = spec.index;
    switch (spec.kind) {
        case ControlKind::AmpEnvelope:
            e->handlers.ValueChangedX = [this](int point, std::int64_t v) { EnvA_ValueChangedX(point, v); };
            e->handlers.ValueChangedY = [this](int point, std::int64_t v) { EnvA_ValueChangedY(point, v); };
            break;
        case ControlKind::AsrEnvelope:  // its levels map to no parameter
            e->handlers.ValueChangedX = [this, index](int point, std::int64_t v) {
                EnvASR_ValueChangedX(index, point, v);
            };
            break;
        default:
            // These two handlers capture the index because envelopes 2 and 3 share them; graphicOf
            // later turns it into the graphic.
            e->handlers.ValueChangedX = [this, index](int point, std::int64_t v) {
                Env_ValueChangedX(index, point, v);
            };
            e->handlers.ValueChangedY = [this, index](int point, std::int64_t v) {
                Env_ValueChangedY(index, point, v);
            };
            break;
    }
    return e;
}

// The envelope graphics' edits, each through the envelope parameter map.
void LayerPageWin::EnvA_ValueChangedX(int point, std::int64_t value) {
    // The flag names the axis: false is the horizontal one, time, and true the vertical one,
    // level. All five edit methods follow this.
    model_.EnvelopeChanged(Graphic::AmpEnv, false, point, value);
}

void LayerPageWin::EnvA_ValueChangedY(int point, std::int64_t value) {
    model_.EnvelopeChanged(Graphic::AmpEnv, true, point, value);
}

void LayerPageWin::Env_ValueChangedX(int index, int point, std::int64_t value) {
    // Dragging point 3 of envelope index 2 to time 40 becomes EnvelopeChanged(Graphic::Env3,
    // false, 3, 40).
    model_.EnvelopeChanged(graphicOf(ControlKind::Envelope, index), false, point, value);
}

void LayerPageWin::Env_ValueChangedY(int index, int point, std::int64_t value) {
    model_.EnvelopeChanged(graphicOf(ControlKind::Envelope, index), true, point, value);
}

void LayerPageWin::EnvASR_ValueChangedX(int index, int point, std::int64_t value) {
    model_.EnvelopeChanged(graphicOf(ControlKind::AsrEnvelope, index), false, point, value);
}

QWidget* LayerPageWin::createSlider(const ControlSpec& spec, QWidget* host) {
    const int index = spec.index;
    const bool levels = spec.kind == ControlKind::LevelSlider;
    auto* s = new Widgets::SMSlidVClass(host, index);
    s->slider().CntType = levels ? 0 : 1;
    s->slider().GroupON = true;
    if (levels) {
        // Level slider 0 runs from 0 to 100 and the others from -100 to 100, so only those can go
        // below zero. Time sliders all run from 0 to 103.
        s->SetMinMax(index == 0 ? 0 : -100, 100);
    } else {
        s->SetMinMax(0, 103);
    }
    // The slider does not tell its handlers whether it moves times or levels. That is settled here
    // by which pair it is bound to, and the pair passes it on as the levels flag.
    if (levels) {
        s->SetGroups = [this](Widgets::SMSlidVClass& slider) { EnvSlidV_SetGroups(slider); };
        s->GroupChanged = [this](Widgets::SMSlidVClass& slider, const std::vector<std::int64_t>& values) {
            EnvSlidV_GroupChanged(slider, values);
        };
    } else {
        s->SetGroups = [this](Widgets::SMSlidVClass& slider) { EnvSlid_SetGroups(slider); };
        s->GroupChanged = [this](Widgets::SMSlidVClass& slider, const std::vector<std::int64_t>& values) {
            EnvSlid_GroupChanged(slider, values);
        };
    }
    (levels ? envSlidV_ : envSlid_)[static_cast<std::size_t>(index)] = s;
    return s;
}

// The time sliders (EnvSlid) and the level sliders (EnvSlidV) load their group's stored values when
// a group drag starts and store the group as it moves.
void LayerPageWin::EnvSlid_SetGroups(Widgets::SMSlidVClass& slider) { loadGroup(slider, false); }

void LayerPageWin::EnvSlidV_SetGroups(Widgets::SMSlidVClass& slider) { loadGroup(slider, true); }

void LayerPageWin::EnvSlid_GroupChanged(Widgets::SMSlidVClass& slider, const std::vector<std::int64_t>& values) {
    storeGroup(slider, false, values);
}

void LayerPageWin::EnvSlidV_GroupChanged(Widgets::SMSlidVClass& slider, const std::vector<std::int64_t>& values) {
    storeGroup(slider, true, values);
}

void LayerPageWin::loadGroup(Widgets::SMSlidVClass& slider, bool levels) {
    // This keeps the group's values together with the slider's position at the same moment.
    // storeGroup needs the two as a pair, so they must be taken together and before the first
    // move.
    slider.slider().HSMem = model_.GroupValues(slider.slider().Index, levels);
    slider.slider().HSMemX = slider.slider().mValue;
}

void LayerPageWin::storeGroup(Widgets::SMSlidVClass& slider, bool levels, const std::vector<std::int64_t>& values) {
    const auto& m = slider.slider();
    // The model gets the starting values and position as well as the present ones: a start of 50
    // and a present 60 show a move of 10. The start is not updated here, so each further move is
    // still measured from where the drag began and steps do not add up twice.
    model_.GroupChanged(m.Index, levels, values, m.HSMem, m.HSMemX, m.mValue);
}

QWidget* LayerPageWin::createCaption(const ControlSpec& spec, QWidget* host) {
    const std::string name = spec.name;
    // The row's name decides both colour and member, and it is compared as text. Renaming a row in
    // the table without changing it here would leave glasr_, gllfo_ or the asrCap_ slot null, and
    // the methods that show and hide them use those pointers directly. Any name but ASRCap gets
    // the global colour.
    const bool global = name != "ASRCap";
    auto* c = new CaptionCanvas(spec.caption, global ? kGlobalCaptionColour : kRowCaptionColour, host);
    if (name == "GLASR") glasr_ = c;
    if (name == "GLLFO") gllfo_ = c;
    // The row's index is used as the slot unchanged; the ASRCap accessor hands out slots 1 and 2,
    // and SetASRCap2Visible uses slot 2.
    if (name == "ASRCap") asrCap_[static_cast<std::size_t>(spec.index)] = c;
    return c;
}
