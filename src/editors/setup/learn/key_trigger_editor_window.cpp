/*
 * Builds the window's list, destination box, value slider and button, and joins them to the model
 * in both directions. Signals from the controls go to the model, which answers through the View
 * overrides; the list gets its cell texts from GetCaption, with this window as its host. The
 * overrides use the control pointers without a check, so the constructor has to build the grid and
 * the controls before the model is asked to load a key.
 */
#include "editors/setup/learn/key_trigger_editor_window.h"

#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "codec/midi_codec.h"
#include "model/objects/edit_state.h"
#include "params/tables/value_tables/setup_values/setup_key_trigger_values.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/paramcontrols/parameter_any.h"
#include "widgets/paramcontrols/parameter_stp_control.h"
#include "widgets/window_colours.h"
#include "widgets/windows/current_editor_window.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"

namespace {

using SingleKeyTrigWindow = Widgets::SingleWindow<KeyTrigWindow>;

}  // namespace

KeyTrigWindow::KeyTrigWindow() : QWidget(nullptr) {
    // CustomizeWindowHint drops the default title-bar hints, so the title and the close button are
    // asked for by name and no minimise or maximise button is requested.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // Closing destroys the window, so a pointer or reference to it must not be kept past a close;
    // KeyTrigW() gives the current one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Key Triggers"));
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    buildGrid();
    buildControls();
}

KeyTrigWindow::~KeyTrigWindow() = default;

void KeyTrigWindow::buildGrid() {
    grid_ = new Widgets::StsGridControl(this);
    grid_->setGeometry(10, 10, 280, 300);
    Widgets::GridModel& m = grid_->model();
    m.RowHeight = 20;
    m.HeadHeight = 0;
    m.TextSize = 12;
    m.DisplayType = 0;
    m.MultiSelect = false;
    m.ColorBack = 0x0F0F0F;
    m.ColorFore = 0x80FFFF;  // the three columns in the one text colour
    m.ColorFixFore = 0x80FFFF;
    m.ColorForeCatM = 0x80FFFF;
    m.ColorForeSel = 0x80FFFF;
    m.ColorSel = 0x567678;
    m.ColorGrid = 0x4F4F4F;
    grid_->Initialize(40, 180, 40, 3);
    grid_->ChangeMode(0, {0}, MIDI_codec_Module::kNotes, "");
    grid_->setHost(this);
    // The value sent is the list row counted from 1, as GridKT_ValueChanged expects; the second
    // argument is not needed.
    connect(grid_, &Widgets::StsGridControl::ValueChanged, this,
            [this](int value, int) { model_.GridKT_ValueChanged(value); });
}

void KeyTrigWindow::buildControls() {
    parKTD_ = new Widgets::ParameterSTP(this);
    parKTD_->setGeometry(310, 10, 180, 22);
    parKTD_->CntType = ParamControls::kValueField;
    parKTD_->caption = "Dest";
    parKTD_->HasCaption = true;
    parKTD_->Param = 18;
    parKTD_->Align = 1;
    parKTD_->ValueLabWidth = 140;
    parKTD_->HasBevel = true;
    // The lowest value stands for no trigger, so the box can also clear a key's destination.
    parKTD_->Min = New_SetupModule::kNoKeyTrigger;
    parKTD_->Max = New_SetupModule::kLastKeyTriggerDestination;
    parKTD_->Init();
    connect(parKTD_, &ParamControls::LayerControlCanvas::ValueChanged, this,
            [this](int value) { (void)model_.ParKTD_ValueChanged(value); });
    // The signal carries no position, so the menu opens at the mouse pointer, in screen
    // coordinates.
    connect(parKTD_, &ParamControls::LayerControlCanvas::ShowMenu, this, [this] {
        const QPoint at = QCursor::pos();
        model_.ParKTD_ShowMenu(at.x(), at.y());
    });

    parVal_ = new Widgets::ParameterANY(this);
    parVal_->setGeometry(375, 41, 50, 174);
    parVal_->CntType = ParamControls::kSliderV;
    // This caption lasts until the first SetCont, which replaces it with the name of the key
    // through ShowKeyCaption.
    parVal_->caption = "6";
    parVal_->HasCaption = true;
    parVal_->Min = 0;
    parVal_->Max = New_SetupModule::kLastKeyTriggerValue;
    parVal_->SliderSize = 120;
    parVal_->ValueLabWidth = 40;
    parVal_->HasBevel = true;
    parVal_->Init();
    connect(parVal_, &ParamControls::LayerControlCanvas::ValueChanged, this,
            [this](int value) { (void)model_.ParVal_ValueChanged(value); });

    exitC_ = new Button_Class(this);
    exitC_->setGeometry(438, 292, 52, 18);
    exitC_->Style = 5;
    exitC_->Event_Open();
    exitC_->Caption = QStringLiteral("OK");
    exitC_->Bold = true;
    exitC_->FontSize = 11;
    exitC_->TextColor = QColor(0xEFEFEF);
    // With WA_DeleteOnClose, Qt deletes the window later from the event loop, so the button still
    // exists while its own click handler returns.
    exitC_->handlers.Click = [this](Button_Class&) { close(); };
}

void KeyTrigWindow::ShowKey(int key) {
    show();
    raise();
    activateWindow();
    // A key outside the range still opens the window, but leaves the selection and the loaded key
    // alone.
    if (key < 0 || key >= MIDI_codec_Module::kNotes) return;
    // List rows start at 1, so key 60 selects row 61. SetCont is called directly as well, so
    // loading the key does not depend on the grid sending ValueChanged.
    grid_->SetValue(key + 1, true);
    model_.SetCont(key);
}

QString KeyTrigWindow::GetCaption(int value, int column) { return QString::fromStdString(model_.GetCaption(value, column)); }

void KeyTrigWindow::ShowKeyCaption(const std::string& caption) {
    parVal_->caption = caption;
    parVal_->reDraw(false);
}

void KeyTrigWindow::ShowDestination(int destination, const std::string& text) {
    // The text goes in before the redraw, which would otherwise draw the name of the previous
    // destination.
    parKTD_->ValueLabel = text;
    parKTD_->SetValue(destination);
    parKTD_->reDraw(false);
}

void KeyTrigWindow::ShowValue(int value) { parVal_->SetValue(value); }

void KeyTrigWindow::RepaintList() { grid_->reDraw(false); }

void KeyTrigWindow::changeEvent(QEvent* event) {
    // Qt sends this event both when the window becomes active and when it stops being so; only the
    // first case may take the focus and make this the current form.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        setFocus();
        New_ProgramModule::Cur_Form() = this;
    }
    QWidget::changeEvent(event);
}

// The zone is read at each press, so a key follows a change of the current zone while the window
// stays open.
void KeyTrigWindow::keyPressEvent(QKeyEvent* event) {
    (void)WindowKeyEvents::keyDown(*this, 0, editState().CUR_Zone, *event);
}

void KeyTrigWindow::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void KeyTrigWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), QColor(WindowColours::kEditorBackground));
}

KeyTrigWindow& KeyTrigW() { return SingleKeyTrigWindow::get(); }

bool KeyTrigWExists() { return SingleKeyTrigWindow::exists(); }

void releaseKeyTrigW() { SingleKeyTrigWindow::release(); }
