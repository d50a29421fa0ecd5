#include "editors/program/layer_mixer/favourites_organiser_window.h"
#include "widgets/windows/window_scrolling.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace {

using FavouritesOrganiser::Button;

struct ButtonPlace {
    const char* caption;
    int top;
};
// By index: Up, Down, Remove, OK, Cancel.
constexpr std::array<ButtonPlace, 5> kButtons{{{"Up", 81}, {"Down", 111}, {"Remove", 154}, {"OK", 337}, {"Cancel", 307}}};
constexpr int kButtonsLeft = 383;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 20;
constexpr int kButtonsFromRight = 90;  // the buttons' left edge, from the window's right edge
constexpr int kListRightMargin = 108;  // the window's width less the list's
constexpr int kListBottomMargin = 15;  // the window's height less the list's
constexpr int kOkFromBottom = 40;
constexpr int kCancelFromBottom = 70;
constexpr int kListFontPoints = 11;

}  // namespace

LFAVORG::LFAVORG(QWidget* mixer, LayerMixer::Favourites& store, ApplyFavourite apply)
    : QWidget(mixer, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      store_(store),
      apply_(std::move(apply)) {
    setWindowTitle("Organize Favorites");
    setAttribute(Qt::WA_DeleteOnClose);
    resize(kWidth, kHeight);
    setMinimumSize(kMinimum, kMinimum);
    Widgets::reflowsToItsSize(*this);
    setMaximumSize(32000, 32000);

    listF_ = new QListWidget(this);
    listF_->setGeometry(6, 7, 365, 363);
    listF_->setSelectionMode(QAbstractItemView::SingleSelection);
    listF_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listF_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font = listF_->font();
    font.setPointSize(kListFontPoints);
    listF_->setFont(font);
    listF_->installEventFilter(this);
    connect(listF_, &QListWidget::currentRowChanged, this, [this](int row) { ListF_Change(row); });

    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        auto* b = new QPushButton(kButtons[i].caption, this);
        b->setGeometry(kButtonsLeft, kButtons[i].top, kButtonWidth, kButtonHeight);
        const int index = static_cast<int>(i);
        connect(b, &QPushButton::clicked, this, [this, index] { PushB_Action(index); });
        pushB_[i] = b;
    }
    PushB(Button::kOk)->setDefault(true);
    checkB_ = new QCheckBox("Browse", this);
    checkB_->setGeometry(kButtonsLeft, 14, 100, 20);
    checkB_->setChecked(model_.Browse);
    connect(checkB_, &QCheckBox::toggled, this, [this](bool on) { model_.Browse = on; });

    // Tab order: the list, OK, Up, Down, Remove, Browse, Cancel.
    const std::array<QWidget*, 7> order{listF_, PushB(Button::kOk), PushB(Button::kUp), PushB(Button::kDown),
                                        PushB(Button::kRemove), checkB_, PushB(Button::kCancel)};
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void LFAVORG::ShowMe(const std::string& typex, const FavouritesOrganiser::ColStrClass& list) {
    Typex = typex;
    model_.ShowMe(list);
    fillRows();
    show();
    raise();
    activateWindow();
    listF_->setFocus();
}

void LFAVORG::fillRows() {
    const QSignalBlocker quiet(listF_);
    listF_->clear();
    for (const std::string& text : model_.RowTexts()) listF_->addItem(QString::fromStdString(text));
    showSelection();
}

// The selection the model holds, set without running the selection handler: a row the window
// selects itself is not applied to the mixer.
void LFAVORG::showSelection() {
    const QSignalBlocker quiet(listF_);
    listF_->setCurrentRow(model_.selected());
    if (model_.selected() < 0) listF_->clearSelection();
}

void LFAVORG::ListF_Change(int row) {
    if (const auto favourite = model_.ListF_Change(row); favourite && apply_) apply_(*favourite);
}

void LFAVORG::PushB_Action(int index) {
    const int before = model_.Count();
    FavouritesOrganiser::Action action = model_.PushB_Action(index);
    if (action.accepted) store_.Replace(*action.accepted);
    if (action.close) {
        close();
        return;
    }
    if (model_.Count() != before) {
        fillRows();
        return;
    }
    for (int i = 0; i < model_.Count(); ++i) listF_->item(i)->setText(QString::fromStdString(model_.RowText(i)));
    showSelection();
}

// The list keeps its arrows, page keys, Home and End; every other key is the window's.
bool LFAVORG::eventFilter(QObject* watched, QEvent* event) {
    if (watched != listF_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End: return false;
        default: keyPressEvent(key); return true;
    }
}

void LFAVORG::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape: close(); break;
        case Qt::Key_Return:
        case Qt::Key_Enter: PushB_Action(Button::kOk); break;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const int step = event->key() == Qt::Key_Up ? -1 : 1;
            const int row = std::clamp(listF_->currentRow() + step, 0, std::max(model_.Count() - 1, 0));
            if (model_.Count() > 0) listF_->setCurrentRow(row);
            break;
        }
        default: break;
    }
    event->accept();  // nothing goes on to the window keys
}

// Live resizing: the buttons and "Browse" keep their distance from the right edge, "OK" and
// "Cancel" theirs from the bottom, the list fills the rest. The first size, at showing, keeps the
// places the controls were made at.
void LFAVORG::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (event->oldSize().isValid()) layOut();
}

void LFAVORG::layOut() {
    const int x = width() - kButtonsFromRight;
    checkB_->move(x, checkB_->y());
    for (QPushButton* b : pushB_) b->move(x, b->y());
    listF_->resize(width() - kListRightMargin, height() - kListBottomMargin);
    PushB(Button::kOk)->move(x, height() - kOkFromBottom);
    PushB(Button::kCancel)->move(x, height() - kCancelFromBottom);
}
