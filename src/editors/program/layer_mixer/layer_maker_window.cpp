/*
 * Builds the layer maker's window and joins its controls to the model. The window is itself the
 * Knob that the model drives, and it passes those calls on to the ParameterLAYM control. A turn
 * runs from the control's ValueChanged to the model, back through SetValue and GroupChange to the
 * control, and from its GroupChanged to the model again. The change hub subscriptions last from
 * the constructor to Event_Close, which both the close event and the destructor call.
 */
#include "editors/program/layer_mixer/layer_maker_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include <string>

#include "model/objects/edit_state.h"
#include "params/tables/layer/layer_parameter_catalogue.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/paramcontrols/parameter_laym.h"
#include "widgets/window_colours.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"

using namespace LayerMaker;

namespace {

using SingleLRMAKE = Widgets::SingleWindow<LRMAKE>;

}  // namespace

LRMAKE::LRMAKE(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint),
      model_(*this) {
    setWindowTitle("Untitled");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);

    for (const ButtonSpec& spec : buttonTable()) {
        auto* b = new Button_Class(this);
        b->setGeometry(spec.left, spec.top, spec.width, spec.height);
        b->Caption = spec.caption;
        b->FontSize = kButtonFontSize;
        b->Style = kButtonStyle;
        if (*spec.tooltip != '\0') b->setToolTip(spec.tooltip);
        // The index from the table, not the loop's position, picks the slot in buttons_ and is
        // what ButC_Click receives, so the two must agree with the kBut constants.
        const int index = spec.index;
        b->handlers.Click = [this, index](Button_Class&) { model_.ButC_Click(index); };
        buttons_[static_cast<std::size_t>(index)] = b;
    }

    const KnobSpec& k = knobSpec();
    knob_ = new Widgets::ParameterLAYM(this);
    knob_->setGeometry(k.left, k.top, k.width, k.height);
    knob_->CntType = k.cntType;
    knob_->ParamType = k.parameter;
    knob_->GoupON = true;
    knob_->HasBevel = true;
    knob_->HasCaption = true;
    knob_->caption.clear();
    knob_->ValueLabWidth = k.valueLabWidth;
    knob_->SliderSize = k.sliderSize;
    knob_->SliderColor = k.sliderColour;
    knob_->SetMinMax(k.min, k.max, false);
    knob_->Init();  // the design's look holds: the control's own set-up by parameter does not run
    // Comes before the connections below, so nothing this first value raises can reach the model
    // as a turn.
    SetValue(0);
    connect(knob_, &ParamControls::LayerControlCanvas::ValueChanged, this,
            [this](int v) { model_.ParLM_ValueChanged(v); });
    connect(knob_, &Widgets::ParameterLAYM::GroupChanged, this,
            [this](const GroupedLayerValues::Group& values) { model_.ParLM_GroupChanged(values); });

    // The open event: the window is the layer maker from now until it closes.
    open_ = true;
    GEN_StrLayer_Module::LoadVLYRLabels();
    // The handler is empty: a change of this subject has no effect here, and only the subscription
    // itself is held while the window is open.
    listening_ = changeHub().subscribe({Subject::LayerMakerOpen}, [](const Change&) {});
    // The current channel is read when the change arrives, so the test follows a switch of channel
    // made after opening. The handler holds `this`, so the subscription must end before the window
    // does.
    shown_ = changeHub().subscribe({Subject::LayerShown}, [this](const Change& c) {
        if (c.channel == kAny || c.channel == editState().CUR_CHANNEL) UpdateControls(c.layer);
    });
}

// Covers a window destroyed without a close event; after a normal close the open_ flag makes this
// call return at once.
LRMAKE::~LRMAKE() { Event_Close(); }

Button_Class* LRMAKE::ButC(int index) const {
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[static_cast<std::size_t>(index)]
                                                                  : nullptr;
}

Widgets::ParameterLAYM* LRMAKE::ParLM(int index) const { return index == 0 ? knob_ : nullptr; }

void LRMAKE::ShowSelf(int count) {
    model_.ShowSelf(count);
    show();
    raise();
    activateWindow();
}

int LRMAKE::paramType() const { return knob_->ParamType; }

void LRMAKE::SetValue(int value) {
    // The label text and the knob's value are set together, so the model needs one call for both.
    knob_->ValueLabel = std::to_string(value);
    knob_->SetValue(value);
}

GroupedLayerValues& LRMAKE::layerValues() { return knob_->layerValues(); }

void LRMAKE::SetGroups() { knob_->SetGroups(); }

void LRMAKE::GroupChange() { knob_->GroupChange(); }

void LRMAKE::Event_Close() {
    if (!open_) return;
    open_ = false;
    // With WA_DeleteOnClose the object is deleted some time after it closes. Dropping the
    // subscriptions here keeps a change in between from reaching a closed window.
    shown_.reset();
    listening_.reset();
}

void LRMAKE::closeEvent(QCloseEvent* event) {
    Event_Close();
    QWidget::closeEvent(event);
}

void LRMAKE::changeEvent(QEvent* event) {
    // On activation the window takes the focus itself, so keys arrive at keyPressEvent and not at
    // a child control that had the focus before.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) setFocus();
    QWidget::changeEvent(event);
}

// The arrows and Return act on the active control for the current channel and layer.
void LRMAKE::keyPressEvent(QKeyEvent* event) {
    const EditState& state = editState();
    WindowKeyEvents::keyDown(*this, state.CUR_CHANNEL, state.CUR_LAYER, *event);
}

void LRMAKE::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void LRMAKE::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), QColor(QRgb(WindowColours::kEditorBackground)));
}

LRMAKE& LRMAKEWindow() { return SingleLRMAKE::get(); }

// existing() is reached only when exists() has found a window, so asking never goes through get().
bool LRMakeOpen() { return SingleLRMAKE::exists() && SingleLRMAKE::existing()->isOpen(); }

void closeLRMAKE() {
    // Goes through close(), so closeEvent ends the subscriptions first.
    if (SingleLRMAKE::exists()) SingleLRMAKE::existing()->close();
}
