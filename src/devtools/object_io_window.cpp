#include "devtools/object_io_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "devtools/developer_window_makers.h"
#include "editing/core/views/main_status_field.h"
#include "platform/data/rect.h"

namespace Devtools {

namespace {

constexpr int kObjectIoWidth = 800;
constexpr int kObjectIoHeight = 464;
constexpr int kSmallPoints = 11;
constexpr int kCaptionPoints = 14;
constexpr int kObjectIoPageStep = 20;

// The places of the controls, top to bottom; the row under dump P holds Up, OKLab, the two Finds
// and Compare from left to right.
struct Place {
    const char* name;
    platform::Rect rect;
};
constexpr Place kPlaces[] = {
    {"ScrollBar1", {10, 10, 16, 80}},    {"StaticText1", {40, 8, 100, 16}},  {"EType", {40, 26, 100, 24}},
    {"StaticText2", {150, 8, 80, 16}},   {"EId", {150, 26, 80, 24}},         {"BevelButton1", {240, 24, 90, 28}},
    {"BevelButton2", {340, 24, 90, 28}}, {"Stat", {40, 62, 360, 18}},        {"Stat1", {410, 62, 380, 18}},
    {"TextO", {10, 96, 780, 24}},        {"TextO1", {10, 124, 780, 24}},     {"ScrollBO", {10, 152, 720, 18}},
    {"OfsLabO", {740, 152, 50, 18}},     {"TextP", {10, 190, 780, 24}},      {"TextP1", {10, 218, 780, 24}},
    {"ScrollP", {10, 246, 720, 18}},     {"OfsLabP", {740, 246, 50, 18}},    {"PushButton1", {10, 284, 80, 28}},
    {"OKLab", {100, 288, 200, 20}},      {"PushButton2", {310, 284, 80, 28}}, {"PushButton3", {400, 284, 80, 28}},
    {"BevelButton3", {490, 284, 90, 28}}, {"BevelButton4", {10, 340, 120, 32}}, {"Cap0", {140, 346, 150, 22}},
    {"Cap1", {300, 346, 150, 22}},       {"Cap2", {460, 346, 150, 22}},      {"Cap3", {620, 346, 150, 22}},
};

platform::Rect placeOf(const char* name) {
    for (const Place& place : kPlaces) {
        if (std::string_view(place.name) == name) return place.rect;
    }
    return {};
}

template <typename Control>
Control* placed(const char* name, Control* control) {
    const platform::Rect r = placeOf(name);
    control->setObjectName(name);
    control->setGeometry(r.left, r.top, r.width, r.height);
    return control;
}

QLabel* label(QWidget* parent, const char* name, const char* text, int points = 0) {
    auto* made = placed(name, new QLabel(text, parent));
    if (points > 0) {
        QFont font = made->font();
        font.setPointSize(points);
        made->setFont(font);
    }
    return made;
}

QPushButton* button(QWidget* parent, const char* name, const char* text) {
    return placed(name, new QPushButton(text, parent));
}

QScrollBar* scrollBar(QWidget* parent, const char* name, Qt::Orientation orientation, int minimum, int maximum,
                      int value) {
    auto* bar = placed(name, new QScrollBar(orientation, parent));
    bar->setRange(minimum, maximum);
    bar->setValue(value);
    bar->setSingleStep(1);
    bar->setPageStep(kObjectIoPageStep);
    return bar;
}

// A dump's character line shows its bytes one for one as Latin-1 characters.
QString characters(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A dump line shows from its first byte.
void showLine(QLineEdit* field, const QString& text) {
    if (field->text() == text) return;
    field->setText(text);
    field->setCursorPosition(0);
}

}  // namespace

ObjectIoWindow::ObjectIoWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      model_(&ObjectIoDoor::OpenObjectTest) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Object IO");
    setFixedSize(kObjectIoWidth, kObjectIoHeight);
    model_.clearMainStatus = &MainStatusField::Clear;
    build();
    connectControls();
    refresh();
}

ObjectIoWindow::~ObjectIoWindow() = default;

void ObjectIoWindow::build() {
    // The kind scroll bar sends when it is let go, not once per step of a drag.
    kindBar_ = scrollBar(this, "ScrollBar1", Qt::Vertical, ObjectIoModel::kKindScrollMin,
                         ObjectIoModel::kKindScrollMax, model_.ScrollBar1);
    kindBar_->setTracking(false);
    button(this, "BevelButton1", "Open Obj");
    label(this, "StaticText1", "Type");
    type_ = placed("EType", new QComboBox(this));
    type_->setEditable(true);
    label(this, "StaticText2", "Idno");
    id_ = placed("EId", new QLineEdit(this));
    button(this, "BevelButton2", "Dump Obj");
    stat_ = label(this, "Stat", "-", kSmallPoints);
    stat1_ = label(this, "Stat1", "-", kSmallPoints);
    textO_ = placed("TextO", new QLineEdit(this));
    textO1_ = placed("TextO1", new QLineEdit(this));
    scrollO_ = scrollBar(this, "ScrollBO", Qt::Horizontal, 0, ObjectIoModel::kDumpScrollMax, 0);
    offsetO_ = label(this, "OfsLabO", "0");
    textP_ = placed("TextP", new QLineEdit(this));
    textP1_ = placed("TextP1", new QLineEdit(this));
    scrollP_ = scrollBar(this, "ScrollP", Qt::Horizontal, 0, ObjectIoModel::kDumpScrollMax, 0);
    offsetP_ = label(this, "OfsLabP", "0");
    button(this, "PushButton1", "Up");
    ok_ = label(this, "OKLab", "-");
    button(this, "PushButton2", "Find");
    button(this, "PushButton3", "Find");
    button(this, "BevelButton3", "Compare");  // no action
    auto* check = button(this, "BevelButton4", "Untitled");
    QFont font = check->font();
    font.setPointSize(kCaptionPoints);
    check->setFont(font);
    const char* capNames[] = {"Cap0", "Cap1", "Cap2", "Cap3"};
    for (std::size_t slot = 0; slot < caps_.size(); ++slot) caps_[slot] = label(this, capNames[slot], "-", kCaptionPoints);
}

void ObjectIoWindow::run(void (ObjectIoModel::*handler)()) {
    (model_.*handler)();
    refresh();
}

void ObjectIoWindow::connectControls() {
    const auto clicked = [this](const char* name, void (ObjectIoModel::*handler)()) {
        connect(findChild<QPushButton*>(name), &QPushButton::clicked, this, [this, handler] { run(handler); });
    };
    clicked("BevelButton1", &ObjectIoModel::BevelButton1_Action);
    clicked("BevelButton2", &ObjectIoModel::BevelButton2_Action);
    clicked("PushButton1", &ObjectIoModel::PushButton1_Action);
    clicked("PushButton2", &ObjectIoModel::PushButton2_Action);
    clicked("PushButton3", &ObjectIoModel::PushButton3_Action);
    clicked("BevelButton4", &ObjectIoModel::BevelButton4_Action);
    connect(kindBar_, &QScrollBar::valueChanged, this, [this](int value) {
        model_.ScrollBar1_ValueChanged(value);
        refresh();
    });
    connect(scrollO_, &QScrollBar::valueChanged, this, [this](int value) {
        model_.ScrollBO_ValueChanged(value);
        refresh();
    });
    connect(scrollP_, &QScrollBar::valueChanged, this, [this](int value) {
        model_.ScrollP_ValueChanged(value);
        refresh();
    });
    // What the developer types stays in the model, for the comparisons and the next open.
    connect(type_, &QComboBox::editTextChanged, this, [this](const QString& text) { model_.EType = text.toStdString(); });
    connect(id_, &QLineEdit::textEdited, this, [this](const QString& text) { model_.EId = text.toStdString(); });
    connect(textO_, &QLineEdit::textEdited, this, [this](const QString& text) { model_.O.hex = text.toStdString(); });
    connect(textP_, &QLineEdit::textEdited, this, [this](const QString& text) { model_.P.hex = text.toStdString(); });
}

void ObjectIoWindow::refresh() {
    const QSignalBlocker blockType(type_);
    const QSignalBlocker blockKind(kindBar_);
    const QSignalBlocker blockO(scrollO_);
    const QSignalBlocker blockP(scrollP_);
    type_->setEditText(QString::fromStdString(model_.EType));
    id_->setText(QString::fromStdString(model_.EId));
    kindBar_->setValue(model_.ScrollBar1);
    stat_->setText(QString::fromStdString(model_.Stat));
    stat1_->setText(QString::fromStdString(model_.Stat1));
    showLine(textO_, QString::fromStdString(model_.O.hex));
    showLine(textO1_, characters(model_.O.chars));
    scrollO_->setValue(model_.O.scroll);
    offsetO_->setText(QString::fromStdString(model_.O.offset));
    showLine(textP_, QString::fromStdString(model_.P.hex));
    showLine(textP1_, characters(model_.P.chars));
    scrollP_->setValue(model_.P.scroll);
    offsetP_->setText(QString::fromStdString(model_.P.offset));
    ok_->setText(QString::fromStdString(model_.OKLab));
    for (std::size_t slot = 0; slot < caps_.size(); ++slot) caps_[slot]->setText(QString::fromStdString(model_.Cap[slot]));
}

void ObjectIoWindow::ObjectReceived(const platform::ByteBuffer& received, bool stored) {
    model_.ObjectReceived(received, stored);
    refresh();
}

void ObjectIoWindow::showEvent(QShowEvent* event) {
    if (!attached_) attached_.emplace(Listen(static_cast<DebugObjectView&>(*this)));
    QWidget::showEvent(event);
}

void ObjectIoWindow::closeEvent(QCloseEvent* event) {
    attached_.reset();
    QWidget::closeEvent(event);
}

void ObjectIoWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) run(&ObjectIoModel::Event_Activate);
    QWidget::changeEvent(event);
}

QWidget* makeDebugIO() { return new ObjectIoWindow(); }

}  // namespace Devtools
