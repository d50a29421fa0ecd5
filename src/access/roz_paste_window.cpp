/*
 * Builds the paste window's widgets, hands their events to the model and copies the model's state
 * back into them. A Tab in the source list makes the model ask for that source's parts; the reply
 * comes back through PartsListed, which fills and shows the second list, where a Tab asks for the
 * part to paste. Both lists are refilled under one shared flag, filling_, so that a refill is
 * neither taken for a user's choice nor spoken. zoneCopy_, held from the constructor to
 * closeEvent, also marks the window as open.
 */
#include "access/roz_paste_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "access/spoken_windows.h"
#include "model/speech/speech_module.h"
#include "platform/dialogs/problem.h"
#include "widgets/grid/list_window_parts.h"
#include "widgets/windows/answer_status_label.h"
#include "widgets/windows/single_window.h"

namespace RozPaste {

namespace {

using SingleWinCopyROZ = Widgets::SingleWindow<WinCopyROZ>;

// With a width of 515 the margins are 20 on both sides: the second list ends at 342 + 153 = 495,
// as does OK at 435 + 60. The status line ends at 20 + 335 = 355, left of Cancel at 363, so it can
// grow down without covering a button.
constexpr QRect kSearC{20, 21, 317, 20};
constexpr QRect kSearL{342, 21, 153, 20};
constexpr QRect kOk{435, 85, 60, 22};
constexpr QRect kCancel{363, 85, 60, 22};
constexpr QRect kStatus{20, 48, 335, 24};  // under the lists, beside the buttons; it grows down
constexpr int kListFontSize = 12;

// setEditable comes before completer(), because a combo box has a completer only while it is
// editable. NoInsert keeps typed text from becoming a row, so row numbers stay those of the
// model's lists.
QComboBox* makeList(QWidget* parent, const QRect& at) {
    auto* box = new QComboBox(parent);
    box->setGeometry(at);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->completer()->setCompletionMode(QCompleter::InlineCompletion);
    QFont font = box->font();
    font.setPointSize(kListFontSize);
    box->setFont(font);
    box->setFocusPolicy(Qt::StrongFocus);
    // A row chosen shows from its start: a layer's row ends in the blanks of its 20-byte name.
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] { box->lineEdit()->setCursorPosition(0); });
    return box;
}

QPushButton* makeButton(QWidget* parent, const QRect& at, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setGeometry(at);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// Qt selects row 0 by itself when the first row enters an empty box, so the wanted row is set
// after the rows are in. For kNoRow (-1) the edit field is left empty too.
void fill(QComboBox& box, const std::vector<std::string>& rows, int selected) {
    box.clear();
    for (const std::string& row : rows) box.addItem(QString::fromStdString(row));
    box.setCurrentIndex(selected);
    if (selected < 0) box.setEditText({});
}

void talk(const QString& text) { Speech_Module::Talk(text.toStdString()); }

bool isTab(const QEvent& event) {
    return event.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(event).key() == Qt::Key_Tab;
}

}  // namespace

WinCopyROZ::WinCopyROZ() : QWidget(nullptr, Widgets::kListDialogFlags) {
    // The question looks the window up at each call instead of capturing this, so it is answered
    // with false when no window exists.
    VIMS_Module::AskSpokenWindowWith(VIMS_Module::SpokenWindow::Paste, [] {
        const WinCopyROZ* window = existing();
        return window != nullptr && window->isOpen();
    });
    Widgets::makeListDialog(*this, QStringLiteral("-"), kWidth, kHeight);
    zoneCopy_ = std::make_unique<OpenViews<WinCopyROZ>>(*this);
    searC_ = makeList(this, kSearC);
    searL_ = makeList(this, kSearL);
    searL_->hide();
    cancel_ = makeButton(this, kCancel, "Cancel");
    ok_ = makeButton(this, kOk, "OK");
    status_ = new AnswerStatusLabel(this, kStatus);
    model_.answerStatus = this;
    // Qt's tab order follows creation, and Cancel was made before OK; this chain puts OK first.
    setTabOrder(searC_, searL_);
    setTabOrder(searL_, ok_);
    setTabOrder(ok_, cancel_);
    // An editable combo box and its line edit are separate objects, and a filter sees only the
    // events of objects it is installed on, so both are watched.
    for (QObject* watched : {static_cast<QObject*>(searC_), static_cast<QObject*>(searC_->lineEdit()),
                             static_cast<QObject*>(searL_), static_cast<QObject*>(searL_->lineEdit()),
                             static_cast<QObject*>(ok_), static_cast<QObject*>(cancel_)}) {
        watched->installEventFilter(this);
    }

    // showModel follows because the model hides the second list when the source changes.
    connect(searC_, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (filling_) return;
        model_.SearC_Change(row);
        showModel();
    });
    connect(searL_, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (!filling_) model_.SearL_Change(row);
    });
    connect(searC_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!filling_) talk(text);
    });
    connect(searL_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!filling_) talk(text);
    });
    // OK asks for no paste; that is done by Tab in the second list.
    connect(ok_, &QPushButton::clicked, this, [this] { model_.StartClose(); });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        (void)platform::show(model_.ExitC_Action());  // a refused restore is told; the window closes all the same
        model_.StartClose();
    });
}

WinCopyROZ::~WinCopyROZ() = default;

void WinCopyROZ::showSources() {
    filling_ = true;
    fill(*searC_, model_.SearC, model_.searCRow);
    filling_ = false;
}

void WinCopyROZ::showParts() {
    filling_ = true;
    fill(*searL_, model_.SearL, model_.searLRow);
    filling_ = false;
}

// The model has just cleared its part selection, so the list appears with no row chosen.
void WinCopyROZ::PartsListed() {
    showParts();
    showModel();
}

// An empty text, as sent when the off-line words are taken back, clears the line silently.
void WinCopyROZ::SetText(const std::string& text) {
    status_->SetText(text);
    if (!text.empty()) Speech_Module::Talk(text);
}

// Rows are not copied here; after a change of rows showSources or showParts is needed as well.
void WinCopyROZ::showModel() {
    setWindowTitle(QString::fromStdString(model_.title));
    cancel_->setVisible(model_.cancelVisible);
    searL_->setVisible(model_.searLVisible);
}

// The model goes first, since it sets the source rows and the title that the next calls read.
void WinCopyROZ::ShowMeP(const std::string& mode, int channel, int layer) {
    model_.ShowMeP(mode, channel, layer);
    showSources();
    showModel();
    Widgets::bringToFront(*this);
}

void WinCopyROZ::ShowMeS(const std::string& mode, int zone) {
    model_.ShowMeS(mode, zone);
    showSources();
    showModel();
    Widgets::bringToFront(*this);
}

// Shows only what is known at once, such as "Select Program!" when there is no source. The paste
// runs when the reply arrives, and its outcome goes back through StoredLayer or StoredZone
// instead.
void WinCopyROZ::apply() { (void)platform::show(model_.SearL_Tab(false)); }  // shown once here

bool WinCopyROZ::event(QEvent* event) {
    Widgets::onListWindowEvent(*this, *event, true);
    return QWidget::event(event);
}

// Returns the base's answer, which is false, so a Tab or Escape acted on here still reaches its
// widget. Keys count for a list whether the box or its line edit gets them, but focus is spoken
// for the box alone.
bool WinCopyROZ::eventFilter(QObject* watched, QEvent* event) {
    const bool inSources = watched == searC_ || watched == searC_->lineEdit();
    const bool inParts = watched == searL_ || watched == searL_->lineEdit();
    if (event->type() == QEvent::FocusIn) {
        if (watched == searC_) talk(searC_->currentText());
        if (watched == searL_) talk(searL_->currentText());
        if (watched == ok_ || watched == cancel_) talk(static_cast<QPushButton*>(watched)->text());
    }
    // A Tab runs the list's choice and then moves the focus as usual; Shift-Tab (Qt's Backtab) only
    // moves it.
    if (isTab(*event) && inSources) {
        model_.SearC_Tab(false);  // the layers or zones show once listed (PartsListed)
    } else if (isTab(*event) && inParts) {
        apply();
    } else if (event->type() == QEvent::KeyPress && (inSources || inParts) &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        (void)model_.Event_KeyDown("\x1b");  // never handled
    }
    return QWidget::eventFilter(watched, event);
}

// Takes the keys the focused widget leaves unused, such as Escape on OK or Cancel, which the event
// filter acts on only in the lists.
void WinCopyROZ::keyPressEvent(QKeyEvent* event) {
    (void)model_.Event_KeyDown(event->key() == Qt::Key_Escape ? std::string("\x1b") : event->text().toStdString());
    QWidget::keyPressEvent(event);
}

// The reset comes first: isOpen() reads zoneCopy_, so in the other order the window would still
// count as open while FollowSpokenWindows runs.
void WinCopyROZ::closeEvent(QCloseEvent* event) {
    zoneCopy_.reset();
    VIMS_Module::FollowSpokenWindows();
    QWidget::closeEvent(event);
}

WinCopyROZ& WinCopyROZInstance() {
    return SingleWinCopyROZ::get([] { return new WinCopyROZ(); });
}

// Can be null, so callers check it, as the question in the constructor does.
WinCopyROZ* existing() { return SingleWinCopyROZ::existing(); }

void release() { SingleWinCopyROZ::release(); }

}  // namespace RozPaste
