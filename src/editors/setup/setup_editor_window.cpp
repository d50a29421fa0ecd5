/*
 * Builds the setup editor's controls, passes their clicks to the model as plain indices, and
 * carries out the widget changes the model asks for through the EditorTargets overrides.
 * Announcements on the change hub take the same path: a subscription calls the model, and the
 * model calls back into the setters here. The controls must exist before the model's open step,
 * and the subscriptions start after it. Closing or destroying the window ends the subscriptions
 * while the model and the registered targets are still alive.
 */
#include "editors/setup/setup_editor_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "editors/setup/frame/setup_placeholder_page.h"
#include "editors/setup/pages/setup_common_page.h"
#include "editors/setup/pages/setup_controls_page.h"
#include "editors/setup/pages/setup_drum_pad_page.h"
#include "editors/setup/pages/setup_knob_page.h"
#include "editors/setup/pages/setup_program_switches_page.h"
#include "editors/setup/pages/setup_sliders_page.h"
#include "editors/setup/pages/setup_switches_page.h"
#include "editors/setup/zone/setup_arp_page.h"
#include "editors/setup/zone/setup_riff_page.h"
#include "editors/setup/zone/setup_zone_page.h"
#include "model/objects/edit_state.h"
#include "model/views/continuation_targets.h"
#include "model/views/transaction_views.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/bevelled_value_control.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/windows/answer_status_label.h"
#include "widgets/windows/current_editor_window.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"

using namespace SetupEditor;

namespace {

using SingleSetupEditorWin = Widgets::SingleWindow<SetupEditorWin>;

QRect rectOf(const Rect& r) { return {r.left, r.top, r.width, r.height}; }

// The parent owns the button. The look is captured by value because OpenMe runs after this
// function has returned.
Button_Class* makeButton(QWidget* parent, const char* name, const QString& caption, const QRect& place,
                         const ButtonLook& look) {
    auto* b = new Button_Class(parent);
    b->setObjectName(name);
    b->setGeometry(place);
    b->Caption = caption;
    b->Style = look.style;
    b->FontSize = look.fontSize;
    // The style's colour set comes first when the button opens; the array's own colours follow.
    b->handlers.OpenMe = [look](Button_Class& button) {
        button.RC = look.red, button.GC = look.green, button.BC = look.blue;
        button.TextColor = QColor(QRgb(look.text));
    };
    return b;
}

// Searches by the stored index, not by position, so a button array may have gaps in its numbering.
Button_Class* memberOf(const std::vector<std::pair<int, Button_Class*>>& set, int index) {
    for (const auto& [i, b] : set) {
        if (i == index) return b;
    }
    return nullptr;
}

}  // namespace

// The model receives this window before any control exists. The two build steps therefore come
// before Event_Open, whose requests land in setters that use the LCD, the chooser and the buttons
// without a null check. Listening comes last, so what the open step announces does not come back
// through this window's own subscriptions.
SetupEditorWin::SetupEditorWin(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint),
      model_(*this) {
    setWindowTitle(kTitle);
    // An accepted close deletes the window, so a reference taken from SetupWin() must not be kept
    // across a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(kMinimumSize, kMinimumSize);
    resize(kWidth, kHeight);
    buildButtons();
    buildDisplays();
    model_.Event_Open();
    listen();
}

// Members are destroyed in reverse order of declaration, so zoneChannel_ and pageDoor_ would go
// before subscriptions_, which registers them. Clearing the list here ends those registrations
// first. After a normal close the list is already empty and the call does nothing.
SetupEditorWin::~SetupEditorWin() { stopListening(); }

void SetupEditorWin::buildButtons() {
    for (const ButtonSpec& spec : kMenuButtons) {
        Button_Class* b = makeButton(this, "ButtM", spec.caption, rectOf(spec.place), kMenuLook);
        const int index = spec.index;
        b->handlers.Click = [this, index](Button_Class& button) { ButtM_Click(button, index); };
        buttM_.emplace_back(index, b);
    }
    for (const ButtonSpec& spec : kPageButtons) {
        Button_Class* b = makeButton(this, "Butt", spec.caption, rectOf(spec.place), kPageLook);
        const int index = spec.index;
        b->handlers.Click = [this, index](Button_Class&) { model_.Butt_Click(index); };
        b->setVisible(index != kDrumPadsButton);
        butt_.emplace_back(index, b);
    }
    // Zone indices count from 0 and captions from 1: the button captioned 1 reports zone 0. The
    // buttons start hidden and appear through SetZoneButtonVisible. kZoneButtons must not exceed
    // the size of butZ_, since the subscript is unchecked.
    for (int i = 0; i < kZoneButtons; ++i) {
        const QRect place(kZoneLefts[static_cast<std::size_t>(i)], kZoneTop, kZoneWidth, kZoneHeight);
        Button_Class* b = makeButton(this, "ButZ", QString::number(i + 1), place, kZoneLook);
        b->handlers.Click = [this, i](Button_Class&) { model_.ButZ_Click(i); };
        b->hide();
        butZ_[static_cast<std::size_t>(i)] = b;
    }
}

void SetupEditorWin::buildDisplays() {
    lcd_ = new LCDClass(this);
    lcd_->setObjectName("LCD");
    lcd_->setGeometry(rectOf(kLcd));
    // This is the label ShowLcd later writes as caption 0; it spans the whole LCD.
    lcd_->Add_Label(0, 0, kLcd.width, kLcd.height, false, kLcdFontSize, true, Qt::black);

    answerStatus_ = new AnswerStatusLabel(this, rectOf(kAnswerStatus));

    swZones_ = new Widgets::JustCont(this);
    swZones_->setObjectName("SwZones");
    swZones_->setGeometry(rectOf(kZoneChooser));
    swZones_->CommandType = kZoneChooserCommand;
    swZones_->ValueLabWidth = kZoneChooserLabelWidth;
    swZones_->Align = 1;
    swZones_->SliderSize = kZoneChooserSliderSize;
    swZones_->HasBevel = false;
    swZones_->LayParCntColor = QColor(QRgb(kZoneChooserSlider));
    swZones_->ValueChanged = [this](Widgets::JustCont&, int zone) { model_.SwZones_ValueChanged(zone); };

    // The panel is given the address of the model's page host. As a child widget it is deleted in
    // ~QWidget, after model_ is gone, so its destructor must not reach through that pointer.
    zonePanel_ = new SetupZoneCon(&model_.pages(), this);
    zonePanel_->setObjectName("ZonePanel");
    zonePanel_->setGeometry(rectOf(kZonePanel));
    zonePanel_->RestoreMe();
}

Button_Class* SetupEditorWin::ButtM(int index) const { return memberOf(buttM_, index); }
Button_Class* SetupEditorWin::Butt(int index) const { return memberOf(butt_, index); }
// The range test is what lets the zone button setters ignore a zone without a button: with sixteen
// buttons, 15 is the last index and 16 gives nullptr.
Button_Class* SetupEditorWin::ButZ(int index) const {
    return index >= 0 && index < kZoneButtons ? butZ_[static_cast<std::size_t>(index)] : nullptr;
}

// Menus open under the clicked button, in screen coordinates.
void SetupEditorWin::ButtM_Click(Button_Class& button, int index) {
    const QPoint at = button.mapToGlobal(QPoint(0, button.height()));
    model_.ButtM_Click(index, at.x(), at.y());
}

namespace {

// The page of a row: its own page where it is built, else a placeholder.
template <class Page>
std::pair<QWidget*, EmbeddedPage*> made(Page* page) {
    // Both pointers are converted from the concrete type, where the compiler knows both bases, so
    // no cast between QWidget and EmbeddedPage is needed later.
    return {page, page};
}
// These numbers must agree with kPanelPages in setup_page_refresh_view.cpp. If a number led to
// another page class, the casts there would give nullptr and refreshes of that page would be
// dropped. A number without a branch, such as 5, gets a placeholder built from the row's own title
// and lists.
std::pair<QWidget*, EmbeddedPage*> pageOf(const PageSpec& spec, QWidget* window) {
    if (spec.number == 0) return made(new SetupCommonCon(window));
    if (spec.number == 22) return made(new SetupKnobsCon(window));
    if (spec.number == 1) return made(new SetupControlsCon(window));
    if (spec.number == 2) return made(new SetupSlidersCon(window));
    if (spec.number == 3) return made(new SetupProgSwitchesCon(window));
    if (spec.number == 4) return made(new SetupSwitchesSWCon(window));
    if (spec.number == 6) return made(new SetupArpCon(window));
    if (spec.number == 7) return made(new SetupRiffCon(window));
    if (spec.number == 20) return made(new SetupDrumPadCon(window));
    return made(new PlaceholderPage(spec.title, spec.restored, spec.hidden, window));
}

}  // namespace

// Makes a new widget at each call; nothing is looked up here, so reusing a page is up to the
// caller.
EmbeddedPage* SetupEditorWin::MakePage(const PageSpec& spec) {
    const auto [widget, page] = pageOf(spec, this);
    widget->setObjectName(spec.name);
    widget->move(spec.embedLeft, kEmbedTop);
    // Qt keeps a child hidden when it is added to a parent already on screen, so the page has to
    // be shown explicitly.
    widget->show();
    return page;
}

EmbeddedPage* SetupEditorWin::ZonePanel() { return zonePanel_; }

void SetupEditorWin::SetZoneButtonVisible(int zone, bool visible) {
    if (Button_Class* b = ButZ(zone)) b->setVisible(visible);
}

// The button itself holds the pressed state, so there is no second copy to keep in step. A zone
// without a button counts as not pressed.
bool SetupEditorWin::ZoneButtonPressed(int zone) const {
    const Button_Class* b = ButZ(zone);
    return b != nullptr && b->mValue;
}

void SetupEditorWin::SetZoneButtonPressed(int zone, bool pressed) {
    if (Button_Class* b = ButZ(zone)) b->SetValue(pressed);
}

void SetupEditorWin::SetZoneChooserRange(int min, int max) { swZones_->SetMinMax(min, max); }

void SetupEditorWin::SetZoneChooserValue(int zone) { swZones_->SetValue(zone); }

void SetupEditorWin::ShowLcd(const std::string& name, const std::string& line) {
    lcd_->SetCaption(-1, QString::fromStdString(name));
    lcd_->SetCaption(0, QString::fromStdString(line));
}

void SetupEditorWin::TakeFocus() { setFocus(); }

// Valid once buildDisplays has run. The model fetches it through a LatePlace when a wait speaks,
// which is why the model can be constructed before the label.
StatusLabel& SetupEditorWin::AnswerStatus() { return *answerStatus_; }

// ---- what the window hears while open
void SetupEditorWin::listen() {
    ChangeHub& hub = changeHub();
    subscriptions_.push_back(Setup_Module::Listen(zoneChannel_));
    subscriptions_.push_back(New_SetupModule::Listen(pageDoor_));
    listening_ = true;
    // The callbacks capture this and use model_, so they must be gone before the model is.
    subscriptions_.push_back(hub.subscribe({Subject::SetupInEditBase}, [this](const Change&) { model_.Display_Base(); }));
    subscriptions_.push_back(
        hub.subscribe({Subject::SetupInEditZone}, [this](const Change& c) { model_.Display_Zone(c.layer); }));
    // This change carries its zone in value, while the zone-shown change above carries it in
    // layer.
    subscriptions_.push_back(hub.subscribe({Subject::CurrentZone}, [this](const Change& c) { model_.Select_Zone(c.value); }));
}

void SetupEditorWin::stopListening() {
    subscriptions_.clear();
    listening_ = false;
}

// ---- window events
void SetupEditorWin::closeEvent(QCloseEvent* event) {
    // The model closes while the subscriptions are still live. They end before the base class
    // handles the event, because deletion on close is deferred and the window would otherwise go
    // on reacting to changes until then.
    model_.Event_Close();
    stopListening();
    QWidget::closeEvent(event);
}

void SetupEditorWin::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    // Qt sends the same event for gaining and losing activation; isActiveWindow() tells which one
    // it was.
    if (!isActiveWindow()) return model_.Event_Deactivate();
    model_.ActivateMe();
    // Set on activation; losing activation leaves it as it is in this handler.
    New_ProgramModule::Cur_Form() = this;
}

// The current zone is read at each key press, so a change of zone takes effect from the next key.
void SetupEditorWin::keyPressEvent(QKeyEvent* event) { WindowKeyEvents::keyDown(*this, 0, editState().CUR_Zone, *event); }

void SetupEditorWin::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void SetupEditorWin::paintEvent(QPaintEvent*) {
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
}

SetupEditorWin& SetupWin() { return SingleSetupEditorWin::get(); }

bool SetupWinExists() { return SingleSetupEditorWin::exists(); }

void releaseSetupWin() { SingleSetupEditorWin::release(); }
