/*
 * Builds a pane of two lists with their titles, buttons and status line, and passes what the user
 * does to an ObjectLibrarian::Container. The grids come first, because the model is given
 * references to the adapters made over them; captions travel the other way, from the model through
 * a CaptionHost to each grid. A chosen row is written into the model's Cur_obj_Bn or Cur_obj_Lb,
 * and the button handlers then act on those ids. Changes made elsewhere to objects of the kind
 * reach the bank list through bankShown_.
 */
#include "library/object_librarian_pane.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <functional>
#include <tuple>

#include "codec/object_kinds.h"
#include "editing/core/views/library_pane_state.h"
#include "model/core/change_hub.h"
#include "platform/dialogs/problem.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/window_sizes.h"
#include "widgets/grid/grid_host.h"
#include "widgets/grid/list_window_parts.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/skin/skin.h"

namespace Librarian {

namespace {

// One label's place, first text and brightness; grey goes into red, green and blue alike.
struct LabelLook {
    QRect at;
    const char* text;
    int grey;
};
constexpr LabelLook kStat{{187, 1, 382, 14}, "-", 235};
constexpr LabelLook kBufferTitle{{21, 23, 230, 19}, "Buffer Bank", 235};
constexpr LabelLook kBankTitle{{343, 23, 230, 19}, "-", 226};

constexpr QRect kLoad{20, 45, 54, 18};
constexpr QRect kSave{342, 45, 54, 18};
constexpr QRect kEdit{396, 45, 54, 18};
constexpr QRect kMidi{450, 45, 54, 18};
constexpr QRect kModeBank{512, 45, 60, 18};
constexpr QRect kModeBuffer{121, -29, 60, 18};  // above the pane: never seen, never clicked
constexpr QRect kWriteTo{263, 80, 66, 18};
// The height of 384 is only a start: ResizeMe replaces it, with 364 for a pane 465 high.
constexpr QRect kBufferGrid{20, ObjectLibrarian::kGridTop, 230, 384};
constexpr QRect kBankGrid{342, ObjectLibrarian::kGridTop, 230, 384};

constexpr int kButtonStyle = 0;
using WindowSizes::kButtonFontSize;
constexpr int kRows = ObjectKinds::kListedLastId;
constexpr int kColourScheme = 8;
constexpr QRgb kFrameGrey = qRgb(143, 143, 143);

// The write-to button's right-pointing arrow ("Arrowright_X"): a light arrow of 40 x 12.
QImage rightArrow() {
    const qreal scale = Skin::screenScale();
    constexpr int kWidth = 40;
    constexpr int kHeight = 12;
    // The bitmap is sized in device pixels, and the pixel ratio then lets the path use the 40 x 12
    // units: at a scale of 1.5 it has 60 x 18 pixels. The ratio must be set before the painter
    // opens on the image.
    QImage image(qRound(kWidth * scale), qRound(kHeight * scale), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // A new QImage holds undefined pixels, so what the arrow leaves free has to be cleared.
    image.fill(Qt::transparent);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Tip at (40, 6), head back to x = 28, shaft between y = 4 and y = 8.
    path.moveTo(kWidth, kHeight / 2.0);
    path.lineTo(kWidth - 12, 0);
    path.lineTo(kWidth - 12, 4);
    path.lineTo(0, 4);
    path.lineTo(0, 8);
    path.lineTo(kWidth - 12, 8);
    path.lineTo(kWidth - 12, kHeight);
    path.closeSubpath();
    g.fillPath(path, QColor(230, 230, 230));
    return image;
}

}  // namespace

// Each grid asks its own side of the model for its cells.
class LibControl::CaptionHost : public Widgets::GridHost {
public:
    explicit CaptionHost(std::function<std::string(int, int)> caption) : caption_(std::move(caption)) {}
    QString GetCaption(int value, int column) override { return QString::fromStdString(caption_(value, column)); }

private:
    std::function<std::string(int, int)> caption_;
};

LibControl::LibControl(QWidget* parent) : QWidget(parent) {
    makeGrids();
    model_ = std::make_unique<ObjectLibrarian::Container>(*bankAdapter_, *bufferAdapter_);
    makeLabels();
    makeButtons();
    resize(ObjectLibrarian::kPaneWidth, ObjectLibrarian::kPaneHeight);
}

// Needs the full CaptionHost, which the header only declares. The pane's members go before the
// child widgets, which the QWidget base deletes.
LibControl::~LibControl() = default;

void LibControl::makeGrids() {
    bankGrid_ = new Widgets::StsGridControl(this);
    bufferGrid_ = new Widgets::StsGridControl(this);
    // model_ is still null here: the callbacks look it up when a cell is asked for, so no caption
    // may be requested until the constructor has made the model.
    bankHost_ = std::make_unique<CaptionHost>([this](int id, int column) { return model_->GetCaption_BN(id, column); });
    bufferHost_ =
        std::make_unique<CaptionHost>([this](int id, int column) { return model_->GetCaption_LB(id, column); });
    for (auto [grid, host, at] : {std::tuple{bufferGrid_, bufferHost_.get(), kBufferGrid},
                                  std::tuple{bankGrid_, bankHost_.get(), kBankGrid}}) {
        Widgets::placeListGrid(*grid, host, at);
        grid->ChangeMode(0, {}, kRows, "");
        grid->Initialize(40, 165, 44, 2);
        grid->SetCustomColors(kColourScheme, false);
        grid->model().StartDrag = nullptr;  // the lists are not drag sources
    }
    bankAdapter_ = std::make_unique<Widgets::ObjectGridAdapter>(bankGrid_->model());
    bufferAdapter_ = std::make_unique<Widgets::ObjectGridAdapter>(bufferGrid_->model());
    connect(bankGrid_, &Widgets::StsGridControl::ValueChanged, this, [this](int id, int) { model_->Cur_obj_Bn = id; });
    connect(bufferGrid_, &Widgets::StsGridControl::ValueChanged, this, [this](int id, int) { model_->Cur_obj_Lb = id; });
}

void LibControl::makeLabels() {
    auto label = [this](const LabelLook& look) {
        auto* made = new QLabel(QString::fromLatin1(look.text), this);
        made->setGeometry(look.at);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(11);
        made->setFont(font);
        QPalette palette = made->palette();
        palette.setColor(QPalette::WindowText, QColor(look.grey, look.grey, look.grey));
        made->setPalette(palette);
        return made;
    };
    stat_ = label(kStat);
    bufferTitle_ = label(kBufferTitle);
    bankTitle_ = label(kBankTitle);
}

void LibControl::makeButtons() {
    auto button = [this](const QRect& at, const char* caption, std::function<void()> click) {
        Button_Class* made = Widgets::addCaptionButton(this, at, QString::fromLatin1(caption), kButtonFontSize,
                                                       kButtonStyle, std::move(click));
        made->RC = made->GC = made->BC = 96;  // the style sets them to 60 when the button opens
        made->handlers.OpenMe = [](Button_Class& b) { b.TextColor = Qt::white; };
        return made;
    };
    modeBank_ = button(kModeBank, "Found", [this] {
        // A bank mode click also clears the chosen destination, so a write-to needs a new choice
        // after it; the buffer's chosen source stays.
        model_->GridShowType_BN(model_->bank.GridMode);
        showModes();
    });
    modeBuffer_ = button(kModeBuffer, "Found", [this] {
        model_->GridShowType_LB(model_->buffer_.GridMode);
        showModes();
    });
    load_ = button(kLoad, "Load", [this] {
        const QSR_FileM_Module::FileDialResult loaded = model_->LoadTo_Library(true, "");
        platform::show(loaded.outcome);
        // Runs after a cancelled or refused load too, which then just redraws an unchanged list.
        showModes();
    });
    save_ = button(kSave, "Save", [this] { platform::show(model_->ButSAVE_Click().outcome); });
    edit_ = button(kEdit, "Edit", [this] {
        // The menu opens at the button's lower left corner, in screen coordinates.
        const QPoint at = edit_->mapToGlobal(QPoint(0, edit_->height()));
        afterPopup(model_->ButEDIT_Click(at.x(), at.y()));
    });
    midi_ = button(kMidi, "MIDI", [this] {
        const QPoint at = midi_->mapToGlobal(QPoint(0, midi_->height()));
        model_->ButMIDI_Click(at.x(), at.y());
    });
    writeTo_ = button(kWriteTo, "->->->", [this] { afterPopup(model_->ButWriteTo_Click()); });
    writeTo_->setToolTip(QStringLiteral("Send to Bank"));
    // Replaces the OpenMe that button() has just set, so the white text has to be set again.
    writeTo_->handlers.OpenMe = [](Button_Class& b) {
        b.TextColor = Qt::white;
        b.Image = rightArrow();
        b.HasPicture = true;
    };
    writeTo_->handlers.Mouse_Enter = [this](Button_Class&) {
        model_->Stat = model_->HoverText();
        stat_->setText(QString::fromStdString(model_->Stat));
    };
    writeTo_->handlers.Mouse_Exit = [this](Button_Class&) {
        // Leaves the line empty, not at its first "-".
        model_->Stat.clear();
        stat_->clear();
    };
}

// After an action on the instrument's bank: its problem or note, and the bank's rows again.
void LibControl::afterPopup(const platform::Outcome& outcome) {
    if (model_->bankGridChanged) {
        // Cleared before painting, and painted before the outcome is shown, so the list does not
        // wait for a message to be closed.
        model_->bankGridChanged = false;
        bankGrid_->PaintMe();
    }
    platform::show(outcome);
}

void LibControl::InitializeLib(int kind) {
    // Asked here as well, before the model sets Loaded: a second call with another kind would
    // otherwise follow that kind's changes while the lists stay on the first.
    if (model_->Loaded) return;
    model_->InitializeLib(kind);
    bankTitle_->setText(QString::fromStdString(model_->bLab));
    bankShown_ = StoredObjectFollower({kind}, [this](const std::vector<StoredObjectId>& changed) {
        bankGrid_->model().PaintRowsOf(changed);
    });
}

void LibControl::showModes() {
    modeBank_->Caption = QString::fromStdString(model_->bank.modeCaption);
    modeBuffer_->Caption = QString::fromStdString(model_->buffer_.modeCaption);
    modeBank_->reDraw(false);
    modeBuffer_->reDraw(false);
    bankGrid_->PaintMe();
    bufferGrid_->PaintMe();
}

void LibControl::ResizeMe() {
    // Both grids start at the same top, so one height serves both.
    const int h = ObjectLibrarian::gridHeightFor(height(), bufferGrid_->y());
    bufferGrid_->resize(bufferGrid_->width(), h);
    bufferGrid_->PaintMe();
    bankGrid_->resize(bankGrid_->width(), h);
    bankGrid_->PaintMe();
}

void LibControl::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), MeColor);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QColor::fromRgb(kFrameGrey));
    g.setBrush(Qt::NoBrush);
    for (const Widgets::StsGridControl* grid : {bufferGrid_, bankGrid_}) {
        // The frame reaches 40 above the list, to take in the buttons, and 8 past the other sides:
        // a list at (20, 64) of 230 x 364 gets a frame at (12, 24) of 246 x 412.
        const QRect frame(grid->x() - 8, grid->y() - 40, grid->width() + 16, grid->height() + 48);
        // Half a pixel inward puts the middle of the one-pixel line on pixel centres, which keeps
        // the straight edges sharp.
        g.drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    }
}

void LibControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ResizeMe();
}

// Presses and the wheel on the pane's own surface go no further (to the host's controls below).
void LibControl::mousePressEvent(QMouseEvent* event) { event->accept(); }
void LibControl::wheelEvent(QWheelEvent* event) { event->accept(); }

}  // namespace Librarian
