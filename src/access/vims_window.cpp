/*
 * Builds the fixed-size window around the engine's models and carries events between the two. A
 * user event goes to the engine or to VIMSWindowModel, which change the models, and
 * syncFromEngine() then copies visibility, texts and focus back to the widgets. The constructor
 * lays out hidden controls; the first show event opens the session and the close event, or failing
 * that the destructor, ends it, with opened_ keeping the two paired. While the session is open,
 * SummaryLists also passes layer and zone names from the summaries to the engine.
 */
#include "access/vims_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

#include "access/labels/spoken_list_box.h"
#include "access/roz_class.h"
#include "access/roz_summary_lists.h"
#include "access/roz_value_chooser_widgets.h"
#include "access/spoken_windows.h"
#include "access/vim_menu/vims_menu_bar.h"
#include "access/vim_menu/vims_menu_bar_widget.h"
#include "access/vims_module.h"
#include "model/core/change_hub.h"
#include "widgets/windows/current_editor_window.h"
#include "widgets/windows/search_combo_box.h"
#include "widgets/windows/single_window.h"

namespace {

// A control's rectangle in pixels, relative to the surface.
struct Place {
    int left, top, width, height;
};

// The tree lists XList(0) to XList(12): three columns, five rows.
constexpr Place kXList[] = {
    {9, 32, 180, 60},  {193, 32, 180, 60},  {377, 32, 180, 60}, {9, 96, 180, 60},   {193, 96, 180, 60},
    {377, 96, 180, 60}, {9, 160, 180, 60},  {193, 160, 180, 60}, {377, 160, 180, 60}, {9, 224, 180, 60},
    {193, 224, 180, 60}, {9, 289, 180, 60}, {193, 289, 180, 60},
};
// Fills the third column below XList(8), where the last two rows of the tree hold two lists
// instead of three.
constexpr Place kParList{377, 224, 180, 125};
constexpr Place kParDSPL{563, 58, 277, 100};
constexpr Place kSearC{563, 32, 277, 20};
constexpr Place kROZValL{563, 163, 277, 100};
// Shares its top left corner with the value list, since the preferred style decides which of the
// two choosers is used.
constexpr Place kROZValC{563, 163, 284, 20};
constexpr Place kStatL{569, 270, 271, 74};
constexpr Place kStatV{9, 9, 831, 15};
constexpr int kStatusPoints = 11;

void place(QWidget& widget, const Place& p) { widget.setGeometry(p.left, p.top, p.width, p.height); }

QLabel* makeStatus(QWidget* parent, const char* name, const Place& p) {
    auto* label = new QLabel(QStringLiteral("-"), parent);
    label->setObjectName(QString::fromLatin1(name));
    place(*label, p);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kStatusPoints);  // the layout's points are the screen's pixels
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    // White text as the layout gives it, on a dark field of its own so that it reads on the
    // window's light default background.
    label->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255); background-color: rgb(72, 72, 72)"));
    return label;
}

}  // namespace

// Hands the summaries' layer and zone names to the engine while the window is open, then shows
// the refilled lists.
class VIMS::SummaryLists : public LayerSummary::SpokenLayerList, public SetupSummaryViews::SpokenZoneList {
public:
    // The two subscriptions come last in member order, so lists_ and window_ are ready before a
    // summary can call in, and on destruction the listening ends before lists_ goes.
    SummaryLists(RozClass& engine, VIMS& window)
        : lists_(engine),
          window_(window),
          layers_(LayerSummary::Listen(static_cast<LayerSummary::SpokenLayerList&>(*this))),
          zones_(SetupSummaryViews::Listen(static_cast<SetupSummaryViews::SpokenZoneList&>(*this))) {}
    // Both subscriptions are tied to this object's address, so a copy would not be the one
    // listening.
    SummaryLists(const SummaryLists&) = delete;
    SummaryLists& operator=(const SummaryLists&) = delete;

    void ADD_LAYERS(const std::string& heading, const std::vector<std::string>& names, int last) override {
        lists_.ADD_LAYERS(heading, names, last);
        // ADD_LAYERS changes the engine's models alone; the widgets show the new rows after this
        // sync.
        window_.syncFromEngine();
    }
    void ADD_ZONES(const std::string& setupName, const SetupSummaryViews::ZoneNames& zoneNames, int last) override {
        lists_.ADD_ZONES(setupName, zoneNames, last);
        window_.syncFromEngine();
    }
    void SetControlFocus() override { lists_.SetControlFocus(); }

private:
    RozSummaryLists lists_;
    VIMS& window_;
    Subscription layers_;
    Subscription zones_;
};

VIMS& VIMS::instance() {
    return Widgets::SingleWindow<VIMS>::get([] { return new VIMS(); });
}

VIMS* VIMS::existing() { return Widgets::SingleWindow<VIMS>::existing(); }

void VIMS::release() { Widgets::SingleWindow<VIMS>::release(); }

void VIMS::ShowMe(VIMSApplication* application) {
    VIMS& window = instance();
    // Set on each call, so a window that is already open hands its menu items to the latest
    // application.
    window.model().setApplication(application);
    window.show();
    window.raise();
    window.activateWindow();
}

// The model keeps a reference to search_, which is declared before model_ so that it is built
// first and destroyed last.
VIMS::VIMS() : model_(VIMS_Module::VIMC(), MenuBarAppROZ::instance(), search_) {
    // The question captures no window: it looks the current one up when asked, so it can still be
    // answered (with no) after this window is deleted.
    VIMS_Module::AskSpokenWindowWith(VIMS_Module::SpokenWindow::Main, [] {
        const VIMS* window = existing();
        return window != nullptr && window->isOpen();
    });
    setObjectName(QStringLiteral("VIMS"));
    // Closing deletes the window, so a pointer to it or to its controls must not be kept past the
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
}

VIMS::~VIMS() {
    // Covers a window destroyed without a close event, as when it is deleted directly. After a
    // normal close opened_ is already false and nothing runs twice.
    if (opened_) Event_Close();
}

void VIMS::Layout() {
    // The bar is filled before the window is sized, because the size hint read at the end of this
    // method depends on its menus.
    bar_ = new VimsQtMenuBar(MenuBarAppROZ::instance(), *menuBar(),
                             [this](const std::string& name, int index) {
                                 model_.HandleMenuItem(name, index);
                                 syncFromEngine();
                             });
    menuBar()->setObjectName(QStringLiteral("MenuBarAppROZ"));
    surface_ = new QWidget(this);
    surface_->setObjectName(QStringLiteral("VIMSSurface"));
    surface_->setFixedSize(kWidth, kHeight);
    setCentralWidget(surface_);
    setWindowTitle(QString::fromLatin1(kTitle));
    // A document window with close and minimise buttons, neither zoom nor full screen.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    // The menu bar's height comes on top of the surface: with a bar of 22 pixels the window is 364
    // + 22 = 386 high.
    setFixedSize(kWidth, kHeight + menuBar()->sizeHint().height());
}

void VIMS::CreateControls() {
    makeLists();
    makeRightColumn();
    setTabOrder();
    // lineEdit() is null for a combo that is not editable, and the value choosers may be missing,
    // so null entries are skipped.
    for (QWidget* watched : std::initializer_list<QWidget*>{parList_, searC_, searC_->lineEdit(), rozValL_, rozValC_}) {
        if (watched) watched->installEventFilter(this);
    }
    for (SpokenListBox* list : xList_) list->installEventFilter(this);
}

void VIMS::makeLists() {
    RozClass& engine = VIMS_Module::VIMC();
    for (int i = 0; i < RozClass::kTreeLists; ++i) {
        // The widget is bound to the engine's own list, so the lists of the engine have to outlive
        // the window's.
        auto* list = new SpokenListBox(engine.LBOX[static_cast<std::size_t>(i)], surface_);
        list->setObjectName(QStringLiteral("XList%1").arg(i));
        place(*list, kXList[i]);
        list->afterUserEvent = [this] { syncFromEngine(); };
        list->hide();
        xList_[static_cast<std::size_t>(i)] = list;
    }
    parList_ = new SpokenListBox(engine.PARBOX, surface_);
    parList_->setObjectName(QStringLiteral("ParList"));
    place(*parList_, kParList);
    parList_->afterUserEvent = [this] { syncFromEngine(); };
    parList_->hide();
}

void VIMS::makeRightColumn() {
    parDSPL_ = new QWidget(surface_);
    parDSPL_->setObjectName(QStringLiteral("ParDSPL"));
    parDSPL_->setFocusPolicy(Qt::NoFocus);
    place(*parDSPL_, kParDSPL);

    searC_ = new QComboBox(surface_);
    searC_->setObjectName(QStringLiteral("SearC"));
    place(*searC_, kSearC);
    BankSearch::bindSearchCombo(*searC_, search_);
    // Rows can change while the user types, outside a full sync, so the combo is refreshed by its
    // own hook.
    search_.hooks.rowsChanged = [this] { BankSearch::syncSearchCombo(*searC_, search_); };
    searC_->hide();

    const RozValueChooserWidgets choosers = makeValueChooserWidgets(surface_, VIMS_Module::VIMC());
    rozValL_ = choosers.list;
    rozValC_ = choosers.combo;
    if (rozValL_) {
        rozValL_->setObjectName(QStringLiteral("ROZValL"));
        place(*rozValL_, kROZValL);
        rozValL_->hide();
    }
    if (rozValC_) {
        rozValC_->setObjectName(QStringLiteral("ROZValC"));
        place(*rozValC_, kROZValC);
        rozValC_->hide();
    }
    model_.hooks.focusValueChooser = [this](int style) {
        // Style 0 is the value list, any other style the combo.
        QWidget* chosen = style == 0 ? rozValL_ : rozValC_;
        if (chosen) chosen->setFocus(Qt::OtherFocusReason);
    };

    statL_ = makeStatus(surface_, "StatL", kStatL);
    statV_ = makeStatus(surface_, "StatV", kStatV);
}

void VIMS::setTabOrder() {
    // Lists 0 to 6, the parameter list, the search box, the value choosers, lists 7 to 12.
    std::vector<QWidget*> order(xList_.begin(), xList_.begin() + 7);
    // The value choosers can be null here too; leaving them out joins the search box directly to
    // list 7.
    for (QWidget* w : std::initializer_list<QWidget*>{parList_, searC_, rozValL_, rozValC_}) {
        if (w) order.push_back(w);
    }
    order.insert(order.end(), xList_.begin() + 7, xList_.end());
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

SpokenListBox* VIMS::XList(int index) const {
    return index >= 0 && index < RozClass::kTreeLists ? xList_[static_cast<std::size_t>(index)] : nullptr;
}

QAction* VIMS::menuItem(const std::string& name, int index) const { return bar_->action(name, index); }

void VIMS::syncFromEngine() {
    // Comes first because it may show or hide the search box, whose visibility is read further
    // down.
    model_.syncSearch();
    const RozClass& engine = VIMS_Module::VIMC();
    for (SpokenListBox* list : xList_) list->syncFromModel();
    parList_->syncFromModel();
    parDSPL_->setVisible(engine.DispPar.Visible);
    searC_->setVisible(search_.visible());
    if (rozValL_) rozValL_->setVisible(engine.ValueBoxL.Visible);
    if (rozValC_) rozValC_->setVisible(engine.ValueBoxC.Visible);
    statL_->setText(QString::fromStdString(engine.StatL));
    statV_->setText(QString::fromStdString(engine.StatV));
    // Runs after the visibility updates, since a list that is still hidden cannot take the focus.
    focusLastControl();
}

// The engine names the list it gives the focus (a mode change focuses its top page): the window
// moves the keyboard focus there; the engine has spoken the list already.
void VIMS::focusLastControl() {
    const VIMSListClass* last = VIMS_Module::VIMC().LastControl;
    // Focus moves once per change of LastControl. Without this test each sync would pull the
    // keyboard back to that list after the user had tabbed away.
    if (last == lastControl_) return;
    lastControl_ = last;
    std::vector<SpokenListBox*> lists(xList_.begin(), xList_.end());
    lists.push_back(parList_);
    for (SpokenListBox* list : lists) {
        if (&list->model() == last && list->isVisible() && !list->hasFocus()) list->takeFocusQuietly();
    }
}

void VIMS::Event_Open() {
    // Set before the rest, so that the question registered in the constructor already answers yes
    // during the steps below.
    opened_ = true;
    VIMS_Module::FollowSpokenWindows();
    model_.Event_Open();
    // Made after the model has opened, because opening clears the lists and would wipe names a
    // summary had put there.
    summaries_ = std::make_unique<SummaryLists>(VIMS_Module::VIMC(), *this);
    syncFromEngine();
}

void VIMS::Event_Close() {
    opened_ = false;
    // The summaries stop first, so none can refill a list that the model is about to clear.
    summaries_.reset();
    model_.Event_Close();
    VIMS_Module::FollowSpokenWindows();
}

void VIMS::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events come again, for example when a minimised window is restored; the session must
    // not be reset then.
    if (!opened_) Event_Open();
}

void VIMS::closeEvent(QCloseEvent* event) {
    if (opened_) Event_Close();
    QMainWindow::closeEvent(event);
}

void VIMS::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // ActivationChange is sent on losing activation as well, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) New_ProgramModule::Cur_Form() = this;
}

bool VIMS::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        model_.Event_KeyDown(key->text().toStdString(), (key->modifiers() & Qt::ShiftModifier) != 0);
        syncFromEngine();
    }
    // The base class returns false, so the key still reaches the watched control after the model
    // has seen it.
    return QMainWindow::eventFilter(watched, event);
}
