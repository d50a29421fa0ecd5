// An editor of a new object kind made as the design page's recipe makes one, with nothing of it in
// the built-in tables: the kind's object in edit; its description rows, a domain code of its own and
// a control table made from the rows; its values in the store, described over the object's bytes and
// bound with its one sender by a binding step run as the composition root runs its own; its page,
// which names each edit's key and sets it in the store; and its window, a thin Qt widget over a
// Qt-free model that hosts the table's controls, hears the domain's announcement while it is open,
// redraws from the store, and says when it opens and closes, so that the core can close it.
//
// An edit from a control, by a picked value or a key, is checked and written once, announced,
// drawn, and sent as one parameter-change message through the program's send path; a value outside
// the range is refused with nothing sent; a received block is drawn and not sent back; the run's
// binding, done twice, sends each edit once.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QShowEvent>
#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/composition/views_while_open.h"
#include "app/main_window/composition_root.h"
#include "codec/midi_codec.h"
#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/nrpn_encoder.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "model/core/change_hub.h"
#include "model/core/window_views.h"
#include "model/objects/edit_state.h"
#include "model/parameters/described_values.h"
#include "model/parameters/domain_binding.h"
#include "model/parameters/parameter_store.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "support/paint_counter.h"
#include "support/parameter_control_globals.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "widgets/controls/parameter_widget.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/windows/single_window.h"

namespace new_domain_recipe_test {
namespace {

using parameter_store::Key;
using parameter_store::parameterStore;
using parameter_store::Stored;
using ParameterDomains::ParameterEvent;

// ---- the kind: its object in edit, held as editState() holds the master while it is edited.
constexpr int kUnit = 9;  // the channel the object is edited on, as a program's or zone's

struct ToyObject {
    std::array<std::uint8_t, 3> bytes{10, 5, 12};
};

ToyObject*& toyInEdit() {
    static ToyObject* object = nullptr;
    return object;
}

// ---- the description rows, the domain code and the control table.
constexpr int kToyDomain = 761;     // a domain code no built-in domain uses
constexpr int kToyObjectCode = 40;  // the parameter-change object code of the kind's messages

struct ToyRow {
    int number;
    const char* name;
    parameter_facts::Range range;
    parameter_facts::Address address;  // of its parameter-change message
    std::size_t byte;                  // where the object's bytes hold it
};

constexpr std::array<ToyRow, 3> kToyRows{{
    {0, "Depth", {0, 100}, {0, 0, 1}, 0},
    {1, "Shape", {0, 7}, {0, 0, 2}, 1},
    {2, "Steps", {1, 16}, {0, 1, 3}, 2},
}};

const ToyRow* toyRow(int number) {
    for (const ToyRow& row : kToyRows) {
        if (row.number == number) return &row;
    }
    return nullptr;
}

Key toyKey(int number) { return {kToyDomain, kUnit, 0, number}; }

using ToyControls = std::array<std::unique_ptr<StSVirPRGCont>, kToyRows.size()>;

// One value box of the domain for each row, at the row's number, side by side.
constexpr int kBoxWidth = 60;
constexpr int kBoxHeight = 30;
constexpr int kBoxGap = 10;

ToyControls buildToyControls() {
    ToyControls controls;
    for (std::size_t i = 0; i < kToyRows.size(); ++i) {
        const ToyRow& row = kToyRows[i];
        auto control = std::make_unique<StSVirPRGCont>();
        control->InitBounds(kBoxGap + static_cast<int>(i) * (kBoxWidth + kBoxGap), kBoxGap, kBoxWidth, kBoxHeight,
                            true, 0);
        control->InitParams(row.number, row.name, kToyDomain, row.range.min, row.range.max, 0, 0, 0, 0, 0, 0);
        control->InitApear(StSVirPRGCont::kValueBox, 40, 0, true, true, 0);
        controls[i] = std::move(control);
    }
    return controls;
}

// ---- the values in the store, with the Subject they announce and their sender.
// A real kind announces a Subject of its own; a test cannot add one, so it borrows the master's,
// under a unit that no master value names.
constexpr Subject kAnnounced = Subject::MasterValue;

parameter_store::Description<const ToyRow*> toyDescription() {
    return {
        .find = [](const Key& key) -> std::optional<const ToyRow*> {
            if (key.unit != kUnit || key.layer != 0) return std::nullopt;
            return parameter_store::found(toyRow(key.parameter));
        },
        .range = [](const ToyRow* row) -> std::optional<parameter_facts::Range> { return row->range; },
        .read = [](const ToyRow* row) -> std::optional<int> {
            if (toyInEdit() == nullptr) return std::nullopt;
            return toyInEdit()->bytes[row->byte];
        },
        .write = [](const ToyRow* row, int value) {
            if (toyInEdit() == nullptr) return false;
            toyInEdit()->bytes[row->byte] = static_cast<std::uint8_t>(value);
            return true;
        },
        .announces = {kAnnounced, parameter_store::Names::Unit, parameter_store::Names::Nothing,
                      parameter_store::Names::Parameter},
    };
}

parameter_store::DomainValues& toyValues() {
    static parameter_store::DescribedValues<const ToyRow*> values{toyDescription()};
    return values;
}

// The sender of the values the store takes: one parameter change under the row's address on the
// object's channel; nothing off line (the encoder sends nothing then).
void sendToyValue(const Key& key, int value) {
    if (const ToyRow* row = toyRow(key.parameter))
        NRPN_Module::Send_NRPN_Any(key.unit, kToyObjectCode, 0, row->address.s, row->address.i, row->address.p,
                                   value);
}

// The kind's binding step, in the form of each step of app::bindParameterDomains.
void bindToyValues() { parameter_store::bindDomain(kToyDomain, toyValues(), &sendToyValue); }

// ---- the page handler: names the key of an edit and sets it; the store checks, writes, announces
// and sends.
class ToyPage final : public ParameterDomains::DomainPage {
public:
    std::optional<Key> keyOf(const ParameterEvent& e) const override { return Key{kToyDomain, e.channel, 0, e.index}; }
    void ValueChanged(const ParameterEvent& e) override {
        if (const std::optional<Key> key = keyOf(e)) results.push_back(parameterStore().set(*key, e.value));
    }
    bool byKey() const override { return true; }
    std::vector<Stored> results;
};

ToyPage& toyPage() {
    static ToyPage page;
    return page;
}

// The kind's install step, in the form of the core's handlers (app::installCoreHandlers).
void installToyPage() { ParameterDomains::attachPage(&toyPage(), kToyDomain); }

// ---- the received block: a dump frame of the kind's type carrying the object's bytes packed. Its
// decoder, as the section receivers do, reads the frame's header and unpacks the section into the
// object's bytes; then the store announces each of its values without a set.
constexpr int kToyDumpType = 40;  // the type byte (4) of the kind's dump frames

platform::ByteBuffer toyFrame(const std::array<std::uint8_t, 3>& bytes) {
    const platform::ByteBuffer data(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    return Model_Module::Dump_Print(ObjectKinds::kEditBuffer, kToyDumpType, 0, 0, kUnit,
                                    MIDI_codec_Module::Data_Pack(data), DumpFrame::kStatusData);
}

void receiveToyFrame(const platform::ByteBuffer& message) {
    const std::optional<DumpFrame::Header> header = DumpFrame::ReadHeader(message);
    if (!header || header->domain != kToyDumpType || header->instance != kUnit || toyInEdit() == nullptr) return;
    const platform::ByteBuffer data = MIDI_codec_Module::Data_Unpack(DumpFrame::SectionText(message));
    if (data.size() < toyInEdit()->bytes.size()) return;  // a short section changes nothing
    for (std::size_t i = 0; i < toyInEdit()->bytes.size(); ++i) toyInEdit()->bytes[i] = data.u8(i);
    for (const ToyRow& row : kToyRows) parameterStore().announce(toyKey(row.number));
}

// ---- the window.
// What the core may ask of the kind's page while it is open: to close.
class ToyPageView {
public:
    virtual ~ToyPageView() = default;
    virtual void CloseToyPage() = 0;
};

void closeToyPages() {
    changeHub().forEach<ToyPageView>([](ToyPageView& view) { view.CloseToyPage(); });
}

// The window's logic: while open it hears the domain's announcements of its object and redraws
// the control of each announced value, which it reads from the store.
class ToyPageModel {
public:
    using Redraw = std::function<void(std::size_t row)>;
    explicit ToyPageModel(Redraw redraw) : redraw_(std::move(redraw)) {}

    void open() {
        heard_ = changeHub().subscribe({kAnnounced, kUnit}, [this](const Change& c) {
            const ToyRow* row = toyRow(c.parameter);
            if (row == nullptr) return;
            const std::optional<int> v = parameterStore().value(toyKey(row->number));
            drawn.push_back(std::to_string(row->number) + "=" + (v ? std::to_string(*v) : "?"));
            redraw_(static_cast<std::size_t>(row - kToyRows.data()));
        });
    }
    void close() { heard_ = Subscription{}; }

    std::vector<std::string> drawn;  // each redraw, with the store's value it read

private:
    Redraw redraw_;
    Subscription heard_;
};

// A thin widget over the model: the table's controls, each in a parameter widget that paints the
// store's value; it is the page's view while open, and deleted once it is closed.
class ToyWindow final : public QWidget, public ToyPageView {
public:
    explicit ToyWindow(ToyControls& controls)
        : QWidget(nullptr, Qt::Window), model_([this](std::size_t row) { widgets_[row]->refresh(); }) {
        setAttribute(Qt::WA_DeleteOnClose);
        setFixedSize(static_cast<int>(kToyRows.size()) * (kBoxWidth + kBoxGap) + kBoxGap, kBoxHeight + 2 * kBoxGap);
        for (std::size_t i = 0; i < controls.size(); ++i)
            widgets_[i] = new Widgets::ParameterWidget(*controls[i], kUnit, 0, this);
    }
    ~ToyWindow() override { shut(); }
    ToyWindow(const ToyWindow&) = delete;
    ToyWindow& operator=(const ToyWindow&) = delete;

    ToyPageModel& model() { return model_; }
    Widgets::ParameterWidget& widget(std::size_t row) const { return *widgets_[row]; }
    void CloseToyPage() override { close(); }

protected:
    void showEvent(QShowEvent* event) override {
        if (!open_) {
            open_ = true;
            model_.open();
            WindowViews<ToyWindow>::opened(*this);
        }
        QWidget::showEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        shut();
        QWidget::closeEvent(event);
    }

private:
    void shut() {
        if (!open_) return;
        open_ = false;
        model_.close();
        WindowViews<ToyWindow>::closed(*this);
        Widgets::SingleWindow<ToyWindow>::forget(this);
    }

    ToyPageModel model_;
    std::array<Widgets::ParameterWidget*, kToyRows.size()> widgets_{};
    bool open_ = false;
};

ToyWindow& showToyPage(ToyControls& controls) {
    ToyWindow& window = Widgets::SingleWindow<ToyWindow>::get([&controls] { return new ToyWindow(controls); });
    window.show();
    return window;
}

// The views the composition root installs for the window (app/composition/open_window_views.cpp).
void installToyWindowViews() { Composition::whileOpen<ToyWindow, ToyPageView>(); }

// ---- the test.
using Bytes = std::vector<std::vector<int>>;

Bytes bytesOf(const std::vector<platform::ByteBuffer>& messages) {
    Bytes out;
    for (const platform::ByteBuffer& m : messages) {
        std::vector<int> bytes;
        for (std::size_t i = 0; i < m.size(); ++i) bytes.push_back(m.u8(i));
        out.push_back(bytes);
    }
    return out;
}

class NewDomainRecipe : public test_support::ParameterControlGlobals {
protected:
    NewDomainRecipe() {
        Widgets::installQtControlPictures();
        toyInEdit() = &object;
        app::bindParameterDomains();  // the run's binding, with the kind's own step as a row of it
        bindToyValues();
        installToyPage();
        toyPage().results.clear();
        installToyWindowViews();
        controls = buildToyControls();
        editState().offline = true;  // on line
        protocolState().NRPN_1 = 0;  // the first message carries its whole address
        window = &showToyPage(controls);
        settle();
    }
    ~NewDomainRecipe() override {
        Widgets::SingleWindow<ToyWindow>::release();
        settle();
        ParameterDomains::detachPage(&toyPage(), kToyDomain);
        toyInEdit() = nullptr;
    }

    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    // The text the window's control of a row shows once the window has painted.
    std::string shown(std::size_t row) {
        window->widget(row).grab();
        return controls[row]->ValueLabel;
    }
    void hoverAndPress(std::size_t row, Qt::Key key) {
        Widgets::ParameterWidget& w = window->widget(row);
        const QPoint at(kBoxWidth / 2, kBoxHeight / 2);
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w.mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&w, &press);
    }

    StSVirPRGCont& control(std::size_t row) { return *controls[row]; }
    std::uint64_t written() const { return parameterStore().counts().written; }
    std::uint64_t checked() const { return parameterStore().counts().checked; }

    test_support::SentMidi midi;
    ToyObject object;
    ToyControls controls;
    QPointer<ToyWindow> window;
};

TEST_F(NewDomainRecipe, TheControlShowsTheStoresValueAndRangeOfItsKey) {
    for (std::size_t i = 0; i < kToyRows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(control(i).shownKey(kUnit, 0), toyKey(kToyRows[i].number));
        EXPECT_EQ(shown(i), std::to_string(object.bytes[kToyRows[i].byte]));  // drawn by the open window
        EXPECT_EQ(control(i).Min, kToyRows[i].range.min);
        EXPECT_EQ(control(i).Max, kToyRows[i].range.max);
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(changeHub().isOpen<ToyPageView>());
}

TEST_F(NewDomainRecipe, AnEditFromTheControlIsWrittenAnnouncedSentAndDrawnOnce) {
    const std::uint64_t before = written();
    const std::uint64_t checkedBefore = checked();
    test_support::PaintCounter paints(window->widget(0));
    control(0).PutValue(kUnit, 0, 64);  // a value picked for the control
    QApplication::processEvents();
    EXPECT_GE(paints.paints, 1) << "the announcement asks the control's widget to paint";
    EXPECT_EQ(object.bytes[0], 64);
    EXPECT_EQ(written() - before, 1U);
    EXPECT_EQ(checked() - checkedBefore, 1U);
    EXPECT_EQ(toyPage().results, std::vector<Stored>{Stored::Taken});
    EXPECT_EQ(window->model().drawn, std::vector<std::string>{"0=64"});
    EXPECT_EQ(shown(0), "64");
    // One parameter change on the object's channel: object, sub-object, the address, the value
    // 64 + 8192 in two 7-bit parts.
    EXPECT_EQ(bytesOf(midi.messages), (Bytes{{0xB9, 110, kToyObjectCode},
                                             {0xB9, 111, 0},
                                             {0xB9, 112, 0},
                                             {0xB9, 113, 0},
                                             {0xB9, 114, 1},
                                             {0xB9, 118, 64},
                                             {0xB9, 119, 64}}));
    midi.messages.clear();

    hoverAndPress(0, Qt::Key_Up);  // a step from the keyboard takes the same route
    EXPECT_EQ(object.bytes[0], 65);
    EXPECT_EQ(window->model().drawn, (std::vector<std::string>{"0=64", "0=65"}));
    EXPECT_EQ(shown(0), "65");
    EXPECT_EQ(bytesOf(midi.messages), (Bytes{{0xB9, 114, 1}, {0xB9, 118, 64}, {0xB9, 119, 65}}))
        << "the address parts that repeat are left out";
    midi.messages.clear();

    hoverAndPress(2, Qt::Key_Down);  // another row, under its own address
    EXPECT_EQ(object.bytes[2], 11);
    EXPECT_EQ(shown(2), "11");
    EXPECT_EQ(bytesOf(midi.messages), (Bytes{{0xB9, 113, 1}, {0xB9, 114, 3}, {0xB9, 118, 64}, {0xB9, 119, 11}}));
}

TEST_F(NewDomainRecipe, AValueOutsideTheRangeIsRefusedAndNothingIsSent) {
    const std::uint64_t before = written();
    for (const int value : {8, -1, 200}) {  // Shape takes 0..7
        SCOPED_TRACE(value);
        control(1).PutValue(kUnit, 0, value);
    }
    EXPECT_EQ(object.bytes[1], 5);
    EXPECT_EQ(written(), before);
    EXPECT_EQ(toyPage().results, std::vector<Stored>(3, Stored::OutOfRange));
    EXPECT_TRUE(midi.messages.empty());
    EXPECT_TRUE(window->model().drawn.empty());
    EXPECT_EQ(control(1).mValue, 5);  // the control shows what the store holds
    EXPECT_EQ(shown(1), "5");

    control(1).PutValue(kUnit, 0, 7);
    midi.messages.clear();
    hoverAndPress(1, Qt::Key_Up);  // a step stops at the store's end: no edit reaches the page
    EXPECT_EQ(toyPage().results.size(), 4U);
    EXPECT_EQ(object.bytes[1], 7);
    EXPECT_TRUE(midi.messages.empty());
}

TEST_F(NewDomainRecipe, AReceivedBlockIsDrawnAndNotSentBack) {
    const std::uint64_t before = written();
    receiveToyFrame(toyFrame({1, 2, 3}));
    EXPECT_EQ(window->model().drawn, (std::vector<std::string>{"0=1", "1=2", "2=3"}));
    for (std::size_t i = 0; i < kToyRows.size(); ++i) EXPECT_EQ(shown(i), std::to_string(i + 1)) << i;
    EXPECT_TRUE(midi.messages.empty());
    EXPECT_EQ(written(), before);
}

TEST_F(NewDomainRecipe, AClosedWindowDrawsNothingAndADomainWithoutAKeyedPageIsIgnored) {
    ToyPageModel& closedModel = window->model();
    closeToyPages();  // the core closes the page through its view
    EXPECT_FALSE(changeHub().isOpen<ToyPageView>());
    control(0).PutValue(kUnit, 0, 50);  // an edit while no window is open: stored and sent
    EXPECT_TRUE(closedModel.drawn.empty());
    EXPECT_EQ(test_support::readNrpn(midi.messages).size(), 1U);
    settle();
    EXPECT_TRUE(window.isNull()) << "the closed window is deleted";

    window = &showToyPage(controls);  // opened again, a new window shows what the store holds
    EXPECT_TRUE(changeHub().isOpen<ToyPageView>());
    EXPECT_EQ(shown(0), "50");

    ParameterDomains::detachPage(&toyPage(), kToyDomain);  // a domain with no row and no page
    midi.messages.clear();
    control(0).PutValue(kUnit, 0, 51);
    EXPECT_EQ(object.bytes[0], 50);
    EXPECT_TRUE(midi.messages.empty());
    EXPECT_FALSE(control(0).shownKey(kUnit, 0).has_value());
}

// The composition root's binding leaves a domain it has no step for unbound (no domain binds
// itself on use); the kind's step binds it, and the run wired twice still sends each edit once.
TEST_F(NewDomainRecipe, TheKindsBindingStepBindsItsDomainOnceBesideTheRootsSteps) {
    parameterStore().reset();
    app::bindParameterDomains();
    EXPECT_EQ(parameterStore().set(toyKey(0), 40), Stored::NoDomain);
    EXPECT_EQ(object.bytes[0], 10);

    for (int run = 0; run < 2; ++run) {
        app::bindParameterDomains();
        bindToyValues();
    }
    const std::uint64_t before = written();
    control(0).PutValue(kUnit, 0, 40);
    EXPECT_EQ(written() - before, 1U);
    EXPECT_EQ(window->model().drawn, std::vector<std::string>{"0=40"});
    const std::vector<test_support::SentNrpn> sent = test_support::readNrpn(midi.messages);
    ASSERT_EQ(sent.size(), 1U) << "one sender";
    EXPECT_EQ(sent[0], (test_support::SentNrpn{kUnit, kToyObjectCode, 0, 0, 0, 1, 64, 40}));
}

}  // namespace
}  // namespace new_domain_recipe_test
