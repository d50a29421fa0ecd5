/*
 * Builds the Qt window of the effect chain editor and joins it to the model it holds. Clicks,
 * scrolling and close requests go into the model, which answers through the View calls that move
 * the rack panels, show notices and close the further-parameters window. Chain data arrives
 * through listeners attached at the first show and detached at close. OpenMe prepares the model
 * before the window shows, and closeEvent lets the model refuse a close. The functions at the end
 * create, find and release the single shared window.
 */
#include "editors/effects/chain/effect_chain_editor_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

#include "codec/object_kinds.h"
#include "editing/core/state/edit_context.h"
#include "editors/effects/chain/effect_box_panel.h"
#include "editors/effects/chain/effect_chain_map.h"
#include "editors/effects/chain/effect_rack.h"
#include "editors/effects/chain/further_parameters_window.h"
#include "model/core/window_views.h"
#include "model/views/transaction_views.h"
#include "platform/dialogs/problem.h"
#include "platform/dialogs/qt_modal_loop.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/controls/skinned_scroll_bar.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/windows/answer_status_label.h"
#include "widgets/windows/current_editor_window.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"
#include "widgets/windows/window_scrolling.h"

namespace {

using namespace EffectChainEditor;

constexpr int kEditorWidth = 1026;
constexpr int kEditorHeight = 620;
constexpr int kEditorMinWidth = 600;
constexpr int kEditorMinHeight = 200;
constexpr int kEditorMaxHeight = 32000;
constexpr QRect kEditorRackPlace(4, 68, 1000, 518);
constexpr QRect kEditorScrollPlace(1010, 68, 16, 518);
constexpr QRect kEditorLcdPlace(77, 29, 166, 32);
constexpr QRect kEditorLabelPlace(13, 29, 52, 20);
constexpr QRect kEditorMapPlace(469, 4, 513, 60);
constexpr QRect kEditorExitPlace(916, 592, 52, 18);
constexpr QRect kEditorAnswerStatusPlace(13, 592, 600, 18);  // on the exit button's row
constexpr int kEditorBottomMargin = 30;  // the "OK" button's top is the height less this
constexpr int kEditorRackBottomGap = 6;

// The index is both the number the model's ButC_Click switches on and the suffix of the object
// name, so 7 gives ButC7. An empty tooltip sets none.
struct EditorButtonSpec {
    int index;
    const char* caption;
    QRect place;
    int rgb[3];
    const char* tooltip;
};
constexpr EditorButtonSpec kEditorButtons[] = {
    {4, "ASR & LFO", {7, 4, 70, 18}, {15, 30, 50}, ""},
    {3, "Functions", {77, 4, 70, 18}, {15, 30, 50}, ""},
    {6, "Modulation", {147, 4, 70, 18}, {15, 30, 50}, ""},
    {8, "Receive FX", {217, 4, 70, 18}, {15, 30, 50}, "Request the current FX Chain"},
    {7, "Write", {274, 36, 56, 18}, {25, 50, 60}, ""},
};

using SingleFXWinWindow = Widgets::SingleWindow<FXWinWindow>;

}  // namespace

FXWinWindow::FXWinWindow() : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                                  Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint) {
    // Qt deletes the window after an accepted close, so a pointer to it must not be kept past
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Effect Chain"));
    setModal(true);
    resize(kEditorWidth, kEditorHeight);
    setMinimumSize(kEditorMinWidth, kEditorMinHeight);
    Widgets::reflowsToItsSize(*this);
    // The width can shrink to 600 but not grow past the designed 1026; the height may run from 200
    // to 32000.
    setMaximumSize(kEditorWidth, kEditorMaxHeight);
    model_.view = this;

    std::size_t n = 0;
    for (const EditorButtonSpec& spec : kEditorButtons) {
        auto* b = new Button_Class(this);
        b->setObjectName(QString("ButC%1").arg(spec.index));
        b->setGeometry(spec.place);
        b->Caption = spec.caption;
        b->FontSize = 10;
        if (*spec.tooltip != '\0') b->setToolTip(spec.tooltip);
        b->handlers.OpenMe = [spec](Button_Class& button) {
            button.RC = spec.rgb[0], button.GC = spec.rgb[1], button.BC = spec.rgb[2];
            button.TextColor = Qt::white;
        };
        const int index = spec.index;
        b->handlers.Click = [this, index](Button_Class&) { model_.ButC_Click(index, ChainName()); };
        buttons_[n++] = {spec.index, b};
    }
    label_ = new QLabel(QStringLiteral("FX Chain:"), this);
    label_->setObjectName("StaticText1");
    label_->setGeometry(kEditorLabelPlace);
    label_->setStyleSheet("color: #CECECE; font-size: 11px;");
    lcd_ = new LCDClass(this);
    lcd_->setObjectName("LCD");
    lcd_->setGeometry(kEditorLcdPlace);
    // Label 0 holds the chain name; ChainName reads this caption back when a button is clicked or
    // a close is requested.
    lcd_->Add_Label(0, 0, 280, 20, false, 11, true, QColor(Qt::black));
    lcd_->Add_Label(3, 13, 87, 15, false, 11, false, QColor(0x27, 0x27, 0x27));
    map_ = new FXChainPanel(this);
    map_->setObjectName("ChainMap");
    map_->setGeometry(kEditorMapPlace);
    rack_ = new FXBContainer(model_.FXRack, this);
    rack_->setObjectName("FXBC");
    rack_->setGeometry(kEditorRackPlace);
    for (int i = 0; i < ObjectKinds::kEffectBoxes; ++i) {
        FXRack(i)->onMore = [this](int box) { FXMore().ShowBox(box, this); };
    }
    scroll_ = new Widgets::LscrollClass(this);
    scroll_->setObjectName("ScrollMe");
    scroll_->setGeometry(kEditorScrollPlace);
    scroll_->Orient = 0;
    scroll_->Max = kScrollMax;
    scroll_->LargeChange = 10;
    scroll_->Value = 0;
    // The bar's value is the index of the top box: 3 brings boxes 3 to 7 into the rack, as far as
    // they exist.
    scroll_->Changed = [this](Widgets::LscrollClass& bar) { model_.ManageBoxes(bar.Value); };
    exit_ = makeCloseButton(this, kEditorExitPlace, QStringLiteral("OK"), [this] { close(); });
    exit_->setObjectName("ExitC");
    answerStatus_ = new AnswerStatusLabel(this, kEditorAnswerStatusPlace);
}

// Detaches here too, for a window destroyed without passing through closeEvent. Left to Qt, the
// child rack would be deleted only in the base class destructor, after the members, and its panels
// would then refer to a model that is gone.
FXWinWindow::~FXWinWindow() {
    detachViews();
    delete rack_;  // its panels show the model's boxes: gone before the model
}

// Runs once per showing; attached_ keeps a repeated call from registering the window twice, and
// detachViews clears it so that the pair stays balanced.
void FXWinWindow::attachViews() {
    if (attached_) return;
    attached_ = true;
    chainShown_ = EffectChainViews::Listen(static_cast<EffectChainViews::ChainView&>(*this));
    editorOpen_ = EffectChainViews::ListenAsEditorWindow();
    nameShown_ = EffectChainEditorSends::Listen(static_cast<EffectChainEditorSends::ChainEditorDisplay&>(*this));
    WindowViews<FXWinWindow>::opened(*this);
}

void FXWinWindow::detachViews() {
    if (!attached_) return;
    attached_ = false;
    chainShown_ = {};
    editorOpen_.reset();
    nameShown_.reset();
    WindowViews<FXWinWindow>::closed(*this);
}

void FXWinWindow::ShowMe(int value) {
    OpenMe(value);
    platform::execModal(*this);
}

// The model goes first because show() can run showEvent and so Opened at once. On a window already
// open this clears the change flag and arms a new chain request, but does not run Opened again.
void FXWinWindow::OpenMe(int value) {
    model_.ShowMe(value);
    show();
    raise();
    activateWindow();
}

FXRackCon* FXWinWindow::FXRack(int box) const { return rack_->FXRack(box); }

Button_Class* FXWinWindow::ButC(int index) const {
    for (const auto& [i, b] : buttons_) {
        if (i == index) return b;
    }
    return nullptr;
}

std::string FXWinWindow::ChainName() const { return lcd_->Caption[0].toStdString(); }

// Copies the model's slot to the widget, so places must be updated before the call.
void FXWinWindow::PlaceSlot(int box) {
    FXRackCon* panel = FXRack(box);
    if (panel == nullptr) return;
    const Slot& place = model_.places[static_cast<std::size_t>(box)];
    panel->move(0, place.top);
    panel->setVisible(place.visible);
    if (place.visible) panel->update();
}

void FXWinWindow::ShowScrollBar(bool shown) { scroll_->setVisible(shown); }

int FXWinWindow::RackHeight() const { return rack_->height(); }

void FXWinWindow::Tell(const std::string& text) { (void)platform::show(platform::Outcome::failed(text)); }

StatusLabel* FXWinWindow::AnswerStatus() { return answerStatus_; }

void FXWinWindow::CloseFurther() {
    if (FXMoreWindow* more = openFXMore()) more->close();
}

int FXWinWindow::MapAdapter::NoOfFX() const { return map_->NoOfFX(); }
void FXWinWindow::MapAdapter::setChain(int boxes) { map_->setChain(boxes); }
void FXWinWindow::MapAdapter::SetCaption(int box) {
    map_->SetCaption(box);
    map_->reDraw(false);
}

void FXWinWindow::OrganizeChain(int boxes) {
    model_.OrganizeChain(boxes, &mapAdapter_);
    // The model ignores the layout while the editor is not open, so the other listeners are not
    // told of it either.
    if (model_.open) EffectChainRack::TellOrganized(boxes);
}

void FXWinWindow::ChainMapSetCaption(int box) {
    if (!model_.open) return;
    mapAdapter_.SetCaption(box);
    EffectChainRack::TellCaption(box);
}

void FXWinWindow::SetChainMap(int boxes) {
    if (mapAdapter_.NoOfFX() != boxes) mapAdapter_.setChain(boxes);
}

bool FXWinWindow::BoxExists(int box) const {
    return box >= 0 && box < ObjectKinds::kEffectBoxes && model_.FXRack[static_cast<std::size_t>(box)].exists;
}

// Makes the box exist and loads its preset but does not position it; that takes PlaceBox or a
// ManageBoxes pass. The exists flag is set first because a rack panel draws only when it exists.
void FXWinWindow::ShowBox(int box, int preset) {
    if (box < 0 || box >= ObjectKinds::kEffectBoxes) return;
    EffectBoxPanel::BoxPanelModel& panel = model_.FXRack[static_cast<std::size_t>(box)];
    panel.exists = true;
    panel.InitializeR();
    panel.Select_FXPR(preset);
}

// Hides only this panel and leaves the rest where they stand. The gap closes at the next
// ManageBoxes: with boxes 0 to 3 and box 1 removed, top 0 puts box 2 at 103.
void FXWinWindow::RemoveBox(int box) {
    if (box < 0 || box >= ObjectKinds::kEffectBoxes) return;
    model_.FXRack[static_cast<std::size_t>(box)].exists = false;
    model_.places[static_cast<std::size_t>(box)].visible = false;
    PlaceSlot(box);
}

void FXWinWindow::PlaceBox(int box, bool visible, int top) {
    if (box < 0 || box >= ObjectKinds::kEffectBoxes) return;
    model_.places[static_cast<std::size_t>(box)] = {visible, top};
    PlaceSlot(box);
}

void FXWinWindow::Select_FX(int box, int algorithm, int parameterCount, const std::string& category) {
    if (!model_.open || box < 0 || box >= ObjectKinds::kEffectBoxes) return;
    model_.FXRack[static_cast<std::size_t>(box)].Select_FX(algorithm, parameterCount, category);
}

void FXWinWindow::SetCaption(int index, const std::string& text) { lcd_->SetCaption(index, QString::fromStdString(text)); }

bool FXWinWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        New_ProgramModule::Cur_Form() = this;
        Win_Manage_Module::setEditContext(Win_Manage_Module::kContextEffectChainWindow);
        setFocus();
    }
    return QDialog::event(event);
}

void FXWinWindow::showEvent(QShowEvent* event) {
    // Qt can send show events again, for example when a minimised window is restored; the open
    // flag keeps those from attaching and resetting the rack a second time.
    if (!model_.open) {
        attachViews();
        model_.Opened();
        FXRack(0)->InitializeR();
    }
    QDialog::showEvent(event);
}

// A refused close leaves the listeners attached and the model open, so editing simply continues.
// Once accepted, the listeners go before the model is marked closed, so no chain data reaches a
// window that is shutting down.
void FXWinWindow::closeEvent(QCloseEvent* event) {
    if (!model_.CancelClose(ChainName())) {
        event->ignore();
        return;
    }
    detachViews();
    model_.Closed();
    // QDialog::closeEvent calls reject() on a visible dialog. The flag sends that call to the base
    // class, which ends the dialog; without it reject() would ask for a close again. Escape
    // arrives with the flag clear and so takes the full close path with its question.
    closing_ = true;
    QDialog::closeEvent(event);  // ends the modal loop through reject()
    closing_ = false;
}

void FXWinWindow::reject() {
    if (closing_) return QDialog::reject();
    close();
}

// The rack keeps its laid-out height until the window is resized.
void FXWinWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // At the designed height of 620 the formula below gives 516, not the designed 518, so the
    // first layout is left alone. Once the height has changed, resized_ makes the formula apply at
    // 620 as well.
    if (!resized_ && height() == kEditorHeight) return;
    resized_ = true;
    // At height 800 the rack gets 800 - 30 - 68 - 6 = 696 pixels and the button moves to 770; the
    // status line shifts by the same 178 pixels as the button.
    const int rackHeight = height() - kEditorBottomMargin - rack_->y() - kEditorRackBottomGap;
    rack_->resize(rack_->width(), rackHeight);
    scroll_->resize(scroll_->width(), rackHeight);
    exit_->move(exit_->x(), height() - kEditorBottomMargin);
    answerStatus_->setPlace(kEditorAnswerStatusPlace.translated(0, exit_->y() - kEditorExitPlace.y()));
}

void FXWinWindow::keyPressEvent(QKeyEvent* event) { (void)WindowKeyEvents::keyDown(*this, 0, 0, *event); }

void FXWinWindow::mousePressEvent(QMouseEvent* event) {
    // A click that reaches the window itself takes the keyboard focus back from a child, so that
    // keyPressEvent gets the keys.
    setFocus();
    QDialog::mousePressEvent(event);
}

void FXWinWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
}

FXWinWindow& FXWin() {
    return SingleFXWinWindow::get([] { return new FXWinWindow; });
}

// Never creates the window, unlike FXWin, and returns nullptr also for one that exists but has not
// been shown yet or has closed. Callers must check the result.
FXWinWindow* openFXWin() {
    FXWinWindow* window = SingleFXWinWindow::existing();
    return window != nullptr && window->model().open ? window : nullptr;
}

void releaseFXWin() { SingleFXWinWindow::release(); }
