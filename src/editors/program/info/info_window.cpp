/*
 * Builds the widgets of the program info window, passes their events to the model and carries out
 * the model's screen calls. An opener checks the channel or program id, fetches the single window
 * and hands it to the model, which fills its data and calls ShowModal. The first show starts the
 * model and lays the controls out, and each later resize lays them out again. Closing gives up the
 * single-window slot before the model shuts down, and Qt deletes the widget afterwards. Places and
 * sizes are remembered only between the first show and the end of the window.
 */
#include "editors/program/info/info_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <cstddef>

#include "codec/object_kinds.h"
#include "editing/core/state/editing_state.h"
#include "editors/program/info/add_entry_overlay.h"
#include "editors/program/info/modulation_editor_overlay.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/views/transaction_views.h"
#include "params/control/parameter_control.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/grid/vpt_grid_control.h"
#include "widgets/rename/rename_container.h"
#include "widgets/window_colours.h"
#include "widgets/windows/answer_status_label.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"
#include "widgets/windows/window_scrolling.h"

namespace {

using namespace VinfoP_Module;
// The colours are 0xRRGGBB without an alpha byte: QColor built from a QRgb ignores alpha and is
// opaque, and the style sheet of the headings needs exactly six hex digits.
constexpr QRgb kInfoTextColour = 0xEFEFEF;
constexpr QRgb kInfoLabelColour = 0xDFDFDF;
constexpr int kInfoButtonFontSize = 11;
constexpr int kInfoButtonShade = 35;
constexpr int kInfoStyleRequest = 3, kStyleWrite = 90, kStyleBar = 100;
constexpr int kInfoLabelPoints = 12;
constexpr int kInfoGridTextSize = 12;
constexpr unsigned kInfoGridLines = 0x727272;

// The design places, in window coordinates; the bars' buttons keep their offset from the bar.
constexpr QRect kInfoDBar{634, 447, 201, 40};
constexpr QRect kInfoFBar{0, 447, 466, 40};
constexpr QRect kInfoGrid{10, 23, 860, 397};

// The status place: over the table's lower left corner, where the last rows stand.
QRect answerPlace(const QRect& grid) {
    // QRect::bottom() is top + height - 1. For the design grid {10, 23, 860, 397} it is 419, so
    // the label lands at left 14, top 395, and its last row is 414, five pixels above the grid's
    // last one.
    constexpr int kHeight = 20, kWidth = 400, kInset = 4;
    return {grid.left() + kInset, grid.bottom() - kHeight - kInset, kWidth, kHeight};
}

struct ButtonPlace {
    const char* caption;
    int style;
    QRect at;  // window coordinates at the design size
    bool visible;
};
constexpr QRect kInfoExitPlace{741, 457, 52, 20};  // the closing "OK", in window coordinates
// The position in this array is the number ButF_Click switches on, so the order must agree with
// the model's kBut constants. Entry 0 goes on the right bar, the others on the left one.
constexpr std::array<ButtonPlace, 6> kInfoButF{{
    {"Write", kStyleWrite, {679, 457, 52, 20}, true},
    {"Remove", kStyleBar, {370, 457, 69, 20}, false},
    {"Down", kStyleBar, {210, 457, 69, 20}, false},
    {"Up", kStyleBar, {290, 457, 69, 20}, false},
    {"Add", kStyleBar, {50, 457, 69, 20}, true},
    {"Edit Mods", kStyleBar, {130, 457, 69, 20}, true},
}};
// In the order of the pointer array at the end of CreateControls, which pairs the two by position.
constexpr std::array<ButtonPlace, 3> kInfoRequests{{
    {"Get Buffer", kInfoStyleRequest, {897, 42, 87, 20}, false},
    {"Get Rom", kInfoStyleRequest, {897, 65, 87, 20}, false},
    {"Send Buffer", kInfoStyleRequest, {897, 88, 87, 20}, false},
}};

// `index` is the slot in cap_, not the position in the list below: slot 4 is skipped, so the fifth
// heading goes to slot 5.
struct LabelPlace {
    int index;
    const char* text;
    QRect at;
};
constexpr std::array<LabelPlace, 5> kInfoCaps{{
    {0, "Unique ID#", {10, 3, 94, 18}},
    {1, "Virtual Parameter", {136, 3, 214, 18}},
    {2, "Assigned to", {503, 3, 134, 18}},
    {3, "Sub System", {413, 3, 77, 18}},
    {5, "Entry Value", {649, 3, 186, 18}},
}};

using SingleVinfoP = Widgets::SingleWindow<VinfoP>;

QColor rgb(unsigned colour) { return QColor(static_cast<QRgb>(colour)); }

}  // namespace

// The constructor is private; the lambda may call it because it stands inside a member function.
VinfoP& VinfoP::instance() {
    return SingleVinfoP::get([] { return new VinfoP(); });
}

VinfoP* VinfoP::openInstance() { return SingleVinfoP::existing(); }

VinfoP::VinfoP()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      model_(std::make_unique<VinfoPModel>(*this)) {
    // The window has no parent to own it, so closing is what frees it. A pointer or reference from
    // instance() must not be kept past the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("0.");
    resize(kDesignWidth, kDesignHeight);
    setMinimumSize(VinfoP_Module::kMinWidth, VinfoP_Module::kMinHeight);
    Widgets::reflowsToItsSize(*this);
    setMaximumSize(kMaxSize, kMaxSize);
    setFocusPolicy(Qt::StrongFocus);
    // Comes last: the model already exists, so the handlers wired here can reach it as soon as
    // they fire.
    CreateControls();
}

// A closed window is deleted later, possibly after the next one has opened: it leaves the open flag
// to that one (its close has cleared it already).
VinfoP::~VinfoP() {
    SingleVinfoP::forget(this);
}

Button_Class* VinfoP::makeButton(QWidget* parent, const char* caption, int style, QRect at) {
    auto* button = new Button_Class(parent);
    // A child's geometry is relative to its parent, while the design places are in window
    // coordinates. "Write" at (679, 457) on the bar at (634, 447) gets the local place (45, 10)
    // and then moves with the bar.
    const QPoint origin = parent == this ? QPoint(0, 0) : parent->pos();
    button->setGeometry(at.translated(-origin));
    button->Caption = QString::fromUtf8(caption);
    button->Style = style;
    button->FontSize = kInfoButtonFontSize;
    button->TextColor = QColor(kInfoTextColour);
    button->RC = button->GC = button->BC = kInfoButtonShade;
    // The closing style names its button "Close" when it opens; this window's keep their captions.
    button->handlers.OpenMe = [text = button->Caption](Button_Class& b) { b.Caption = text; };
    return button;
}

// The order counts twice. Each bar gets its geometry before its buttons, since their local places
// are worked out from the bar's position. Qt also stacks later siblings above earlier ones, so the
// status label lies over the grid and the overlays lie over the table and its headings.
void VinfoP::CreateControls() {
    dBar_ = new QWidget(this);
    dBar_->setGeometry(kInfoDBar);
    // The same conversion as in makeButton: (741, 457) becomes (107, 10) on the bar.
    exitC_ = makeCloseButton(dBar_, kInfoExitPlace.translated(-dBar_->pos()), QStringLiteral("OK"),
                             [this] { model_->ExitC_Click(); });
    fBar_ = new QWidget(this);
    fBar_->setGeometry(kInfoFBar);
    for (std::size_t i = 0; i < kInfoButF.size(); ++i) {
        const ButtonPlace& place = kInfoButF[i];
        butF_[i] = makeButton(i == 0 ? dBar_ : fBar_, place.caption, place.style, place.at);
        butF_[i]->setVisible(place.visible);
        // `i` is captured by value; a reference would dangle once the loop has ended.
        butF_[i]->handlers.Click = [this, i](Button_Class&) { model_->ButF_Click(static_cast<int>(i)); };
    }

    ipt_ = new Widgets::VptGridControl(this);
    ipt_->setGeometry(kInfoGrid);
    IPT_Open();
    answerStatus_ = new AnswerStatusLabel(this, answerPlace(kInfoGrid));

    for (const LabelPlace& place : kInfoCaps) {
        auto* label = new QLabel(QString::fromUtf8(place.text), this);
        label->setAlignment(Qt::AlignCenter);
        QFont font("Arial");
        font.setPointSize(kInfoLabelPoints);
        label->setFont(font);
        // A heading wider than its place (the screen's font may run wider) grows about its centre
        // rather than losing letters.
        QRect at = place.at;
        const int need = QFontMetrics(font).horizontalAdvance(label->text()) + 4;
        // The odd pixel goes to the right. A place 94 wide with a need of 101 is 7 short: the left
        // edge moves out by 3 and the right by 4, giving exactly 101.
        if (need > at.width()) at.adjust(-(need - at.width()) / 2, 0, (need - at.width() + 1) / 2, 0);
        label->setGeometry(at);
        // Padding to six digits keeps leading zeros; a colour such as 0x00FF00 would otherwise
        // come out as a four-digit code with another meaning.
        label->setStyleSheet(QString("color: #%1; background: transparent;").arg(kInfoLabelColour, 6, 16, QChar('0')));
        cap_[static_cast<std::size_t>(place.index)] = label;
    }

    renameCon_ = new Widgets::RenameContainer(this);
    renameCon_->setGeometry(-303, -86, 285, 46);
    renameCon_->hide();
    // `value` is the table row being renamed: the model passes it in with RenameShowMe and reads
    // it as a row again here.
    renameCon_->model().RenameObj = [this](const std::string& kind, int value, const std::string& text) {
        model_->RenameCon_RenameObj(kind, value, text);
    };
    renameCon_->model().OnShow = [this] { model_->RenameCon_OnShow(); };
    renameCon_->model().OnHide = [this] { model_->RenameCon_OnHide(); };

    vpadd_ = new VPaddCont(this);
    vpadd_->setGeometry(-257, -28, 232, 58);
    vpadd_->hide();
    vpadd_->OnShow = [this] { model_->VPadd_OnShow(); };
    vpadd_->OnHide = [this] { model_->VPadd_OnHide(); };
    vpadd_->AddVP = [this](const std::string& text, int control) { model_->VPadd_AddVP(text, control); };

    modEdit_ = new ModEditCont(this);
    modEdit_->setGeometry(-178, 42, 153, 40);
    modEdit_->hide();
    modEdit_->OnShow = [this] { model_->ModEdit_OnShow(); };
    modEdit_->OnHide = [this] { model_->ModEdit_OnHide(); };

    // Holds the addresses of the members, so that the loop fills the members themselves. The
    // handlers below need all three buttons to exist.
    std::array<Button_Class**, 3> requests{&bReqGB_, &bReqGR_, &bReqSB_};
    for (std::size_t i = 0; i < requests.size(); ++i) {
        *requests[i] = makeButton(this, kInfoRequests[i].caption, kInfoRequests[i].style, kInfoRequests[i].at);
        (*requests[i])->hide();
    }
    bReqGB_->handlers.Click = [this](Button_Class&) { model_->bReqGB_Click(); };
    bReqGR_->handlers.Click = [this](Button_Class&) { model_->bReqGR_Click(); };
    bReqSB_->handlers.Click = [this](Button_Class&) { model_->bReqSB_Click(); };
}

// The table's design values, then the columns and colours of its set-up; its events go to the model.
void VinfoP::IPT_Open() {
    Widgets::VptGridModel& grid = ipt_->model();
    grid.Cols = 5;
    grid.Rows = 50;
    grid.TextSize = kInfoGridTextSize;
    grid.ColorGrid = kInfoGridLines;
    grid.Color_BackGrd = 0x000000;
    // The qualification is needed: inside the class the plain name means this void method, not the
    // free function that returns the columns.
    const GridSetUp setUp = VinfoP_Module::IPT_Open();
    grid.RowHeight = setUp.rowHeight;
    std::vector<int> widths;
    for (const GridColumn& column : setUp.columns) widths.push_back(column.width);
    ipt_->Initialize(widths, kColumns);
    for (std::size_t c = 0; c < setUp.columns.size(); ++c) {
        const GridColumn& column = setUp.columns[c];
        grid.Color_Back[c] = column.back;
        grid.Color_Fore[c] = column.fore;
        grid.Color_BackSel[c] = column.backSelected;
        grid.Color_ForeSel[c] = column.foreSelected;
        grid.ColCentred[c] = column.centred;
    }
    grid.Color_BackGrd = setUp.background;
    grid.ColType[static_cast<std::size_t>(setUp.sliderColumn)] = 1;
    ipt_->SetRow(setUp.selectedRow);

    grid.GetCaption = [this](int row, int column) { return model_->IPT_GetCaption(row, column); };
    grid.PopCell = [this](int row, int column, int /*top*/) { model_->IPT_PopCell(row, column); };
    grid.Mouse_Down = [this](int row, int column, int x, int y) { model_->IPT_Mouse_Down(row, column, x, y); };
    grid.Mouse_Drag = [this](int row, int column, int x, int y) { model_->IPT_Mouse_Drag(row, column, x, y); };
    grid.Mouse_Up = [this](int row, int column, int x, int y) { model_->IPT_Mouse_Up(row, column, x, y); };
    // This callback gives the column before the row, the reverse of the model's callbacks above.
    // Swapping them would compile, as both are int.
    ipt_->GetPicture = [this](QPainter& g, int column, int row) { IPT_GetPicture(g, column, row); };
}

// The slider cell is the entry control's picture from its slider on, with the entry's value text
// centred over it; a row without an entry shows the cell's background.
void VinfoP::IPT_GetPicture(QPainter& g, int column, int row) {
    const Widgets::VptGridModel& grid = ipt_->model();
    const auto c = static_cast<std::size_t>(column);
    const int w = grid.ColWidth[c];
    g.fillRect(0, 0, w, grid.RowHeight, rgb(grid.Color_Back[c]));
    StSVirPRGCont* control = model_->EntryControl(row);
    // Ends with the background alone: neither frame nor text is drawn for such a row.
    if (control == nullptr) return;
    if (const QImage* picture = Widgets::imageOf(control->ImageX(editState().CUR_CHANNEL, 0))) {
        // Drawing starts kSliderOffset pixels left of the cell, which pushes the part before the
        // slider out of it. The model's mouse handlers add the same offset to x, so a press meets
        // the control where the picture shows it; the two must change together.
        g.drawImage(QPointF(-kSliderOffset, 0), *picture);
    }
    g.setPen(QColor(kInfoGridLines));
    g.drawRect(0, 0, w, grid.RowHeight);
    QFont font("Arial");
    font.setPixelSize(grid.TextSize);
    font.setBold(false);
    g.setFont(font);
    g.setPen(rgb(grid.Color_Fore[c]));
    const QString text = QString::fromStdString(model_->SliderText(row));
    // A text 31 wide in a cell of 200 starts at 84. A text wider than the cell gives a negative x
    // and runs over on both sides.
    const int x = (w - QFontMetrics(font).horizontalAdvance(text)) / 2;
    g.drawText(x, kSliderTextBaseline, text);
}

// Gives nullptr outside 0 to 5, so a caller must test the result.
Button_Class* VinfoP::ButF(int index) const {
    return index >= 0 && index < static_cast<int>(butF_.size()) ? butF_[static_cast<std::size_t>(index)] : nullptr;
}

// Slot 4 lies within the range but holds no label, so it gives nullptr as well.
QLabel* VinfoP::Cap(int index) const {
    return index >= 0 && index < static_cast<int>(cap_.size()) ? cap_[static_cast<std::size_t>(index)] : nullptr;
}

// ---- InfoWindowScreen ----------------------------------------------------------------------------

void VinfoP::SetTitle(const std::string& title) { setWindowTitle(QString::fromStdString(title)); }

// Modality takes effect when a window is shown, so it is set before show(). On a window already
// visible show() changes nothing, and the last two calls bring it to the front; the model's
// Event_Open does not run again.
void VinfoP::ShowModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

// move() takes the position with the window frame and resize() the size without it, just as x(),
// y(), width() and height() report them in set_LTWH. A remembered place therefore comes back
// without drifting by the frame's thickness.
void VinfoP::SetPlace(int left, int top, int w, int h) {
    move(left, top);
    resize(w, h);
}

void VinfoP::ApplyLayout(const VinfoP_Module::Layout& layout) {
    const auto rect = [](const Rect& r) { return QRect(r.left, r.top, r.width, r.height); };
    dBar_->setGeometry(rect(layout.dBar));
    fBar_->setGeometry(rect(layout.fBar));
    ipt_->setGeometry(rect(layout.grid));
    // The label is a child of the window, not of the grid, so it has to follow by hand, after the
    // grid has its new geometry.
    answerStatus_->setPlace(answerPlace(ipt_->geometry()));
}

StatusLabel* VinfoP::AnswerStatus() { return answerStatus_; }

// Hiding a bar hides its buttons but keeps each one's own setting: "Remove", "Down" and "Up",
// hidden at creation, stay hidden when the bars return.
void VinfoP::SetBarsVisible(bool visible) {
    dBar_->setVisible(visible);
    fBar_->setVisible(visible);
}

void VinfoP::SetGridVisible(bool visible) { ipt_->setVisible(visible); }

// Sets the count without redrawing; on a window already shown the model follows it with
// ReDrawGrid.
void VinfoP::SetGridRows(int rows) { ipt_->model().Rows = rows; }

void VinfoP::ReDrawGrid() { ipt_->reDraw(false); }

void VinfoP::RedrawSliderCell(int row) { ipt_->RefreshCell(kColSlider, row); }

bool VinfoP::RenameVisible() const { return renameCon_->isVisible(); }

void VinfoP::RenameShowMe(const std::string& kind, const std::string& text, int left, int top, int w, int h, int value,
                          int barWidth) {
    renameCon_->ShowMe(kind, text, left, top, w, h, value, barWidth);
}

bool VinfoP::AddVisible() const { return vpadd_->isVisible(); }

void VinfoP::AddShowMe(const std::string& kind, int left, int top, int w, int h) {
    vpadd_->ShowMe(kind, left, top, w, h);
}

bool VinfoP::ModEditVisible() const { return modEdit_->isVisible(); }

void VinfoP::ModEditShowMe(const std::string& kind, int left, int top, int w, int h, int dimmer) {
    modEdit_->ShowMe(kind, left, top, w, h, dimmer);
}

// ---- events --------------------------------------------------------------------------------------

void VinfoP::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt sends a show event at each show, but the model may be opened only once per window. The
    // flag also lets moves and resizes be remembered from now on; those Qt delivers before the
    // first show, from the design size or SetPlace, are not.
    if (opened_) return;
    opened_ = true;
    model_->Event_Open();
    BUFF = QImage(size(), QImage::Format_ARGB32);
}

void VinfoP::closeEvent(QCloseEvent* event) {
    // Must come first: deletion happens later, and an opener may ask for a window straight after
    // close(). With the slot cleared, instance() builds a fresh one instead of returning this
    // dying one. Event_Close still runs within close(), so the current program's tables are back
    // in their holder before the next window reads them.
    SingleVinfoP::forget(this);
    model_->Event_Close();
    QWidget::closeEvent(event);
}

void VinfoP::changeEvent(QEvent* event) {
    // The event comes on losing activation as well as on gaining it; isActiveWindow() picks out
    // the gain. Taking the focus then lets key presses reach this window's handlers.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        setFocus();
        model_->Event_Activate();
    }
    QWidget::changeEvent(event);
}

void VinfoP::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (opened_) set_LTWH();
}

void VinfoP::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resize can arrive before CreateControls has run, and ApplyLayout would then follow null
    // pointers.
    if (ipt_ == nullptr) return;
    // Besides the layout, this shows any visible overlay again at the new size, so that it keeps
    // covering the window.
    model_->ResizeMe();
    if (opened_) set_LTWH();
}

void VinfoP::set_LTWH() { model_->set_LTWH(x(), y(), width(), height()); }

void VinfoP::keyPressEvent(QKeyEvent* event) {
    // A key the model reports as consumed stops here; otherwise it goes on to the shared window
    // key handling.
    if (model_->KeyConsumed()) return event->accept();
    WindowKeyEvents::keyDown(*this, 0, 0, *event);
}

void VinfoP::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void VinfoP::init_BUFF() {
    // The background is painted once per size and reused by later paints. The stored size starts
    // at 0 by 0, so the first paint of a real window always fills the picture, whose pixels QImage
    // leaves uninitialised.
    if (width() == gWidth && height() == gHeight) return;
    BUFF = QImage(size(), QImage::Format_ARGB32);
    gWidth = width();
    gHeight = height();
    QPainter bgh(&BUFF);
    Global_Module::PaintBackground_EDIT(bgh, 0, 0, width(), height());
}

void VinfoP::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), QColor(WindowColours::kEditorBackground));
    init_BUFF();
    g.translate(-Widgets::scrolledBy(*this));  // the picture moves with the controls over it
    g.drawImage(0, 0, BUFF);
}

// ---- openers -------------------------------------------------------------------------------------

namespace VinfoP_Module {

namespace {

class WindowOpener final : public InfoWindowOpener {
public:
    // Existing is not enough: instance() makes a window before it is shown, and it counts as open
    // only when the editing state says so too.
    bool IsOpen() const override { return VinfoP::openInstance() != nullptr && editingState().VinfoP_Win > 0; }
    void Close() override {
        // Goes through openInstance(), since instance() would build a window merely to close it.
        if (VinfoP* window = VinfoP::openInstance()) window->close();
    }
    void ShowMePrg(int channel) override {
        // Checked before instance() is called, so a bad channel creates no window. A valid channel
        // may still pass a null program, which the model takes as an empty title.
        if (channel < 0 || channel >= ObjectKinds::kChannels) return;
        VinfoP::instance().ShowMePrg(channel, editState().ZR5EDIT[static_cast<std::size_t>(channel)].get());
    }
    void ShowMeObj(int id) override {
        ZR5Class* store = editState().ZR5OBJ;
        // The id is tested before the store is indexed with it; an unknown id leaves things as
        // they are and opens nothing.
        if (store == nullptr || !store->Program.contains(id)) return;
        VinfoP::instance().ShowMeObj(id, store->Program[id]);
    }
};

}  // namespace

InfoWindowOpener& infoWindowOpener() {
    // Built at the first call and the same object ever after. It holds no window pointer but looks
    // the window up on each call, so it stays usable while windows come and go.
    static WindowOpener opener;
    return opener;
}

}  // namespace VinfoP_Module
