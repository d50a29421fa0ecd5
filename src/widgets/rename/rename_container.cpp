/*
 * Shows the rename overlay and keeps its widgets in step with a model that makes the decisions.
 * Each click, key or press is handed to the model, after which sync copies places and visibility
 * back to the widgets. The model calls the host's handlers during that first step, so they run
 * while the widgets still show the previous state. The name lives both in the field and in the
 * model, and is copied to the model on each change and again before a confirmation.
 */
#include "widgets/rename/rename_container.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include "params/control/control_keys.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/window_sizes.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/panels/drawn_labels.h"

namespace Widgets {

namespace {

using M = RenameOverlayModel;

QRect rectOf(const OverlayRect& r) { return {r.left, r.top, r.width, r.height}; }

}  // namespace

RenameContainer::RenameContainer(QWidget* parent) : QWidget(parent) {
    setObjectName("RenameContainer");
    // The name field takes the keyboard; the pane sees only the keys that the field and the bar
    // pass on.
    setFocusPolicy(Qt::NoFocus);
    setGeometry(rectOf(M::kDesignPlace));
    // The bar's backdrop is the group-panel skin, made at its size whenever the overlay opens.
    bar_ = new SkinnedBackdrop(this);
    bar_->setObjectName("BarCan4");
    bar_->setGeometry(0, M::kBarTop, M::kDesignBarWidth, M::kBarHeight);

    caption_ = new LabelClass(bar_);
    caption_->setObjectName("StaticText1");
    caption_->setGeometry(rectOf(M::kCaptionPlace));
    caption_->setCaption(QString::fromLatin1(M::kCaption));
    caption_->FontSize = 11;
    caption_->TextColor = QColor(0xD1, 0xD1, 0xD1);
    caption_->BackColor = Qt::transparent;  // the bar shows through

    editF_ = new QLineEdit(bar_);
    editF_->setObjectName("EditF");
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(14);
    editF_->setFont(font);
    editF_->setFrame(true);
    editF_->setStyleSheet(QStringLiteral("QLineEdit{background:#FFFFFF;color:#000000;}"));
    editF_->hide();
    editF_->installEventFilter(this);
    // Also fires for the setText in ShowMe. When that sets the text already there, no signal
    // comes, but the model has set its own copy by then.
    connect(editF_, &QLineEdit::textChanged, this, [this](const QString& text) { model_.text = text.toStdString(); });

    exitCancel_ = new Button_Class(bar_);
    exitCancel_->setObjectName("ExitCancel");
    exitCancel_->Style = M::kCancelStyle;
    exitCancel_->handlers.Click = [this](Button_Class&) { ExitCancel_Click(); };
    exitOK_ = new Button_Class(bar_);
    exitOK_->setObjectName("ExitOK");
    exitOK_->Style = Button_Class::kCloseStyle;
    exitOK_->handlers.Click = [this](Button_Class&) { ExitOK_Click(); };
    for (Button_Class* button : {exitCancel_, exitOK_}) {
        button->resize(M::kButtonWidth, WindowSizes::kButtonHeight);
        button->FontSize = 11;  // as the other 18-high bar buttons: the default size's baseline is too low
    }
}

void RenameContainer::ShowMe(const std::string& kind, const std::string& name, int left, int top, int width,
                             int height, int id, int barWidth) {
    // Must come first: the field's text and the places used by sync are taken from the model.
    model_.ShowMe(kind, name, left, top, width, height, id, barWidth);
    // The drawn button gives style 5 a caption of its own when it opens: set both on every opening.
    for (Button_Class* button : {exitCancel_, exitOK_}) button->Event_Open();
    exitCancel_->Caption = QStringLiteral("Cancel");
    exitOK_->Caption = QStringLiteral("OK");
    // Redrawn after the captions are set, so that the buttons' pictures carry them.
    for (Button_Class* button : {exitCancel_, exitOK_}) button->reDraw(false);
    editF_->setText(QString::fromStdString(model_.nText));
    // The cast holds because the constructor makes bar_ a SkinnedBackdrop.
    static_cast<SkinnedBackdrop*>(bar_)->punchGroupSkin(barWidth, M::kBarHeight, 0, 0);
    sync();
    raise();
    editF_->setFocus();
    // With the whole name selected, the first character typed replaces it.
    editF_->selectAll();
}

void RenameContainer::HideMe() {
    model_.HideMe();
    sync();
}

void RenameContainer::ExecuteMe() {
    model_.text = editF_->text().toStdString();
    model_.ExecuteMe();
    sync();
}

// Can be called at any time, since it only copies the model's state. With a bar 290 wide the field
// is 250 wide, Cancel starts at 150 and OK at 214, both measured from the bar's left edge.
void RenameContainer::sync() {
    setGeometry(rectOf(model_.place()));
    bar_->setGeometry(rectOf(model_.bar()));
    editF_->setGeometry(rectOf(model_.field()));
    exitCancel_->setGeometry(rectOf(model_.cancelButton()));
    exitOK_->setGeometry(rectOf(model_.okButton()));
    editF_->setVisible(model_.fieldVisible());
    setVisible(model_.isOpen());
}

void RenameContainer::paintEvent(QPaintEvent*) {
    // The dimmer is kept between paints and made again only when the pane's size has changed.
    if (dimmer_.size() != size()) dimmer_ = Global_Module::MakeDimmer(width(), height(), M::kDimmerLevel);
    QPainter(this).drawImage(0, 0, dimmer_);
}

void RenameContainer::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The model answers true for any press, so the event is accepted and does not go on to the
    // window underneath.
    event->setAccepted(model_.MouseDown(at.x(), at.y()));
    sync();
}

bool RenameContainer::keyDown(const QKeyEvent& key) {
    int firstByte = key.text().isEmpty() ? 0 : key.text().at(0).unicode();
    // The key code decides for Return and Enter, whatever text the event carries. Other keys go by
    // their first character, or 0 when they have no text, as with the arrows.
    if (key.key() == Qt::Key_Return) firstByte = ControlKeys::kReturn;
    if (key.key() == Qt::Key_Enter) firstByte = ControlKeys::kEnter;
    // The model compares its own text with the old name, so the field's text has to reach it
    // before KeyDown.
    if (firstByte == ControlKeys::kReturn || firstByte == ControlKeys::kEnter) model_.text = editF_->text().toStdString();
    const bool handled = model_.KeyDown(firstByte);
    sync();
    return handled;
}

void RenameContainer::ExitOK_Click() { ExecuteMe(); }

void RenameContainer::ExitCancel_Click() { HideMe(); }

bool RenameContainer::EditF_KeyDown(const QKeyEvent& key) { return keyDown(key); }

void RenameContainer::keyPressEvent(QKeyEvent* event) {
    if (!keyDown(*event)) QWidget::keyPressEvent(event);
}

bool RenameContainer::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the key before the field does. The model answers false, so the field still
    // receives it and typing works; a Return that the field passes on comes back through
    // keyPressEvent.
    if (watched == editF_ && event->type() == QEvent::KeyPress)
        return EditF_KeyDown(*static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

}  // namespace Widgets
