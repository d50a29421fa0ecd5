/*
 * Shows the layers of the current channel's program as scrolled rows of key map, stereo, solo and
 * mute controls plus five value columns whose parameter is chosen in the header band. Controls for
 * every possible layer are built once in the constructor, then shown, hidden and refilled as
 * program, channel or columns change. An edit goes from a cell's signal through LayerMixer::Send
 * to the stored layer, and the cell is then drawn again from there. Changes made elsewhere arrive
 * through the subscriptions in listening_. The cell under the pointer is kept as a code in ActCnt,
 * which decides where keys go.
 */
#include "editors/program/layer_mixer/layer_mixer_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>

#include "codec/object_kinds.h"
#include "editing/layer/layer_dispatch.h"
#include "editing/layer/layer_value_handlers.h"
#include "editing/program/commands/stored_object_commands.h"
#include "editors/program/layer_mixer/favourites_organiser_window.h"
#include "editors/program/layer_mixer/layer_maker_model.h"
#include "editors/program/layer_mixer/layer_mixer_column_looks.h"
#include "editors/program/layer_mixer/layer_table_model.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/control/parameter_domains.h"
#include "params/labels/layer_value_menus.h"
#include "params/tables/layer/layer_parameter_catalogue.h"
#include "params/tables/layer/layer_parameter_chooser.h"
#include "platform/dialogs/problem.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/led_toggle.h"
#include "widgets/buttons/window_sizes.h"
#include "widgets/panels/panel_skin.h"
#include "widgets/window_colours.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"
#include "widgets/windows/window_scrolling.h"

namespace {

using LayerMixer::ActiveCell;
using LayerMixer::CellKind;
using LayerMixer::kColumns;
using LayerMixer::kRowPitch;
using ObjectKinds::kLayers;
constexpr QRgb kMixerCaptionColour = 0x20BEDF;
constexpr QRgb kMixerDividerColour = 0x1D273F;
constexpr QRgb kMixerLabelColour = 0xA8A8A8;
constexpr int kMixerMinimumHeight = 64;
using WindowSizes::kScrollWidth;
constexpr int kMixerRowsWidth = LayMix::kWidth - kScrollWidth;
constexpr int kMixerBackgroundWidth = 996;
constexpr int kMixerBackgroundHeight = 86;
// Places in a row, measured from the top of its value cells.
constexpr int kMixerBackgroundTop = 2;
constexpr int kMixerCaptionBaseline = 18;
constexpr int kMixerLedTop = 46;
constexpr int kMixerStereoTop = 14;
constexpr int kMixerKeyMap1Top = 30;
constexpr int kMixerKeyMap2Top = 54;
constexpr std::array<int, kColumns> kMixerValueLefts{231, 382, 533, 684, 835};
constexpr std::array<int, kColumns> kMixerHeaderLefts{241, 392, 544, 694, 846};
constexpr std::array<int, kColumns> kMixerDividers{231, 381, 532, 683, 834};
using LayerRowsWindow::kKeyMapRange;
using GEN_StrLayer_Module::kLastCatalogueNumber;
// These indices are the ones ButC() and ButC_Click() take. Number 1 is not in use, so they differ
// from the places 0 to 2 in butC_.
constexpr int kMixerButReceive = 0;
constexpr int kMixerButWrite = 2;
constexpr int kMixerButFavourites = 3;

using SingleLayMix = Widgets::SingleWindow<LayMix>;

using LayerRowsWindow::channel;

// The content of the scrolled area, painted by the window (row backgrounds and captions).
class MixerRows final : public QWidget {
public:
    explicit MixerRows(std::function<void(QWidget&)> painter) : painter_(std::move(painter)) {}

protected:
    void paintEvent(QPaintEvent*) override { painter_(*this); }

private:
    std::function<void(QWidget&)> painter_;
};

// The mixer's cells draw their sliders on the rows' colour.
void setUpMixerCell(LayerTableCell& c, int type, int param, int max, int align, int labWidth, bool caption) {
    c.SliderColor = 0x141416;
    LayerRowsWindow::setUpCell(c, type, param, max, align, labWidth, caption);
}

using LayerRowsWindow::chosen;

}  // namespace

// ---- opening ----------------------------------------------------------------------------------------

LayMix::LayMix() : QWidget(nullptr, Qt::Window) {
    setWindowTitle("Layer Mixer");
    // Closing also deletes the window, so a pointer to it must not be kept past the close; the
    // destructor takes it out of SingleLayMix.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(kWidth, kHeight);
    setMinimumSize(kWidth, kMixerMinimumHeight);
    Widgets::reflowsToItsSize(*this);
    setMaximumSize(32000, 32000);
    setFocusPolicy(Qt::StrongFocus);
    GEN_StrLayer_Module::LoadVLYRLabels();
    drawRowBackground();

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    // Both bars of the area are hidden, but its vertical one still holds the position in pixels;
    // scrollB_ beside it is the bar the user sees and counts in layers.
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setFocusPolicy(Qt::NoFocus);
    rows_ = new MixerRows([this](QWidget& content) { paintRows(content); });
    // A row is built for each possible layer, so a change in the layer count later needs only
    // showing and hiding.
    for (int r = 0; r < ObjectKinds::kLayers; ++r) buildRow(rows_, r);
    scroll_->setWidget(rows_);
    // ScrollB counts layers: its value is the layer in the top row.
    scrollB_ = new QScrollBar(Qt::Vertical, this);
    scrollB_->setRange(0, ObjectKinds::kLayers - 1);
    scrollB_->setSingleStep(1);
    scrollB_->setPageStep(20);
    scrollB_->setTracking(true);
    scrollB_->setFocusPolicy(Qt::NoFocus);
    connect(scrollB_, &QScrollBar::valueChanged, this, [this](int top) {
        // Layers become pixels here: layer 3 in the top row is 3 * 90 = 270.
        scroll_->verticalScrollBar()->setValue(top * kRowPitch);
        // paintRows draws from the top row down and leaves the rows above it blank, so a new top
        // row needs the whole content painted again.
        rows_->update();
    });
    // A wheel turn over the rows' background moves the area itself: the bar follows by whole rows.
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int pixels) {
        // Half a pitch is added to round to the nearest row: 130 pixels give 175 / 90 = 1, while
        // 140 give 185 / 90 = 2.
        const int top = (pixels + kRowPitch / 2) / kRowPitch;
        {
            // Without the blocker scrollB_ would run its own handler and move the area from inside
            // this one.
            const QSignalBlocker quiet(scrollB_);
            scrollB_->setValue(top);
        }
        // Snapping to a whole row enters this handler a second time, now with a multiple of the
        // pitch, for which the test is false, and so it ends there.
        if (pixels != top * kRowPitch) scroll_->verticalScrollBar()->setValue(top * kRowPitch);
        rows_->update();
    });
    buildHeaderBand();  // over the rows' area, so that the headers take the pointer

    const LayerMixer::Columns columns = LayerMixer::StartColumns();
    for (int c = 0; c < kColumns; ++c) LabP(c)->PutValue(columns[static_cast<std::size_t>(c)]);
    for (int r = 0; r < ObjectKinds::kLayers; ++r) showKeymapRow(r);
    fitRows();
    // The callbacks reach straight into rows, cells and headers, so these must all exist before
    // the window listens. Listening starts before the receive below, so that changes announced
    // during it are heard.
    listen();
    // Opening asks the instrument for the program in edit only while it answers: off line the wait
    // would end in "No answer from the instrument" at every opening ("Receive" still asks).
    if (editState().offline) ReceiveData();  // `offline` is true while the instrument is on line
}

LayMix::~LayMix() {
    SingleLayMix::forget(this);
}

void LayMix::drawRowBackground() {
    // The skin, divider lines and fixed labels common to all rows are drawn once into GX;
    // paintRows then copies this image for each row and adds only the caption.
    GX = QImage(kMixerBackgroundWidth, kMixerBackgroundHeight, QImage::Format_ARGB32_Premultiplied);
    GX.fill(QColor(WindowColours::kPanelBackground));
    Graphics_Module::PunchGroupSkin(GX, 0, 2);
    QPainter g(&GX);
    g.setPen(QColor(kMixerDividerColour));
    for (int x : kMixerDividers) g.drawLine(x, 8, x, 70);
    QFont font = g.font();
    font.setPixelSize(10);
    g.setFont(font);
    g.setPen(QColor(kMixerLabelColour));
    g.drawText(15, 41, "M");
    g.drawText(35, 41, "S");
    g.drawText(168, 25, "Stereo");
}

void LayMix::buildHeaderBand() {
    const std::array<std::pair<int, const char*>, 3> buttons{{{5, "Receive"}, {66, "Write"}, {127, "Favorites"}}};
    // Paired by position with `buttons` above: the two arrays must keep the same order, and ButC()
    // must match it as well.
    const std::array<int, 3> indices{kMixerButReceive, kMixerButWrite, kMixerButFavourites};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto* b = new Button_Class(this);
        b->setGeometry(buttons[i].first, 2, 58, 18);
        b->Caption = buttons[i].second;
        b->FontSize = 10;
        b->Style = 0;
        b->setFocusPolicy(Qt::NoFocus);
        if (indices[i] == kMixerButReceive) b->setToolTip("Receive all layers data");
        // The click handler takes its own copy of the index, because it runs long after the loop
        // has ended.
        const int index = indices[i];
        b->handlers.Click = [this, index](Button_Class&) { ButC_Click(index); };
        butC_[i] = b;
    }
    for (int c = 0; c < kColumns; ++c) {
        LayerTableCell* h = makeCell(this, {CellKind::Header, 0, c});
        h->setGeometry(kMixerHeaderLefts[static_cast<std::size_t>(c)], 1, 130, 19);
        // A header's value is itself a parameter number, up to kLastCatalogueNumber, so changing
        // the value changes what the column shows.
        h->Domain = ParamControls::LayerControlModel::kDomainParameterNumbers;
        setUpMixerCell(*h, ParamControls::kValueField, 0, kLastCatalogueNumber, 2, 130, true);
        h->SliderColor = 0x141416;
        connect(h, &LayerTableCell::ShowMenu, this, [this, c] { LabP_ShowMenu(c); });
        connect(h, &LayerTableCell::ValueChanged, this, [this, c](int n) { LabP_ValueChanged(c, n); });
        connect(h, &LayerTableCell::Pop_Cnt, this, [this, h] { LayerRowsWindow::popPicker(*h, this); });
        labP_[static_cast<std::size_t>(c)] = h;
    }
}

LayerTableCell* LayMix::makeCell(QWidget* parent, ActiveCell code) {
    auto* c = new LayerTableCell(parent);
    // Index alone does not identify a cell: it is the column for a header and the row for the
    // others. The pointer callbacks therefore carry the full ActiveCell.
    c->Index = code.kind == CellKind::Header ? code.column : code.row;
    c->MouseEnter = [this, code] { cellEntered(code); };
    c->MouseExit = [this, code] { cellLeft(code); };
    return c;
}

// Row r's controls at their places in the scrolled content (row 0's value cells at its top).
void LayMix::buildRow(QWidget* content, int r) {
    // Places are in content pixels: row 2 starts at 180, so its LEDs stand at 180 + 46 = 226.
    const int top = kRowPitch * r;
    const auto index = static_cast<std::size_t>(r);
    buildRecordLeds(content, r, {13, top + kMixerLedTop}, QString(" %1").arg(r + 1));

    LayerTableCell* s = makeCell(content, {CellKind::Stereo, r, 0});
    s->setGeometry(142, top + kMixerStereoTop, 81, 14);
    s->setFocusPolicy(Qt::NoFocus);
    setUpMixerCell(*s, ParamControls::kLed, kStereo, 1, 1, 120, true);
    LayerTableCell* k1 = makeCell(content, {CellKind::KeyMap1, r, 0});
    k1->setGeometry(52, top + kMixerKeyMap1Top, 171, 19);
    setUpMixerCell(*k1, ParamControls::kValueField, kKeyMap1, kKeyMapRange, 1, 170, false);
    LayerTableCell* k2 = makeCell(content, {CellKind::KeyMap2, r, 0});
    k2->setGeometry(52, top + kMixerKeyMap2Top, 171, 19);
    setUpMixerCell(*k2, ParamControls::kValueField, kKeyMap2, kKeyMapRange, 1, 170, false);
    // The second key map starts hidden and is also missing from the list of controls that showRows
    // shows.
    k2->hide();
    parS_[index] = s;
    parK1_[index] = k1;
    parK2_[index] = k2;
    connectKeymapRow(this, r);

    for (int c = 0; c < kColumns; ++c) {
        LayerTableCell* v = makeCell(content, {CellKind::Value, r, c});
        v->setGeometry(kMixerValueLefts[static_cast<std::size_t>(c)], top, 150, 78);
        v->SliderSize = 100;
        // Parameter 0 and the knob are only a start; PrepareMix gives the cell its parameter and
        // look once the column has one.
        setUpMixerCell(*v, ParamControls::kKnob, 0, 0, 0, 100, true);
        // The handlers capture the place and not the parameter, so they need no new connection
        // when the column changes: ParV_ValueChanged reads ParamType at the time of the edit.
        connect(v, &LayerTableCell::ValueChanged, this, [this, c, r](int value) { ParV_ValueChanged(c, r, value); });
        connect(v, &LayerTableCell::ShowMenu, this, [this, c, r] { ParV_ShowMenu(c, r); });
        parL_[static_cast<std::size_t>(c)][index] = v;
    }
    for (LayerTableCell* cell : {ParL(0, r), ParL(1, r), ParL(2, r), ParL(3, r), ParL(4, r)})
        connect(cell, &LayerTableCell::Pop_Cnt, this, [this, cell] { LayerRowsWindow::popPicker(*cell, this); });
}

// The rows listen to the layer edits and layers shown again of the current channel (a layer that
// arrived also brings its name to the row's caption), the current channel's program shown again
// (its layer count decides the rows), the current channel itself, the solo and mute records and
// the columns the wait window's read rebuilds.
void LayMix::listen() {
    listenToRows(
        listening_,
        [this](int row) {
            showRow(row);
            rows_->update();  // the row's caption holds the layer's name
        },
        [this](int row, int parameter) { showEdited(row, parameter); });
    ChangeHub& hub = changeHub();
    listening_.push_back(hub.subscribe({Subject::ProgramShown}, [this](const Change& c) {
        if (c.channel == channel()) showProgram();
    }));
    // No channel test here, since the change is the channel itself; showProgram asks for the
    // current one again.
    listening_.push_back(hub.subscribe({Subject::CurrentChannel}, [this](const Change&) { showProgram(); }));
    listening_.push_back(hub.subscribe({Subject::LayerMixerColumn}, [this](const Change& c) {
        // For this subject the change's `layer` carries a column number, hence the bound kColumns.
        if (c.channel == channel() && c.layer >= 0 && c.layer < kColumns) LabP(c.layer)->PutValue(c.parameter);
    }));
}

// ---- showing ----------------------------------------------------------------------------------------

void LayMix::ShowMe(int last) {
    // The rows are set before show(), so that the window does not first appear with those of an
    // earlier program.
    showRows(last);
    show();
    raise();
    activateWindow();
    // Called directly because a window that is already active gets no activation event from
    // activateWindow().
    refreshOnActivation();
}

void LayMix::showRows(int last) {
    // LastRow cuts `last` to the rows the channel has, and the lower bound 0 covers a negative
    // result, as for an empty program.
    CCount = std::max(LayerRows::LastRow(channel(), last), 0);
    for (int r = 0; r < ObjectKinds::kLayers; ++r) {
        const bool shown = rowShown(r);
        for (QWidget* w : std::initializer_list<QWidget*>{SoloL(r), MuteL(r), ParS(r), ParK1(r)}) w->setVisible(shown);
        // Hidden rows are refreshed too, with their visibility passed along, so that their cells
        // do not keep the state of an earlier program.
        showRow(r);
    }
}

// Every layer of the current channel's program as it stands now: the rows, the scroll range, the
// LEDs and the captions.
void LayMix::showProgram() {
    // Asking for the highest possible row leaves the real limit to LastRow inside showRows.
    showRows(ObjectKinds::kLayers - 1);
    fitRows();
    for (int r = 0; r < ObjectKinds::kLayers; ++r) showRecords(r);
    rows_->update();
}

// The division rounds down, so this is the row that covers the upper edge of the view: 270 pixels
// give row 3, and 260 still give row 2.
int LayMix::MostTop() const { return scroll_->verticalScrollBar()->value() / kRowPitch; }

Button_Class* LayMix::ButC(int index) const {
    switch (index) {
        case kMixerButReceive: return butC_[0];
        case kMixerButWrite: return butC_[1];
        case kMixerButFavourites: return butC_[2];
        default: return nullptr;
    }
}

// The rows' content is as tall as the view with the last layer in the top row, so the scroll bar's
// maximum is that layer (0 for a program with one layer or none).
// ResizeMe: the scroll bar as tall as the window at its right edge.
void LayMix::fitRows() {
    scrollB_->setGeometry(width() - kScrollWidth, 0, kScrollWidth, height());
    // The height is held at 0 for a window shorter than the header band.
    scroll_->setGeometry(0, kRowsTop, width() - kScrollWidth, std::max(height() - kRowsTop, 0));
    const int last = LayerMixer::ScrollMaximum(channel());
    const int viewHeight = scroll_->viewport()->height();
    // With last = 3 and a view of 400 pixels the content is 270 + 400 = 670 high, which lets the
    // area scroll by exactly 270, to layer 3 in the top row.
    rows_->resize(kMixerRowsWidth, kRowPitch * last + std::max(viewHeight, kRowPitch));
    // When the layer count shrinks below the top row, Qt pulls the bar's value down to the new
    // maximum and signals it, which moves the area along.
    scrollB_->setMaximum(last);
}

void LayMix::showKeymapRow(int row) { showKeymapCells(row, rowShown(row)); }

void LayMix::showCell(int column, int row) { LayerRowsWindow::showStoredCell(*ParL(column, row), row, rowShown(row)); }

void LayMix::showRow(int row) {
    showKeymapRow(row);
    for (int c = 0; c < kColumns; ++c) showCell(c, row);
}

// An edit changes no caption: only the cells that follow it are drawn again.
void LayMix::showEdited(int row, int parameter) {
    if (keymapCellsShow(parameter)) showKeymapRow(row);
    // Each column is tested by the parameter it shows, so two columns set to the same parameter
    // both follow the edit.
    for (int c = 0; c < kColumns; ++c) {
        if (LayerRows::CellFollowsEdit(ParL(c, row)->ParamType, parameter)) showCell(c, row);
    }
}

void LayMix::refreshOnActivation() {
    // The window takes the focus itself because it hands keys to the cell under the pointer, not
    // to a focused one.
    setFocus();
    fitRows();
    for (int r = 0; r < ObjectKinds::kLayers; ++r) showRecords(r);
}

// ---- columns ----------------------------------------------------------------------------------------

void LayMix::SetParLayControl(int column, int parameter) {
    auto& look = looks[static_cast<std::size_t>(column)];
    // The column's present look goes in as the fallback, so a number without a cell look leaves it
    // as it was, apart from sliders becoming knobs.
    look = LayerMixer::SetParLayControl(look, parameter);
    // Recording the choice outside the window lets it outlast the close: StartColumns() gives it
    // to the next window.
    Layer_Module::SetMixerColumnParameter(column, parameter);
}

void LayMix::PrepareMix(int ch, int row, int parameter, int column) {
    // ParL() and looks are indexed by these numbers below, so anything out of range is dropped
    // first.
    if (row < 0 || row >= ObjectKinds::kLayers || column < 0 || column >= kColumns) return;
    LayerTableCell& cell = *ParL(column, row);
    // The look must already belong to `parameter`: SetParLayControl has to run for the column
    // before this method.
    const LayerRows::ColumnLook& look = looks[static_cast<std::size_t>(column)];
    const LayerRows::RowCell prepared = LayerRows::PrepareMix(ch, row, parameter);
    // The cell is out of sight while its parameter, range and look change; applyLook is told
    // whether the row is shown.
    cell.hide();
    cell.ParamType = parameter;
    LayerRowsWindow::applyLook(cell, look, prepared, rowShown(row));
}

void LayMix::ApplyARR(const LayerMixer::Columns& columns) {
    for (int k = 0; k < kColumns; ++k) {
        const int parameter = columns[static_cast<std::size_t>(k)];
        Layer_Module::SetMixerColumnParameter(k, parameter);
        LabP(k)->PutValue(parameter);
    }
}

// The other columns of the row after an edit that they depend on, read again from the layer.
void LayMix::UpdateOther(int column, int layer) {
    // With Timbre Shift in column 4, an edit there reads columns 0 to 3 of the same layer again.
    // The edited column is left out because both callers draw it themselves.
    if (!LayerMixer::OthersDependOn(ParL(column, layer)->ParamType)) return;
    for (int c = 0; c < kColumns; ++c)
        if (c != column) showCell(c, layer);
}

// ---- handlers ---------------------------------------------------------------------------------------

void LayMix::ButC_Click(int index) {
    switch (index) {
        case kMixerButReceive: ReceiveData(); return;
        case kMixerButWrite: Win_Manage_Module::Write_Program(); return;
        case kMixerButFavourites: {
            // At most one of `organize` and `favourite` is set, but a problem can come with either
            // or alone, so the three are tested separately and the problem is told first.
            const LayerMixer::Favourites::Choice choice = favourites_.Pop();
            if (!choice.problem.empty()) (void)platform::notify(platform::Outcome::failed(choice.problem));
            if (choice.organize) organize();
            if (choice.favourite) ApplyARR(*choice.favourite);
            return;
        }
        default: return;
    }
}

void LayMix::ReceiveData() {
    // Without a registered view of LayerMaker::Commands the request is dropped silently.
    if (auto* commands = changeHub().view<LayerMaker::Commands>()) commands->ReceiveProgram(channel());
}

LFAVORG* LayMix::organiser() const { return organiser_.data(); }

// The organiser works on this window's favourites and columns, and closes with the window.
void LayMix::organize() {
    // The pointer turns null when the organiser is destroyed, so an existing one is used again and
    // a new one is made only after that.
    if (organiser_.isNull())
        organiser_ = new LFAVORG(this, favourites_, [this](const LayerMixer::Columns& columns) { ApplyARR(columns); });
    // The list is handed over at each showing, so favourites added from the menu since the last
    // time are included.
    organiser_->ShowMe("LF", favourites_.list());
}

void LayMix::LabP_ShowMenu(int column) {
    // A menu closed without a choice gives no number and leaves the column unchanged.
    const auto p = GEN_StrLayer_Module::PopLayParNo(channel(), column);
    if (p) LabP_ValueChanged(column, *p);
}

void LayMix::LabP_ValueChanged(int column, int parameter) {
    // The look comes first, since PrepareMix reads it for each row. The loop takes in the hidden
    // rows as well, so that a layer that appears later already has the right parameter.
    SetParLayControl(column, parameter);
    for (int r = 0; r < ObjectKinds::kLayers; ++r) PrepareMix(channel(), r, parameter, column);
    // Needed when the number came from the menu in LabP_ShowMenu, where the header does not hold
    // it yet.
    LabP(column)->SetValue(parameter);
    LabP(column)->update();
}

void LayMix::ParS_ValueChanged(int row, int value) {
    LayerMixer::Send(row, kStereo, value);
    // The whole key map group is drawn again, not just the stereo cell, as the edit can affect its
    // neighbours.
    showKeymapRow(row);
}

void LayMix::ParK_ValueChanged(int row, int keyMap, int value) {
    LayerMixer::Send(row, keyMap, value);
    showKeymapRow(row);
}

void LayMix::ParK_ShowMenu(int row, int keyMap) { showKeyMapMenu(*this, row, keyMap); }

void LayMix::ParV_ValueChanged(int column, int row, int value) {
    const int p = ParL(column, row)->ParamType;
    // The cell's present parameter decides: an edit that may not be sent skips Send, and the
    // showCell below puts the stored value back.
    if (LayerMixer::SendsValueEdit(p)) {
        LayerMixer::Send(row, p, value);
        if (LayerMixer::UpdatesOtherColumns(p)) UpdateOther(column, row);
    }
    showCell(column, row);  // taken or dropped, the cell shows what is stored
}

void LayMix::ParV_ShowMenu(int column, int row) {
    LayerTableCell& cell = *ParL(column, row);
    const int p = cell.ParamType;
    // A cell with the range 0 to 1 has no menu: a value of 0 is switched to 1, and any other to 0.
    if (cell.Min == 0 && cell.Max == 1) {
        if (LayerMixer::SendsValueEdit(p)) LayerMixer::Send(row, p, cell.Value() == 0 ? 1 : 0);
    } else {
        Showpopup(p, row, cell.mValue);
    }
    // This runs even when the menu was dismissed, which changes nothing, as both calls only show
    // stored values.
    UpdateOther(column, row);
    showCell(column, row);
}

void LayMix::Showpopup(int parameter, int layer, int value) {
    const int ch = channel();
    // A true result means the chooser has dealt with the parameter, so no menu follows.
    if (LayerRowsWindow::openChooser(ch, layer, parameter, value)) return;
    // The menu is the row's layer's, ASR 2 and LFO 2 included; its range is the one the cell's edit
    // accepts, so that no value it offers is dropped.
    const bool programWide = LayerRows::ProgramWideWhenGlobalsOn(parameter);
    const LayerRows::CellRange range = LayerRows::PrepareMix(ch, layer, parameter).range;
    const auto v = chosen(Layer_Module::PopMenuLayerPar(layer, parameter, range.min, range.max, 0, 0));
    // GlobalsOn is asked after the menu has closed, so the state at the time of sending counts.
    // With globals on, a choice for a program-wide parameter is not sent.
    if (v && !(programWide && LayerRows::GlobalsOn(ch))) LayerMixer::Send(layer, parameter, *v);
}

void LayMix::cellEntered(ActiveCell cell) { ActCnt = LayerMixer::CodeOf(cell); }

// The keys act only on the cell under the pointer.
void LayMix::cellLeft(ActiveCell cell) {
    // The pointer may enter the next cell before the exit of the last one is handled. If ActCnt
    // has gone from 1000 to 1001, the late exit of 1000 must not clear it.
    if (ActCnt == LayerMixer::CodeOf(cell)) ActCnt = 0;
}

LayerTableCell* LayMix::activeControl() const {
    const ActiveCell cell = LayerMixer::CellOf(ActCnt);
    LayerTableCell* control = nullptr;
    switch (cell.kind) {
        case CellKind::KeyMap1: control = ParK1(cell.row); break;
        case CellKind::KeyMap2: control = ParK2(cell.row); break;
        case CellKind::Stereo: control = ParS(cell.row); break;
        case CellKind::Header: control = LabP(cell.column); break;
        case CellKind::Value: control = ParL(cell.column, cell.row); break;
        case CellKind::None: break;
    }
    // ActCnt can outlive its cell's visibility, for instance when the layer count drops under a
    // resting pointer; a hidden cell must not receive keys.
    if (control != nullptr && !control->isVisibleTo(const_cast<LayMix*>(this))) return nullptr;
    return control;
}

// ---- events -----------------------------------------------------------------------------------------

void LayMix::changeEvent(QEvent* event) {
    // The event also comes when the window loses activation; only gaining it refreshes the LEDs
    // and takes the focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) refreshOnActivation();
    QWidget::changeEvent(event);
}

void LayMix::keyPressEvent(QKeyEvent* event) { LayerRowsWindow::pressKey(*this, *event, activeControl()); }

void LayMix::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void LayMix::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), QColor(WindowColours::kPanelBackground));
}

// From the top row down, one background and caption per layer while the view has room; the first
// place is drawn whatever the layer count.
void LayMix::paintRows(QWidget& content) {
    QPainter g(&content);
    g.fillRect(content.rect(), QColor(WindowColours::kPanelBackground));
    QFont font("arial");
    font.setPixelSize(11);
    g.setFont(font);
    g.setPen(QColor(kMixerCaptionColour));
    const int ch = channel();
    const int count = LayerRows::LayerCount(ch);
    const ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(ch)].get();
    const int first = MostTop();
    const int bottom = kRowPitch * first + scroll_->viewport()->height();
    // With row 2 on top and a view of 400 pixels, `bottom` is 180 + 400 = 580, so rows 2 to 6 are
    // drawn, the last at 540.
    for (int c = first, top = kRowPitch * first; top <= bottom; ++c, top += kRowPitch) {
        g.drawImage(0, top + kMixerBackgroundTop, GX);
        std::string name;
        // Both tests are needed before LAY_X is indexed: the channel may have no program, and the
        // first place is drawn even with no layer to name.
        if (program != nullptr && c < count) {
            name = ShownName::of(program->LAY_X[static_cast<std::size_t>(c)]->Layer_Name.get());
        }
        const std::string caption = "L." + std::to_string(c + 1) + ":       " + name;
        g.drawText(24, top + kMixerCaptionBaseline, QString::fromStdString(caption));
        if (c + 1 >= count) break;
    }
}

void LayMix::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resize event that arrives before the constructor has made the bar finds nothing to fit.
    if (scrollB_ != nullptr) fitRows();
}

void LayMix::closeEvent(QCloseEvent* event) {
    // The organiser goes first because it works on favourites_, which the next line writes to the
    // file.
    if (!organiser_.isNull()) organiser_->close();
    const std::string problem = favourites_.Close();
    if (!problem.empty()) (void)platform::notify(platform::Outcome::failed(problem));  // told once, on the notice channel
    // Deletion follows the close with a delay, so LayMix_Win() relies on this flag to report the
    // window as closed in between.
    open_ = false;
    // Ending the subscriptions here keeps later changes from reaching a closed window that still
    // waits to be deleted.
    listening_.clear();
    QWidget::closeEvent(event);
}

// ---- the instance -----------------------------------------------------------------------------------

LayMix& LayMixWindow() {
    return SingleLayMix::get([] { return new LayMix; }, [](const LayMix& window) { return window.isOpen(); });
}

// The test for existence must come first, since existing() is dereferenced right after it.
bool LayMix_Win() { return SingleLayMix::exists() && SingleLayMix::existing()->isOpen(); }

void ShowLayerMixer(int lastLayer) { LayMixWindow().ShowMe(lastLayer); }

void closeLayMix() {
    if (LayMix_Win()) SingleLayMix::existing()->close();
}

void releaseLayMix() { SingleLayMix::release(); }
