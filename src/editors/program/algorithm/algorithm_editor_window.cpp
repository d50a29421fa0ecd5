/*
 * Builds the algorithm editor's window from Qt widgets and passes their events to a model that
 * does the editing. User input runs from a control's callback through a thin handler into model_,
 * which repaints the diagram through DisplayAlg; the diagram in turn calls AlgC_SetEvent, where
 * the stage controls are shown, hidden and given their ranges. Received algorithms come the other
 * way, through ShowLayer. The constructor creates the controls before it opens the model and
 * attaches the window, because both can lead to calls that use them. Closing detaches the window
 * before the model ends the editing.
 */
#include "editors/program/algorithm/algorithm_editor_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSlider>
#include <QTimer>

#include <functional>
#include <string>
#include <utility>

#include "editing/layer/dsp_dispatch.h"
#include "editors/program/algorithm/algorithm_structure_faces.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "params/control/control_keys.h"
#include "platform/dialogs/problem.h"
#include "widgets/algorithm/alg_cell.h"
#include "widgets/algorithm/alg_grid.h"
#include "widgets/algorithm/alg_in_out_button.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/panels/panel_skin.h"
#include "widgets/skin/skin.h"
#include "widgets/window_colours.h"
#include "widgets/windows/answer_status_label.h"
#include "widgets/windows/current_editor_window.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"

namespace {
constexpr QPoint kCanvasAt{11, 9};
constexpr int kColumnPitch = 120;
constexpr int kStructurePitch = 59;
// With a height of 17 the buttons end at -38, above the window's top edge.
constexpr int kHiddenTop = -55;
using ControlKeys::kEscape;

// The structure buttons and the "Outputs:" captions are made in this order; they sit by index.
constexpr std::array<int, 8> kStructureOrder = {0, 1, 3, 7, 2, 6, 4, 5};
// The order fixes only when a caption is created; the value gives its place. Caption 3 is made
// second but sits at 39 + 120 * 3 = 399.
constexpr std::array<int, 4> kOutputCaptionOrder = {0, 3, 2, 1};
constexpr std::array<int, 4> kConnectionLefts = {37, 158, 277, 398};
// File, Edit, MIDI, Write, Receive: made in the order Edit, MIDI, Write, File, then Receive.
struct HiddenButton {
    // The slot in butA_, which differs from the place in the array below: Edit comes first there
    // but is stored at 1.
    int index;
    int left;
    const char* caption;
};
constexpr std::array<HiddenButton, 5> kHiddenButtons = {
    {{1, 239, "Edit"}, {2, 293, "MIDI"}, {3, 401, "Write"}, {0, 185, "File"}, {4, 347, "Receive"}}};

using SingleAlgWin = Widgets::SingleWindow<AlgWin>;

// A canvas of the window whose paint and mouse events go to the window's handlers.
class HandlerCanvas final : public QWidget {
public:
    explicit HandlerCanvas(QWidget* parent) : QWidget(parent) {}
    std::function<void(QPainter&)> Paint;
    std::function<bool(int, int)> MouseDown;
    std::function<void(int, int)> MouseUp;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!Paint) return;
        QPainter g(this);
        Paint(g);
    }
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint p = event->position().toPoint();
        // A canvas without MouseDown, such as a caption, ignores the press, and Qt then offers it
        // to the parent widget.
        if (MouseDown && MouseDown(p.x(), p.y())) {
            event->accept();
        } else {
            event->ignore();
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPoint p = event->position().toPoint();
        // Qt sends the release to the widget that took the press even when the pointer has left
        // it, so x and y may be negative or beyond the size.
        if (MouseUp) MouseUp(p.x(), p.y());
    }
};

// A control whose place the layout gives in window coordinates, put into `parent` (the panel or
// the window).
void place(QWidget* control, QWidget* parent, QRect inWindow) {
    // A top-level window's pos() is its place on the screen, so it counts as the origin instead.
    // The sum holds for a parent directly inside the window: for the canvas at (11, 9), a control
    // at (33, 16) lands on (22, 7).
    const QPoint origin = parent->parentWidget() != nullptr ? parent->pos() : QPoint(0, 0);
    control->setGeometry(inWindow.translated(-origin));
}

// The labels' small system font at 11 pixels, in the narrow sans face the other windows draw with,
// so that "Connections:" fits its 67 pixels.
QLabel* label(QWidget* parent, const QString& text, QRect at, bool oneLine = true) {
    auto* l = new QLabel(text, parent);
    QFont font("Arial");
    font.setPixelSize(11);
    l->setFont(font);
    l->setStyleSheet("color: #FFFFFF; background: transparent");
    l->setWordWrap(!oneLine);
    l->setAlignment(oneLine ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignTop);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setGeometry(at);
    return l;
}

void paintCaption(QPainter& g, const QString& text) {
    QFont font("Arial");
    font.setPixelSize(11);
    g.setFont(font);
    g.setPen(QColor(0xFFFFFF));
    // The 10 is the text's baseline, not its top, so the letters stand above it.
    g.drawText(0, 10, text);
}

}  // namespace

AlgWin::AlgWin()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle("Algorithm Edit");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    // algC_ is still null here. The lambda reads it when called, so the model must not repaint
    // before buildPanel has run.
    model_.DisplayAlg = [this] { algC_->DisplayAlg(); };
    buildPanel();
    buildColumns();
    buildRightColumn();
    buildHidden();

    // Opening: the faces, then the instrument hears that algorithm editing starts.
    for (int i = 0; i < AlgorithmEditor::kStructures; ++i) DrawAB(i, false);
    model_.Event_Open();
    // Attached once the controls exist, since ShowLayer and RedrawGrid use them without a null
    // check.
    open_.emplace(*this);
    gridView_.emplace(ZR5_File_Module::Listen(static_cast<ZR5_File_Module::AlgEditorGridView&>(*this)));
    diagramShown_ = changeHub().subscribe({Subject::DspDiagramShown}, [this](const Change&) { algC_->reDraw(false); });
    showShared();
}

void AlgWin::showShared() {
    const Alg_Fun_Module::AlgControl& shared = editState().AlgCnt;
    for (std::size_t i = 0; i < 4; ++i) inno_[i]->SetValue(shared.NoIns[i]);
    for (std::size_t i = 0; i < 4; ++i) outno_[i]->SetValue(shared.NoOuts[i]);
    inno_[4]->SetValue(shared.NoIns[4]);
    // The diagram follows the toggles because its repaint reconfigures the stage controls. Unlike
    // ShowLayer, this does not end the wait for an answer: the values are the local ones, not a
    // reply.
    algC_->DisplayAlg();
}

AlgWin::~AlgWin() = default;

void AlgWin::buildPanel() {
    auto* canvas = new HandlerCanvas(this);
    canvas->setGeometry(QRect(kCanvasAt, QSize(509, 175)));
    canvas->Paint = [this](QPainter& g) { g.drawImage(0, 0, GG); };
    canvas1_ = canvas;
    // The background is held in device pixels and marked with the same ratio, so drawing at (0, 0)
    // covers the 509 x 175 canvas at any scale.
    GG = QImage(canvas->size() * Skin::screenScale(), QImage::Format_ARGB32_Premultiplied);
    GG.setDevicePixelRatio(Skin::screenScale());
    GG.fill(QColor(WindowColours::kEditorBackground));
    Graphics_Module::PunchGroupSkin(GG, GlassAmt, 2);

    algC_ = new Widgets::AlgClass(canvas);
    place(algC_, canvas, {33, 16, 464, 90});
    algC_->SetEvent = [this](Widgets::AlgClass&, bool a, bool b, bool c) { AlgC_SetEvent(a, b, c); };
    algC_->ShowMenu = [this](Widgets::AlgClass&, int, int stage) { AlgC_ShowMenu(stage); };
    for (int i = 0; i < AlgorithmEditor::kStages; ++i) {
        auto* in = new Widgets::ButtonInOutClass(canvas, i, false);
        place(in, canvas, {92 + kColumnPitch * i, 139, 17, 12});
        in->ChangeValue = [this](Widgets::ButtonInOutClass& b, int v) { INNO_ChangeValue(b.index(), v); };
        inno_[static_cast<std::size_t>(i)] = in;
    }
    for (int i = 0; i < AlgorithmEditor::kStages; ++i) {
        auto* out = new Widgets::ButtonInOutClass(canvas, i, false);
        place(out, canvas, {92 + kColumnPitch * i, 159, 17, 12});
        out->ChangeValue = [this](Widgets::ButtonInOutClass& b, int v) { OUTNO_ChangeValue(b.index(), v); };
        outno_[static_cast<std::size_t>(i)] = out;
    }
    for (int i : kStructureOrder) {
        auto* b = new HandlerCanvas(canvas);
        // The index alone sets the place: button 3 is made third but sits at 33 + 59 * 3 = 210.
        place(b, canvas, {33 + kStructurePitch * i, 113, AlgorithmEditor::kFaceWidth, AlgorithmEditor::kFaceHeight});
        b->Paint = [this, i](QPainter& g) {
            // The face is rendered at each paint so that it follows the held state. Refresh stays
            // false, because an update() from inside a paint would schedule the next paint without
            // end.
            DrawAB(i, false);
            g.drawImage(0, 0, buff_[static_cast<std::size_t>(i)]);
        };
        b->MouseDown = [this, i](int, int) { return AlgB_MouseDown(i); };
        b->MouseUp = [this, i](int x, int y) { AlgB_MouseUp(i, x, y); };
        algB_[static_cast<std::size_t>(i)] = b;
    }
    for (int i = 0; i < AlgorithmEditor::kStages; ++i) {
        auto* c = new HandlerCanvas(canvas);
        place(c, canvas, {39 + kColumnPitch * i, 139, 54, 16});
        c->Paint = [](QPainter& g) { paintCaption(g, "Inputs:"); };
        sti_[static_cast<std::size_t>(i)] = c;
    }
    for (int i : kOutputCaptionOrder) {
        auto* c = new HandlerCanvas(canvas);
        place(c, canvas, {39 + kColumnPitch * i, 159, 54, 16});
        c->Paint = [](QPainter& g) { paintCaption(g, "Outputs:"); };
        sto_[static_cast<std::size_t>(i)] = c;
    }
}

QSlider* AlgWin::makeSlider(int index, bool second, QRect at, int max, bool shown) {
    auto* s = new QSlider(Qt::Horizontal, this);
    s->setGeometry(at);
    s->setRange(0, max);
    s->setValue(0);
    s->setSingleStep(1);
    s->setPageStep(1);
    s->setTracking(true);
    s->setTickPosition(QSlider::NoTicks);
    s->setFocusPolicy(Qt::NoFocus);
    s->setVisible(shown);
    // Connected last, so that setting the range and the start value above does not reach the model
    // as an edit. With tracking on, a drag reports the values it passes, not just the one at
    // release.
    connect(s, &QSlider::valueChanged, this, [this, index, second](int v) { CSS_ValueChanged(index, second, v); });
    return s;
}

void AlgWin::buildColumns() {
    for (int i = 0; i < AlgorithmEditor::kStages; ++i) {
        const auto c = static_cast<std::size_t>(i);
        const int left = kConnectionLefts[c];
        stc_[c] = label(this, "Connections:", {left, 186, 67, 15});
        // Column 0 keeps 0..1, as AlgC_SetEvent sets maxima from column 1 on. The 3 of the others
        // lasts until its first call.
        const int max = i == 0 ? 1 : 3;
        css0_[c] = makeSlider(i, false, {left, 205, 80, 23}, max, i == 0);
        css1_[c] = makeSlider(i, true, {left, 236, 80, 23}, max, false);
    }
    timer1_ = new QTimer(this);
    timer1_->setInterval(300);
    timer1_->setSingleShot(false);
}

void AlgWin::buildRightColumn() {
    const auto out = static_cast<std::size_t>(AlgorithmEditor::kOutputRow);
    css0_[out] = makeSlider(AlgorithmEditor::kOutputRow, false, {530, 75, 90, 23}, 3, true);
    css1_[out] = makeSlider(AlgorithmEditor::kOutputRow, true, {530, 106, 90, 23}, 3, true);
    // The output mode shares inno_ and INNO_ChangeValue with the input toggles; its index 4 tells
    // it apart from stages 0 to 3.
    auto* mode = new Widgets::ButtonInOutClass(this, AlgorithmEditor::kOutputRow, true);
    mode->setGeometry(539, 31, 60, 12);
    mode->ChangeValue = [this](Widgets::ButtonInOutClass& b, int v) { INNO_ChangeValue(b.index(), v); };
    inno_[out] = mode;
    stoc_ = label(this, "Output Mode:", {532, 9, 76, 18});
    stcOut_ = label(this, "Connections:", {532, 51, 82, 18});
}

void AlgWin::buildHidden() {
    auto makeButton = [this](const HiddenButton& spec) {
        auto* b = new Button_Class(this);
        b->setGeometry(spec.left, kHiddenTop, 52, 17);
        b->Caption = spec.caption;
        b->FontSize = 10;
        b->RC = b->GC = b->BC = 35;
        b->TextColor = QColor(0xDDDDDD);
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
        butA_[static_cast<std::size_t>(spec.index)] = b;
        return b;
    };
    // The first four entries only: Receive, the fifth, is made after the grid and the status text.
    for (std::size_t i = 0; i < 4; ++i) makeButton(kHiddenButtons[i]);
    algGrid_ = new Widgets::AlgGridClass(this);
    algGrid_->place(Widgets::kAlgWinGrid);
    // The window is fixed at 640 wide, so the grid at 683 and the status text at 863 lie beyond
    // its right edge.
    algGrid_->move(683, 27);
    algGrid_->setFocusPolicy(Qt::NoFocus);
    statA_ = label(this, "-", {863, 15, 263, 64}, false);
    makeButton(kHiddenButtons[4])->setToolTip("Receive current Alg");

    butOK_ = new Button_Class(this);
    butOK_->setGeometry(556, 241, 52, 18);
    butOK_->Caption = "OK";
    butOK_->FontSize = 11;
    butOK_->RC = butOK_->GC = butOK_->BC = 35;
    butOK_->TextColor = QColor(0xEFEFEF);
    butOK_->setFocusPolicy(Qt::NoFocus);
    butOK_->handlers.Click = [this](Button_Class&) { close(); };
    answerStatus_ = new AnswerStatusLabel(this, QRect(37, 275, 500, 18));
    model_.answerStatus = answerStatus_;
}

void AlgWin::DrawAB(int index, bool refresh) {
    if (index < 0 || index >= AlgorithmEditor::kStructures) return;
    const auto i = static_cast<std::size_t>(index);
    // The pressed look comes from the one flag the eight buttons share, not from the index, so a
    // face rendered while a button is held is a pressed one.
    buff_[i] = AlgorithmEditor::StructureFace(index, model_.bDown, Skin::screenScale());
    if (refresh) algB_[i]->update();
}

void AlgWin::AlgC_SetEvent(bool a, bool b, bool c) {
    // From here to EndSetEvent the model treats slider changes as part of the reconfiguration. An
    // early return in between would leave GON set, and later slider edits would not be sent.
    const AlgorithmEditor::StageControls shown = model_.BeginSetEvent(a, b, c);
    // Stage 0 always shows, so its toggles and first slider are left alone.
    for (std::size_t i = 1; i < 4; ++i) {
        const bool on = shown.stageShown[i];
        inno_[i]->setVisible(on);
        outno_[i]->setVisible(on);
        css0_[i]->setVisible(on);
    }
    for (std::size_t i = 0; i < 5; ++i) css1_[i]->setVisible(shown.secondShown[i]);
    for (std::size_t i = 1; i < 4; ++i) {
        sti_[i]->setVisible(shown.stageShown[i]);
        sto_[i]->setVisible(shown.stageShown[i]);
        stc_[i]->setVisible(shown.stageShown[i]);
    }
    // A lower maximum moves a slider's value: the model follows, nothing is sent.
    for (std::size_t i = 1; i < 5; ++i) {
        // Qt clamps the value and emits valueChanged at once: a slider at 4 given a maximum of 2
        // moves to 2 and calls CSS_ValueChanged from inside this loop, which is why GON must still
        // be set.
        css0_[i]->setMaximum(shown.sliderMax[i]);
        css1_[i]->setMaximum(shown.sliderMax[i]);
    }
    model_.EndSetEvent();
}

void AlgWin::AlgC_ShowMenu(int stage) {
    Alg_Fun_Module::PopMenuAlgFun(stage);
    // Nothing here depends on whether a function was picked; the layer is asked for either way.
    model_.GETdump();
}

void AlgWin::INNO_ChangeValue(int index, int value) { model_.INNO_ChangeValue(index, value); }

void AlgWin::OUTNO_ChangeValue(int index, int value) { model_.OUTNO_ChangeValue(index, value); }

void AlgWin::CSS_ValueChanged(int index, bool second, int value) { model_.CSS_ValueChanged(index, second, value); }

bool AlgWin::AlgB_MouseDown(int index) {
    // The model goes first, because DrawAB picks the pressed or the raised face from its flag.
    model_.AlgB_MouseDown();
    DrawAB(index, true);
    return true;
}

void AlgWin::AlgB_MouseUp(int index, int x, int y) {
    QWidget* button = AlgB(index);
    if (button == nullptr) return;
    // The button's size goes along so that the model can tell a release on the button from one
    // after the pointer was dragged off.
    const platform::Outcome sent = model_.AlgB_MouseUp(index, x, y, button->width(), button->height());
    DrawAB(index, true);
    platform::show(sent);
}

void AlgWin::ShowLayer(const LayerIntClass& layer) {
    for (std::size_t i = 0; i < 4; ++i) inno_[i]->SetValue(layer.NoIns[i]);
    for (std::size_t i = 0; i < 4; ++i) outno_[i]->SetValue(layer.NoOuts[i]);
    inno_[4]->SetValue(layer.NoIns[4]);
    algC_->DisplayAlg();
    // Only a received algorithm ends the wait, and only after the toggles and the diagram show it.
    model_.AlgorithmShown();
}

void AlgWin::RedrawGrid() { algGrid_->reDraw(false); }

void AlgWin::reDraw(bool /*all*/) { RedrawGrid(); }

void AlgWin::changeEvent(QEvent* event) {
    // Qt sends this event on losing activation as well, hence the second test. The focus is taken
    // so that keys reach keyPressEvent; the sliders and buttons made here with NoFocus do not take
    // it on a click.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        setFocus();
        New_ProgramModule::Cur_Form() = this;
        model_.Event_Activate();
    }
    QWidget::changeEvent(event);
}

// The write dialog, when there was an edit, is modal: the window closes after it in every case.
void AlgWin::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        // Set before the modal dialog opens, so that a second close event arriving meanwhile does
        // not run these steps again.
        closed_ = true;
        model_.Event_CancelClose();
        // The window stays attached while the write dialog is open. From here on, received
        // algorithms, loaded banks and diagram changes no longer reach it.
        open_.reset();
        gridView_.reset();
        diagramShown_.reset();
        model_.Event_Close();
    }
    event->accept();
}

// Escape closes; the arrows do nothing; every other key plays on the computer-keyboard piano.
void AlgWin::keyPressEvent(QKeyEvent* event) {
    const std::string key = WindowKeyEvents::keyText(*event);
    event->accept();
    if (key.empty()) return;
    const int code = static_cast<unsigned char>(key.front());
    // Tested before the range below, since Escape's ASCII code 27 is under 28 and would otherwise
    // go to the piano. Codes 28 to 31 are the arrows and fall through unused.
    if (code == kEscape) {
        close();
    } else if (code < 28 || code > 31) {
        WindowKeyEvents::toPiano(*event);
    }
}

void AlgWin::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void AlgWin::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), QColor(WindowColours::kEditorBackground));
}

AlgWin& AlgWinWindow() {
    // Asked before get(), which creates the window when there is none. One that is already open is
    // returned without being shown again.
    const bool fresh = !SingleAlgWin::exists();
    AlgWin& window = SingleAlgWin::get();
    if (fresh) window.show();
    return window;
}

// The second test matters during closing: the widget lives on until Qt deletes it, but it is
// already detached and no longer counts as open.
bool AlgWinOpen() { return SingleAlgWin::exists() && AlgorithmEditor::OpenWindow() != nullptr; }

void closeAlgWin() {
    // Goes through closeEvent, so after an edit the write dialog still opens first.
    if (SingleAlgWin::exists()) SingleAlgWin::existing()->close();
}
