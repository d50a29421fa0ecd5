/*
 * Builds the organ editor window and ties its controls to the model that decides what they show.
 * The constructor creates the header, the right-hand column and the page panels, lets the model
 * settle its form for the screen width, applies the places it holds and then starts listening.
 * Page clicks go to the model first, and applyPlaces then copies its places onto the widgets.
 * Single values come back from the model through the SetValue methods, which pick the panel to
 * redraw. Changes made elsewhere arrive through change-hub subscriptions that last from listen to
 * stopListening.
 */
#include "editors/program/organ/organ_editor_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include "editing/layer/layer_value_handlers.h"
#include "editing/program/organ/organ_value_handlers.h"
#include "editors/program/common/common_fx_panel.h"
#include "editors/program/organ/drawbar_panel.h"
#include "editors/program/organ/eq_panel.h"
#include "editors/program/organ/misc_panel.h"
#include "editors/program/organ/organ_panel.h"
#include "editors/program/organ/organ_rename.h"
#include "editors/program/organ/percussion_window.h"
#include "editors/program/organ/pitch_amp_panel.h"
#include "editors/program/organ/tone_wheel_panel.h"
#include "model/core/change_hub.h"
#include "model/parameters/parameter_store.h"
#include "model/core/window_views.h"
#include "model/objects/edit_state.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/window_sizes.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/envelope/envelope_editor.h"
#include "widgets/envelope/envelope_editor_model.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/panels/punched_panel.h"
#include "widgets/windows/answer_status_label.h"
#include "widgets/windows/current_editor_window.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"

using namespace QH7Edit;

namespace {

using SingleQH7EditWin = Widgets::SingleWindow<QH7EditWin>;

// ---- the header strip
constexpr QRect kOrganMoon{4, 2, 938, 56};
constexpr int kOrganButtonStyle = 87;

// A button of a set: its index, caption and place in window coordinates, its layout colour.
struct ButtonSpec {
    // The index is what the click handler passes on and what ButCT, ButF and ButSG search for. It
    // is independent of the row's position in the table.
    int index;
    const char* caption;
    int left, top, width, height;
    int red, green, blue;
};
// The set decides three things in buildHeader: the object name, the click handler and the list in
// which the button can later be found.
enum class ButtonSet { CT, F, SG };
struct SetButtonSpec {
    ButtonSet set;
    ButtonSpec spec;
};
// In the order of creation.
constexpr SetButtonSpec kOrganButtons[] = {
    {ButtonSet::CT, {kPageEq, "EQ", 672, 30, 79, 18, 15, 30, 50}},
    {ButtonSet::CT, {kPageMisc, "Misc", 751, 30, 79, 18, 15, 30, 50}},
    {ButtonSet::CT, {kPagePitchAmp, "Pitch and Amp", 514, 30, 79, 18, 15, 30, 50}},
    {ButtonSet::CT, {kPageFunctions, "Functions", 593, 30, 79, 18, 15, 30, 50}},
    {ButtonSet::F, {QH7Edit::kButFile, "File", 29, 10, 48, 17, 35, 35, 35}},
    {ButtonSet::F, {QH7Edit::kButEdit, "Edit", 77, 10, 48, 17, 35, 35, 35}},
    {ButtonSet::F, {QH7Edit::kButWrite, "Write", 125, 10, 48, 17, 35, 35, 35}},
    {ButtonSet::CT, {kPageSwap, kSwapToLfoAsr, 828, 30, 79, 18, 15, 30, 50}},
    {ButtonSet::CT, {kPagePercussion, "Perc / KeyC", 435, 30, 79, 18, 15, 30, 50}},
    {ButtonSet::SG, {2, "QH7 Sound Generator", 435, 10, 158, 17, 35, 35, 35}},
    {ButtonSet::F, {kButInfo, "INFO", 29, 30, 48, 17, 50, 10, 50}},
};
constexpr QRect kOrganLcd{196, 10, 222, 38};
constexpr QRect kOrganAnswerStatus{605, 10, 330, 17};  // in the header, right of the sound-generator button

// Label places are relative to the LCD itself, unlike the button places above, which are in window
// coordinates.
struct LcdLabel {
    int left, top, width, height, fontSize;
    bool bold;
    // Written without alpha: QColor built from a QRgb ignores that byte and is opaque, so 0x000000
    // gives solid black.
    QRgb colour;
};
constexpr LcdLabel kOrganLcdLabels[] = {
    {0, 0, 280, 20, 14, true, 0x000000},
    {3, 21, 104, 15, 11, false, 0x4A4A4A},
    {120, 21, 90, 15, 11, false, 0x4A4A4A},
};

// ---- the right-hand column's own controls, in window coordinates
constexpr QRect kOrganEnvAsr[] = {{967, 381, 205, 48}, {1185, 381, 205, 48}};
constexpr QRect kOrganGlasr{971, 331, 44, 15};
constexpr QRect kOrganAsrCap[] = {{967, 306, 44, 15}, {967, 331, 44, 15}};
constexpr QRect kOrganGllfo{966, 212, 55, 15};
// This rectangle and the next serve only as origins for relative(). The envelopes and captions are
// children of the shared panels, so they keep their offsets when applyPlaces moves a panel
// elsewhere.
constexpr QRect kOrganAsrPanel{945, 276, 467, 210};
constexpr QRect kOrganLfo2Panel{945, 169, 467, 103};
using Envelope::kAsrMaxX;
constexpr int kOrganAsrMaxY = 100;
constexpr QRgb kOrganCaptionColour = 0xE5E5E5;
constexpr QRgb kOrganGlobalColour = 0x0DB7CA;
constexpr QRect kOrganFxStrip{4, 276, 938, 107};

// One line of text in "Arial" 11 at x 0, baseline 12.
class OrganCaptionCanvas final : public QWidget {
public:
    OrganCaptionCanvas(QString text, QRgb colour, QWidget* parent) : QWidget(parent), text_(std::move(text)), colour_(colour) {
        // Lets clicks and drags on the caption's rectangle reach the panel beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        QFont font("Arial");
        font.setPixelSize(11);
        g.setFont(font);
        g.setPen(QColor(colour_));
        g.drawText(0, 12, text_);
    }

private:
    QString text_;
    QRgb colour_;
};

// Turns window coordinates into those of a child's parent. The first envelope editor at (967, 381)
// in the ASR panel at (945, 276) lands at (22, 105); width and height stay the same.
QRect relative(const QRect& place, const QRect& parent) { return place.translated(-parent.left(), -parent.top()); }

// A null widget is skipped. A hidden one still gets its geometry, so it already has the right size
// when it is shown later.
void placeWidget(QWidget* w, const QH7Edit::Place& p) {
    if (w == nullptr) return;
    w->setGeometry(p.left, p.top, p.width, p.height);
    w->setVisible(p.visible);
}

// ---- the drawn panels: one factory per kind, each named as the window knows it.
template <class P>
QWidget* make(QWidget* window, const char* name) {
    // The window is the Qt parent and deletes the panel. The result is handed back as a plain
    // QWidget, so callers needing panel methods cast it again with qobject_cast, as canvasOf does.
    auto* panel = new P(window);
    panel->setObjectName(name);
    return panel;
}
QWidget* makeToneWheel(QWidget* window) { return make<OrganPanels::QHC_ToneWhCon>(window, "QHC_ToneWh"); }
QWidget* makeModWin(QWidget* window) { return make<OrganPanels::QHC_ModWinCon>(window, "QHC_ModWin"); }
QWidget* makeEq(QWidget* window) { return make<OrganPanels::QHC_EQCon>(window, "QHC_EQ"); }
QWidget* makeDrawBar(QWidget* window) { return make<OrganPanels::QHC_DrawBarCon>(window, "QHC_DrawBar"); }
QWidget* makeMisc(QWidget* window) { return make<OrganPanels::QHC_MiscCon>(window, "QHC_Misc"); }

// Without a primary screen the editor's own full width stands in, so the model still gets a usable
// number.
int availableScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry().width() : QH7Edit::kWidth;
}

}  // namespace

// The order matters: applyPlaces and the swap button lines use widgets that the three builders
// create, and the width, swap visibility and places are read from the model only after Event_Open.
// Listening comes last, so no change can reach a half-built window.
QH7EditWin::QH7EditWin(int screenWidth, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint),
      model_(this) {
    setWindowTitle("QH7 Edit");
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    buildHeader();
    buildColumn();
    buildPanels();
    // Any negative width means "measure the screen"; zero and above is passed on as given, which
    // lets a caller force a form.
    model_.Event_Open(screenWidth < 0 ? availableScreenWidth() : screenWidth);
    // Not resizable; the height always holds the drawbar panel whole.
    setMinimumSize(64, 64);
    setFixedSize(model_.width, QH7Edit::kHeight);
    ButCT(kPageSwap)->setVisible(model_.swapVisible);
    applyPlaces();
    listen();
}

// Covers a window destroyed without a close event. After a normal close listening_ is already
// false and this does nothing.
QH7EditWin::~QH7EditWin() { stopListening(); }

// A linear search over pairs, because the indices are neither contiguous nor in creation order. An
// unknown index gives nullptr, which callers must expect.
Button_Class* QH7EditWin::member(const Set& set, int index) {
    for (const auto& [i, b] : set) {
        if (i == index) return b;
    }
    return nullptr;
}

void QH7EditWin::buildHeader() {
    moon_ = new MoonPanelClass(this);
    moon_->setObjectName("MoonC1");
    moon_->setGeometry(kOrganMoon);
    // The heading stands right of INFO, where no button covers it.
    moon_->Caption = "QH7";
    moon_->Textsize = 16;
    moon_->CapLeft = 86;
    moon_->CapTop = 43;
    for (const SetButtonSpec& entry : kOrganButtons) {
        const ButtonSpec& spec = entry.spec;
        auto* b = new Button_Class(moon_);
        // The buttons are children of the header panel, so the table's window coordinates are
        // shifted by its corner: EQ at (672, 30) becomes (668, 28).
        b->setGeometry(relative({spec.left, spec.top, spec.width, spec.height}, kOrganMoon));
        b->Caption = spec.caption;
        b->FontSize = WindowSizes::kButtonFontSize;
        b->Style = kOrganButtonStyle;  // restyles the body and text colours when it opens
        b->RC = spec.red, b->GC = spec.green, b->BC = spec.blue;
        b->TextColor = QColor(0xDD, 0xDD, 0xDD);
        // Copied so that the click handlers capture the number by value; they run long after the
        // loop's references are gone.
        const int index = spec.index;
        switch (entry.set) {
            case ButtonSet::CT:
                b->setObjectName("ButCT");
                b->handlers.Click = [this, index](Button_Class&) { ButCTAction(index, true); };
                butCT_.emplace_back(index, b);
                break;
            case ButtonSet::F:
                b->setObjectName("ButF");
                b->handlers.Click = [this, index](Button_Class&) { ButF_Click(index); };
                if (index == kButInfo) b->setToolTip("Info Page");
                butF_.emplace_back(index, b);
                break;
            case ButtonSet::SG:  // the sound-generator button does nothing
                b->setObjectName("ButSG");
                butSG_.emplace_back(index, b);
                break;
        }
    }
    lcd_ = new LCDClass(moon_);
    lcd_->setObjectName("LCD");
    lcd_->setGeometry(relative(kOrganLcd, kOrganMoon));
    answerStatus_ = new AnswerStatusLabel(moon_, relative(kOrganAnswerStatus, kOrganMoon));
    model_.answerStatus = answerStatus_;
    LCD_Open();
    // A click on the name line renames the program in edit over the display.
    lcd_->handlers.Click = [](LCDClass& lcd, int index) {
        // The rename view is looked up at each click, since it may not be registered; a click then
        // does nothing. Clicks on an index other than 0 are ignored as well.
        auto* rename = changeHub().view<::OrganEditor::OrganRename>();
        if (index != 0 || rename == nullptr) return;
        const QPoint at = lcd.mapToGlobal(QPoint(0, 0));
        // The rename field gets the display's top left corner in screen coordinates and its full
        // width, and starts from the name that ShowLcd last stored in nameCap.
        rename->RenameProgramInEdit(editState().CUR_CHANNEL, lcd.nameCap.toStdString(), at.x(), at.y(), lcd.width(), 25);
    };
}

void QH7EditWin::LCD_Open() {
    for (const LcdLabel& l : kOrganLcdLabels)
        lcd_->Add_Label(l.left, l.top, l.width, l.height, false, l.fontSize, l.bold, QColor(l.colour));
}

// The shared LFO, ASR and functions panels, and the ASR panel's envelope editors and captions.
void QH7EditWin::buildColumn() {
    // Must come first: the envelope editors and captions below take its ASR and LFO 2 panels as
    // their parents.
    shared_ = std::make_unique<LayerPanels::OrganModePanels>(this, this);
    QWidget* asr = shared_->asr();
    for (std::size_t i = 0; i < envAsr_.size(); ++i) {
        auto* e = new EnvASRClass(asr);
        e->setObjectName("EnvASR");
        e->setGeometry(relative(kOrganEnvAsr[i], kOrganAsrPanel));
        e->model().MinY = 0;
        e->model().MaxY = kOrganAsrMaxY;
        e->model().MaxX = kAsrMaxX;
        // Each handler keeps its own editor number, 0 or 1, by which the model tells the two
        // envelopes apart. Point moves travel to the model this way, and SetEnvelopePoint brings
        // values back.
        const int editor = static_cast<int>(i);
        e->handlers.ValueChangedX = [this, editor](int point, std::int64_t value) {
            model_.EnvASR_ValueChangedX(editor, point, static_cast<int>(value));
        };
        envAsr_[i] = e;
    }
    glasr_ = new OrganCaptionCanvas("GLB:", kOrganGlobalColour, asr);
    glasr_->setObjectName("GLASR");
    glasr_->setGeometry(relative(kOrganGlasr, kOrganAsrPanel));
    // An explicit hide is needed because a child that was never hidden appears together with its
    // parent. The caption stays away until SetGLASRVisible shows it.
    glasr_->hide();
    for (std::size_t i = 0; i < asrCap_.size(); ++i) {
        // The captions count from 1 while the array counts from 0, so asrCap_[0] reads "ASR 1" and
        // is returned by ASRCap(1).
        asrCap_[i] = new OrganCaptionCanvas(QString("ASR %1").arg(i + 1), kOrganCaptionColour, asr);
        asrCap_[i]->setObjectName("ASRCap");
        asrCap_[i]->setGeometry(relative(kOrganAsrCap[i], kOrganAsrPanel));
    }
    gllfo_ = new OrganCaptionCanvas("GLOBAL", kOrganGlobalColour, shared_->lfo2());
    gllfo_->setObjectName("GLLFO");
    gllfo_->setGeometry(relative(kOrganGllfo, kOrganLfo2Panel));
    gllfo_->hide();
}

void QH7EditWin::buildPanels() {
    toneWh_ = makeToneWheel(this);
    fx_ = new CMN_FXCon(this);
    fx_->setObjectName("CMN_FX");
    // The effects strip is placed once, here; applyPlaces does not touch it.
    fx_->setGeometry(kOrganFxStrip);
    fx_->Initialize(true);
    model_.CMN_FX_Open();
    modWin_ = makeModWin(this);
    eq_ = makeEq(this);
    drawBar_ = makeDrawBar(this);
    misc_ = makeMisc(this);
}

// Copies the model's places and visibility onto the widgets. It has to run after each model call
// that may change them, as the constructor and ButCTAction do; the model's places alone move
// nothing on screen.
void QH7EditWin::applyPlaces() {
    placeWidget(toneWh_, model_.QHC_ToneWh);
    placeWidget(eq_, model_.QHC_EQ);
    placeWidget(misc_, model_.QHC_Misc);
    placeWidget(modWin_, model_.QHC_ModWin);
    placeWidget(shared_->fun(), model_.LRC_Fun);
    placeWidget(drawBar_, model_.QHC_DrawBar);
    placeWidget(shared_->asr(), model_.LRC_ASRP);
    placeWidget(shared_->lfo1(), model_.LRC_LFO1);
    placeWidget(shared_->lfo2(), model_.LRC_LFO2);
    // Siblings created later lie on top in Qt, and buildPanels runs after buildColumn. Without the
    // raise the effects strip and drawbar panel would cover the column here.
    if (!model_.wide && !model_.DrawOn) {
        // The LFO and ASR view shows the column over the effects strip and the drawbar panel's place.
        for (QWidget* panel : {LRC_ASRP(), LRC_LFO1(), LRC_LFO2()}) panel->raise();
    }
    Button_Class* swap = ButCT(kPageSwap);
    // The caption is compared first, so the button is redrawn only when its text really changes
    // and not on every page click.
    if (swap->Caption != QString::fromUtf8(model_.swapCaption.c_str())) {
        swap->Caption = QString::fromStdString(model_.swapCaption);
        swap->reDraw(false);
    }
}

void QH7EditWin::ButCTAction(int page, bool show) {
    model_.ButCTAction(page, show);
    applyPlaces();
}

// Menus open under the clicked button, in screen coordinates.
void QH7EditWin::ButF_Click(int index) {
    const Button_Class* b = ButF(index);
    // The point is the button's lower left corner: for a button 17 high, (0, 17) mapped to the
    // screen. An index without a button gives (0, 0).
    const QPoint at = b != nullptr ? b->mapToGlobal(QPoint(0, b->height())) : QPoint();
    model_.ButF_Click(index, at.x(), at.y());
}

EnvASRClass* QH7EditWin::EnvASR(int index) const {
    return index >= 0 && index < 2 ? envAsr_[static_cast<std::size_t>(index)] : nullptr;
}

// Takes 1 or 2, unlike EnvASR, which takes 0 or 1; anything else gives nullptr.
QWidget* QH7EditWin::ASRCap(int index) const {
    return index >= 1 && index <= 2 ? asrCap_[static_cast<std::size_t>(index - 1)] : nullptr;
}

QWidget* QH7EditWin::LRC_ASRP() const { return shared_->asr(); }
QWidget* QH7EditWin::LRC_LFO1() const { return shared_->lfo1(); }
QWidget* QH7EditWin::LRC_LFO2() const { return shared_->lfo2(); }
QWidget* QH7EditWin::LRC_Fun() const { return shared_->fun(); }

void QH7EditWin::ShowLcd(const ProgramDisplay::LcdCaptions& lcd) {
    // Besides being displayed, nameCap is the text a click on the name line offers for renaming,
    // so it must follow the program shown.
    lcd_->nameCap = QString::fromStdString(lcd.nameCap);
    std::vector<QString> lines;
    for (const std::string& line : lcd.lines) lines.push_back(QString::fromStdString(line));
    lcd_->SetCaptions(lines);
}

// ---- the redraws the model routes
OrganPanels::OrganPanelCanvas* QH7EditWin::canvasOf(QH7Edit::Panel panel) const {
    QWidget* w = nullptr;
    switch (panel) {
        case QH7Edit::Panel::ToneWheel: w = toneWh_; break;
        case QH7Edit::Panel::Misc: w = misc_; break;
        case QH7Edit::Panel::Eq: w = eq_; break;
        case QH7Edit::Panel::DrawBar: w = drawBar_; break;
        case QH7Edit::Panel::ModWin: w = modWin_; break;
        default: return nullptr;
    }
    return qobject_cast<OrganPanels::OrganPanelCanvas*>(w);
}

void QH7EditWin::SetValueK(QH7Edit::Panel panel, int n) {
    if (OrganPanels::OrganPanelCanvas* c = canvasOf(panel)) c->Par_SetValueK(n);
}

void QH7EditWin::SetValueC(QH7Edit::Panel panel, int n) {
    // Tested first, because canvasOf has no canvas for the effects strip and the number would
    // otherwise go on to the shared panels.
    if (panel == QH7Edit::Panel::Fx) return fx_->Par_SetValue(n);
    if (OrganPanels::OrganPanelCanvas* c = canvasOf(panel)) return c->Par_SetValueC(n);
    shared_->Par_SetValueC(n);  // the LFO 2, ASR and functions panels route by the same groups
}

void QH7EditWin::SetValueL(QH7Edit::Panel panel, int n) {
    if (OrganPanels::OrganPanelCanvas* c = canvasOf(panel)) return c->Par_SetValueL(n);
    shared_->Par_SetValueL(n);
}

void QH7EditWin::SetVisibleK(int n, bool visible) {
    if (auto* drawbars = qobject_cast<OrganPanels::QHC_DrawBarCon*>(drawBar_)) drawbars->Par_SetVisibleK(n, visible);
}

// An editor number other than 0 or 1 is ignored. The point is set before painting, so the redraw
// shows the new value.
void QH7EditWin::SetEnvelopePoint(int editor, int point, int value) {
    EnvASRClass* e = EnvASR(editor);
    if (e == nullptr) return;
    e->SetValueX(point, value);
    e->Paint_Me(true);
}

// The panel makes its skin at the size it is shown at: the model has given it its place already.
void QH7EditWin::InitializeModWin() {
    // Placed here directly, because ButCTAction applies the places only after the model has
    // returned, which would be too late for the skin.
    placeWidget(modWin_, model_.QHC_ModWin);
    if (auto* panel = qobject_cast<OrganPanels::QHC_ModWinCon*>(modWin_)) panel->Initialize();
}

// A missing functions panel counts as not initialised, and InitializeFun then does nothing.
bool QH7EditWin::FunInitialized() const { return shared_->fun() != nullptr && shared_->fun()->Initialized(); }

void QH7EditWin::InitializeFun() {
    if (shared_->fun() != nullptr) shared_->fun()->Initialize();
}

void QH7EditWin::ShowPercussion(bool show) {
    PercWin& window = PercWinWindow();
    // Runs for both values of `show`; only true goes on to show the window and bring it to the
    // front.
    window.DisplayMe();
    if (show) {
        window.show();
        window.raise();
        window.activateWindow();
    }
}

// ---- the marks that follow the Globals switch
void QH7EditWin::SetAsr2AltCol(bool alt) { envAsr_[1]->model().AltCol = alt; }
void QH7EditWin::SetGLASRVisible(bool visible) { glasr_->setVisible(visible); }
// The second ASR caption and the "GLB:" caption nearly share a spot, x 967 and 971 on the same
// line, so showing one calls for hiding the other.
void QH7EditWin::SetASRCap2Visible(bool visible) { asrCap_[1]->setVisible(visible); }
void QH7EditWin::SetGLLFOVisible(bool visible) { gllfo_->setVisible(visible); }
void QH7EditWin::PaintAsr2() { envAsr_[1]->Paint_Me(true); }

// ---- what the window hears while open
void QH7EditWin::listen() {
    if (listening_) return;
    ChangeHub& hub = changeHub();
    WindowViews<QH7EditWin>::opened(*this);
    // Reads the current channel when a change arrives, not when the window subscribes, so the
    // filter follows channel switches.
    const auto current = [](const Change& c) { return c.channel == editState().CUR_CHANNEL; };
    // An organ value moved on the instrument (a drawbar's controllers, taken by the store) is redrawn
    // once the burst of its changes has passed; an edit is redrawn by its own update at once.
    subscriptions_.push_back(hub.subscribe({Subject::OrganParameter}, [this, current](const Change& c) {
        // announcingArrival lets through only values coming in from the instrument. MarkDirty
        // merely notes the number, so a burst does not cause a redraw for each change.
        if (current(c) && parameter_store::parameterStore().announcingArrival()) model_.MarkDirty(c.parameter);
    }));
    // A common value the editor shows, whoever changed it, is drawn again from the values.
    subscriptions_.push_back(hub.subscribe({Subject::ProgramCommon}, [this, current](const Change& c) {
        // The channel is checked for being negative before it becomes an index, and a channel not
        // in organ mode is left alone.
        if (current(c) && c.channel >= 0 && editState().QH7_MODE[static_cast<std::size_t>(c.channel)])
            Par_SetValueC(c.parameter);
    }));
    subscriptions_.push_back(hub.subscribe({Subject::ProgramShown}, [this](const Change& c) {
        // OrganEditorShows decides here instead of `current`, so a program this editor does not
        // show leaves the display untouched.
        if (!ProgramDisplay::OrganEditorShows(c.channel)) return;
        ShowLcd(ProgramDisplay::ProgramLcd(c.channel));
        model_.ProgramArrived();
        model_.DisplayCOM();
    }));
    // Another channel made current: the editor shows its organ-mode program from the values it holds.
    subscriptions_.push_back(hub.subscribe({Subject::CurrentChannel}, [this](const Change& c) {
        if (!ProgramDisplay::OrganEditorShows(c.channel)) return;
        ShowLcd(ProgramDisplay::ProgramLcd(c.channel));
        model_.DisplayCOM();
        model_.DisplayLayer();
        model_.DisplayKB();
    }));
    subscriptions_.push_back(hub.subscribe({Subject::OrganLayerShown}, [this, current](const Change& c) {
        if (!current(c)) return;
        model_.DisplayLayer();
        model_.DisplayKB();
    }));
    listening_ = true;
}

// Safe to call repeatedly. Clearing the subscriptions matters because their handlers hold `this`
// and must not outlive the window.
void QH7EditWin::stopListening() {
    if (!listening_) return;
    WindowViews<QH7EditWin>::closed(*this);
    subscriptions_.clear();
    listening_ = false;
}

// ---- window events
void QH7EditWin::closeEvent(QCloseEvent* event) {
    model_.Event_Close();
    // Done at close and not left to the destructor, since WA_DeleteOnClose deletes the window
    // later and changes could still arrive in between.
    stopListening();
    ClosePercussionWindow();  // its edits act on the current channel, which may change once this is closed
    QWidget::closeEvent(event);
}

void QH7EditWin::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt sends ActivationChange for losing activation too; isActiveWindow keeps only the gain.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    if (!model_.Event_Activate()) {
        hide();  // the current channel's program is not organ-mode
        return;
    }
    // Reached only when the model accepts the activation, so a window that has just hidden itself
    // does not become the current form.
    New_ProgramModule::Cur_Form() = this;
    // Brings the keyboard to the window itself, where keyPressEvent passes keys on with the
    // current channel and layer.
    setFocus();
}

void QH7EditWin::keyPressEvent(QKeyEvent* event) {
    const EditState& state = editState();
    WindowKeyEvents::keyDown(*this, state.CUR_CHANNEL, state.CUR_LAYER, *event);
}

void QH7EditWin::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void QH7EditWin::paintEvent(QPaintEvent*) {
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
}

QH7EditWin& QH7Win() { return SingleQH7EditWin::get(); }

// Tests for existence first, so that asking whether the window is open does not create it as
// QH7Win() would.
bool QH7Win_win() { return SingleQH7EditWin::exists() && SingleQH7EditWin::existing()->model().QH7Win_win != 0; }

void releaseQH7Win() { SingleQH7EditWin::release(); }
