/*
 * Places the overlay's grids, text field and buttons and passes their events to the model, which
 * decides what they mean. The Add button and the Return key both end in the model's ExecuteMe,
 * whose result travels back through AddVP to the host.
 */
#include "editors/program/info/add_entry_overlay.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "params/control/control_keys.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/sts_grid_control.h"

using ProgramInfo::AddEntryOverlayModel;
using ProgramInfo::openPanelButton;
using ProgramInfo::panelButton;
using ProgramInfo::rectOf;

namespace {

using M = AddEntryOverlayModel;

}  // namespace

// The model works on the grid models owned by the base class, which C++ constructs before this
// class's members.
VPaddCont::VPaddCont(QWidget* parent) : OverlayLists(parent), model_(leftGrid()->model(), ParGrid()->model()) {
    setObjectName("VPadd");
    setUpLists(
        model_, {M::kCntCaption, M::kCntCaptionPlace}, {M::kTextCaption, M::kTextCaptionPlace}, "CntGrid",
        {M::kCntGridPlace, [this](int row, int column) { return model_.CntGrid_GetCaption(row, column); },
         [this] { model_.CntGrid_Open(); }},
        [this](int value, int column) { model_.CntGrid_ValueChanged(value, column); },
        {M::kParGridPlace, [this](int row, int column) { return model_.ParGrid_GetCaption(row, column); },
         [this] { model_.ParGrid_Open(); }});
    // Forwards through the public AddVP, looked up at the moment of the call, so the host may set
    // it after construction or leave it empty.
    model_.AddVP = [this](const std::string& description, int controller) {
        if (AddVP) AddVP(description, controller);
    };

    editF_ = new QLineEdit(BarCan4());
    editF_->setObjectName("EditF");
    editF_->setGeometry(rectOf(M::kFieldPlace));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(14);
    editF_->setFont(font);
    editF_->setFrame(true);
    editF_->setStyleSheet(QStringLiteral("QLineEdit{background:#FFFFFF;color:#000000;}"));
    editF_->installEventFilter(this);
    // Keeps the model's copy of the description in step with each change in the field.
    connect(editF_, &QLineEdit::textChanged, this, [this](const QString& text) { model_.text = text.toStdString(); });

    exitCancel_ = panelButton(BarCan4(), "ExitCancel", M::kCancelStyle, M::kCancelPlace);
    exitCancel_->handlers.Click = [this](Button_Class&) { ExitCancel_Click(); };
    exitOK_ = panelButton(BarCan4(), "ExitOK", M::kAddStyle, M::kAddPlace);
    exitOK_->handlers.Click = [this](Button_Class&) { ExitOK_Click(); };
}

void VPaddCont::ShowMe(const std::string& kind, int a, int b, int width, int height) {
    openPanelButton(*exitCancel_, M::kCancelPlace, QStringLiteral("Cancel"));
    openPanelButton(*exitOK_, M::kAddPlace, QStringLiteral("Add"));
    model_.ShowMe(kind, a, b, width, height);
    show();
    // Focus is set after show, so the user can type the description at once.
    editF_->setFocus();
}

void VPaddCont::HideMe() { model_.HideMe(); }

void VPaddCont::ExecuteMe() {
    // The text is read from the field again, so the model acts on what the field holds now.
    model_.text = editF_->text().toStdString();
    model_.ExecuteMe();
}

void VPaddCont::InitializeMe() { model_.InitializeMe(); }

void VPaddCont::DisplayPar(int controller) {
    model_.DisplayPar(controller);
    // The model refills the assignment list first; the grid widget is then brought into line with
    // it.
    syncParGrid();
}

void VPaddCont::ExitOK_Click() { ExecuteMe(); }

void VPaddCont::ExitCancel_Click() { HideMe(); }

// Return and Enter in the field add the entry; the field does nothing more with them, and they
// go no further, so that the overlay does not take them a second time. Other keys are the field's.
bool VPaddCont::EditF_KeyDown(const QKeyEvent& key) {
    const int firstByte = ProgramInfo::overlayKeyByte(key);
    if (firstByte != ControlKeys::kReturn && firstByte != ControlKeys::kEnter)
        return false;
    // The model must hold the current text before keyDown, because that call is what adds the
    // entry.
    model_.text = editF_->text().toStdString();
    (void)keyDown(key);  // always false: the key is not taken by the model
    // Returning true from the filter stops the event, so neither the field nor its parent sees the
    // key.
    return true;
}

bool VPaddCont::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses in the field are handled here; the rest goes to the base class, which may
    // filter other objects.
    if (watched == editF_ && event->type() == QEvent::KeyPress) return EditF_KeyDown(*static_cast<QKeyEvent*>(event));
    return OverlayContainer::eventFilter(watched, event);
}
