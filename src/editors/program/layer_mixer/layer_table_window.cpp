/*
 * Shows the layers of the current channel's program as a table of two pages, one with LEDs, key
 * maps and stereo, the other with one chosen parameter per row. The constructor builds the rows
 * for the largest program once; later calls change their contents, visibility and page height. A
 * cell edit goes out through LayerRows and the handler then reads the row again, so a dropped edit
 * falls back to the stored value. Changes made elsewhere arrive through the subscriptions and
 * redraw the same rows. The keys act on the cell whose code ActCnt holds.
 */
#include "editors/program/layer_mixer/layer_table_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>

#include <algorithm>

#include "codec/object_kinds.h"
#include "editing/layer/layer_dispatch.h"
#include "editing/layer/layer_value_handlers.h"
#include "model/objects/edit_state.h"
#include "params/control/parameter_domains.h"
#include "params/labels/layer_value_menus.h"
#include "params/tables/layer/layer_parameter_catalogue.h"
#include "params/tables/layer/layer_parameter_chooser.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/led_toggle.h"
#include "widgets/window_colours.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"

namespace {

constexpr int kTablePageTop = 24;  // the page panel's top: the pages' controls sit this much higher in it
constexpr int kTablePageWidth = 434;
constexpr int kTablePageHeight = 737;
constexpr int kTableKeymapPitch = 26;
constexpr int kTableControlsPitch = 20;
// These tops are measured from the window, so the page builders take kTablePageTop off again: row
// 2's key map cell lies at 56 + 26 * 2 - 24 = 84 within its page.
constexpr int kTableKeyMapCellTop = 56;
constexpr int kTableLedTop = 64;
constexpr int kTableValueCellTop = 35;
using LayerRowsWindow::kKeyMapRange;
using GEN_StrLayer_Module::kLastCatalogueNumber;

using SingleLRARR = Widgets::SingleWindow<LRARR>;

using LayerRowsWindow::channel;
using LayerRowsWindow::chosen;
using LayerRowsWindow::setUpCell;

}  // namespace

// ---- opening ----------------------------------------------------------------------------------------

LRARR::LRARR() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
    setWindowTitle("Untitled");
    // Closing also destroys the window, and the destructor then reports it to the single-instance
    // holder, so a reference to it must not be kept past a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    GEN_StrLayer_Module::LoadVLYRLabels();

    buildButtons();
    pageP_ = new QStackedWidget(this);
    pageP_->setGeometry(0, kTablePageTop, kTablePageWidth, kTablePageHeight);
    // The order of adding gives each page its index in the stack, and setPage and the two buttons
    // rely on it: key maps first, then controls.
    for (std::size_t page = 0; page < scroll_.size(); ++page) {
        auto* scroll = new QScrollArea(pageP_);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setFixedSize(kWidth, kHeight - kTablePageTop);
        QPalette dark = scroll->palette();
        dark.setColor(QPalette::Window, QColor(WindowColours::kEditorBackground));
        scroll->setPalette(dark);
        scroll->viewport()->setPalette(dark);
        scroll->viewport()->setAutoFillBackground(true);
        // Made without a parent; setWidget below hands it to the scroll area, which owns it from
        // then on.
        auto* content = new QWidget;
        content->setPalette(dark);
        content->setAutoFillBackground(true);
        if (page == 0) {
            buildKeymapsPage(content);
        } else {
            buildControlsPage(content);
        }
        scroll->setWidget(content);
        scroll_[page] = scroll;
        pageP_->addWidget(scroll);
    }
    pageP_->setCurrentIndex(LayerTable::kKeymapsPage);
    // The argument is the index of the last row, not a count. The pages start at full height until
    // ShowMe fits them to the program.
    fitPages(ObjectKinds::kLayers - 1);

    PARANO = LayerTable::kStartParameter;
    labP_->PutValue(PARANO);  // prepares the column through LabP_ValueChanged
    for (int r = 0; r < LayerRows::LayerCount(channel()); ++r) showKeymapRow(r);
    // Comes last because a change can arrive for any row, and its handler needs that row's cells
    // in place.
    listen();
}

LRARR::~LRARR() {
    SingleLRARR::forget(this);
}

// A button's index is also the page it selects. The buttons refuse the focus so that the keys keep
// going to the window's keyPressEvent after a click.
void LRARR::buildButtons() {
    const char* captions[] = {"Keymaps", "Controls"};
    const QRect places[] = {{4, 2, 58, 18}, {64, 2, 178, 18}};
    for (int i = 0; i < 2; ++i) {
        auto* b = new Button_Class(this);
        b->setGeometry(places[i]);
        b->Caption = captions[i];
        b->FontSize = 10;
        b->Style = 0;
        b->setFocusPolicy(Qt::NoFocus);
        b->handlers.Click = [this, i](Button_Class&) { ButC_Click(i); };
        butC_[static_cast<std::size_t>(i)] = b;
    }
}

// Index must be the row, because the cell words its value for that layer. The code is captured by
// value, so enter and leave report the same cell for as long as it lives. The caller still has to
// place the cell and call setUpCell.
LayerTableCell* LRARR::makeCell(QWidget* content, LayerTable::ActiveCell code) {
    auto* c = new LayerTableCell(content);
    c->Index = code.row;
    c->MouseEnter = [this, code] { cellEntered(code); };
    c->MouseExit = [this, code] { cellLeft(code); };
    return c;
}

void LRARR::buildKeymapsPage(QWidget* content) {
    for (int r = 0; r < ObjectKinds::kLayers; ++r) {
        const int top = kTableKeyMapCellTop + kTableKeymapPitch * r - kTablePageTop;
        const int ledTop = kTableLedTop + kTableKeymapPitch * r - kTablePageTop;
        buildRecordLeds(content, r, {8, ledTop}, QString());

        LayerTableCell* k1 = makeCell(content, {LayerTable::CellKind::KeyMap1, r});
        k1->setGeometry(47, top, 171, 24);
        setUpCell(*k1, ParamControls::kValueField, kKeyMap1, kKeyMapRange, 1, 170, true);
        LayerTableCell* s = makeCell(content, {LayerTable::CellKind::Stereo, r});
        s->setGeometry(218, top, 24, 14);
        s->setFocusPolicy(Qt::NoFocus);
        setUpCell(*s, ParamControls::kLed, kStereo, 1, 1, 120, true);
        LayerTableCell* k2 = makeCell(content, {LayerTable::CellKind::KeyMap2, r});
        k2->setGeometry(245, top, 171, 24);
        setUpCell(*k2, ParamControls::kValueField, kKeyMap2, kKeyMapRange, 1, 170, true);
        // Stays hidden until showKeymapCells finds a stereo layer in a shown row.
        k2->hide();

        // The arrays are filled before connectKeymapRow, which fetches the three cells from them.
        parK1_[static_cast<std::size_t>(r)] = k1;
        parS_[static_cast<std::size_t>(r)] = s;
        parK2_[static_cast<std::size_t>(r)] = k2;
        connectKeymapRow(this, r);
    }
}

void LRARR::buildControlsPage(QWidget* content) {
    labP_ = makeCell(content, {LayerTable::CellKind::Chooser, 0});
    labP_->setGeometry(8, 35 - kTablePageTop, 150, 19);
    // This domain makes the cell word its value as a parameter name instead of a layer's value;
    // setUpCell leaves it alone.
    labP_->Domain = ParamControls::LayerControlModel::kDomainParameterNumbers;
    setUpCell(*labP_, ParamControls::kValueField, 0, kLastCatalogueNumber, 2, 130, true);
    connect(labP_, &LayerTableCell::ShowMenu, this, [this] { LabP_ShowMenu(); });
    connect(labP_, &LayerTableCell::ValueChanged, this, [this](int n) { LabP_ValueChanged(n); });

    st_ = new QLabel("0", content);
    st_->setGeometry(33, 66 - kTablePageTop, 100, 20);
    st_->setStyleSheet("color: #FFFF00");
    st_->setTextInteractionFlags(Qt::NoTextInteraction);

    for (int r = 0; r < ObjectKinds::kLayers; ++r) {
        LayerTableCell* v = makeCell(content, {LayerTable::CellKind::Value, r});
        v->setGeometry(170, kTableValueCellTop + kTableControlsPitch * r - kTablePageTop, 150, 41);
        v->SliderSize = 100;
        v->SliderColor = 0x141416;
        // Type, parameter and range are placeholders here. PrepareMix gives the cell its real ones
        // as soon as a column parameter is set.
        setUpCell(*v, ParamControls::kKnob, 0, 0, 0, 100, true);
        connect(v, &LayerTableCell::ValueChanged, this, [this, r](int value) { ParV_ValueChanged(r, value); });
        connect(v, &LayerTableCell::ShowMenu, this, [this, r] { ParV_ShowMenu(r); });
        parV_[static_cast<std::size_t>(r)] = v;
    }
    for (LayerTableCell* cell : parV_)
        connect(cell, &LayerTableCell::Pop_Cnt, this, [this, cell] { LayerRowsWindow::popPicker(*cell, this); });
    connect(labP_, &LayerTableCell::Pop_Cnt, this, [this] { LayerRowsWindow::popPicker(*labP_, this); });
}

// The rows follow the layer edits and layers shown again of the current channel, the current channel
// itself, and the records of solo and mute.
void LRARR::listen() {
    listenToRows(
        listening_, [this](int row) { showRow(row); }, [this](int row, int parameter) { showEdited(row, parameter); });
    // Another channel made current: its program's rows and records.
    listening_.push_back(changeHub().subscribe({Subject::CurrentChannel}, [this](const Change&) {
        // showRow leaves the LEDs alone, so the solo and mute records of the new channel are shown
        // separately.
        for (int r = 0; r < ObjectKinds::kLayers; ++r) {
            showRow(r);
            showRecords(r);
        }
    }));
}

// ---- showing ----------------------------------------------------------------------------------------

void LRARR::ShowMe(int count, int param) {
    const int ch = channel();
    // Both numbers are the index of the last row: a program of 4 layers is asked for as 3. CCount
    // is set before the loop because the visibility of the rows depends on it.
    CCount = LayerRows::LastRow(ch, count);
    for (int r = 0; r < ObjectKinds::kLayers; ++r) {
        const bool shown = rowShown(r);
        // Key map 2 is left out on purpose: showKeymapRow below decides on it, since it also
        // depends on the layer being stereo.
        for (QWidget* w : std::initializer_list<QWidget*>{ParV(r), SoloL(r), MuteL(r), ParS(r), ParK1(r)})
            w->setVisible(shown);
        showKeymapRow(r);
        showRecords(r);
    }
    fitPages(CCount);
    // Goes through the column chooser, whose handler prepares the value cells again, so it has to
    // follow the new CCount.
    SetParamet(param);
    ButC(1)->Caption = QString::fromUtf8(std::string(GEN_StrLayer_Module::LR_Label(param)).c_str());
    ButC(1)->reDraw(false);
    show();
    raise();
    activateWindow();
}

// The pages are as tall as their rows shown, so that they scroll only where the rows need it.
void LRARR::fitPages(int lastRow) {
    // A last row of -1, from a program without layers, still leaves room for row 0. With last row
    // 3 the key map page is 56 + 78 + 24 - 24 + 8 = 142 high and the controls page 35 + 60 + 41 -
    // 24 + 8 = 120.
    const int rows = std::max(lastRow, 0);
    const int heights[] = {kTableKeyMapCellTop + kTableKeymapPitch * rows + 24 - kTablePageTop + 8,
                           kTableValueCellTop + kTableControlsPitch * rows + 41 - kTablePageTop + 8};
    for (std::size_t page = 0; page < scroll_.size(); ++page) {
        if (QWidget* content = scroll_[page]->widget()) content->resize(kWidth, heights[page]);
    }
}

// Any other index is ignored and the current page stays.
void LRARR::setPage(int page) {
    if (page == LayerTable::kKeymapsPage || page == LayerTable::kControlsPage) pageP_->setCurrentIndex(page);
}

int LRARR::page() const { return pageP_->currentIndex(); }

void LRARR::showKeymapRow(int row) { showKeymapCells(row, rowShown(row)); }

void LRARR::showValueRow(int row) { LayerRowsWindow::showStoredCell(*ParV(row), row, rowShown(row)); }

void LRARR::showRow(int row) {
    showKeymapRow(row);
    showValueRow(row);
}

// The two tests are independent, so one edit may redraw the key map cells, the value cell, both or
// neither.
void LRARR::showEdited(int row, int parameter) {
    if (keymapCellsShow(parameter)) showKeymapRow(row);
    if (LayerRows::CellFollowsEdit(ParV(row)->ParamType, parameter)) showValueRow(row);
}

// ---- row preparation --------------------------------------------------------------------------------

void LRARR::SetParLayControl(int parameter) { look = LayerRows::SetParLayControl(look, parameter); }

void LRARR::PrepareMix(int channel, int row, int parameter) {
    if (row < 0 || row >= ObjectKinds::kLayers) return;
    LayerTableCell& cell = *ParV(row);
    const LayerRows::RowCell prepared = LayerRows::PrepareMix(channel, row, parameter);
    // The cell is hidden while its parameter, range and look change; applyLook decides at the end
    // whether it shows again. ParamType has to be set here because the edit and menu handlers read
    // it from the cell.
    cell.hide();
    cell.ParamType = parameter;
    cell.SetMinMax(prepared.range.min, prepared.range.max);
    LayerRowsWindow::applyLook(cell, look, prepared, rowShown(row));
}

// PARANO keeps the parameter so that ShowLayerTable can show an already open window with the same
// column again.
void LRARR::SetParamet(int param) {
    PARANO = param;
    labP_->PutValue(param);
}

// ---- handlers ---------------------------------------------------------------------------------------

void LRARR::send(int parameter, int row, int value) { LayerRows::EditCell(channel(), row, parameter, value); }

void LRARR::ParV_ValueChanged(int row, int value) {
    const int p = ParV(row)->ParamType;
    // Where the parameter takes no edit on this channel, nothing is sent and the line below puts
    // the old value back.
    if (LayerRows::SendsCellEdit(channel(), p)) send(p, row, value);
    showValueRow(row);  // taken or dropped, the cell shows what is stored
}

void LRARR::ParV_ShowMenu(int row) {
    LayerTableCell& cell = *ParV(row);
    const int p = cell.ParamType;
    // A cell with range 0..1 needs no menu: asking for one flips it, 0 to 1 and 1 to 0, under the
    // same condition as a normal edit.
    if (cell.Min == 0 && cell.Max == 1) {
        if (LayerRows::SendsCellEdit(channel(), p)) send(p, row, cell.Value() == 0 ? 1 : 0);
        showValueRow(row);
        return;
    }
    const QPoint at = screenPointOf(cell);
    Showpopup(p, row, at.x(), at.y(), cell.mValue);
}

// Gives the top left of the value label at the cell's right end: a cell 150 wide with a label of
// 100 answers x = 50. The widget passed must be a LayerTableCell, as the cast does not check it.
QPoint LRARR::screenPointOf(const QWidget& cell) const {
    const auto* c = static_cast<const LayerTableCell*>(&cell);
    return cell.mapToGlobal(QPoint(cell.width() - c->ValueLabWidth, 0));
}

void LRARR::Showpopup(int param, int row, int x, int y, int value) {
    const int ch = channel();
    // A parameter with its own chooser window skips the menu, and nothing is sent from here; the
    // cell is just shown again.
    if (!LayerRowsWindow::openChooser(ch, row, param, value)) {
        // The menu offers the cell's range, which is the range the edit accepts.
        const LayerTableCell& cell = *ParV(row);
        const bool programWide = LayerRows::ProgramWideWhenGlobalsOn(param);
        // For a program-wide parameter the menu is made for the current layer, though a choice is
        // still sent for the row clicked.
        const int captioned = programWide ? editState().CUR_LAYER : row;
        const auto v = chosen(Layer_Module::PopMenuLayerPar(captioned, param, cell.Min, cell.Max, x, y));
        // A choice is dropped in two cases: nothing was chosen, or the parameter is program-wide
        // while globals are on.
        if (v && !(programWide && LayerRows::GlobalsOn(ch))) send(param, row, *v);
    }
    showValueRow(row);
}

// All key map cells of the row are shown again, because the stereo switch decides whether key map
// 2 is visible.
void LRARR::ParS_ValueChanged(int row, int value) {
    send(kStereo, row, value);
    showKeymapRow(row);
}

// keyMap is the layer parameter's number, kKeyMap1 or kKeyMap2, so it can be sent as it stands.
void LRARR::ParK_ValueChanged(int row, int keyMap, int value) {
    send(keyMap, row, value);
    showKeymapRow(row);
}

void LRARR::ParK_ShowMenu(int row, int keyMap) { showKeyMapMenu(*this, row, keyMap); }

void LRARR::LabP_ShowMenu() {
    // A menu left without a choice gives no number, and the column stays as it was.
    const auto n = GEN_StrLayer_Module::PopLayParNo(channel(), 0);
    if (!n) return;
    SetParLayControl(*n);
    // The look is already set above, so each row can take it. The rows are prepared directly here,
    // which is why the chooser gets its number by SetValue and not by PutValue as in SetParamet.
    for (int r = 0; r < ObjectKinds::kLayers; ++r) PrepareMix(channel(), r, *n);
    labP_->SetValue(*n);
    st_->setText(QString::number(*n));
}

// Serves both the user's change of the chooser and the PutValue calls of the constructor and
// SetParamet, so the column is prepared the same way for each.
void LRARR::LabP_ValueChanged(int parameter) {
    SetParLayControl(parameter);
    for (int r = 0; r < ObjectKinds::kLayers; ++r) PrepareMix(channel(), r, parameter);
    labP_->SetValue(parameter);
    labP_->update();
}

void LRARR::ButC_Click(int index) { setPage(index); }

void LRARR::cellEntered(LayerTable::ActiveCell cell) { ActCnt = LayerTable::CodeOf(cell); }

// Clears the code only while it is still this cell's own. If key map row 1 (101) were entered
// before row 0 (100) reports its leave, 101 would stay active.
void LRARR::cellLeft(LayerTable::ActiveCell cell) {
    if (ActCnt == LayerTable::CodeOf(cell)) ActCnt = 0;
}

// Code 0 decodes to None and gives nullptr. The visibility test takes the cell's parents up to
// this window into account, so a cell on the page that is not in front gets no keys either.
LayerTableCell* LRARR::activeControl() const {
    const LayerTable::ActiveCell cell = LayerTable::CellOf(ActCnt);
    LayerTableCell* control = nullptr;
    switch (cell.kind) {
        case LayerTable::CellKind::KeyMap1: control = ParK1(cell.row); break;
        case LayerTable::CellKind::KeyMap2: control = ParK2(cell.row); break;
        case LayerTable::CellKind::Stereo: control = ParS(cell.row); break;
        case LayerTable::CellKind::Chooser: control = labP_; break;
        case LayerTable::CellKind::Value: control = ParV(cell.row); break;
        case LayerTable::CellKind::None: break;
    }
    // A hidden cell takes no key.
    if (control != nullptr && !control->isVisibleTo(const_cast<LRARR*>(this))) return nullptr;
    return control;
}

// ---- events -----------------------------------------------------------------------------------------

void LRARR::keyPressEvent(QKeyEvent* event) { LayerRowsWindow::pressKey(*this, *event, activeControl()); }

void LRARR::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void LRARR::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), QColor(WindowColours::kEditorBackground));
}

// open_ turns false first, so the window no longer counts as open even while the object still
// exists. Dropping the subscriptions keeps later changes from redrawing a closed window.
void LRARR::closeEvent(QCloseEvent* event) {
    open_ = false;
    listening_.clear();
    QWidget::closeEvent(event);
}

// ---- the instance -----------------------------------------------------------------------------------

LRARR& LayerTableWindow() {
    return SingleLRARR::get([] { return new LRARR; }, [](const LRARR& window) { return window.isOpen(); });
}

// Existence alone is not enough, because a closed window can linger until Qt deletes it.
bool LRARR_Win() { return SingleLRARR::exists() && SingleLRARR::existing()->isOpen(); }

void ShowLayerTable(int page, int count, int param) {
    LRARR& table = LayerTableWindow();
    // The page is chosen before ShowMe, so the window already comes up on it.
    table.setPage(page);
    table.ShowMe(count, param);
}

void ShowLayerTable() {
    // Asked before LayerTableWindow, which opens a window where there is none and would make the
    // answer true every time.
    const bool wasOpen = LRARR_Win();
    LRARR& table = LayerTableWindow();
    const int parameter = wasOpen ? table.PARANO : LayerTable::kStartParameter;
    // ShowMe takes the last row's index, hence the count less one.
    table.ShowMe(LayerRows::LayerCount(channel()) - 1, parameter);
}

void releaseLRARR() { SingleLRARR::release(); }
