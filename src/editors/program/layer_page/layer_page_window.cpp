/*
 * Runs the single layer page window: it places the panels, answers the model's calls and redraws
 * what a change notice names. A notice that carries a parameter id goes through the LayerPage
 * routing functions, which come back through the overrides here to a panel, an envelope graphic or
 * the key zone. Controls have to exist before the model opens, and the views are attached last,
 * once everything they draw on is there. Activation asks the model whether to ignore, hide or show
 * a selection. Closing and destruction both detach the views, and a flag lets whichever comes
 * second do nothing.
 */
#include "editors/program/layer_page/layer_page_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include <cstddef>

#include "editing/program/display/program_display.h"
#include "editors/program/layer_page/layer_panels.h"
#include "model/core/change_hub.h"
#include "model/core/window_views.h"
#include "model/objects/edit_state.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "platform/data/array_index.h"
#include "widgets/algorithm/alg_cell.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/led_toggle.h"
#include "widgets/controls/bevelled_value_control.h"
#include "widgets/controls/contextual_click.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/envelope/envelope_editor.h"
#include "widgets/keyboard/keyboard_range_editor.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/windows/current_editor_window.h"
#include "widgets/windows/on_mac.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"
#include "widgets/windows/window_placement.h"

using namespace LayerPage;

namespace {

using SingleLayerPageWin = Widgets::SingleWindow<LayerPageWin>;

// Without a primary screen the width is 0, and the constructor passes that on to the model like
// any other width.
int primaryScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry().width() : 0;
}

// The function lives in a local static, made on the first call, so it can be replaced before any
// window exists. It holds a function and not a number, so each new window measures the screen
// again.
std::function<int()>& screenWidth() {
    static std::function<int()> width = primaryScreenWidth;
    return width;
}

using platform::at;

// The position in this array is the envelope number that EnvSetValueX, EnvSetValueY and EnvPaint
// take, so reordering it would send their edits to the wrong graphic.
constexpr Graphic kPageEnvelopeGraphics[] = {Graphic::AmpEnv, Graphic::Env2, Graphic::Env3};

// A negative current channel or layer counts as 0 here, so the result is never negative:
// CUR_CHANNEL -1 gives channel 0. The upper end is not limited; LayerValue compares it with the
// table's size itself.
int channel() { return editState().CUR_CHANNEL < 0 ? 0 : editState().CUR_CHANNEL; }
int layer() { return editState().CUR_LAYER < 0 ? 0 : editState().CUR_LAYER; }

}  // namespace

LayerPageWin::LayerPageWin(int screenRes, QWidget* parent) : QWidget(parent, Qt::Window), model_(this) {
    // Closing deletes the object, so a pointer to the page must not be kept past a close; LAYR()
    // gives the current one.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(kWidth, kHeight);
    setMinimumSize(kMinWidth, kMinHeight);
    setMaximumSize(kMaxSize, kMaxSize);
    setFocusPolicy(Qt::StrongFocus);
    createControls();
    // The layout overrides, such as SetGroupCaption and FunInitialized, work on controls that
    // createControls has made, so it must run before this.
    model_.Event_Open(screenRes);
    // Every panel is placed once from the model's own record, so window and model agree from the
    // start, including for panels whose place the design table gave differently.
    for (int p = 0; p < kPanelCount; ++p) PlacePanel(static_cast<Panel>(p), model_.place(static_cast<Panel>(p)));
    // On a narrow screen the maximum width comes down first and the window then takes exactly that
    // width; the height stays kHeight.
    if (!model_.HiRes) {
        setMaximumWidth(kNarrowWidth);
        resize(kNarrowWidth, kHeight);
    }
    // This comes after createControls, which has already set the button's visibility from the
    // design table; the model's answer replaces it.
    butCT_[kButToggle]->setVisible(model_.toggleButtonVisible());
    // This handle is kept apart from shown_, so detachViews leaves it alone and it lasts as long
    // as the object.
    globalRows_ = changeHub().subscribe({Subject::LayerPageGlobalRows},
                                        [this](const Change&) { New_ProgramModule::ShowGlobalRows(*this); });
    attachViews();
}

// After a normal close this finds attached_ false and does nothing. It does the work when the
// window is destroyed without a close event, as releasing the instance can do.
LayerPageWin::~LayerPageWin() { detachViews(); }

// ---- accessors

LayerPanels::LayerPanel* LayerPageWin::panel(Panel p) const { return panels_[at(static_cast<int>(p))]; }

Button_Class* LayerPageWin::ButCT(int index) const { return index >= 0 && index < 7 ? butCT_[at(index)] : nullptr; }
Button_Class* LayerPageWin::ButL(int index) const { return index >= 0 && index < 4 ? butL_[at(index)] : nullptr; }
EnvASRClass* LayerPageWin::EnvASR(int index) const { return index >= 0 && index < 2 ? envAsr_[at(index)] : nullptr; }
Widgets::SMSlidVClass* LayerPageWin::EnvSlid(int index) const { return index >= 0 && index < 3 ? envSlid_[at(index)] : nullptr; }
Widgets::SMSlidVClass* LayerPageWin::EnvSlidV(int index) const { return index >= 0 && index < 3 ? envSlidV_[at(index)] : nullptr; }

// ---- LayerPageTargets

int LayerPageWin::LayerGroup(int id) const {
    // An id that has no layer control yields group 0 instead of an error.
    const StSVirPRGCont* d = New_ProgramModule::layerControl(id);
    return d != nullptr ? d->Group : 0;
}

int LayerPageWin::CommonGroup(int id) const {
    if (id < 0 || id >= New_ProgramModule::kProgramCommonControls) return 0;
    return parameterState().STSCOM[at(id)].Group;
}

int LayerPageWin::LayerValue(int id) const {
    const auto& values = parameterState().PRG_LAY;
    // The order of these tests matters. The channel is compared first, so an empty table stops
    // before values[0] is touched, and a negative id is caught before it is converted to an index.
    // A failed test reads as 0, which the caller cannot tell from a stored 0.
    if (at(channel()) >= values.size() || at(layer()) >= values[0].size() || id < 0 || at(id) >= values[0][0].size()) {
        return 0;
    }
    return values[at(channel())][at(layer())][at(id)];
}

int LayerPageWin::CommonValue(int id) const {
    if (id < 0 || id >= New_ProgramModule::kProgramCommonControls) return 0;
    return parameterState().PRG_COM[at(channel())][at(id)];
}

void LayerPageWin::PanelSetValueL(Panel p, int id) { panel(p)->Par_SetValueL(id); }
void LayerPageWin::PanelSetValueC(Panel p, int id) { panel(p)->Par_SetValueC(id); }

void LayerPageWin::PanelSetVisibleL(Panel p, int id, bool visible) {
    // The effects panel takes visibility through its own method, not the common one. The cast
    // relies on makePanel creating an LRC_FXcon for Panel::Fx, so the two must change together.
    if (p == Panel::Fx) return static_cast<LayerPanels::LRC_FXcon*>(panel(p))->Par_SetVisibleLFX(id, visible);
    panel(p)->Par_SetVisibleL(id, visible);
}

// The two index bases differ: envelopes 2 and 3 sit in env_[1] and env_[2], while the ASR graphics
// count from 0. Callers use the result directly, so a new Graphic needs its own case here.
EnvelopeEditorWidget* LayerPageWin::graphic(Graphic g) const {
    switch (g) {
        case Graphic::AmpEnv: return envA_;
        case Graphic::Env2: return env_[1];
        case Graphic::Env3: return env_[2];
        case Graphic::Asr1: return envAsr_[0];
        case Graphic::Asr2: return envAsr_[1];
    }
    return nullptr;
}

void LayerPageWin::GraphicSetX(Graphic g, int point, int value) { graphic(g)->SetValueX(point, value); }
void LayerPageWin::GraphicSetY(Graphic g, int point, int value) { graphic(g)->SetValueY(point, value); }
void LayerPageWin::GraphicPaint(Graphic g) { graphic(g)->Paint_Me(true); }
void LayerPageWin::SetAmpGraphicVisible(bool visible) { envA_->setVisible(visible); }

void LayerPageWin::KeyZoneSetLR(int row, int right, int left) {
    // The right edge comes before the left in both signatures. Both are plain ints, so a swap
    // would compile and turn the range round.
    keyZone_->SetValueLR(row, right, left);
    keyZone_->reDraw(false);
}

// ---- LayoutTargets

void LayerPageWin::PlacePanel(Panel p, const Place& place) {
    QWidget* w = panel(p);
    w->setGeometry(place.left, place.top, place.width, place.height);
    w->setVisible(place.visible);
}

void LayerPageWin::SetGroupCaption(int index, const std::string& caption) {
    Button_Class* b = ButCT(index);
    // An index outside the group buttons is dropped here, so the caller needs no range check of
    // its own.
    if (b == nullptr) return;
    b->Caption = QString::fromStdString(caption);
    b->reDraw(false);
}

bool LayerPageWin::FunInitialized() const { return static_cast<LayerPanels::FunWinCon*>(panel(Panel::Fun))->Initialized(); }
void LayerPageWin::FunInitialize() { static_cast<LayerPanels::FunWinCon*>(panel(Panel::Fun))->Initialize(); }

// ---- the views

void LayerPageWin::ShowSelection(const CommandModule::LayerPageSelection& s) {
    setWindowTitle(QString::fromStdString(s.title));
    setFocus();
    // The switch gets its range before its value, so the new layer is not set against the previous
    // program's range. With lastLayer 3 and layer 3 it is given 0 to 3 and then 3.
    swLayer_->SetMinMax(0, s.lastLayer);
    swLayer_->SetValue(s.layer);
    soloL_->SetValue(s.solo);
    muteL_->SetValue(s.mute);
}

void LayerPageWin::ShowLcd(const ProgramDisplay::LcdCaptions& lcd) {
    // The name is also kept in its own field because RenameMe passes it on to the rename popup.
    lcd_->nameCap = QString::fromStdString(lcd.nameCap);
    std::vector<QString> lines;
    for (const std::string& line : lcd.lines) lines.push_back(QString::fromStdString(line));
    lcd_->SetCaptions(lines);
}

void LayerPageWin::DisplayAlg() { algC_->DisplayAlg(); }

void LayerPageWin::DisplayFunction(int c, int l) {
    static_cast<LayerPanels::ModAlgCon*>(panel(Panel::ModAlg))->DisplayFunction(c, l);
}

// Envelope 0 is the amplitude graphic, 1 and 2 envelopes 2 and 3.
void LayerPageWin::EnvSetValueX(int envelope, int point, int value) {
    // Other envelope numbers are ignored. Envelope 0 reaches envA_, and envelope 2 goes through
    // Graphic::Env3 to env_[2].
    if (envelope >= 0 && envelope <= 2) graphic(kPageEnvelopeGraphics[at(envelope)])->SetValueX(point, value);
}
void LayerPageWin::EnvSetValueY(int envelope, int point, int value) {
    if (envelope >= 0 && envelope <= 2) graphic(kPageEnvelopeGraphics[at(envelope)])->SetValueY(point, value);
}
void LayerPageWin::EnvPaint(int envelope) {
    if (envelope >= 0 && envelope <= 2) graphic(kPageEnvelopeGraphics[at(envelope)])->Paint_Me(true);
}

// This only sets the flag in the graphic's model; PaintAsr2 is the call that repaints it.
void LayerPageWin::SetAsr2AltCol(bool alt) { envAsr_[1]->model().AltCol = alt; }
void LayerPageWin::SetGLASRVisible(bool visible) { glasr_->setVisible(visible); }
void LayerPageWin::SetASRCap2Visible(bool visible) { asrCap_[2]->setVisible(visible); }
void LayerPageWin::SetGLLFOVisible(bool visible) { gllfo_->setVisible(visible); }
void LayerPageWin::PaintAsr2() { envAsr_[1]->Paint_Me(true); }

// The three panels are cast to their own classes for this call, so each cast depends on the class
// makePanel chose. A panel other than these three is left alone.
void LayerPageWin::InitializeC(New_ProgramModule::GlobalRowsPanel p) {
    using New_ProgramModule::GlobalRowsPanel;
    if (p == GlobalRowsPanel::LRC_Fun) static_cast<LayerPanels::FunWinCon*>(panel(Panel::Fun))->InitializeC();
    if (p == GlobalRowsPanel::LRC_LFO2) static_cast<LayerPanels::LRC_LFO2P*>(panel(Panel::Lfo2))->InitializeC();
    if (p == GlobalRowsPanel::LRC_ASRP) static_cast<LayerPanels::LRC_ASRPCon*>(panel(Panel::Asr))->InitializeC();
}

void LayerPageWin::InitializeL(New_ProgramModule::GlobalRowsPanel p) {
    using New_ProgramModule::GlobalRowsPanel;
    if (p == GlobalRowsPanel::LRC_Fun) static_cast<LayerPanels::FunWinCon*>(panel(Panel::Fun))->InitializeL();
    if (p == GlobalRowsPanel::LRC_LFO2) static_cast<LayerPanels::LRC_LFO2P*>(panel(Panel::Lfo2))->InitializeL();
    if (p == GlobalRowsPanel::LRC_ASRP) static_cast<LayerPanels::LRC_ASRPCon*>(panel(Panel::Asr))->InitializeL();
}

void LayerPageWin::SetFunctionLabel(int index, const std::string& caption, std::uint32_t colour) {
    static_cast<LayerPanels::FunWinCon*>(panel(Panel::Fun))->SetLabel(index, QString::fromStdString(caption), colour);
}

// Each callback captures this window, so the handles in shown_ must be dropped before the window
// goes; detachViews does that.
void LayerPageWin::listen() {
    ChangeHub& hub = changeHub();
    shown_.push_back(hub.subscribe({Subject::LayerPageShown}, [this](const Change& c) {
        ShowLcd(ProgramDisplay::LayerPageLcd(c.channel, c.layer));
        DisplayLayer();
        DisplayAlg();
    }));
    // Another channel made current: the page shows its program's layer from the values it holds.
    shown_.push_back(hub.subscribe({Subject::CurrentChannel}, [this](const Change& c) {
        if (!ProgramDisplay::CommonPageShows(c.channel)) return;
        ShowLcd(ProgramDisplay::LayerPageLcd(c.channel, editState().CUR_LAYER));
        DisplayLayer();
        DisplayAlg();
        New_ProgramModule::ShowGlobalRows(*this);
    }));
    // A DSP or common value the page shows, whoever changed it: its control is drawn again from the
    // values (a layer value is drawn by LAYR_Update_STD).
    shown_.push_back(hub.subscribe({Subject::DspValue}, [this](const Change& c) {
        if (New_ProgramModule::LayerPageTakesDspEdit(c)) Par_SetValueL(c.parameter);
    }));
    shown_.push_back(hub.subscribe({Subject::ProgramCommon}, [this](const Change& c) {
        // Only the id is passed on, not the value or the channel, so the notice has to be for the
        // current channel. With channel 2 current, an edit on channel 5 stops here.
        if (c.channel == editState().CUR_CHANNEL) Par_SetValueC(c.parameter);
    }));
    // A common block that arrived (the program shown again) may change the Globals switch and the
    // program-wide rows the page shows: they follow it, as an edit of the switch makes them.
    shown_.push_back(hub.subscribe({Subject::ProgramShown}, [this](const Change& c) {
        if (ProgramDisplay::CommonPageShows(c.channel)) New_ProgramModule::ShowGlobalRows(*this);
    }));
    shown_.push_back(hub.subscribe({Subject::EnvelopePointShown}, [this](const Change& c) {
        New_ProgramModule::ShowEnvelopePoint(*this, c.parameter, c.value);
    }));
    shown_.push_back(hub.subscribe({Subject::DspDiagramShown}, [this](const Change& c) {
        DisplayFunction(c.channel, c.layer);
        reDrawDiagram();
    }));
    shown_.push_back(hub.subscribe({Subject::LayerPageNoDump}, [this](const Change& c) { model_.NoDump = c.value != 0; }));
}

void LayerPageWin::attachViews() {
    // A second attach would subscribe everything again and draw each change twice.
    if (attached_) return;
    WindowViews<LayerPageWin>::opened(*this);
    listen();
    attached_ = true;
}

void LayerPageWin::detachViews() {
    if (!attached_) return;
    WindowViews<LayerPageWin>::closed(*this);
    // Dropping the handles ends the subscriptions, so later notices no longer call into this
    // window.
    shown_.clear();
    attached_ = false;
}

// ---- window events

void LayerPageWin::setVisible(bool visible) {
    // The title is set only on the step from hidden to shown, so a repeated show leaves the
    // present title as it is.
    if (visible && !isVisible()) setWindowTitle(QString::fromStdString(CommandModule::layerPageTitle(layer())));
    QWidget::setVisible(visible);
}

void LayerPageWin::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Widgets::keepOnScreen(*this);
}

void LayerPageWin::closeEvent(QCloseEvent* event) {
    // Qt deletes a window closed with WA_DeleteOnClose later, from the event loop. Detaching now
    // keeps change notices from drawing on it in between.
    detachViews();
    QWidget::closeEvent(event);
}

void LayerPageWin::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // This event comes both when the window becomes active and when it stops being so; the second
    // test lets only the first through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
}

void LayerPageWin::Event_Activate() {
    CommandModule::LayerPageSelection selection;
    // The model fills selection as it answers, and only the Active case reads it. Ignored leaves
    // the current form and the controls as they were.
    switch (model_.Event_Activate(selection)) {
        case Activation::Ignored: return;
        case Activation::Hide: hide(); return;  // an organ-mode program has no layer page
        case Activation::Active:
            New_ProgramModule::Cur_Form() = this;
            ShowSelection(selection);
            return;
    }
}

void LayerPageWin::keyPressEvent(QKeyEvent* event) { WindowKeyEvents::keyDown(*this, channel(), layer(), *event); }
void LayerPageWin::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void LayerPageWin::mousePressEvent(QMouseEvent* event) {
    if (!Widgets::kOnMac && Widgets::isContextualClick(*event)) {
        // The local point hides platform::at inside this block. It is in screen coordinates, not
        // the window's.
        const QPoint at = event->globalPosition().toPoint();
        Menu_Module::PopNAMM(*this, at.x(), at.y());
    }
    event->ignore();
}

void LayerPageWin::SetFullScreen(bool on) {
    if (on) {
        showFullScreen();
    } else {
        showNormal();
    }
}

void LayerPageWin::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
}

// The local point (0, height) is the first row below the control: for a button 20 pixels high, (0,
// 20) is turned into screen coordinates.
QPoint LayerPageWin::belowLeft(const QWidget& control) { return control.mapToGlobal(QPoint(0, control.height())); }

LayerPageWin& LAYR() {
    // The first pair of parentheses fetches the width function and the second runs it. Both happen
    // inside the lambda, so the screen is measured only when a window is made.
    return SingleLayerPageWin::get([] { return new LayerPageWin(screenWidth()()); });
}

bool LAYRExists() { return SingleLayerPageWin::exists(); }

// An empty function restores the default, so LAYR() never calls an empty std::function. A window
// that already exists keeps the width it was opened with.
void setLayerPageScreenWidth(std::function<int()> width) { screenWidth() = width ? std::move(width) : primaryScreenWidth; }

void releaseLAYR() { SingleLayerPageWin::release(); }
