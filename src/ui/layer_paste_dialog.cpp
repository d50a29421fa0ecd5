#include "ui/layer_paste_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "model/change_hub.h"
#include "model/edit_state.h"
#include "platform/problem.h"
#include "widgets/drawn_button.h"
#include "widgets/edit/lay_button.h"
#include "widgets/edit/layer_summary_tile.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/window_key_events.h"

namespace ui {

namespace {

constexpr QRgb kBackground = qRgb(68, 71, 77);
constexpr int kButtonsPerColumn = 16;
constexpr QColor kLayerFace{86, 90, 98};
constexpr QRgb kLayerText = qRgb(230, 230, 230);

QPointer<WinCopyLayer>& single() {
    static QPointer<WinCopyLayer> window;
    return window;
}

Button_Class* addButton(QWidget* parent, const QRect& at, const QString& caption, int fontSize, int style,
                        std::function<void()> click) {
    auto* button = new Button_Class(parent);
    button->setGeometry(at);
    button->Caption = caption;
    button->FontSize = fontSize;
    button->Style = style;
    // The closing style names its button "Close" at open; these keep their own captions.
    if (style == Button_Class::kCloseStyle) button->handlers.OpenMe = [caption](Button_Class& b) { b.Caption = caption; };
    button->handlers.Click = [click = std::move(click)](Button_Class&) { click(); };
    return button;
}

}  // namespace

int WinCopyLayer::buttonTop(int k) {
    const int row = k % kButtonsPerColumn;
    return 51 + 22 * row + 2 * (row / 4);
}

WinCopyLayer& WinCopyLayer::instance() {
    if (single().isNull()) single() = new WinCopyLayer();
    return *single();
}

WinCopyLayer* WinCopyLayer::existing() { return single().data(); }

void WinCopyLayer::ShowMe(const std::string& mode, int channel, int layer) {
    WinCopyLayer& window = instance();
    window.model_.ShowMe(mode, channel, layer);
    window.refresh();
    window.show();
    window.raise();
    window.activateWindow();
    window.grid_->setFocus();
}

WinCopyLayer::WinCopyLayer()
    : QWidget(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      grid_(new Widgets::StsGridControl(this)),
      adapter_(grid_->model()),
      model_(adapter_) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("-");
    setFixedSize(kWidth, kHeight);

    grid_->setGeometry(8, 73, 310, 360);
    grid_->setHost(this);
    grid_->setFocusPolicy(Qt::StrongFocus);
    Widgets::GridModel& grid = grid_->model();
    grid.RowHeight = 20;
    grid.HeadHeight = 24;
    PRGGrid_Open();
    connect(grid_, &Widgets::StsGridControl::ValueChanged, this, &WinCopyLayer::PRGGrid_ValueChanged);

    mode_ = addButton(this, QRect(8, 47, 60, 18), "Found", 10, 0, [this] { ButF_Click(); });
    cancel_ =
        addButton(this, QRect(523, 415, 52, 18), "Cancel", 11, Button_Class::kCloseStyle, [this] { ExitC1_Click(); });
    ok_ = addButton(this, QRect(582, 415, 52, 18), "OK", 11, Button_Class::kCloseStyle, [this] { ExitC_Click(); });

    for (int k = 0; k < LayerPasteDialog::kButtons; ++k) {
        auto* button = new LayButtonClass(this);
        button->setGeometry(k < kButtonsPerColumn ? 326 : 498, buttonTop(k), 160, 20);
        button->Index = k;
        button->NotCentered = true;
        button->RC = kLayerFace.red();
        button->GC = kLayerFace.green();
        button->BC = kLayerFace.blue();
        button->TextColor = QColor(kLayerText);
        button->FontSize = 11;
        button->setCaption("Layer");
        button->handlers.Click = [this](LayButtonClass& b) {
            platform::show(model_.ButL_Click(b.Index));
            refresh();
        };
        button->hide();
        layers_[static_cast<std::size_t>(k)] = button;
    }

    tile_ = new ButtonLayerClass(this);
    tile_->setGeometry(-70, 7, 770, 34);
    tile_->setAttribute(Qt::WA_TransparentForMouseEvents);
    tile_->setEnabled(false);
    tile_->hide();

    model_.Event_Open();
    changeHub().attach<LayerTiles::CopyLayerDialog>(this);
    refresh();
}

WinCopyLayer::~WinCopyLayer() { changeHub().detach<LayerTiles::CopyLayerDialog>(this); }

QString WinCopyLayer::GetCaption(int value, int column) {
    return QString::fromStdString(model_.PRGGrid_GetCaption(value, column));
}

// Shows the model's state: title, buttons, the layer buttons and the tile.
void WinCopyLayer::refresh() {
    setWindowTitle(QString::fromStdString(model_.title));
    mode_->Caption = QString::fromStdString(model_.modeCaption);
    mode_->reDraw(false);
    cancel_->setVisible(model_.cancelVisible);
    for (int k = 0; k < LayerPasteDialog::kButtons; ++k) {
        const LayerPasteDialog::LayerButton& state = model_.buttons[static_cast<std::size_t>(k)];
        LayButtonClass& button = *layers_[static_cast<std::size_t>(k)];
        button.setCaption(state.caption);
        button.SetValue(state.pressed);
        button.setVisible(state.visible);
    }
    if (model_.tileVisible) {
        const LayerPasteDialog::TileValues& v = model_.tile;
        tile_->Set_NameCap(v.name);
        tile_->Set_KeyMap(0, v.keyMap1);
        tile_->Set_KeyMap(1, v.keyMap2);
        tile_->Set_Gain(v.gain);
        tile_->Set_KeyZone(v.keyLow, v.keyHigh);
        tile_->Set_ASR(v.asr[0], v.asr[1], v.asr[2], v.asr[3], v.asr[4], v.asr[5]);
        tile_->show();
    }
    grid_->reDraw(false);
}

void WinCopyLayer::PRGGrid_Open() {
    grid_->Initialize(40, 160, 100, 3);
    grid_->SetCustomColors(1, false);
}

void WinCopyLayer::PRGGrid_ValueChanged(int id, int /*column*/) {
    model_.GridAction(id);
    refresh();
}

// The mode button: the next list (found, sorted by name, every slot, in turn).
void WinCopyLayer::ButF_Click() {
    model_.GridShowType(model_.GridMode);
    refresh();
}

// OK closes; Cancel and Escape first put the target layer's earlier block back.
void WinCopyLayer::ExitC_Click() { close(); }

void WinCopyLayer::ExitC1_Click() {
    platform::show(model_.Cancel());
    close();
}

void WinCopyLayer::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), QColor(kBackground));
}

void WinCopyLayer::keyPressEvent(QKeyEvent* event) {
    const std::string key = WindowKeyEvents::keyText(*event);
    switch (model_.KeyDown(key)) {
        case LayerPasteDialog::KeyResult::NotHandled: event->ignore(); return;
        case LayerPasteDialog::KeyResult::Close: ExitC1_Click(); return;
        case LayerPasteDialog::KeyResult::Passed: break;
    }
    // The active control steps the current channel's current layer, as in the layer editors.
    (void)WindowKeyEvents::keyDown(*this, editState().CUR_CHANNEL, editState().CUR_LAYER, *event);
}

void WinCopyLayer::closeEvent(QCloseEvent* event) {
    changeHub().detach<LayerTiles::CopyLayerDialog>(this);
    QWidget::closeEvent(event);
}

}  // namespace ui
