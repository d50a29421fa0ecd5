/*
 * Shows an arrangement model as a dependency list and an LCD display, and passes the list's ticks
 * and clicks back to it. Nothing here watches the model: after a change someone has to call
 * refresh, which redraws list and display together. The constructor creates both children before
 * it places them, since the label sizes depend on the display and the list's place on the panel's
 * height.
 */
#include "loaders/arrangement_panel.h"

#include "files/data_folder/factory_object_set.h"
#include "loaders/dependency_list_view.h"
#include "platform/data/qt_colour.h"
#include "platform/data/qt_rect.h"
#include "platform/dialogs/problem.h"
#include "widgets/panels/lcd_display.h"

namespace {

using namespace ArrangementPanel;

using platform::qrect;
using platform::rgb;

DependencyListView::Design listDesign() {
    return {.widths = kColumnWidths, .headings = kHeadings, .fontPixels = 0, .verticalBarAlways = false, .grid = true};
}

}  // namespace

ArrangementCont::ArrangementCont(ArrangementPanel::Model& model, QWidget* parent) : QWidget(parent), model_(model) {
    const Differences& design = DifferencesOf(model_.kind());
    setObjectName(QString::fromUtf8(design.controlName.data(), static_cast<int>(design.controlName.size())));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    // The widget is not visible yet, so Qt holds the resize event back until it is shown.
    // Otherwise resizeEvent would reach ResizeMe before depList_ exists.
    resize(kPanelWidth, kPanelHeight);
    // The arrangement's factory tests read the factory set: built once, by whoever needs it first.
    ROM_Obj_Module::Initialize_ROM_Obj();

    depList_ = new DependencyListView(this, design.depList, listDesign());
    depList_->setObjectName("DepList");
    depList_->hide();
    connect(depList_, &DependencyListView::CellAction, this,
            [this](int row, int column, bool ticked) { DepList_CellAction(row, column, ticked); });
    connect(depList_, &DependencyListView::CellClick, this, [this](int row, int column) { DepList_CellClick(row, column); });

    lcd_ = new LCDClass(this);
    lcd_->setObjectName("LCD");
    lcd_->setGeometry(qrect(design.lcd));
    // Has to follow setGeometry, because labels may take their size from the display.
    declareLabels();
    ResizeMe();
}

void ArrangementCont::declareLabels() {
    for (const LcdLabel& label : DifferencesOf(model_.kind()).labels) {
        // kDisplaySize is a marker, not a length: such a label takes the display's own width or
        // height.
        const int width = label.width == kDisplaySize ? lcd_->width() : label.width;
        const int height = label.height == kDisplaySize ? lcd_->height() : label.height;
        lcd_->Add_Label(label.left, label.top, width, height, label.centered, label.fontSize, label.bold, rgb(label.colour));
    }
}

std::optional<int> ArrangementCont::selectedRow() const {
    const auto rows = depList_->selectionModel()->selectedRows();
    if (rows.isEmpty()) return std::nullopt;
    // The list allows a single selected row, so the first one is the only one.
    return rows.front().row();
}

void ArrangementCont::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ResizeMe();
}

// The qualified name picks the layout function of the namespace; unqualified, it would find this
// method.
void ArrangementCont::ResizeMe() { depList_->setGeometry(qrect(ArrangementPanel::ResizeMe(model_.kind(), height()))); }

void ArrangementCont::refresh() {
    depList_->setSendBoxRight(model_.sendColumnRight);
    // Without an arrangement the list gets null and is emptied, so no rows of an earlier one
    // remain.
    depList_->showList(model_.SA ? &model_.SA->DepList : nullptr);
    depList_->setVisible(model_.listVisible());
    showDisplay();
}

void ArrangementCont::showDisplay() {
    const Lcd& shown = model_.LCD;
    lcd_->setVisible(shown.visible);
    lcd_->SetCaption(-1, QString::fromStdString(shown.nameCap));
    // Every slot is written, so a shorter set of lines leaves no caption of the last fill behind.
    std::vector<QString> lines(LCDClass::kSlots);
    // Both bounds are needed: missing lines stay empty strings, and lines beyond kSlots are
    // dropped.
    for (std::size_t i = 0; i < shown.lines.size() && i < lines.size(); ++i) lines[i] = QString::fromStdString(shown.lines[i]);
    lcd_->SetCaptions(lines);
}

void ArrangementCont::DepList_CellAction(int row, int column, bool ticked) { model_.DepList_CellAction(row, column, ticked); }

// A click can have something to tell the user, so its answer is shown; a tick is just passed on.
void ArrangementCont::DepList_CellClick(int row, int column) { platform::show(model_.DepList_CellClick(row, column)); }
