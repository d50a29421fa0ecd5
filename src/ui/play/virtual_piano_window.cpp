/*
 * Builds the on-screen keyboard window and passes its events to the model, whose answers go to the
 * keyboard's status strip and the read-outs. Controls report either through their own callbacks or
 * through eventFilter, which handles the labels, the transparency spot, the pop-up slider and the
 * pitch wheel's release. Showing or activating the window attaches it as the keyboard view, and
 * hiding it detaches it. Closing only hides it, so the one instance keeps its octave and settings
 * until releaseVPiano or the end of the program.
 */
#include "ui/play/virtual_piano_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QWheelEvent>

#include "codec/midi_codec.h"
#include "model/core/window_views.h"
#include "model/objects/edit_state.h"
#include "params/control/control_keys.h"
#include "ui/midi_setup/chord_player.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/wheel_control.h"
#include "widgets/keyboard/grand_piano.h"
#include "widgets/panels/drawn_labels.h"
#include "widgets/windows/on_mac.h"
#include "widgets/windows/opacity_popup.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"
#include "widgets/windows/window_scrolling.h"

namespace VirtualPiano {

namespace {

constexpr int kTransparencySlot = 9;  // the piano's remembered opacity
using ControlKeys::kEscape;

void setPlace(QWidget* widget, const platform::Rect& place) {
    widget->setGeometry(place.left, place.top, place.width, place.height);
}

QLabel* readOut(QWidget* parent, const char* tip) {
    auto* label = new QLabel(QStringLiteral("Ch"), parent);
    label->setToolTip(QString::fromLatin1(tip));
    QFont font = label->font();
    font.setPixelSize(12);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #A6A6FF;"));
    return label;
}

// The size given here is the one the wheel keeps, because place() later only moves the wheels. The
// range 0..127 is that of one MIDI data byte.
Widgets::ParameterP* wheel(QWidget* parent, int type, const platform::Rect& place) {
    auto* control = new Widgets::ParameterP(parent);
    control->CntType = type;
    control->Min = 0;
    control->Max = 127;
    setPlace(control, place);
    control->Event_Open();
    control->move(place.left, place.top);
    return control;
}

}  // namespace

VirtualPianoWindow::VirtualPianoWindow()
    // A floating window: it stays in front of the editor's windows while it is shown.
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
    setWindowTitle(QStringLiteral("Piano"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(kMinWidth, kHeight);
    Widgets::reflowsToItsSize(*this);
    // Minimum and maximum share kHeight, so the user can change only the width, from 200 to 1480.
    setMaximumSize(kMaxWidth, kHeight);
    resize(kWidth, kHeight);
    makeControls();
    showReadOuts();
}

// By the time the QWidget destructor runs, this class's hideEvent is no longer reached, so the
// view is detached here.
VirtualPianoWindow::~VirtualPianoWindow() { detachView(); }

void VirtualPianoWindow::makeControls() {
    SlidWh_ = wheel(this, Widgets::ParameterP::kPitch, places_.SlidWh);
    SlidWh_->ValueChanged = [this](Widgets::ParameterP&) { SlidWh_ValueChanged(); };
    // ValueChanged does not tell when the wheel is let go; the filter watches for the button
    // release that sends the bend back to the centre.
    SlidWh_->installEventFilter(this);
    SlidMd_ = wheel(this, Widgets::ParameterP::kModulation, places_.SlidMd);
    SlidMd_->ValueChanged = [this](Widgets::ParameterP&) { SlidMd_ValueChanged(); };

    GrandP_ = new Widgets::GrandPiano_Class(this);
    setPlace(GrandP_, places_.GrandP);
    GrandP_->model().DragMe = true;
    GrandP_->events().Key_ON = [this](int key) { GrandP_Key_ON(key); };
    GrandP_->events().Key_OFF = [this](int key) { GrandP_Key_OFF(key); };

    SusBut_ = new Button_Class(this);
    SusBut_->Caption = QStringLiteral("SUSTAIN");
    SusBut_->FontSize = 9;
    SusBut_->TextColor = QColor(0xE5E5E5);
    SusBut_->RC = 21;
    SusBut_->GC = 32;
    SusBut_->BC = 33;
    SusBut_->Style = Button_Class::kBrisaStyle;
    setPlace(SusBut_, places_.SusBut);
    SusBut_->handlers.Click = [this](Button_Class&) { SusBut_Click(); };
    SusBut_->Event_Open();

    MIDIbox_ = readOut(this, "MIDI Channel");
    LabVol_ = readOut(this, "Piano Note Velocity");
    LabOct_ = readOut(this, "Piano Octave");
    // QLabel has no click signal, so presses, releases and the mouse wheel over the labels are
    // picked up in eventFilter.
    for (QLabel* label : {MIDIbox_, LabVol_, LabOct_}) label->installEventFilter(this);

    LabChor1_ = new QLabel(QStringLiteral("Play Chord:"), this);
    LabChor1_->setAlignment(Qt::AlignCenter);
    QFont chordFont = LabChor1_->font();
    chordFont.setPixelSize(11);
    LabChor1_->setFont(chordFont);
    LabChor1_->setStyleSheet(QStringLiteral("color: #C0C0C0;"));

    LabChord_ = new LabelClass(this);
    LabChord_->Centered = true;
    LabChord_->TextColor = Qt::white;
    LabChord_->FontSize = 10;
    LabChord_->HasBorder = false;
    LabChord_->HasBackGround = false;
    LabChord_->BackColor = QColor(Widgets::GrandPiano_Class::kBackground);
    LabChord_->handlers.Click = [this](LabelClass&) { LabChord_Click(); };
    LabChord_->setCaption(QStringLiteral("NONE"));

    CTrans_ = new QWidget(this);
    CTrans_->setToolTip(QStringLiteral("Window Transparency"));
    CTrans_->installEventFilter(this);
    CTrans_->setVisible(Widgets::kOnMac);

    Slid_ = new QSlider(Qt::Vertical, this);
    Slid_->setRange(0, 100);
    Slid_->setSingleStep(1);
    Slid_->setPageStep(20);
    Slid_->setTracking(true);
    Slid_->hide();
    Slid_->installEventFilter(this);
    // valueChanged is emitted for changes made by the program as well as by the user, which is why
    // openSlider needs Adj at 0 while it sets the slider up.
    connect(Slid_, &QSlider::valueChanged, this, [this](int value) { Slid_ValueChanged(value); });

    place(places_);
}

// Keeps the places as the new current ones, which ResizeMe starts from next time, and then applies
// them.
void VirtualPianoWindow::place(const Places& places) {
    places_ = places;
    SlidWh_->move(places.SlidWh.left, places.SlidWh.top);
    SlidMd_->move(places.SlidMd.left, places.SlidMd.top);
    setPlace(GrandP_, places.GrandP);
    setPlace(SusBut_, places.SusBut);
    setPlace(MIDIbox_, places.MIDIbox);
    setPlace(LabVol_, places.LabVol);
    setPlace(LabOct_, places.LabOct);
    setPlace(LabChor1_, places.LabChor1);
    setPlace(LabChord_, places.LabChord);
    setPlace(CTrans_, places.CTrans);
    setPlace(Slid_, places.Slid);
}

void VirtualPianoWindow::ShowMe() {
    show();
    raise();
    activateWindow();
}

// Goes straight to the keyboard's drawing and not through model_.Key_ON. The octave matters here
// too: at Transp 36 note 60 is drawn on key 24.
void VirtualPianoWindow::NoteON(int note) { GrandP_->Paint_KeyDN(model_.keyOf(note)); }

void VirtualPianoWindow::NoteOFF(int note) { GrandP_->Paint_KeyUP(model_.keyOf(note)); }

// The result depends on the width alone, so starting from the current places adds up no error over
// many resizes. At width 1000 the keyboard becomes 854 wide and ends at 924; the slider would
// start at 978 and reach 1008, so it is moved back to 970.
void VirtualPianoWindow::ResizeMe() { place(VirtualPiano::ResizeMe(places_, width())); }

int VirtualPianoWindow::MIDI_CH() const { return editState().MIDI_CH; }

void VirtualPianoWindow::SetModWheel(int value) { SlidMd_->SetValue(value); }

void VirtualPianoWindow::SetPitchWheel(int value) { SlidWh_->SetValue(value); }

void VirtualPianoWindow::SetValue(bool on) { SusBut_->SetValue(on); }

void VirtualPianoWindow::GrandP_Key_ON(int key) {
    const std::string status = model_.Key_ON(key);
    // An empty text means that nothing was played, and the strip then keeps what it last showed.
    if (!status.empty()) GrandP_->SetParamerStat(QString::fromStdString(status));
}

void VirtualPianoWindow::GrandP_Key_OFF(int key) { model_.Key_OFF(key); }

void VirtualPianoWindow::SlidMd_ValueChanged() {
    GrandP_->SetParamerStat(QString::fromStdString(model_.Modulation(SlidMd_->Value)));
}

void VirtualPianoWindow::SlidWh_ValueChanged() {
    GrandP_->SetParamerStat(QString::fromStdString(model_.Pitch(SlidWh_->Value)));
}

// Moves the drawn wheel to the centre and sends the centre bend separately, so the instrument is
// told even if setting the wheel reports no change.
void VirtualPianoWindow::SlidWh_MouseUp() {
    SlidWh_->SetValue(MIDI_codec_Module::kPitchBendCentre);
    model_.PitchReleased();
}

// The model inverts the shared state and the button shows its answer, so the button holds no
// sustain state of its own that could differ.
void VirtualPianoWindow::SusBut_Click() { SusBut_->SetValue(model_.Sustain()); }

void VirtualPianoWindow::LabChord_Click() {
    ChordClass& chord = Declaration_Module::Chord();
    // When PopMe answers false the caption stays as it is.
    if (!chord.PopMe()) return;
    LabChord_->setCaption(QString::fromStdString(ChordClass::ChordName(chord.ChordNo)));
}

void VirtualPianoWindow::CTrans_MouseDown() { Widgets::TransWin::instance().ShowMe(this, kTransparencySlot); }

void VirtualPianoWindow::openSlider(Model::Adjust what) {
    // This call must come before setRange. If the slider last stood at velocity 100 and the octave
    // is opened, setRange(0, 6) pulls the value down to 6 and emits valueChanged; with Adj still
    // at kVelocity that would set the velocity to 6.
    const Model::SliderRange wanted = model_.OpenSlider(what);  // Adj 0: setting the slider changes nothing
    Slid_->setRange(wanted.min, wanted.max);
    Slid_->setValue(wanted.value);
    // From here on a move of the slider changes the chosen setting.
    model_.Adj = what;
    Slid_->show();
    Slid_->raise();
}

void VirtualPianoWindow::Slid_ValueChanged(int value) {
    model_.SliderMoved(value);
    // The model may have clamped or ignored the value, so the texts are read back from the
    // settings and not taken from the slider.
    showReadOuts();
}

// Adj keeps its last value while the slider is hidden; the next openSlider clears it. The focus
// returns to the window so that typed keys reach keyPressEvent again.
void VirtualPianoWindow::Slid_MouseExit() {
    Slid_->hide();
    setFocus();
}

void VirtualPianoWindow::MIDIbox_MouseWheel(int deltaY) {
    // The first control preference serves as the step, whose sign gives the wheel's direction.
    model_.ChannelWheel(deltaY, editState().Pref_Control[0]);
    showReadOuts();
}

// Channel, velocity and chord are shared with other parts of the program, so they are read afresh
// on each call; only the octave belongs to this window's model.
void VirtualPianoWindow::showReadOuts() {
    MIDIbox_->setText(QString::fromStdString(Model::channelText()));
    LabVol_->setText(QString::fromStdString(Model::velocityText()));
    LabOct_->setText(QString::fromStdString(model_.octaveText()));
    LabChord_->setCaption(QString::fromStdString(ChordClass::ChordName(Declaration_Module::Chord().ChordNo)));
}

bool VirtualPianoWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == SlidWh_ && type == QEvent::MouseButtonRelease) {
        // The event is not consumed: it falls through to the end and the wheel control still
        // receives its own release.
        SlidWh_MouseUp();
    } else if (watched == CTrans_ && type == QEvent::MouseButtonPress) {
        CTrans_MouseDown();
    } else if (watched == Slid_ && type == QEvent::Leave) {
        Slid_MouseExit();
    } else if (watched == MIDIbox_ && type == QEvent::Wheel) {
        MIDIbox_MouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return false;  // the wheel goes on
    } else if (watched == MIDIbox_ || watched == LabVol_ || watched == LabOct_) {
        if (type == QEvent::MouseButtonPress) return true;  // the press is taken; its release opens the slider
        if (type == QEvent::MouseButtonRelease) {
            openSlider(watched == MIDIbox_ ? Model::kChannel : watched == LabVol_ ? Model::kVelocity : Model::kOctave);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void VirtualPianoWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            // The shared settings may have changed while another window was active.
            showReadOuts();
            attachView();
            setFocus();
        } else {
            GrandP_->model().ReleaseMouseKeys();  // a press that loses its window ends its notes
        }
    }
    QWidget::changeEvent(event);
}

void VirtualPianoWindow::closeEvent(QCloseEvent* event) {
    // While the application is being torn down the close is accepted; at other times it turns into
    // a hide, and hideEvent does the tidying up.
    if (QCoreApplication::closingDown()) return event->accept();
    event->ignore();
    hide();
}

void VirtualPianoWindow::showEvent(QShowEvent* event) {
    // Activation attaches the view too, so attachView has to bear being called twice in a row.
    attachView();
    QWidget::showEvent(event);
}

void VirtualPianoWindow::hideEvent(QHideEvent* event) {
    // The keys held by the mouse are let go first, since no release would reach a hidden window
    // and their notes would go on sounding.
    GrandP_->model().ReleaseMouseKeys();
    detachView();
    QWidget::hideEvent(event);
}

void VirtualPianoWindow::keyPressEvent(QKeyEvent* event) {
    const std::string key = WindowKeyEvents::keyText(*event);
    // The cast to unsigned char keeps bytes above 127 positive, so they count as printable below;
    // -1 stands for a key without text.
    const int code = key.empty() ? -1 : static_cast<unsigned char>(key[0]);
    // Tested before the printable range, because Escape is a control code below the space and
    // would otherwise be ignored.
    if (code == kEscape) {
        close();
        return event->accept();
    }
    if (code >= ' ') {
        WindowKeyEvents::toPiano(*event);
        return event->accept();
    }
    event->ignore();
}

void VirtualPianoWindow::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void VirtualPianoWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.fillRect(rect(), QColor(Widgets::GrandPiano_Class::kBackground));
}

void VirtualPianoWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The first test covers a resize that arrives before makeControls has run. The second skips
    // the layout when the width is the one already laid out.
    if (!GrandP_ || width() == laidWidth_) return;
    laidWidth_ = width();
    ResizeMe();
}

// While shown the window is the router's keyboard and the computer keyboard's sustain button.
void VirtualPianoWindow::attachView() {
    Key_Piano_Module::keyPiano().VPiano_Win = 1;
    // The sustain state can be changed elsewhere while the window is hidden, so the button is
    // brought up to date.
    SusBut_->SetValue(Key_Piano_Module::keyPiano().SUS_ON);
    // Registers as a listener only when not yet registered, so repeated calls leave a single
    // registration. The cast selects the KeyboardView side of the window.
    if (!keyboardShown_) keyboardShown_.emplace(VirtualPiano::Listen(static_cast<KeyboardView&>(*this)));
    WindowViews<VirtualPianoWindow>::opened(*this);
}

// Undoes attachView. It runs on hiding and again from the destructor, and resetting an empty
// keyboardShown_ does nothing.
void VirtualPianoWindow::detachView() {
    Key_Piano_Module::keyPiano().VPiano_Win = 0;
    keyboardShown_.reset();
    WindowViews<VirtualPianoWindow>::closed(*this);
}

// The window is made on the first call, so code that must not create it should ask existingVPiano
// instead.
VirtualPianoWindow& VPiano() {
    return Widgets::SingleWindow<VirtualPianoWindow>::get([] { return new VirtualPianoWindow; });
}

VirtualPianoWindow* existingVPiano() { return Widgets::SingleWindow<VirtualPianoWindow>::existing(); }

void ShowVPiano() { VPiano().ShowMe(); }

void releaseVPiano() { Widgets::SingleWindow<VirtualPianoWindow>::release(); }

}  // namespace VirtualPiano
