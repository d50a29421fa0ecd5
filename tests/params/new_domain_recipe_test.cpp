// A domain of a new object kind made as the design page's recipe makes one, with nothing of it in
// the built-in tables: a domain code of its own, a description of its rows over the object's bytes
// bound with its one sender, a page that names each edit's key and sets it in the store, a control
// of the domain and a window that hears the domain's announcement and draws from the store. An edit
// from the control is written, announced, sent and drawn once; a value outside the range is refused
// with nothing sent; a received block is drawn and not sent back.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/core/change_hub.h"
#include "model/parameters/described_values.h"
#include "model/parameters/domain_binding.h"
#include "model/parameters/parameter_store.h"
#include "parameter_control_fixture.h"

namespace new_domain_recipe_test {
namespace {

using parameter_store::Key;
using parameter_store::Stored;
using ParameterDomains::ParameterEvent;

// The domain code: a number no real domain uses.
constexpr int kToyDomain = 761;
constexpr int kUnit = 9;  // the object in edit, as a channel or zone is

// The object in edit: three one-byte values. The description's rows: the byte of each parameter
// and its range.
struct ToyObject {
    std::array<std::uint8_t, 3> bytes{10, 20, 30};
};
constexpr std::array<parameter_facts::Range, 3> kRanges{{{0, 100}, {0, 7}, {1, 16}}};

// A real kind announces a Subject of its own; a test cannot add one, so it borrows the master's,
// under a unit that no master value names.
constexpr Subject kAnnounced = Subject::MasterValue;

parameter_store::Description<int> toyDescription(ToyObject& object) {
    parameter_store::Description<int> d;
    d.find = [](const Key& key) -> std::optional<int> {
        if (key.unit != kUnit || key.layer != 0 || key.parameter < 0 ||
            key.parameter >= static_cast<int>(kRanges.size()))
            return std::nullopt;
        return key.parameter;
    };
    d.range = [](const int& place) -> std::optional<parameter_facts::Range> {
        return kRanges[static_cast<std::size_t>(place)];
    };
    d.read = [&object](const int& place) -> std::optional<int> {
        return object.bytes[static_cast<std::size_t>(place)];
    };
    d.write = [&object](const int& place, int value) {
        object.bytes[static_cast<std::size_t>(place)] = static_cast<std::uint8_t>(value);
        return true;
    };
    d.announces = {kAnnounced, parameter_store::Names::Unit, parameter_store::Names::Nothing,
                   parameter_store::Names::Parameter};
    return d;
}

// The domain's page: names the key of an edit and sets it; the store checks, writes, announces and
// sends.
class ToyPage final : public ParameterDomains::DomainPage {
public:
    std::optional<Key> keyOf(const ParameterEvent& e) const override { return Key{kToyDomain, e.channel, 0, e.index}; }
    void ValueChanged(const ParameterEvent& e) override {
        if (const std::optional<Key> key = keyOf(e))
            results.push_back(parameter_store::parameterStore().set(*key, e.value));
    }
    bool byKey() const override { return true; }
    std::vector<Stored> results;
};

// The window: while open it hears the domain's announcement of its object and draws each value it
// shows from the store.
class ToyWindow {
public:
    void open() {
        heard_ = changeHub().subscribe({kAnnounced, kUnit}, [this](const Change& c) {
            const Key key{kToyDomain, kUnit, 0, c.parameter};
            const std::optional<int> v = parameter_store::parameterStore().value(key);
            drawn.push_back(std::to_string(c.parameter) + "=" + (v ? std::to_string(*v) : "?"));
        });
    }
    void close() { heard_ = Subscription{}; }
    std::vector<std::string> drawn;

private:
    Subscription heard_;
};

class NewDomainRecipe : public parameter_control_test::ParameterControlTest {
protected:
    NewDomainRecipe() : values_(toyDescription(object)) {
        parameter_store::bindDomain(kToyDomain, values_, [this](const Key& key, int value) {
            sent.push_back(std::to_string(key.parameter) + "=" + std::to_string(value));
        });
        ParameterDomains::attachPage(&toyPage, kToyDomain);
        setUp(control, kToyDomain, StSVirPRGCont::kValueBox, 60, 30, 0, 0, "Toy", 0);
        window.open();
    }
    ~NewDomainRecipe() override { ParameterDomains::detachPage(&toyPage, kToyDomain); }

    std::uint64_t written() const { return parameter_store::parameterStore().counts().written; }
    std::uint64_t checked() const { return parameter_store::parameterStore().counts().checked; }

    ToyObject object;
    ToyPage toyPage;
    StSVirPRGCont control;
    ToyWindow window;
    std::vector<std::string> sent;

private:
    parameter_store::DescribedValues<int> values_;
};

TEST_F(NewDomainRecipe, TheControlShowsTheStoresValueAndRangeOfItsKey) {
    EXPECT_EQ(control.shownKey(kUnit, 0), (Key{kToyDomain, kUnit, 0, 0}));
    EXPECT_EQ(control.ValueText(kUnit, 0), "10");
    EXPECT_EQ(control.Max, 100);
    control.xIndex = 2;
    EXPECT_EQ(control.ValueText(kUnit, 0), "30");
    EXPECT_EQ(control.Min, 1);
    EXPECT_EQ(control.Max, 16);
}

TEST_F(NewDomainRecipe, AnEditFromTheControlIsWrittenAnnouncedSentAndDrawnOnce) {
    const std::uint64_t before = written();
    const std::uint64_t checkedBefore = checked();
    control.PutValue(kUnit, 0, 64);
    EXPECT_EQ(object.bytes[0], 64);
    EXPECT_EQ(written() - before, 1U);
    EXPECT_EQ(checked() - checkedBefore, 1U);
    EXPECT_EQ(toyPage.results, std::vector<Stored>{Stored::Taken});
    EXPECT_EQ(window.drawn, std::vector<std::string>{"0=64"});
    EXPECT_EQ(sent, std::vector<std::string>{"0=64"});
    EXPECT_EQ(control.ValueText(kUnit, 0), "64");

    control.Increment(kUnit, 0, 1);  // a step from the keyboard or the wheel takes the same route
    EXPECT_EQ(object.bytes[0], 65);
    EXPECT_EQ(sent, (std::vector<std::string>{"0=64", "0=65"}));
    EXPECT_EQ(window.drawn, (std::vector<std::string>{"0=64", "0=65"}));
}

TEST_F(NewDomainRecipe, AValueOutsideTheRangeIsRefusedAndNothingIsSent) {
    control.xIndex = 1;  // 0..7
    const std::uint64_t before = written();
    for (const int value : {8, -1, 200}) {
        SCOPED_TRACE(value);
        control.PutValue(kUnit, 0, value);
    }
    EXPECT_EQ(object.bytes[1], 20);
    EXPECT_EQ(written(), before);
    EXPECT_EQ(toyPage.results, std::vector<Stored>(3, Stored::OutOfRange));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(window.drawn.empty());
    EXPECT_EQ(control.mValue, 20);  // the control shows what the store holds
    control.TakeStoredValue(kUnit, 0);
    control.mValue = 7;
    control.Increment(kUnit, 0, 1);  // a step stops at the store's end: no edit reaches the page
    EXPECT_EQ(toyPage.results.size(), 3U);
    EXPECT_TRUE(sent.empty());
}

TEST_F(NewDomainRecipe, AReceivedBlockIsDrawnAndNotSentBack) {
    const std::uint64_t before = written();
    object.bytes = {1, 2, 3};  // the block's decoder writes the bytes, then the store announces them
    for (int p = 0; p < 3; ++p) parameter_store::parameterStore().announce(Key{kToyDomain, kUnit, 0, p});
    EXPECT_EQ(window.drawn, (std::vector<std::string>{"0=1", "1=2", "2=3"}));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(written(), before);
    EXPECT_EQ(control.ValueText(kUnit, 0), "1");
}

TEST_F(NewDomainRecipe, AClosedWindowDrawsNothingAndADomainWithoutAKeyedPageIsIgnored) {
    window.close();
    control.PutValue(kUnit, 0, 50);
    EXPECT_TRUE(window.drawn.empty());
    EXPECT_EQ(sent, std::vector<std::string>{"0=50"});

    ParameterDomains::detachPage(&toyPage, kToyDomain);  // a domain with no row and no page
    sent.clear();
    control.PutValue(kUnit, 0, 51);
    EXPECT_EQ(object.bytes[0], 50);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(control.shownKey(kUnit, 0).has_value());
}

}  // namespace
}  // namespace new_domain_recipe_test
