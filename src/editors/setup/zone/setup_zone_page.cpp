/*
 * Builds the zone page's child widgets and passes their events to SetupZonePage::Model, which
 * answers through the View functions at the end. A user action runs from a widget signal through a
 * lambda to the model; the model stores or opens something and then calls ShowKeyZone, ShowLcd or
 * ShowKeyTrigger to set the widgets. These View functions use the widget pointers unchecked, so no
 * refresh may come before the constructor has run all the build steps. The constant tables at the
 * top hold the placing and the value ranges.
 */
#include "editors/setup/zone/setup_zone_page.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include <functional>

#include "editors/setup/frame/setup_page_host.h"
#include "editors/setup/pages/setup_learn_button.h"
#include "model/objects/edit_state.h"
#include "params/labels/menus/controller_destination_menu.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_controls/setup_zone_table.h"
#include "params/tables/value_tables/setup_values/setup_key_trigger_values.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/window_sizes.h"
#include "widgets/keyboard/key_range_bar.h"
#include "widgets/keyboard/velocity_range_bar.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/panels/note_indicator.h"
#include "widgets/paramcontrols/parameter_stp_control.h"
#include "widgets/paramcontrols/shared/layer_control_model.h"
#include "widgets/skin/skin.h"

namespace SetupEditor {

namespace {

// The rectangles are x, y, width, height in the page's own coordinates, since the widgets are
// direct children of the page.
constexpr QRect kZoneKey{417, 12, 335, 18};
constexpr QRect kVelZone{784, 16, 55, 150};
constexpr QRect kLearnKeys{754, 14, 26, 13};
constexpr QRect kLearnVelocity{784, 166, 26, 13};
constexpr QRect kNoteInd{449, 32, 307, 5};
constexpr QRect kZoneLcd{58, 14, 218, 33};
constexpr QRect kKeyTriggerFrame{567, 86, 198, 78};
constexpr QRgb kKeyTriggerFrameColour = 0x4A4E60;  // RGB(74, 78, 96)
constexpr int kFrameCorner = 8;                    // corner arcs 16 x 16

// The page's push buttons: style 3, size 10.
struct PushButton {
    const char* name;
    const char* caption;
    QRect place;
};
constexpr PushButton kButA{"ButA", "Arp Settings", {666, 171, 88, 18}};
constexpr PushButton kButP{"ButP", "Edit Program", {185, 54, 92, 18}};
// Lies inside kKeyTriggerFrame: x 682 to 739 within 567 to 765, y 141 to 159 within 86 to 164.
// Moving the frame means moving this button and the three boxes too.
constexpr PushButton kButKT{"ButKT", "Edit", {682, 141, 57, 18}};
constexpr int kButtonStyle = 3;
using WindowSizes::kButtonFontSize;

// The key-trigger boxes.
struct TriggerBox {
    const char* name;
    const char* caption;
    QRect place;
    // Goes to CntType: kDragField for key and value, kValueField for the destination, which also
    // has a menu.
    int kind;
    int min, max;
    int labelWidth;
    bool bevel;
};
constexpr TriggerBox kParKT{"ParKT", "Key Trigger", {576, 91, 128, 22}, ParamControls::kDragField, 0, 127, 50, true};
// The lower limit is kNoKeyTrigger, so "no trigger" is a value of this box like the destinations
// themselves.
constexpr TriggerBox kParKTD{"ParKTD", "Dest", {576, 115, 180, 22}, ParamControls::kValueField,
                             New_SetupModule::kNoKeyTrigger, New_SetupModule::kLastKeyTriggerDestination, 140, false};
constexpr TriggerBox kParKTV{"ParKTV", "Value", {576, 139, 90, 22}, ParamControls::kDragField, 0,
                             New_SetupModule::kLastKeyTriggerValue, 50, true};
constexpr int kDestinationLabels = 18;  // the controller destination names

// The LCD's labels: left, top, width, height, size, bold.
struct LcdLabel {
    int left, top, width, height, size;
    // Also picks the colour in buildLcd: bold labels are black, the others kLcdLineColour.
    bool bold;
};
constexpr LcdLabel kZoneLcdLabels[] = {
    {0, 0, 280, 16, 12, true}, {2, 16, 40, 15, 10, false}, {45, 16, 85, 15, 10, false}, {133, 16, 85, 15, 10, false}};
constexpr QRgb kLcdLineColour = 0x4A4A4A;  // RGB(74, 74, 74)

// The learn buttons' pictures, up and pressed.
using SetupEditor::kLearnUp;
using SetupEditor::kLearnDown;

// All or nothing: a single missing control gives false, and the constructor then skips placing the
// zone controls.
bool zoneControlsBuilt() {
    for (const int n : New_SetupModule::kZonePageControls) {
        if (New_SetupModule::setupControl(n) == nullptr) return false;
    }
    return true;
}

Button_Class* makeButton(QWidget* parent, const PushButton& spec) {
    auto* b = new Button_Class(parent);
    b->setObjectName(spec.name);
    b->setGeometry(spec.place);
    b->Caption = spec.caption;
    b->Style = kButtonStyle;
    b->FontSize = kButtonFontSize;
    return b;
}

// Fills in kind, caption, label width and range first and calls Init last. The parent owns the
// box, so callers keep a plain pointer and never delete it.
Widgets::ParameterSTP* makeBox(QWidget* parent, const TriggerBox& spec) {
    auto* box = new Widgets::ParameterSTP(parent);
    box->setObjectName(spec.name);
    box->setGeometry(spec.place);
    box->CntType = spec.kind;
    box->caption = spec.caption;
    box->HasCaption = true;
    box->Align = 1;
    box->ValueLabWidth = spec.labelWidth;
    box->HasBevel = spec.bevel;
    box->Min = spec.min;
    box->Max = spec.max;
    box->Init();
    return box;
}

}  // namespace

// A learn button: its up picture, the pressed one while held; a release over it acts.
class ZoneLearnButton final : public QWidget {
public:
    ZoneLearnButton(const char* name, const QRect& place, const QString& tip, QWidget* parent) : QWidget(parent) {
        setObjectName(name);
        setGeometry(place);
        setToolTip(tip);
    }
    // May be left empty; the release handler tests it before the call.
    std::function<void()> Released;
    bool pressed() const { return down_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        g.drawImage(0, 0, Skin::picture(down_ ? kLearnDown : kLearnUp));
    }
    // Reacts to whichever mouse button is pressed, without a test for the left one.
    void mousePressEvent(QMouseEvent* event) override {
        down_ = true;
        update();
        event->accept();  // so that the release arrives
    }
    // Having taken the press, the widget also gets the release when the pointer has left it. In
    // that case the picture goes back up and Released is not called. down_ is cleared before the
    // callback, so code run from Released already sees pressed() as false.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!down_) return;
        down_ = false;
        update();
        if (rect().contains(event->position().toPoint()) && Released) Released();
    }

private:
    bool down_ = false;
};

// The model receives this object as its View before a single child widget exists. That works
// because Model's constructor only keeps the reference and calls nothing on it; a View call added
// there would meet unset widget pointers.
SetupZoneCon::SetupZoneCon(PageHost* pages, QWidget* parent)
    : SetupPageFrame(SetupPages::kZoneForm, parent),
      model_(std::make_unique<SetupZonePage::Model>(static_cast<SetupZonePage::View&>(*this), pages)) {
    // The zone controls are placed when the setup control table exists (it is built at start-up);
    // without it the page shows its own controls only.
    if (zoneControlsBuilt()) New_SetupModule::Initialize_STSSTP_IF_zone();
    // Takes the same list of control numbers that zoneControlsBuilt has just walked.
    Initilize(SetupZonePage::Model::CntP());
    buildBars();
    buildButtons();
    buildKeyTriggerGroup();
    buildLcd();
}

SetupZoneCon::~SetupZoneCon() = default;

// Defined here and not inline in the header, because ZoneLearnButton is only declared there and
// the conversion to QWidget* needs the full class.
QWidget* SetupZoneCon::ButK() const { return butK_; }
QWidget* SetupZoneCon::ButV() const { return butV_; }

// A bar reports one end at a time, and each signal becomes one edit: ValueChangedL with 36 stores
// 36 as the low key and leaves the high key alone. The Move signals carry a position that is
// dropped, as the model only needs to know which end is meant.
void SetupZoneCon::buildBars() {
    zoneKey_ = new ZoneKeyClass(this);
    zoneKey_->setObjectName("ZoneKey");
    zoneKey_->setGeometry(kZoneKey);
    connect(zoneKey_, &ZoneKeyClass::ValueChangedL, this, [this](int v) { model_->ZoneKey_ValueChangedL(v); });
    connect(zoneKey_, &ZoneKeyClass::ValueChangedR, this, [this](int v) { model_->ZoneKey_ValueChangedR(v); });
    connect(zoneKey_, &ZoneKeyClass::MoveL, this, [this](int, int) { model_->ZoneKey_MoveL(); });
    connect(zoneKey_, &ZoneKeyClass::MoveR, this, [this](int, int) { model_->ZoneKey_MoveR(); });

    velZone_ = new ZoneVelClass(this);
    velZone_->setObjectName("VelZone");
    velZone_->setGeometry(kVelZone);
    velZone_->Caption = "Vel Zone";
    connect(velZone_, &ZoneVelClass::ValueChangedB, this, [this](int v) { model_->VelZone_ValueChangedB(v); });
    connect(velZone_, &ZoneVelClass::ValueChangedT, this, [this](int v) { model_->VelZone_ValueChangedT(v); });

    noteInd_ = new NoteIndClass(this);
    noteInd_->setObjectName("NoteInd");
    noteInd_->setGeometry(kNoteInd);
}

void SetupZoneCon::buildButtons() {
    butK_ = new ZoneLearnButton("ButK", kLearnKeys, "Set Zone using keyboard keys", this);
    // The range is read from the bar when the button is released, not when the page is built, so
    // the learn dialog starts from what the bar shows at that moment.
    butK_->Released = [this] {
        model_->ButK_Release(static_cast<int>(zoneKey_->mValueL), static_cast<int>(zoneKey_->mValueR));
    };
    butV_ = new ZoneLearnButton("ButV", kLearnVelocity, "Set Velocity using keyboard keys", this);
    butV_->Released = [this] {
        model_->ButV_Release(static_cast<int>(velZone_->mValueB), static_cast<int>(velZone_->mValueT));
    };

    butA_ = makeButton(this, kButA);
    butA_->handlers.Click = [this](Button_Class&) { model_->ButA_Click(); };
    butP_ = makeButton(this, kButP);
    // The result is dropped: with a channel outside 1 to 16 the click simply opens nothing.
    butP_->handlers.Click = [this](Button_Class&) { (void)model_->ButP_Click(); };
    butKT_ = makeButton(this, kButKT);
    butKT_->handlers.Click = [this](Button_Class&) { model_->ButKT_Click(); };
}

void SetupZoneCon::buildKeyTriggerGroup() {
    parKT_ = makeBox(this, kParKT);
    connect(parKT_, &ParamControls::LayerControlCanvas::ValueChanged, this,
            [this](int key) { model_->ParKT_ValueChanged(key); });

    parKTD_ = makeBox(this, kParKTD);
    parKTD_->Param = kDestinationLabels;
    connect(parKTD_, &ParamControls::LayerControlCanvas::ValueChanged, this,
            [this](int destination) { (void)model_->ParKTD_ValueChanged(destination); });
    // The menu itself stores nothing. A choice goes to the box with PutValue, whose ValueChanged
    // then reaches ParKTD_ValueChanged through the connection above, so menu and direct input
    // share one path. Closing the menu without a choice leaves box and zone as they were.
    connect(parKTD_, &ParamControls::LayerControlCanvas::ShowMenu, this, [this] {
        const QPoint at = QCursor::pos();
        const int chosen = model_->ParKTD_Menu(at.x(), at.y());
        if (chosen != Setup_Module::kNothingChosen) parKTD_->PutValue(chosen);
    });

    parKTV_ = makeBox(this, kParKTV);
    connect(parKTV_, &ParamControls::LayerControlCanvas::ValueChanged, this,
            [this](int v) { (void)model_->ParKTV_ValueChanged(v); });
    // Has to follow the creation of all three boxes, since ShowKeyTrigger writes to each of them.
    // Key 0 matches the starting value of Model::ParKT.
    ShowKeyTrigger(SetupZonePage::KeyTriggerOf(editState().CUR_Zone, 0));  // key 0, silently
}

void SetupZoneCon::buildLcd() {
    lcd_ = new LCDClass(this);
    lcd_->setObjectName("LCD");
    lcd_->setGeometry(kZoneLcd);
    // Keep the order of the table: its four labels stand against the four captions of ShowLcd, and
    // Model::LCD_Click acts on label 0 only.
    for (const LcdLabel& l : kZoneLcdLabels) {
        lcd_->Add_Label(l.left, l.top, l.width, l.height, false, l.size, l.bold,
                        l.bold ? QColor(Qt::black) : QColor(kLcdLineColour));
    }
    lcd_->handlers.Click = [this](LCDClass&, int label) { model_->LCD_Click(label); };
}

// The base class prepares Pic first, and the frame is then drawn on top of it. With no brush only
// the outline is painted, so the skin inside the frame stays visible.
void SetupZoneCon::Punch(int w, int h) {
    SetupPageFrame::Punch(w, h);
    QPainter g(&Pic);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QColor(kKeyTriggerFrameColour));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(kKeyTriggerFrame, kFrameCorner, kFrameCorner);
}

// A pointer strictly inside the LCD makes the zone's program the control the keys edit.
bool SetupZoneCon::moveTakenBefore(int x, int y) {
    // Both edges are left out: x must be 59 to 275 and y 15 to 46, so a pointer at x = 58, the
    // left edge itself, does not count. QRect::contains would accept that edge.
    const bool inside = x > kZoneLcd.left() && x < kZoneLcd.left() + kZoneLcd.width() && y > kZoneLcd.top() &&
                        y < kZoneLcd.top() + kZoneLcd.height();
    if (inside) model_->LCD_Hover();
    return inside;
}

void SetupZoneCon::ShowKeyZone(int low, int high) { zoneKey_->Set_Zone(low, high); }

void SetupZoneCon::ShowVelocityZone(int low, int high) { velZone_->Set_Zone(low, high); }

void SetupZoneCon::ShowArpButton(bool visible) { butA_->setVisible(visible); }

// The name is handed over on its own as well as within captions[0], which already has it behind
// the bank and number.
void SetupZoneCon::ShowLcd(const std::string& name, const std::array<std::string, 4>& captions) {
    lcd_->nameCap = QString::fromStdString(name);
    lcd_->SetCaptions({QString::fromStdString(captions[0]), QString::fromStdString(captions[1]),
                       QString::fromStdString(captions[2]), QString::fromStdString(captions[3])});
}

namespace {
// Uses SetValue and not PutValue, so that no ValueChanged is raised. The model calls this from its
// own change handlers, and a raised event would lead straight back into them. The text is set
// before the redraw that shows it.
void showIn(Widgets::ParameterSTP& box, int value, const std::string& text) {
    box.ValueLabel = text;
    box.SetValue(value);
    box.reDraw(false);
}
}  // namespace

// Also runs after a refused edit, when it puts the stored destination and value back over what the
// user entered.
void SetupZoneCon::ShowKeyTrigger(const SetupZonePage::KeyTriggerShown& shown) {
    showIn(*parKT_, shown.key, shown.keyText);
    showIn(*parKTD_, shown.destination, shown.destinationText);
    showIn(*parKTV_, shown.value, shown.valueText);
}

}  // namespace SetupEditor
