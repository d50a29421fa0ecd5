/*
 * Builds the panel's widgets at fixed pixel places from the tables below and joins them to a
 * TKitProp model. An edit leaves its widget as a Qt signal, goes through fieldEdited or a lambda
 * to the model's handler for that field, and changes the control from there. In the other
 * direction the model calls fieldsChanged, which copies its texts and rows into the widgets with
 * filling_ set, so that the signals this raises stop here. The model must outlive the panel, which
 * registers itself and its parameter list there and withdraws both in its destructor.
 */
#include "ui/kit/kit_property_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "ui/kit/kit_bindings.h"
#include "ui/kit/kit_control_model.h"

namespace TemplateKit {

namespace {

constexpr QColor kGrey(128, 128, 128);

// The member pointer lets fieldsChanged read each row's text from the model in one loop, without a
// case per field.
struct FieldRow {
    const char* name;
    QRect place;
    int fontSize;
    std::string TKitProp::*text;
};

// The position in this table is the field's identity: fields_ uses the same index, fieldEdited
// switches on it and the tab order counts by it. A row moved here alone would make typing in one
// field change another property.
const std::array<FieldRow, 7> kFields = {{
    {"CaptionT", {54, 40, 104, 18}, 10, &TKitProp::CaptionT},
    {"MinT", {54, 89, 43, 18}, 11, &TKitProp::MinT},
    {"MaxT", {54, 109, 43, 18}, 11, &TKitProp::MaxT},
    {"LeftT", {130, 89, 40, 18}, 11, &TKitProp::LeftT},
    {"TopT", {130, 109, 40, 18}, 11, &TKitProp::TopT},
    {"WidthT", {215, 89, 40, 18}, 11, &TKitProp::WidthT},
    {"HeightT", {215, 109, 40, 18}, 11, &TKitProp::HeightT},
}};

struct LabelRow {
    int index;  // in the label set stt
    const char* text;
    QRect place;
};

const std::array<LabelRow, 8> kLabels = {{
    {0, "Caption:", {13, 43, 45, 15}},
    {3, "Type:", {13, 66, 37, 15}},
    {1, "Min:", {13, 91, 29, 18}},
    {2, "Max:", {13, 108, 29, 18}},
    {7, "Left:", {105, 91, 30, 15}},
    {4, "Top:", {105, 108, 29, 18}},
    {6, "Width:", {176, 93, 30, 15}},
    {5, "Height:", {176, 109, 38, 15}},
}};

struct ButtonRow {
    const char* name;
    const char* text;
    int top;
};

const std::array<ButtonRow, 3> kButtons = {{
    {"PushAdd", "<- Add Parameter", 9},
    {"PushA", "Add Control", 66},
    {"PushO", "Hide", 104},
}};

QFont sized(QFont font, int pixels) {
    font.setPixelSize(pixels);
    return font;
}

QString text(const std::string& s) { return QString::fromStdString(s); }

// The parameter list as the panel's model loads and writes it.
class ListLink final : public KitPanelBindings {
public:
    // Holds a reference only. The list is a child widget of the panel, and the panel's members,
    // this link among them, are destroyed before QWidget deletes the children, so the list
    // outlives the link.
    explicit ListLink(KitBindings& list) : list_(list) {}
    void load(const KitControlModel& control) override { list_.Load(control); }
    void writeAll(KitControlModel& control) override { list_.WriteAll(control); }

private:
    KitBindings& list_;
};

}  // namespace

KitPropertyPanel::KitPropertyPanel(TKitProp& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("TKitP"));
    resize(kDesignWidth, kDesignHeight);
    setMouseTracking(true);  // the grab strip's cursor follows the plain moves

    auto* stat = new QLabel(QStringLiteral("Use Alt+Shift to move controls with mouse"), this);
    stat->setObjectName(QStringLiteral("Stat"));
    stat->setGeometry(6, 0, 255, 12);
    stat->setFont(sized(font(), 10));
    stat->setAttribute(Qt::WA_TransparentForMouseEvents);  // the grab strip lies under it

    typePar_ = new QComboBox(this);
    typePar_->setObjectName(QStringLiteral("TypePar"));
    typePar_->setGeometry(13, 17, TKitProp::kChooserWidth, 15);
    typePar_->setFont(sized(font(), 10));
    // activated is raised by a user's choice only, also when the row already shown is picked
    // again, which loads that control anew.
    connect(typePar_, &QComboBox::activated, this, [this](int row) {
        if (!filling_) model_.TypePar_Change(row < 0 ? std::nullopt : std::optional<int>(row));
    });

    makeLabels();
    for (std::size_t i = 0; i < kFields.size(); ++i) fields_[i] = makeField(i);

    typeT_ = new QComboBox(this);
    typeT_->setObjectName(QStringLiteral("TypeT"));
    typeT_->setGeometry(54, 63, 104, 18);
    typeT_->setFont(sized(font(), 10));
    for (const char* name : controlTypeNames()) typeT_->addItem(QString::fromLatin1(name));
    // A combo box selects its first item by itself when it is filled, so the selection is cleared
    // here. That happens before the connect, so the model hears of neither change.
    typeT_->setCurrentIndex(-1);
    connect(typeT_, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (!filling_) model_.TypeT_Change(row < 0 ? std::nullopt : std::optional<int>(row));
    });

    makeList();
    makeButtons();
    // The focus runs through the list, the caption, min, max, type, left, top, width, height and the chooser.
    QWidget::setTabOrder(listP_, fields_[0]);
    QWidget::setTabOrder(fields_[0], fields_[1]);
    QWidget::setTabOrder(fields_[1], fields_[2]);
    QWidget::setTabOrder(fields_[2], typeT_);
    QWidget::setTabOrder(typeT_, fields_[3]);
    for (std::size_t i = 3; i + 1 < fields_.size(); ++i) QWidget::setTabOrder(fields_[i], fields_[i + 1]);
    QWidget::setTabOrder(fields_[6], typePar_);

    // Once the model knows its screen it may call fieldsChanged, which reaches into both choosers
    // and the fields, so they have to exist by now. The call that follows shows what the model
    // already holds.
    model_.setScreen(this);
    fieldsChanged();
}

KitPropertyPanel::~KitPropertyPanel() {
    // The model keeps plain pointers to this panel and to listLink_, and both would dangle once
    // the panel is gone.
    model_.setScreen(nullptr);
    model_.setBindings(nullptr);
}

void KitPropertyPanel::makeList() {
    listP_ = new KitBindings(this);
    listP_->setObjectName(QStringLiteral("ListP"));
    listP_->setGeometry(kListLeft, kListTop, kListWidth, kListHeight);
    listP_->setFont(sized(font(), 12));
    // The lambda looks the control up through the model's current PIndex instead of holding a
    // pointer, so a later call gives the control chosen by then, or null when there is none.
    listP_->setTarget([this]() -> KitControlDefinition* { return model_.shownControl(); });
    listLink_ = std::make_unique<ListLink>(*listP_);
    model_.setBindings(listLink_.get());
}

QLineEdit* KitPropertyPanel::makeField(std::size_t i) {
    const FieldRow& row = kFields[i];
    auto* field = new QLineEdit(this);
    field->setObjectName(QString::fromLatin1(row.name));
    field->setGeometry(row.place);
    field->setFont(sized(font(), row.fontSize));
    // Every keystroke reaches the control, also a text the panel sets itself (the model's gon keeps
    // those from writing back while it fills the fields).
    connect(field, &QLineEdit::textChanged, this, [this, i](const QString& t) {
        // TypePar_Change clears gon before it calls fieldsChanged, so at that moment gon no longer
        // holds the handlers back. This flag is what keeps a text set from the model from being
        // taken for an edit.
        if (filling_) return;
        fieldEdited(i, t.toStdString());
    });
    return field;
}

void KitPropertyPanel::fieldEdited(std::size_t i, const std::string& typed) {
    switch (i) {
        case 0: model_.CaptionT_TextChange(typed); break;
        case 1: model_.MinT_TextChange(typed); break;
        case 2: model_.MaxT_TextChange(typed); break;
        case 3: model_.LeftT_TextChange(typed); break;
        case 4: model_.TopT_TextChange(typed); break;
        case 5: model_.WidthT_TextChange(typed); break;
        default: model_.HeightT_TextChange(typed); break;
    }
}

void KitPropertyPanel::makeLabels() {
    for (const LabelRow& row : kLabels) {
        auto* label = new QLabel(QString::fromLatin1(row.text), this);
        label->setObjectName(QStringLiteral("stt%1").arg(row.index));
        label->setGeometry(row.place);
        label->setFont(sized(font(), 10));
    }
}

void KitPropertyPanel::makeButtons() {
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(10);
    for (const ButtonRow& row : kButtons) {
        auto* button = new QPushButton(QString::fromLatin1(row.text), this);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(797, row.top, 105, 22);
        button->setFont(arial);
        button->setFocusPolicy(Qt::NoFocus);
    }
    // The buttons are looked up by object name, so the names here must match those in kButtons.
    // This one goes straight to the list, while the other two go through the model.
    connect(findChild<QPushButton*>(QStringLiteral("PushAdd")), &QPushButton::clicked, this,
            [this] { listP_->AddParam(); });
    connect(findChild<QPushButton*>(QStringLiteral("PushA")), &QPushButton::clicked, this,
            [this] { model_.PushA_Action(); });
    connect(findChild<QPushButton*>(QStringLiteral("PushO")), &QPushButton::clicked, this,
            [this] { model_.PushO_Action(); });
}

void KitPropertyPanel::fieldsChanged() {
    // Set over the whole refill: filling the type chooser and the fields raises the same signals
    // as a user's edit. They are delivered before each setter returns, so clearing the flag at the
    // end is late enough.
    filling_ = true;
    typePar_->clear();
    for (const std::string& row : model_.TypePar) typePar_->addItem(text(row));
    typePar_->setCurrentIndex(model_.TypeParIndex.value_or(-1));
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const QString shown = text(model_.*(kFields[i].text));
        // setText moves the text cursor to the end and drops the undo history, so a field that
        // already shows the right text is left untouched.
        if (fields_[i]->text() != shown) fields_[i]->setText(shown);
    }
    typeT_->setCurrentIndex(model_.TypeT.value_or(-1));
    filling_ = false;
}

void KitPropertyPanel::hidePanel() {
    // Hidden first, because the kit window's onHide reads the panel's hidden state to choose its
    // menu text.
    setVisible(false);
    if (onHide) onHide();
}

void KitPropertyPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), kGrey);
}

void KitPropertyPanel::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The mouse position is relative to the panel, x() and y() are the panel's place in its
    // parent. The model needs both to work out the new corner on release. A press outside the
    // strip is ignored, which lets Qt offer it to the parent.
    if (!model_.Event_MouseDown(at.x(), at.y(), x(), y())) {
        event->ignore();
        return;
    }
    setCursor(Qt::ClosedHandCursor);
}

void KitPropertyPanel::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // While a button is down the closed hand stays and the panel stands still; it jumps to its new
    // place on release.
    if (event->buttons() != Qt::NoButton) return;  // the cursor changes at the next plain move
    if (model_.Event_MouseMove(at.x(), at.y()) == PanelCursor::OpenHand) {
        setCursor(Qt::OpenHandCursor);
    } else {
        unsetCursor();
    }
}

void KitPropertyPanel::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (const std::optional<PanelPoint> corner = model_.Event_MouseUp(at.x(), at.y())) move(corner->x, corner->y);
}

}  // namespace TemplateKit
