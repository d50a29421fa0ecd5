/*
 * Builds the MIDI set-up window from Qt widgets and keeps it in step with a model that outlives
 * it. User actions go from a widget's signal or callback to a model handler; the model then calls
 * changed, and refresh() writes its whole state back into the widgets. The refreshing_ flag breaks
 * the loop this would otherwise make. The window and the model are each created on first use, and
 * on release the window has to go first.
 */
#include "ui/midi_setup/midi_setup_window.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include <algorithm>

#include "ui/midi_setup/midi_setup_button.h"
#include "ui/midi_setup/midi_setup_controls.h"
#include "widgets/windows/single_window.h"

namespace MidiSetup {

namespace {

const QColor kBackground(65, 65, 65);

using SingleMidiSetupWindow = Widgets::SingleWindow<MidiSetupWindow>;

// Empty until MIDI_IO_model() fills it. Handing out the pointer by reference lets releaseMIDI_IO()
// reset it, after which the next use makes a new model.
std::unique_ptr<MIDI_IO_Model>& modelInstance() {
    static std::unique_ptr<MIDI_IO_Model> model;
    return model;
}

QLabel* label(QWidget* parent, const char* text, QRect place, int fontSize = 12,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    // The parent owns the label, so nobody has to delete it. The place is in the window's
    // coordinates and the font size in pixels.
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setGeometry(place);
    QFont font = l->font();
    font.setPixelSize(fontSize);
    l->setFont(font);
    l->setAlignment(align);
    l->setStyleSheet("color: white;");
    return l;
}

std::optional<int> selectedRow(QTableWidget* list) {
    const auto rows = list->selectionModel()->selectedRows();
    // An empty selection becomes nullopt, which the model's list handlers ignore.
    if (rows.isEmpty()) return std::nullopt;
    return rows.first().row();
}

// A silver button as the window's design sets it: style 16, baseline 12, CommandFlag 1 but on the
// first page button.
MSButton* silverButton(QWidget* parent, const char* caption, QRect place, int commandFlag = 1) {
    auto* button = new MSButton(parent);
    button->Caption = QString::fromUtf8(caption);
    button->Style = 16;
    button->FontSize = 12;
    button->CommandFlag = commandFlag;
    button->setGeometry(place);
    return button;
}

}  // namespace

// Fetching the model here creates it if needed, so it exists before any control is connected to
// it.
MidiSetupWindow::MidiSetupWindow() : model_(MIDI_IO_model()) {
    // Closing deletes the object, so a pointer or reference to the window must not be kept past
    // close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("MIDI Setup");
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setFixedSize(kWidth, kHeight);
    createControls();
    // A window opens as a new one does: the interface hint in the status line, on the first page.
    model_.StatC_Open();
    // changed is still unset, so neither this call nor the one above redraws this window; the
    // single refresh() below shows the result.
    model_.SetViews(0);
    // Set only after createControls(), because refresh() uses nearly every control without testing
    // for null.
    model_.changed = [this] { refresh(); };
    refresh();
}

// The callback captures this window, while the model and its timers go on; left in place, the next
// change would call into a destroyed object.
MidiSetupWindow::~MidiSetupWindow() { model_.changed = nullptr; }

void MidiSetupWindow::createControls() {
    Welcl = new QPushButton("Done", this);
    Welcl->setGeometry(523, 267, 69, 20);
    Welcl->setDefault(true);
    connect(Welcl, &QPushButton::clicked, this, &MidiSetupWindow::Welcl_Action);

    SliderVol = new QSlider(Qt::Horizontal, this);
    SliderVol->setGeometry(32, 254, 117, 16);
    SliderVol->setRange(0, 127);
    SliderVol->setSingleStep(1);
    SliderVol->setPageStep(20);
    // With tracking on, valueChanged comes during a drag as well, so the velocity and its label
    // follow the handle.
    SliderVol->setTracking(true);
    connect(SliderVol, &QSlider::valueChanged, this, [this](int v) {
        // refresh() sets the slider from the model, which can emit valueChanged; the flag keeps
        // that from coming back as a user's choice.
        if (!refreshing_) model_.SliderVol_ValueChanged(v);
    });
    Caption6 = label(this, "Note Play Velocity:", {32, 230, 120, 18}, 11);
    LabVol = label(this, "-", {157, 252, 32, 18}, 12, Qt::AlignRight | Qt::AlignVCenter);

    cbk = new PortList(QString::fromStdString(kNoKeyboardPorts), this);
    cbi = new PortList(QString::fromStdString(kNoInputPorts), this);
    Cbo = new PortList(QString::fromStdString(kNoOutputPorts), this);
    connect(cbk, &QTableWidget::itemSelectionChanged, this, [this] {
        // fillList clears and sets the selection, and both can emit this signal. Without the flag,
        // a redraw would choose the port again and start another redraw from within itself.
        if (!refreshing_) model_.cbk_Change(selectedRow(cbk));
    });
    connect(cbi, &QTableWidget::itemSelectionChanged, this, [this] {
        if (!refreshing_) model_.cbi_Change(selectedRow(cbi));
    });
    connect(Cbo, &QTableWidget::itemSelectionChanged, this, [this] {
        if (!refreshing_) model_.Cbo_Change(selectedRow(Cbo));
    });
    // A click on the row already chosen changes no selection: the model hears the click itself.
    connect(cbk, &QTableWidget::cellClicked, this, [this](int row, int) { model_.cbk_Clicked(row); });
    connect(cbi, &QTableWidget::cellClicked, this, [this](int row, int) { model_.cbi_Clicked(row); });
    connect(Cbo, &QTableWidget::cellClicked, this, [this](int row, int) { model_.Cbo_Clicked(row); });

    MChannel = new MChannelClass(this);
    MChannel->move(152, 200);
    // Needs no refreshing_ test, because SetChannel, which refresh() calls, does not raise
    // Changed.
    MChannel->Changed = [this](int ch) { model_.MChannel_Changed(ch); };
    mSChanCap = label(this, "MIDI Global Channel:", {27, 200, 122, 20});

    // Index k opens page k: the buttons lead through the handlers to SetViews(0), SetViews(1) and
    // SetViews(2).
    MSButton[0] = silverButton(this, "MIDI PORT CONNECTIONS", {10, 24, 198, 16}, 0);
    MSButton[1] = silverButton(this, "MIDI IN CONTROLLER", {211, 24, 198, 16});
    MSButton[2] = silverButton(this, "SYSEX BUFFER SIZE", {412, 24, 198, 16});
    MSButton[0]->Changed = [this] { MSButton1_Changed(); };
    MSButton[1]->Changed = [this] { MSButton2_Changed(); };
    MSButton[2]->Changed = [this] { MSButton3_Changed(); };

    ChunkIN = new QComboBox(this);
    ChunkOUT = new QComboBox(this);
    ChunkIN_Open();
    ChunkOUT_Open();
    // activated comes from the user's choice and not from setCurrentIndex, so refresh() cannot
    // trigger it and no flag is tested.
    connect(ChunkIN, qOverload<int>(&QComboBox::activated), this, [this](int row) { model_.ChunkIN_Change(row); });
    connect(ChunkOUT, qOverload<int>(&QComboBox::activated), this, [this](int row) { model_.ChunkOUT_Change(row); });
    BUFF_Cap_in = label(this, "MIDI IN port:", {32, 84, 100, 14}, 11);
    BUFF_Cap_out = label(this, "MIDI OUT port:", {32, 129, 100, 14}, 11);
    MSButBuff = silverButton(this, "DEFAULT VALUES", {64, 170, 155, 16});
    MSButBuff->Changed = [this] { model_.MSButBuff_Changed(); };

    ChKbd_LB = label(this, "Activate MIDI Controller port", {380, 90, 213, 20});
    ChKbd = new msCheckClass(this);
    // msCheckClass has already flipped mValue when it calls this, so the value read is the new
    // one.
    ChKbd->Clicked = [this] { model_.ChKbd_Clicked(ChKbd->mValue); };

    StatC = label(this, "-", {35, 3, 518, 18}, 12, Qt::AlignCenter);
    cbi_LB = label(this, "MIDI IN PORT", {20, 44, 270, 20}, 12, Qt::AlignCenter);
    cbo_LB = label(this, "MIDI OUT PORT", {302, 44, 270, 20}, 12, Qt::AlignCenter);
    cbk_LB = label(this, "MIDI IN (Midi Controller) ", {20, 44, 270, 20}, 12, Qt::AlignCenter);
}

// Also destroys the window, through WA_DeleteOnClose; nothing may use its members after this.
void MidiSetupWindow::Welcl_Action() { close(); }

void MidiSetupWindow::MSButton1_Changed() { model_.SetViews(0); }
void MidiSetupWindow::MSButton2_Changed() { model_.SetViews(1); }
void MidiSetupWindow::MSButton3_Changed() { model_.SetViews(2); }

void MidiSetupWindow::ChunkIN_Open() { addChunkRows(ChunkIN); }
void MidiSetupWindow::ChunkOUT_Open() { addChunkRows(ChunkOUT); }

void MidiSetupWindow::addChunkRows(QComboBox* box) {
    // With Qt's default insert policy, a new size typed and confirmed with Enter is appended as a
    // row, at index 5 the first time. The model's range check ignores that row, so only the sizes
    // in kChunkRows take effect.
    box->setEditable(true);
    for (const std::string& row : kChunkRows) box->addItem(QString::fromStdString(row));
    // Qt makes the first row current when it is added to an empty box; -1 undoes this, so no size
    // appears chosen before the model names one.
    box->setCurrentIndex(-1);
}

// Rebuilds the list from nothing on each refresh. It changes the selection, so it must run while
// refreshing_ is set.
void MidiSetupWindow::fillList(QTableWidget* list, const std::vector<PortRow>& rows, std::optional<int> selected) {
    list->clearContents();
    list->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const PortRow& row = rows[static_cast<std::size_t>(r)];
        // An empty selected equals no row, so without a choice the rows all keep the normal text
        // colour.
        const bool chosen = selected == r;
        const std::array<QString, 2> cells{QString::number(row.number), QString::fromStdString(row.name)};
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(cells[static_cast<std::size_t>(c)]);
            item->setForeground(chosen ? QColor(Qt::black) : PortList::kRowText);
            // The table takes ownership of the item.
            list->setItem(r, c, item);
        }
    }
    // A port's whole name: the name column as wide as the longest, the list scrolling sideways.
    list->setColumnWidth(1, std::max(PortList::kNameColumnWidth, static_cast<QAbstractItemView*>(list)->sizeHintForColumn(1)));
    list->clearSelection();
    // The bound is tested because the selection and the rows are separate values; a row past the
    // end leaves the list unselected.
    if (selected && *selected < list->rowCount()) list->selectRow(*selected);
}

// Copies the complete state rather than a difference, so a model handler need not say what
// changed. It relies on these Qt signals being delivered directly, inside the calls that cause
// them, while the flag is still set.
void MidiSetupWindow::refresh() {
    refreshing_ = true;
    fillList(cbi, model_.cbi, model_.cbiRow);
    fillList(Cbo, model_.Cbo, model_.CboRow);
    fillList(cbk, model_.cbk, model_.cbkRow);
    ChKbd->SetValue(model_.ChKbd);
    SliderVol->setValue(model_.sliderVol);
    LabVol->setText(QString::fromStdString(model_.LabVol));
    MChannel->SetChannel(model_.channel);
    // No row becomes -1, which shows the box without a selection.
    ChunkIN->setCurrentIndex(model_.chunkInRow.value_or(-1));
    ChunkOUT->setCurrentIndex(model_.chunkOutRow.value_or(-1));

    const StatusField& s = model_.StatC;
    StatC->setText(QString::fromStdString(s.text));
    StatC->setVisible(s.visible);
    QFont font = StatC->font();
    font.setBold(s.bold);
    StatC->setFont(font);
    StatC->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3);").arg(s.colour.r).arg(s.colour.g).arg(s.colour.b));

    // The page's controls; the others are hidden.
    const int page = model_.page;
    // Visibility is decided anew for each page group, so a page number such as 3 hides all three
    // groups and leaves the common controls.
    for (QWidget* w : std::initializer_list<QWidget*>{cbi_LB, cbo_LB, cbi, Cbo}) w->setVisible(page == 0);
    for (QWidget* w : std::initializer_list<QWidget*>{cbk_LB, cbk, ChKbd, ChKbd_LB}) w->setVisible(page == 1);
    for (QWidget* w : std::initializer_list<QWidget*>{BUFF_Cap_in, BUFF_Cap_out, ChunkIN, ChunkOUT, MSButBuff})
        w->setVisible(page == 2);
    cbi->setGeometry(20, 70, 270, 100);
    Cbo->setGeometry(302, 70, 270, 100);
    cbk->setGeometry(20, 70, 270, 100);
    ChKbd->setGeometry(350, 90, 20, 20);
    ChunkIN->setGeometry(160, 80, 93, 20);
    ChunkOUT->setGeometry(160, 125, 93, 20);
    refreshing_ = false;
}

void MidiSetupWindow::showMe() {
    show();
    raise();
    // Becoming active leads to changeEvent and from there to M_Activate, which reads the settings
    // and lists the ports.
    activateWindow();
}

void MidiSetupWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kBackground);
}

void MidiSetupWindow::changeEvent(QEvent* event) {
    // ActivationChange comes on both gaining and losing activation; isActiveWindow() keeps only
    // the gain. The lists, volume and channel are thus read again each time the user returns to
    // the window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) model_.M_Activate();
    QWidget::changeEvent(event);
}

void MidiSetupWindow::keyPressEvent(QKeyEvent* event) {
    // Escape needs its own test because a plain QWidget does not close on it; the second test
    // takes the platform's usual close shortcut.
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Close)) {
        close();
        // The event ends here, since the window is already on its way to being deleted.
        return;
    }
    QWidget::keyPressEvent(event);
}

MidiSetupWindow& MIDI_IO() { return SingleMidiSetupWindow::get(); }

MIDI_IO_Model& MIDI_IO_model() {
    if (!modelInstance()) modelInstance() = std::make_unique<MIDI_IO_Model>();
    return *modelInstance();
}

void releaseMIDI_IO() {
    // The window goes first: its destructor writes to model_.changed, so the model must still
    // exist then.
    SingleMidiSetupWindow::release();
    modelInstance().reset();
}

}  // namespace MidiSetup
