#include "app/shell/preferences_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

#include "app/shell/preference_choices.h"
#include "widgets/windows/single_window.h"

namespace app {

namespace {

constexpr int kWidth = 492;
constexpr int kHeight = 333;
constexpr int kRowHeight = 20;

// The window's sizes are points of a 72-dpi screen, one pixel each, so texts fit their boxes on
// every screen.
QFont sized(QFont font, int points) {
    if (points > 0) font.setPixelSize(points);
    return font;
}

}  // namespace

PreferencesWindow::PreferencesWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Preferences");
    setFixedSize(kWidth, kHeight);

    // In tab order. The labels take their texts as they are made (ST_Open).
    ok_ = new QPushButton("OK", this);
    ok_->setGeometry(369, 286, 80, 18);
    ok_->setFont(sized(ok_->font(), 12));
    ok_->setAutoDefault(false);
    ok_->setDefault(false);
    connect(ok_, &QPushButton::clicked, this, &PreferencesWindow::PushButton1_Action);

    label("Mouse wheel value adjustment:", 26, 60, 201, 12);
    makeList(0, 239, 60, 202);
    label("Parameter label-slider resolution:", 26, 100, 201, 12);
    makeList(1, 239, 100, 74);
    SUBox_Open(1, "Check for USB MIDI and connect", 220);
    // The start-up opens the saved MIDI ports every time, so this box would change nothing: it is
    // kept (its entry is still shown and saved) but not offered.
    SUBox(1)->setVisible(false);
    label("Knob Value adjustment:", 26, 140, 201, 12);
    makeList(2, 239, 140, 202);
    SUBox_Open(2, "Prompt on exit", 260);
    label("Editor Controls:", 11, 20, 100, 0);
    label("Stat up and Exit", 11, 180, 100, 0);
}

QLabel* PreferencesWindow::label(const char* text, int left, int top, int width, int points) {
    auto* made = new QLabel(text, this);
    made->setGeometry(left, top, width, kRowHeight);
    made->setFont(sized(made->font(), points));
    made->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    made->setTextInteractionFlags(Qt::NoTextInteraction);
    return made;
}

// A list at least `width` wide, and wide enough to show its longest choice whole.
void PreferencesWindow::makeList(int index, int left, int top, int width) {
    auto* list = new QComboBox(this);
    list->setFont(sized(list->font(), 12));
    list->setEditable(false);
    lists_.at(static_cast<std::size_t>(index)) = list;
    ECcom_Open(index);
    list->setGeometry(left, top, std::max(width, list->sizeHint().width()), kRowHeight);
    connect(list, &QComboBox::currentIndexChanged, this, [index](int selection) {
        PrefWin::ECcom_Change(index, selection);
    });
}

// The list offers its choices, in order.
void PreferencesWindow::ECcom_Open(int index) {
    QComboBox* list = ECcom(index);
    list->clear();
    for (const std::string& choice : PrefWin::ECcom_Choices(index)) list->addItem(QString::fromStdString(choice));
}

void PreferencesWindow::SUBox_Open(int index, const char* text, int top) {
    auto* box = new QCheckBox(text, this);
    box->setGeometry(26, top, 252, kRowHeight);
    box->setFont(sized(box->font(), 11));
    connect(box, &QCheckBox::clicked, this, [index](bool checked) { PrefWin::SUBox_Action(index, checked); });
    boxes_.at(static_cast<std::size_t>(index)) = box;
}

void PreferencesWindow::Event_Activate() {
    const PrefWin::Shown shown = PrefWin::Event_Activate();
    for (int index = 0; index < 3; ++index) {
        const QSignalBlocker quiet(ECcom(index));
        ECcom(index)->setCurrentIndex(shown.ECcom.at(static_cast<std::size_t>(index)));
    }
    for (int index = 1; index < 3; ++index) SUBox(index)->setChecked(shown.SUBox.at(static_cast<std::size_t>(index)));
}

void PreferencesWindow::PushButton1_Action() { close(); }

void PreferencesWindow::showMe() {
    Event_Activate();
    show();
    raise();
    activateWindow();
}

void PreferencesWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
    QWidget::changeEvent(event);
}

// Escape closes; every key still passes on.
void PreferencesWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) close();
    event->ignore();
}

namespace {

using SinglePreferencesWindow = Widgets::SingleWindow<PreferencesWindow>;

}  // namespace

PreferencesWindow& PrefWin() { return SinglePreferencesWindow::get(); }

bool prefWinExists() { return SinglePreferencesWindow::exists(); }

}  // namespace app
