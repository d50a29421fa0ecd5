/*
 * Draws a SysexMonitor in a window and passes the user's clicks, row choices and edits back to it.
 * Widget signals call the model; the model's change callback only schedules a redraw, which later
 * reads the model's state back into the widgets. Where writing to a widget would look like user
 * input, its signals are blocked during the redraw. The model listens from the first show until
 * the window is closed or destroyed.
 */
#include "devtools/sysex_monitor_window.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>

#include "devtools/developer_window_makers.h"
#include "model/core/change_hub.h"
#include "widgets/windows/window_scrolling.h"

namespace Devtools {

namespace {

constexpr int kMonitorListTop = 34;
constexpr int kMonitorListBottomMargin = 20;
constexpr int kRowTop = 6;
constexpr int kRowHeight = 22;

struct MonitorPlace {
    const char* name;
    int left;
    int top;
    int width;
    int height;
};

// The lists, their "Clear" buttons and, in the row above the SysEx list, the byte editor.
constexpr MonitorPlace kMonitorPlaces[] = {
    {"BevelButton3", 14, kRowTop, 60, kRowHeight},  {"ListSysex", 14, kMonitorListTop, 502, 388},
    {"BevelButton2", 528, kRowTop, 60, kRowHeight}, {"ListNRPN", 528, kMonitorListTop, 382, 388},
    {"StaticText2", 82, kRowTop, 50, kRowHeight},   {"SB", 134, kRowTop + 3, 72, 16},
    {"STNo", 208, kRowTop, 14, kRowHeight},         {"StaticText3", 226, kRowTop, 34, kRowHeight},
    {"SliderV", 262, kRowTop, 72, kRowHeight},      {"EditV", 338, kRowTop, 36, kRowHeight},
    {"StatV", 378, kRowTop, 28, kRowHeight},        {"BevelButton6", 410, kRowTop, 44, kRowHeight},
    {"BevelButton1", 458, kRowTop, 58, kRowHeight},
};

// One heading for each of the eight columns; buildControls and redrawNrpnList both use the number
// 8 as well and must change with this list.
constexpr const char* kMonitorNrpnHeadings[] = {"Chn.", "Dom:", "Lr:", "Sr:", "Ins:", "Pd:", "Ms:", "Ls:  "};

// Looks the geometry up in kMonitorPlaces by the object name, so the name must match an entry
// exactly; a name with no entry sets no geometry and gives no error. The parent owns the control
// afterwards.
template <class Control>
Control* monitorPlaced(QWidget* parent, Control* control, const char* name, int points) {
    control->setObjectName(name);
    QFont font = control->font();
    font.setPixelSize(points);  // the window's text sizes are screen pixels
    control->setFont(font);
    for (const MonitorPlace& place : kMonitorPlaces) {
        if (std::string_view(place.name) == name) control->setGeometry(place.left, place.top, place.width, place.height);
    }
    control->setParent(parent);
    return control;
}

QPushButton* monitorButton(QWidget* parent, const char* name, const char* caption) {
    return monitorPlaced(parent, new QPushButton(caption), name, 12);
}

QLabel* monitorLabel(QWidget* parent, const char* name, const char* caption, int points, Qt::Alignment alignment) {
    auto* text = monitorPlaced(parent, new QLabel(caption), name, points);
    text->setAlignment(alignment | Qt::AlignVCenter);
    return text;
}

QTableWidget* monitorList(QWidget* parent, const char* name, int columns) {
    auto* table = monitorPlaced(parent, new QTableWidget(0, columns), name, 12);
    table->verticalHeader()->hide();
    table->setShowGrid(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The selection handler asks for selectedRows, which reports only rows that are selected in
    // full.
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->verticalHeader()->setDefaultSectionSize(18);
    return table;
}

QTableWidgetItem* monitorCell(const std::string& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setTextAlignment(alignment);
    return item;
}

}  // namespace

// The controls must be built before connectControls looks them up. Listening does not start here
// but when the window is first shown.
SysexMonitorWindow::SysexMonitorWindow() : QWidget(nullptr, Qt::Window) {
    setWindowTitle("Debug");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(565, 427);
    Widgets::reflowsToItsSize(*this);
    // The window is still hidden, so Qt holds the resize event back until just before it is shown.
    // By then both lists exist, which ResizeMe needs.
    resize(930, 442);
    buildControls();
    connectControls();
    model_.setOnChange([this] { scheduleRedraw(); });
}

// Covers a window that is destroyed without a close event; after a normal close this does nothing.
SysexMonitorWindow::~SysexMonitorWindow() { detach(); }

void SysexMonitorWindow::buildControls() {
    monitorButton(this, "BevelButton3", "Clear");
    ListSysex_ = monitorList(this, "ListSysex", 3);
    ListSysex_->horizontalHeader()->hide();
    // One row at most, because the model keeps a single selected row.
    ListSysex_->setSelectionMode(QAbstractItemView::SingleSelection);
    ListSysex_->setColumnWidth(0, 70);
    ListSysex_->setColumnWidth(1, 300);
    ListSysex_->horizontalHeader()->setStretchLastSection(true);

    monitorButton(this, "BevelButton2", "Clear");
    ListNRPN_ = monitorList(this, "ListNRPN", 8);
    ListNRPN_->setSelectionMode(QAbstractItemView::MultiSelection);
    QStringList headings;
    for (const char* heading : kMonitorNrpnHeadings) headings << heading;
    ListNRPN_->setHorizontalHeaderLabels(headings);
    ListNRPN_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // This must follow the call above, which sets the mode of every column: column 0 then stays
    // fixed at 40 while the other seven share the rest.
    ListNRPN_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    ListNRPN_->setColumnWidth(0, 40);

    monitorButton(this, "BevelButton6", "Send");
    monitorButton(this, "BevelButton1", "Copy text");
    SB_ = monitorPlaced(this, new QScrollBar(Qt::Horizontal), "SB", 12);
    // The upper end 100 holds until the first redraw, which takes the maximum from the model.
    SB_->setRange(SysexMonitor::kFirstBytePosition, 100);
    SB_->setSingleStep(1);
    SB_->setPageStep(1);
    SB_->setTracking(true);
    SliderV_ = monitorPlaced(this, new QSlider(Qt::Horizontal), "SliderV", 12);
    // The range of a 7-bit MIDI data byte.
    SliderV_->setRange(0, 127);
    SliderV_->setSingleStep(1);
    SliderV_->setPageStep(1);
    SliderV_->setTracking(true);
    monitorLabel(this, "StaticText2", "Byte No.", 11, Qt::AlignLeft);
    monitorLabel(this, "StaticText3", "Value", 11, Qt::AlignLeft);
    monitorLabel(this, "STNo", "0", 12, Qt::AlignHCenter);
    EditV_ = monitorPlaced(this, new QLineEdit, "EditV", 12);
    EditV_->setFrame(true);
    StatV_ = monitorLabel(this, "StatV", "0", 10, Qt::AlignLeft);
}

// The buttons are not kept as members, so they are found by the object names given in
// buildControls. For a name that does not match, findChild gives null and no connection is made.
void SysexMonitorWindow::connectControls() {
    auto* clearSysex = findChild<QPushButton*>("BevelButton3");
    connect(clearSysex, &QPushButton::clicked, this, [this] { model_.BevelButton3_Action(); });
    auto* clearNrpn = findChild<QPushButton*>("BevelButton2");
    connect(clearNrpn, &QPushButton::clicked, this, [this] { model_.BevelButton2_Action(); });
    auto* send = findChild<QPushButton*>("BevelButton6");
    connect(send, &QPushButton::clicked, this, [this] { model_.BevelButton6_Action(); });
    connect(ListSysex_, &QTableWidget::itemSelectionChanged, this, [this] {
        const auto rows = ListSysex_->selectionModel()->selectedRows();
        // No selection is passed as nullopt, which keeps it apart from row 0.
        model_.ListSysex_Change(rows.isEmpty() ? std::nullopt
                                               : std::optional<std::size_t>(static_cast<std::size_t>(rows.front().row())));
    });
    connect(SB_, &QScrollBar::valueChanged, this, [this](int position) { model_.SB_ValueChanged(position); });
    connect(SliderV_, &QSlider::valueChanged, this, [this](int value) { model_.SliderV_ValueChanged(value); });
    // The model hears of typed text when Return is pressed, not at each key.
    connect(EditV_, &QLineEdit::returnPressed, this, [this] { model_.EditV_Return(EditV_->text().toStdString()); });
}

// A show event can come more than once, for example after the window was minimised, so the flag
// keeps the model from being registered twice.
void SysexMonitorWindow::attach() {
    if (attached_) return;
    listening_ = Debug_Module::Listen(static_cast<Debug_Module::Debug_Win&>(model_));
    attached_ = true;
}

// Gives up the listening by overwriting the handle with an empty one. Both closeEvent and the
// destructor call this, and the flag turns the second call into nothing.
void SysexMonitorWindow::detach() {
    if (!attached_) return;
    listening_ = {};
    attached_ = false;
}

void SysexMonitorWindow::showEvent(QShowEvent* event) {
    attach();
    ResizeMe();
    QWidget::showEvent(event);
}

void SysexMonitorWindow::closeEvent(QCloseEvent* event) {
    // With WA_DeleteOnClose Qt deletes the window later, from the event loop. Without this call
    // the model would go on listening in between.
    detach();
    QWidget::closeEvent(event);
}

void SysexMonitorWindow::resizeEvent(QResizeEvent* event) {
    ResizeMe();
    QWidget::resizeEvent(event);
}

void SysexMonitorWindow::ResizeMe() {
    // At the opening height of 442 this gives 442 - 34 - 20 = 388, the height the lists have in
    // kMonitorPlaces. The lower limit of 0 rules out a negative height.
    const int height = std::max(0, this->height() - kMonitorListTop - kMonitorListBottomMargin);
    for (QTableWidget* table : {ListSysex_, ListNRPN_}) table->resize(table->width(), height);
}

// A burst of changes leads to one redraw: the first change starts a zero timer and the following
// ones find the flag set. The window is the timer's context object, so no redraw runs after it is
// destroyed.
void SysexMonitorWindow::scheduleRedraw() {
    if (redrawPending_) return;
    redrawPending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before drawing, so that a change made during the redraw schedules another one
        // instead of being dropped.
        redrawPending_ = false;
        redraw();
    });
}

void SysexMonitorWindow::redraw() {
    redrawSysexList();
    redrawNrpnList();
    redrawByteEditor();
}

void SysexMonitorWindow::redrawSysexList() {
    // Without this, clearSelection and selectRow below would reach ListSysex_Change as if the user
    // had chosen a row.
    const QSignalBlocker quiet(ListSysex_);
    const auto& rows = model_.sysexRows();
    ListSysex_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        // The table owns its items: setItem deletes the one that was in the cell, so drawing again
        // leaks nothing.
        ListSysex_->setItem(row, 0, monitorCell(rows[i].tag));
        ListSysex_->setItem(row, 1, monitorCell(rows[i].hex));
        ListSysex_->setItem(row, 2, monitorCell(rows[i].description));
    }
    ListSysex_->clearSelection();
    if (const auto selected = model_.selectedRow()) {
        ListSysex_->selectRow(static_cast<int>(*selected));
        ListSysex_->scrollToItem(ListSysex_->item(static_cast<int>(*selected), 0));
    }
}

// Rows are only added, or all removed by "Clear": the list draws the rows it has not drawn yet.
void SysexMonitorWindow::redrawNrpnList() {
    const auto& rows = model_.nrpnRows();
    // Fewer rows in the model than in the table means that the model was cleared, so drawing
    // starts again at row 0. With 5 rows drawn and 7 in the model, the loop adds rows 5 and 6;
    // with 2 in the model, the table is emptied and both are drawn.
    if (static_cast<std::size_t>(ListNRPN_->rowCount()) > rows.size()) ListNRPN_->setRowCount(0);
    for (auto i = static_cast<std::size_t>(ListNRPN_->rowCount()); i < rows.size(); ++i) {
        const int row = ListNRPN_->rowCount();
        ListNRPN_->insertRow(row);
        for (int column = 0; column < 8; ++column) {
            ListNRPN_->setItem(row, column,
                               monitorCell(std::to_string(rows[i][static_cast<std::size_t>(column)]), Qt::AlignCenter));
        }
    }
}

void SysexMonitorWindow::redrawByteEditor() {
    {
        // The values come from the model here, so the bar and the slider must not report them back
        // to it.
        const QSignalBlocker quietBar(SB_);
        const QSignalBlocker quietSlider(SliderV_);
        // The maximum comes before the value, because setValue limits the value to the current
        // range.
        SB_->setMaximum(model_.bytePositionMaximum());
        SB_->setValue(model_.bytePosition());
        SliderV_->setValue(model_.sliderValue());
    }
    // Compared with the text last put in, not with the text now in the field. A redraw caused by
    // incoming traffic therefore leaves alone what the user is typing, until the model's own text
    // changes.
    if (model_.editText() != shownEditText_) {
        shownEditText_ = model_.editText();
        EditV_->setText(QString::fromStdString(shownEditText_));
    }
    StatV_->setText(QString::fromStdString(model_.statText()));
}

// The window has no parent and deletes itself when closed, so a pointer kept by the caller is
// invalid after that.
QWidget* makeDebug() { return new SysexMonitorWindow; }

}  // namespace Devtools
