#include "editors/program/info/add_entry_overlay.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "widgets/drawn_button.h"
#include "widgets/drawn_labels.h"
#include "widgets/grid/sts_grid_control.h"

using ProgramInfo::AddEntryOverlayModel;
using ProgramInfo::OverlayRect;

namespace {

using M = AddEntryOverlayModel;

QRect rectOf(const OverlayRect& r) { return {r.left, r.top, r.width, r.height}; }

LabelClass* panelCaption(QWidget* panel, const char* name, const char* text, const OverlayRect& at) {
    auto* label = new LabelClass(panel);
    label->setObjectName(name);
    label->setGeometry(rectOf(at));
    label->setCaption(QString::fromLatin1(text));
    label->FontSize = 11;
    label->TextColor = QColor(0xD1, 0xD1, 0xD1);
    label->BackColor = Qt::transparent;  // the panel shows through
    return label;
}

Button_Class* panelButton(QWidget* panel, const char* name, int style, const OverlayRect& at) {
    auto* button = new Button_Class(panel);
    button->setObjectName(name);
    button->setGeometry(rectOf(at));
    button->Style = style;
    button->FontSize = 11;
    button->handlers.OpenMe = [](Button_Class& b) { b.TextColor = QColor(0xEF, 0xEF, 0xEF); };
    return button;
}

}  // namespace

VPaddCont::VPaddCont(QWidget* parent)
    : OverlayContainer(parent, 0),
      cntGrid_(new Widgets::StsGridControl(BarCan4())),
      parGrid_(new Widgets::StsGridControl(BarCan4())),
      model_(cntGrid_->model(), parGrid_->model()) {
    setObjectName("VPadd");
    bindPanel(model_.panel);
    model_.AddVP = [this](const std::string& description, int controller) {
        if (AddVP) AddVP(description, controller);
    };

    staticText1_ = panelCaption(BarCan4(), "StaticText1", M::kCntCaption, M::kCntCaptionPlace);
    staticText2_ = panelCaption(BarCan4(), "StaticText2", M::kTextCaption, M::kTextCaptionPlace);

    cntGrid_->setObjectName("CntGrid");
    cntGrid_->setGeometry(rectOf(M::kCntGridPlace));
    cntCaptions_.caption = [this](int row, int column) { return model_.CntGrid_GetCaption(row, column); };
    cntGrid_->setHost(&cntCaptions_);
    model_.CntGrid_Open();
    connect(cntGrid_, &Widgets::StsGridControl::ValueChanged, this, [this](int value, int column) {
        model_.CntGrid_ValueChanged(value, column);
        syncParGrid();
    });

    parGrid_->setObjectName("ParGrid");
    parGrid_->setGeometry(rectOf(M::kParGridPlace));
    parGrid_->hide();
    parCaptions_.caption = [this](int row, int column) { return model_.ParGrid_GetCaption(row, column); };
    parGrid_->setHost(&parCaptions_);
    model_.ParGrid_Open();
    model_.ParGridRepaint = [this] { parGrid_->PaintMe(); };

    editF_ = new QLineEdit(BarCan4());
    editF_->setObjectName("EditF");
    editF_->setGeometry(rectOf(M::kFieldPlace));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(14);
    editF_->setFont(font);
    editF_->setFrame(true);
    editF_->setStyleSheet(QStringLiteral("QLineEdit{background:#FFFFFF;color:#000000;}"));
    editF_->installEventFilter(this);
    connect(editF_, &QLineEdit::textChanged, this, [this](const QString& text) { model_.text = text.toStdString(); });

    exitCancel_ = panelButton(BarCan4(), "ExitCancel", M::kCancelStyle, M::kCancelPlace);
    exitCancel_->handlers.Click = [this](Button_Class&) { ExitCancel_Click(); };
    exitOK_ = panelButton(BarCan4(), "ExitOK", M::kAddStyle, M::kAddPlace);
    exitOK_->handlers.Click = [this](Button_Class&) { ExitOK_Click(); };
}

void VPaddCont::ShowMe(const std::string& kind, int a, int b, int width, int height) {
    // The drawn button gives style 5 a caption and a width of its own when it opens: set both
    // on every opening.
    for (Button_Class* button : {exitCancel_, exitOK_}) button->Event_Open();
    exitCancel_->setGeometry(rectOf(M::kCancelPlace));
    exitOK_->setGeometry(rectOf(M::kAddPlace));
    exitCancel_->Caption = QStringLiteral("Cancel");
    exitOK_->Caption = QStringLiteral("Add");
    for (Button_Class* button : {exitCancel_, exitOK_}) button->reDraw(false);
    model_.ShowMe(kind, a, b, width, height);
    show();
    editF_->setFocus();
}

void VPaddCont::HideMe() { model_.HideMe(); }

void VPaddCont::ExecuteMe() {
    model_.text = editF_->text().toStdString();
    model_.ExecuteMe();
}

void VPaddCont::InitializeMe() { model_.InitializeMe(); }

void VPaddCont::DisplayPar(int controller) {
    model_.DisplayPar(controller);
    syncParGrid();
}

void VPaddCont::ExitOK_Click() { ExecuteMe(); }

void VPaddCont::ExitCancel_Click() { HideMe(); }

// Return and Enter in the field add the entry; the field does nothing more with them, and they
// go no further, so that the overlay does not take them a second time. Other keys are the field's.
bool VPaddCont::EditF_KeyDown(const QKeyEvent& key) {
    const int firstByte = ProgramInfo::overlayKeyByte(key);
    if (firstByte != ProgramInfo::OverlayPanelModel::kReturn && firstByte != ProgramInfo::OverlayPanelModel::kEnter)
        return false;
    model_.text = editF_->text().toStdString();
    (void)keyDown(key);  // always false: the key is not taken by the model
    return true;
}

bool VPaddCont::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editF_ && event->type() == QEvent::KeyPress) return EditF_KeyDown(*static_cast<QKeyEvent*>(event));
    return OverlayContainer::eventFilter(watched, event);
}

void VPaddCont::syncParGrid() {
    if (model_.parGridVisible) parGrid_->resize(parGrid_->width(), model_.parGridHeight);
    parGrid_->setVisible(model_.parGridVisible);
}
