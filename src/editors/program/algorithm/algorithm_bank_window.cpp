/*
 * Builds the modal dialog's controls in code, passes their events to logic_ and copies the model's
 * state back to the widgets in Refresh. ShowMe gets or makes the single instance, fills it for a
 * layer and runs it until it closes. Becoming the active window makes it the current form and
 * triggers the model's activation work. Child widgets belong to the dialog and are deleted with
 * it.
 */
#include "editors/program/algorithm/algorithm_bank_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>

#include "codec/object_kinds.h"
#include "model/objects/edit_state.h"
#include "platform/dialogs/qt_modal_loop.h"
#include "widgets/algorithm/alg_grid.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/window_sizes.h"
#include "widgets/edit/progress_bar.h"
#include "widgets/windows/current_editor_window.h"
#include "widgets/windows/window_key_events.h"

namespace {

// A QPointer turns null by itself when the closed window is deleted, so instance() then builds a
// new one and openInstance() returns nullptr.
QPointer<AlgBank> theWindow;

constexpr int kMinimumHeight = 120;
const QColor kBackground(0x19, 0x1A, 0x1C);
constexpr QPoint kAlgGrid(11, 25);
// Uses the same constant the model checks a chosen row against, so the grid and that check stay in
// step.
constexpr Widgets::AlgGridPlacement kGrid{ObjectKinds::kListedLastId, 0, 420};
constexpr QRect kFileButton(11, 3, 52, 17);
constexpr QRect kMidiButton(208, 3, 95, 17);
constexpr QRect kExitC(251, 411, 52, 18);
// The usage panel's controls start at x 336, beyond the initial width of 323, and end at 336 + 335
// = 671, inside the widened 760.
constexpr QRect kEditF(336, 24, 335, 405);
constexpr QRect kStatCap(336, 3, 327, 20);
constexpr QRect kButU(208, 25, 95, 18);
constexpr QRect kPBar(336, 439, 335, 6);
constexpr QRect kResetB(251, 55, 52, 18);
constexpr int kDrawnStyle = 95;
using WindowSizes::kButtonFontSize;

// Changes one role in a copy of the widget's palette and leaves the other colours as they are.
// QColor ignores the alpha of a QRgb, so plain six-digit values come out opaque.
void colour(QWidget* widget, QPalette::ColorRole role, QRgb rgb) {
    QPalette palette = widget->palette();
    palette.setColor(role, QColor(rgb));
    widget->setPalette(palette);
}

}  // namespace

// The search's progress, shown on the window's bar.
class AlgBank::Bar : public ProgressBar {
public:
    explicit Bar(Widgets::PBarClass& bar) : bar_(bar) {}
    // The search's maximum is dropped; only its values reach the bar.
    void SetMaximum(int /*maximum*/) override {}
    void SetValue(int value) override { bar_.SetValue(value); }

private:
    // Refers to a child widget of the window. The window's members are destroyed before its
    // children, so this adapter goes before the bar it refers to.
    Widgets::PBarClass& bar_;
};

AlgBank& AlgBank::instance() {
    if (theWindow.isNull()) theWindow = new AlgBank();
    return *theWindow;
}

AlgBank* AlgBank::openInstance() { return theWindow.data(); }

void AlgBank::ShowMe(int layer) {
    AlgBank& window = instance();
    window.fill(layer);
    // The window deletes itself on closing, so `window` must not be used after this call.
    platform::execModal(window);
}

// Defined here because bar_ is a unique_ptr to Bar, which the header only declares; destroying it
// needs the complete class.
AlgBank::~AlgBank() = default;

Button_Class* AlgBank::makeButton(const char* caption, QRect at, int style) {
    auto* button = new Button_Class(this);
    button->setGeometry(at);
    button->Caption = QString::fromUtf8(caption);
    button->Style = style;
    button->FontSize = kButtonFontSize;
    button->RC = button->GC = button->BC = 35;
    button->TextColor = QColor(0xDD, 0xDD, 0xDD);
    // A click then leaves the keyboard focus where it was, so keys keep reaching the window's own
    // handler.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// logic_ only stores the reference to this window here. Refresh must not run before the body has
// made the widgets, since it uses EditF, StatCap and ResetB without a null check.
AlgBank::AlgBank() : logic_(*this), gridView_(ZR5_File_Module::Listen(static_cast<ZR5_File_Module::AlgBankGridView&>(*this))) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setMinimumSize(AlgorithmBank::kLayoutWidth, kMinimumHeight);
    setFixedSize(AlgorithmBank::kLayoutWidth, AlgorithmBank::kHeight);

    // The slots match the MenuButton values, File 0 and Midi 2; slot 1 stays null.
    butA_[2] = makeButton("MIDI", kMidiButton, 0);
    butA_[0] = makeButton("File", kFileButton, 0);
    Alg_Grid = new Widgets::AlgGridClass(this);
    Alg_Grid->place(kGrid);
    Alg_Grid->move(kAlgGrid);
    ExitC = makeButton("OK", kExitC, Button_Class::kCloseStyle);
    ExitC->FontSize = 11;

    EditF = new QPlainTextEdit(this);
    EditF->setGeometry(kEditF);
    EditF->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditF->setFrameShape(QFrame::NoFrame);
    QFont listFont = EditF->font();
    listFont.setPointSize(12);
    EditF->setFont(listFont);
    colour(EditF, QPalette::Text, 0xF5D20A);
    colour(EditF, QPalette::Base, 0x323438);
    EditF->hide();

    StatCap = new QLabel("Alg usage in Program Layers:", this);
    StatCap->setGeometry(kStatCap);
    QFont capFont = StatCap->font();
    capFont.setPointSize(11);
    StatCap->setFont(capFont);
    colour(StatCap, QPalette::WindowText, 0xEEEEEE);
    StatCap->hide();

    ButU = makeButton("Usage", kButU, kDrawnStyle);
    pbAR = new Widgets::PBarClass(this);
    pbAR->setGeometry(kPBar);
    pbAR->setMultip(3);
    pbAR->BAckColor = QColor(0xB7, 0x91, 0x0D);
    pbAR->Forecolor = QColor(0xE2, 0xB3, 0x10);
    ResetB = makeButton("Refresh", kResetB, kDrawnStyle);
    ResetB->TextColor = QColor(0xC0, 0xC0, 0xC0);
    ResetB->hide();

    // The adapter needs pbAR to exist, and the model keeps only a raw pointer to it, so bar_ holds
    // the ownership for the window's lifetime.
    bar_ = std::make_unique<Bar>(*pbAR);
    logic_.setProgressBar(bar_.get());

    // The index is captured by value because the loop variable is gone by the time a click
    // arrives.
    for (const int index : {0, 2}) butA_[static_cast<std::size_t>(index)]->handlers.Click = [this, index](Button_Class&) {
        ButA_Click(index);
    };
    Alg_Grid->ValueChanged = [this](Widgets::AlgGridClass&, int row) { logic_.Alg_Grid_ValueChanged(row); };
    ExitC->handlers.Click = [this](Button_Class&) { close(); };
    ButU->handlers.Click = [this](Button_Class&) { logic_.ButU_Click(); };
    ResetB->handlers.Click = [this](Button_Class&) { logic_.ResetB_Click(); };
}

Button_Class* AlgBank::ButA(int index) const {
    if (index != 0 && index != 2) return nullptr;
    return butA_[static_cast<std::size_t>(index)];
}

void AlgBank::fill(int layer) {
    logic_.ShowMe(layer);
}

void AlgBank::Refresh() {
    setWindowTitle(QString::fromStdString(logic_.WindowTitle()));
    // Compares with the model's width first, so a refresh that only changes the text or title
    // leaves the size alone. The height stays fixed at 456.
    if (width() != logic_.width) setFixedSize(logic_.width, AlgorithmBank::kHeight);
    EditF->setVisible(logic_.Usage);
    StatCap->setVisible(logic_.Usage);
    ResetB->setVisible(logic_.Usage);
    const QString text = QString::fromStdString(logic_.usageText);
    // setPlainText resets the cursor and the scroll position, so a text that already matches is
    // left in place.
    if (EditF->toPlainText() != text) EditF->setPlainText(text);
}

void AlgBank::reDraw(bool all) { Alg_Grid->reDraw(all); }

// Just below the button, in screen coordinates.
void AlgBank::ButA_Click(int index) {
    const Button_Class* button = ButA(index);
    if (button == nullptr) return;
    // For "File", placed at (11, 3) and 17 high, the point is (11, 20) within the window before it
    // is mapped to the screen; for "MIDI" it is (208, 20).
    const QPoint at = mapToGlobal(QPoint(button->x(), button->y() + button->height()));
    AlgorithmBank::OpenMenu(static_cast<AlgorithmBank::MenuButton>(index), logic_.C_Layer, at.x(), at.y());
}

void AlgBank::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), kBackground);
}

void AlgBank::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Qt reports this event both when the window gains activation and when it loses it; only
    // gaining it goes on. Focus then moves to the dialog itself, so that keys arrive in
    // keyPressEvent.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    setFocus();
    New_ProgramModule::Cur_Form() = this;
    logic_.Event_Activate();
}

// Command+W and Escape close, Return, Enter and the arrows go to the active control, any other key
// plays a note.
void AlgBank::keyPressEvent(QKeyEvent* event) {
    (void)WindowKeyEvents::keyDown(*this, editState().CUR_CHANNEL, logic_.C_Layer, *event);
}

void AlgBank::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }
