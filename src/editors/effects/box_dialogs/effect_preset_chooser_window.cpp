/*
 * Shows the preset lists in a grid and passes each selected row to the chooser logic, which sends
 * it at once. The grid holds preset ids and asks this window, its host, for the captions and
 * pictures, which are read from the store on each request. The buttons go through GridShowType,
 * which takes a list from the logic and gives it to the grid. OpenMe must name the chain and box
 * before a row is selected. Closing deletes the window, so a pointer to it must not be kept past
 * that.
 */
#include "editors/effects/box_dialogs/effect_preset_chooser_window.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "codec/object_kinds.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/effects/effect_chain_editor_sends.h"
#include "platform/dialogs/qt_modal_loop.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/effect_box_faces.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/skin/skin_painters.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"

namespace {

constexpr int kChooserWidth = 428;
constexpr int kChooserHeight = 511;
constexpr QRgb kChooserBackground = 0x0D2033;
constexpr QRect kChooserLabel(85, 4, 263, 15);
constexpr QRect kChooserGrid(85, 24, 263, 480);
constexpr QRect kChooserFound(9, 24, 64, 18);
constexpr QRect kChooserAZ(9, 46, 64, 18);
constexpr QRect kChooserOK(366, 473, 52, 18);
// From x -75 with a width of 64 the button ends at -11, wholly to the left of the window, so it
// cannot be seen or clicked there. Its caption is still kept up to date.
constexpr QRect kChooserMode(-75, 24, 64, 18);
// The height matches the grid's RowHeight of 20, so a face fills its row from top to bottom.
constexpr QSize kChooserFace(185, 20);

using SingleFXSelectPstIDWindow = Widgets::SingleWindow<FXSelectPstIDWindow>;

// The parent owns the button, so the pointers kept in the window need no delete.
Button_Class* makeButton(QWidget* parent, const char* caption, QRect at) {
    auto* button = new Button_Class(parent);
    button->Caption = QString::fromUtf8(caption);
    button->setGeometry(at);
    button->RC = button->GC = button->BC = 35;
    button->FontSize = 11;
    button->TextColor = QColor(0xEF, 0xEF, 0xEF);
    return button;
}

bool isArrow(int key) { return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down; }

void colourGrid(Widgets::GridModel& m) {
    m.ColorBack = kChooserBackground;
    m.ColorFore = 0x80FFFF;
    m.ColorSel = 0x547081;
    m.ColorGrid = 0x4F4F4F;
    m.ColorFixFore = 0x40CFDB;
    m.ColorFixBack = 0x27293A;
    m.ColorHeadFore = 0xE2E2E2;
    m.HeadHeight = 24;
}

}  // namespace

FXSelectPstIDWindow::FXSelectPstIDWindow()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      logic_(std::make_unique<FXSelectPstIDModel::Chooser>()) {
    setWindowTitle(QStringLiteral("FX Preset Select"));
    setModal(true);
    // Each opening after a close therefore starts with a new window, back on the found list and
    // with a fresh Chooser.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kChooserWidth, kChooserHeight);
    label_ = new QLabel(QString::fromLatin1(FXSelectPstIDModel::kNoPreset), this);
    label_->setGeometry(kChooserLabel);
    label_->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(11);
    label_->setFont(font);
    label_->setStyleSheet(QStringLiteral("color: white;"));
    grid_ = new Widgets::StsGridControl(this);
    grid_->setObjectName(QStringLiteral("PFXGrid"));
    grid_->setGeometry(kChooserGrid);
    // Makes the grid call GetCaption, GetPicUp and GetPicDn of this window for its rows.
    grid_->setHost(this);
    grid_->setFocusPolicy(Qt::StrongFocus);
    grid_->setAccessibleDescription(QStringLiteral("Select Effect Preset"));
    Widgets::GridModel& m = grid_->model();
    m.RowHeight = 20;
    m.TextSize = 12;
    m.DisplayType = 1;
    colourGrid(m);
    grid_->Initialize(40, 200, 0, 2);
    grid_->model().ListsStoredObjects(ObjectKinds::kKindEffectPreset, nullptr);  // the rows show the store
    // Selecting a row is already the choice. Double click and "OK" only close the window, and
    // closing does not take back what was sent.
    connect(grid_, &Widgets::StsGridControl::ValueChanged, this, [this](int value, int) { SelectObject(value); });
    connect(grid_, &Widgets::StsGridControl::Double_Click, this, &QWidget::close);
    found_ = makeButton(this, "All", kChooserFound);
    found_->handlers.Click = [this](Button_Class&) { GridShowType(0); };
    az_ = makeButton(this, "A - Z", kChooserAZ);
    az_->handlers.Click = [this](Button_Class&) { GridShowType(1); };
    ok_ = makeCloseButton(this, kChooserOK, QStringLiteral("OK"), [this] { close(); });
    mode_ = makeButton(this, "Found", kChooserMode);
    mode_->handlers.Click = [this](Button_Class&) { GridShowType(logic_->GridMode); };
    // The logic calls this only after a box change has been sent, so browsing off line does not
    // mark the chain as edited.
    logic_->MarkChanged = [] { FX_Module::FXCHANGED() = true; };
    // Comes last because it uses logic_, grid_ and mode_, which must all exist by then.
    GridShowType(0);
}

FXSelectPstIDWindow::~FXSelectPstIDWindow() = default;

FXSelectPstIDWindow& FXSelectPstID() {
    return SingleFXSelectPstIDWindow::get([] { return new FXSelectPstIDWindow(); });
}

// Null while there is no window, whereas FXSelectPstID makes one.
FXSelectPstIDWindow* openFXSelectPstID() { return SingleFXSelectPstIDWindow::existing(); }

void releaseFXSelectPstID() { SingleFXSelectPstIDWindow::release(); }

void FXSelectPstIDWindow::OpenMe(int chain, int box) {
    // Comes first, so that showLabel puts up "---" instead of an earlier effect name and the first
    // selection goes to the new box.
    logic_->Open(chain, box);
    showLabel();
    show();
    raise();
    activateWindow();
    grid_->setFocus();
}

void FXSelectPstIDWindow::ShowMe(int chain, int box) {
    OpenMe(chain, box);
    // Closing deletes the window, so no member may be used after this call.
    platform::execModal(*this);
}

void FXSelectPstIDWindow::SelectObject(int id) {
    const platform::Outcome sent = logic_->SelectObject(id);
    // The label is updated before the outcome is shown, so the chosen name already stands there
    // when an off-line message comes up.
    showLabel();
    platform::show(sent);
}

void FXSelectPstIDWindow::showLabel() { label_->setText(QString::fromStdString(logic_->Label()).trimmed()); }

void FXSelectPstIDWindow::GridShowType(int type) {
    // For a type the logic does not know, the grid keeps its present list.
    if (const auto list = logic_->GridShowType(type)) showList(*list);
    mode_->Caption = QString::fromStdString(logic_->ModeCaption());
    mode_->update();
}

void FXSelectPstIDWindow::showList(const FXSelectPstIDModel::List& list) {
    if (!list.mapped) {
        grid_->ChangeMode(0, {}, ObjectKinds::kListedLastId, list.heading);
        return;
    }
    // The grid's map counts its rows from 1, so slot 0 is a filler: ids 5 and 9 give the map 0, 5,
    // 9 with a count of 2. The count leaves the filler out.
    std::vector<int> map{0};
    map.insert(map.end(), list.ids.begin(), list.ids.end());
    grid_->ChangeMode(1, map, static_cast<int>(list.ids.size()), list.heading);
}

// The value is the preset's id, not its row. An id without data still shows its number, with an
// empty name beside it.
QString FXSelectPstIDWindow::GetCaption(int value, int column) {
    if (column == 0) return QString::number(value);
    if (column == 1) return QString::fromStdString(FXSelectPstIDModel::PresetName(value));
    return {};
}

QImage FXSelectPstIDWindow::presetFace(int id, bool pressed) const {
    QImage face = Skin::Painters::blank(kChooserFace.width(), kChooserFace.height(), devicePixelRatioF());
    // The list of all ids also holds ids without data, and these get the blank face without name
    // or type.
    if (!FXSelectPstIDModel::HasData(id)) return face;
    QPainter g(&face);
    const QString name = QString::fromStdString(FXSelectPstIDModel::PresetName(id));
    const QString type = QString::fromStdString(FXSelectPstIDModel::PresetType(id));
    if (pressed) {
        FXPresetNamesModule::FXP_PicDn(g, name, type);
    } else {
        FXPresetNamesModule::FXP_PicUp(g, name, type);
    }
    return face;
}

QImage FXSelectPstIDWindow::GetPicDn(int value, int) { return presetFace(value, true); }

QImage FXSelectPstIDWindow::GetPicUp(int value, int) { return presetFace(value, false); }

bool FXSelectPstIDWindow::event(QEvent* event) {
    // Runs at each activation, so also when the user comes back from another window, not just on
    // opening. The event still goes on to QDialog.
    if (event->type() == QEvent::WindowActivate) {
        setFocus();
        InstrumentSends::SendFullAddressNext();
    }
    return QDialog::event(event);
}

// Escape closes; the arrows are left to the grid; every other key plays a note.
void FXSelectPstIDWindow::keyPressEvent(QKeyEvent* event) {
    // Handled here and not passed to QDialog, whose own Escape handling would reject the dialog as
    // well. Using the event after close() is possible because Qt deletes such a window later, from
    // the event loop.
    if (event->key() == Qt::Key_Escape) {
        close();
        event->ignore();
        return;
    }
    // Has to stand before toPiano, or moving through the list would be taken for playing.
    if (isArrow(event->key())) return event->ignore();
    // Enter comes here too and does not reach QDialog, which would press a default button with it.
    WindowKeyEvents::toPiano(*event);
    event->accept();
}

// Passes on every release without the checks made for a press, so a note is not left without its
// key-up.
void FXSelectPstIDWindow::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void FXSelectPstIDWindow::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.fillRect(rect(), QColor::fromRgb(kChooserBackground));
}
