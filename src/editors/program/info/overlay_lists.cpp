/*
 * Builds the two-list panel and keeps the right grid in step with the model. A left choice runs
 * the owner's handler, which may change the right list's rows, and syncParGrid then copies
 * visibility and height from the model to the widget. The model can ask for the same through
 * ParGridFitted, and for new texts through ParGridRepaint. setUpLists has to run once before any
 * of this works, as it sets lists_ and both hooks.
 */
#include "editors/program/info/overlay_lists.h"

#include <utility>

#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/panels/drawn_labels.h"

namespace ProgramInfo {

namespace {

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

}  // namespace

// The grids are made here, ahead of the derived class's members, so that its model can take their
// grid models when it is initialised.
OverlayLists::OverlayLists(QWidget* parent)
    : OverlayContainer(parent, 0),
      leftGrid_(new Widgets::StsGridControl(BarCan4())),
      parGrid_(new Widgets::StsGridControl(BarCan4())) {}

void OverlayLists::setUpLists(OverlayListsModel& model, const Caption& first, const Caption& second,
                              const char* leftName, List left, std::function<void(int value, int column)> chosen,
                              List right) {
    lists_ = &model;
    bindPanel(model.panel);

    staticText1_ = panelCaption(BarCan4(), "StaticText1", first.text, first.place);
    staticText2_ = panelCaption(BarCan4(), "StaticText2", second.text, second.place);

    leftGrid_->setObjectName(leftName);
    leftGrid_->setGeometry(rectOf(left.place));
    // Filled before the grid gets its host, as a CaptionSource without a function answers with
    // empty text.
    leftCaptions_.caption = std::move(left.caption);
    leftGrid_->setHost(&leftCaptions_);
    left.open();
    connect(leftGrid_, &Widgets::StsGridControl::ValueChanged, this,
            [this, chosen = std::move(chosen)](int value, int column) {
                // The model must act first, because syncParGrid reads the visibility and height it
                // leaves behind.
                chosen(value, column);
                syncParGrid();
            });

    parGrid_->setObjectName("ParGrid");
    parGrid_->setGeometry(rectOf(right.place));
    parGrid_->hide();
    parCaptions_.caption = std::move(right.caption);
    parGrid_->setHost(&parCaptions_);
    right.open();
    model.ParGridRepaint = [this] { parGrid_->PaintMe(); };
    model.ParGridFitted = [this] { syncParGrid(); };
}

void OverlayLists::syncParGrid() {
    if (lists_ == nullptr) return;
    // Only the height follows the rows; the width stays as placed. Resizing before showing lets
    // the list appear at its new height, and a list without rows keeps its old one.
    if (lists_->parGridVisible) parGrid_->resize(parGrid_->width(), lists_->parGridHeight);
    parGrid_->setVisible(lists_->parGridVisible);
}

Button_Class* panelButton(QWidget* panel, const char* name, int style, const OverlayRect& at) {
    auto* button = new Button_Class(panel);
    button->setObjectName(name);
    button->setGeometry(rectOf(at));
    button->Style = style;
    button->FontSize = 11;
    // The handler slot holds one function, so a caller that sets OpenMe again loses this colour.
    button->handlers.OpenMe = [](Button_Class& b) { b.TextColor = QColor(0xEF, 0xEF, 0xEF); };
    return button;
}

void openPanelButton(Button_Class& button, const OverlayRect& at, const QString& caption) {
    button.Event_Open();
    button.setGeometry(rectOf(at));
    button.Caption = caption;
    // Drawn last so that the picture has the place and caption set above.
    button.reDraw(false);
}

}  // namespace ProgramInfo
