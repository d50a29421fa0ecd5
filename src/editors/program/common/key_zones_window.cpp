/*
 * Shows one key range per layer and writes a changed end back to that layer's parameter. ShowMe
 * copies the ranges from the summary tiles into the range editor and then sizes the window from
 * the row count. Later edits arrive through the editor's two callbacks and leave through putKey,
 * with the row index serving as the layer index. Typex gates both directions: only "L" loads rows
 * or writes keys.
 */
#include "editors/program/common/key_zones_window.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "editors/program/common/key_zones_layout.h"
#include "editors/program/common/layer_summary_panel.h"
#include "model/objects/edit_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/window_sizes.h"
#include "widgets/edit/layer_summary_tile.h"
#include "widgets/keyboard/keyboard_range_editor.h"
#include "widgets/window_colours.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"

namespace {

using namespace KeyZonesLayout;

// A provisional size, in force until ShowMe fixes the window to its row count.
constexpr int kDesignWidth = 837;
constexpr int kDesignHeight = 483;
constexpr int kLowKeyElement = 106;
constexpr int kHighKeyElement = 107;
// Carries no alpha bits; QColor built from a QRgb ignores alpha, so the numbers are drawn opaque.
constexpr QRgb kNumberColour = 0xB6B6B6;

using SingleKeyZones = Widgets::SingleWindow<KeyZones>;

void putKey(int element, int row, std::int64_t key) {
    // The channel is read from the edit state at each edit, so it is the one current at that
    // moment. Without a descriptor nothing is written.
    StSVirPRGCont* control = New_ProgramModule::layerControl(element);
    if (control != nullptr) control->PutValue(editState().CUR_CHANNEL, row, static_cast<int>(key));
}

}  // namespace

KeyZones::KeyZones(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle("Key Zones");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kDesignWidth, kDesignHeight);
    setFocusPolicy(Qt::StrongFocus);

    keyZ_ = new Widgets::KeyZoneClass(this);
    keyZ_->move(kEditorLeft, 0);
    keyZ_->ValueChangedL = [this](Widgets::KeyZoneClass&, int row) { KeyZ_ValueChangedL(row); };
    keyZ_->ValueChangedR = [this](Widgets::KeyZoneClass&, int row) { KeyZ_ValueChangedR(row); };

    chno_ = new QWidget(this);
    chno_->setGeometry(0, 0, kNumbersWidth, keyZ_->height());
    // The number strip is a plain QWidget with no paint code of its own, so this window catches
    // its paint events and draws the numbers.
    chno_->installEventFilter(this);

    exitC_ = new Button_Class(this);
    exitC_->setGeometry(kOkLeft, 0, kOkWidth, WindowSizes::kButtonHeight);
    exitC_->Caption = "OK";
    exitC_->Bold = true;
    exitC_->FontSize = 10;
    exitC_->handlers.Click = [this](Button_Class&) { ExitC_Click(); };
}

KeyZones::~KeyZones() = default;

void KeyZones::ShowMe(const std::string& kind, const LayerSumCon& summary) {
    Typex = kind;
    if (kind == "L") {
        // One row per layer the summary shows; none while it shows no program's layers, whose
        // key ranges are not known.
        CCount = summary.layersShown();
        // The row count is set before the values, because the loop addresses rows 0 to CCount - 1.
        keyZ_->setChannelCount(CCount);
        keyZ_->Initialize();
        for (int row = 0; row < CCount; ++row) {
            const ButtonLayerClass* tile = summary.LYR(row);
            keyZ_->SetValueLR(row, tile->KeyR, tile->KeyL);
        }
        keyZ_->reDraw(false);
    }
    // With 8 rows at the pitch of 17, the editor is 8 * 17 + 42 = 178 high, the window 631 by 224,
    // and OK sits at 192. A kind other than "L" is laid out with the CCount already held.
    const Sizes sizes = sizesFor(CCount);
    setFixedSize(sizes.windowWidth, sizes.windowHeight);
    exitC_->move(exitC_->x(), sizes.okTop);
    // Takes its height from the editor, so this follows the change of row count.
    chno_->resize(kNumbersWidth, keyZ_->height());
    chno_->update();
}

void KeyZones::KeyZ_ValueChangedL(int row) {
    if (Typex == "L") putKey(kLowKeyElement, row, keyZ_->ValueL(row));
}

void KeyZones::KeyZ_ValueChangedR(int row) {
    if (Typex == "L") putKey(kHighKeyElement, row, keyZ_->ValueR(row));
}

bool KeyZones::eventFilter(QObject* watched, QEvent* event) {
    if (watched == chno_ && event->type() == QEvent::Paint) {
        Chno_Paint();
        // Painting is done within the strip's own paint event, as Qt requires of a QPainter on a
        // widget. Returning true ends the event here.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void KeyZones::Chno_Paint() {
    QPainter g(chno_);
    g.setPen(QColor(kNumberColour));
    // Row 0 is labelled "1." at baseline 52, and row 2 is labelled "3." at 52 + 2 * 17 = 86.
    for (int row = 0; row < CCount; ++row) g.drawText(kNumberX, numberBaseline(row), QString::number(row + 1) + ".");
}

void KeyZones::changeEvent(QEvent* event) {
    // On activation the window itself takes the focus, so key presses reach its handlers and not a
    // child widget.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) setFocus();
    QWidget::changeEvent(event);
}

// The arrows step the active control for the current channel and layer.
void KeyZones::keyPressEvent(QKeyEvent* event) {
    const EditState& state = editState();
    WindowKeyEvents::keyDown(*this, state.CUR_CHANNEL, state.CUR_LAYER, *event);
}

void KeyZones::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void KeyZones::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), QColor(WindowColours::kEditorBackground));
}

KeyZones& keyZonesWindow() { return SingleKeyZones::get(); }

// An instance may exist without being shown, so both are tested. The order matters, as the second
// test dereferences the instance.
bool keyZonesOpen() { return SingleKeyZones::exists() && SingleKeyZones::existing()->isVisible(); }

void closeKeyZones() {
    // Closing also deletes the window, so a reference from keyZonesWindow() must be fetched again
    // afterwards.
    if (SingleKeyZones::exists()) SingleKeyZones::existing()->close();
}
