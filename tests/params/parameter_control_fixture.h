/*
 * Lets a test drive a StSVirPRGCont and read back as plain text what it drew and reported. The
 * constructor installs the fixture's recorder and formatters as the global ones; a test then
 * attaches the page with pageFor or storeDomains, prepares a control with setUp and sends it
 * events. Drawing lands in the recorder's log under the id of the picture, and handler calls land
 * in the page's two lists, both in the order they happened.
 */
#pragma once
// Fixture of the parameter-control tests: pictures that record what is drawn into them, a page that
// records the handler calls of its domain, value arrays and formatters given by the test, and every
// global the control reads brought back to its start-up state.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <iomanip>
#include <optional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/parameter_store.h"
#include "model/speech/speech_module.h"
#include "params/control/control_picture.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/control/program_page_controls.h"
#include "platform/dialogs/dialogs.h"
#include "support/parameter_control_globals.h"

namespace parameter_control_test {

using ControlPictures::ControlPicture;
using ControlPictures::Rgb;
using ParameterDomains::ParameterEvent;

// Writes whole numbers without decimals, so 30.0 becomes "30" and expected texts can say "at
// 30,15". The default stream precision of six digits applies: 1000000 would come out as "1e+06".
inline std::string num(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Pads to six digits, so 0x00FFFF reads "#00FFFF" and not "#FFFF". The width holds for the next
// output alone, which is why it is set after the '#'.
inline std::string colour(Rgb c) {
    std::ostringstream out;
    out << '#' << std::uppercase << std::hex << std::setw(6) << std::setfill('0') << c;
    return out.str();
}

// Every picture made while the recorder is installed logs its operations here, as "#id operation".
class PictureRecorder : public ControlPictures::PictureMaker {
public:
    // Holds no pixels, just an id and a size. It writes to its recorder through a reference, so
    // the recorder has to outlive each picture that is still drawn into.
    class Picture : public ControlPicture {
    public:
        Picture(PictureRecorder& recorder, int id, int w, int h) : recorder_(recorder), id_(id), w_(w), h_(h) {}
        int id() const { return id_; }
        int width() const override { return w_; }
        int height() const override { return h_; }
        void drawNamed(const std::string& name, double x, double y) override {
            log("named " + name + " at " + num(x) + "," + num(y));
        }
        void drawNamedPart(const std::string& name, int sx, int sy, int sw, int sh, double x, double y) override {
            log("part " + name + " " + num(sx) + "," + num(sy) + "," + num(sw) + "," + num(sh) + " at " + num(x) + "," +
                num(y));
        }
        // The cast to a reference throws std::bad_cast for a picture that is not one of this
        // recorder's kind.
        void drawPicture(const ControlPicture& picture, double x, double y) override {
            const auto& other = dynamic_cast<const Picture&>(picture);
            log("picture #" + std::to_string(other.id()) + " at " + num(x) + "," + num(y));
        }
        void fillRect(int x, int y, int w, int h, Rgb c) override {
            log("fill " + num(x) + "," + num(y) + "," + num(w) + "," + num(h) + " " + colour(c));
        }
        void drawLine(double x1, double y1, double x2, double y2, Rgb c) override {
            log("line " + num(x1) + "," + num(y1) + "-" + num(x2) + "," + num(y2) + " " + colour(c));
        }
        void setPixel(int x, int y, Rgb c) override { log("pixel " + num(x) + "," + num(y) + " " + colour(c)); }
        void drawRect(int x, int y, int w, int h, Rgb c) override {
            log("rect " + num(x) + "," + num(y) + "," + num(w) + "," + num(h) + " " + colour(c));
        }
        void setTransparency(int x, int y, int w, int h, int level) override {
            log("transparency " + num(x) + "," + num(y) + "," + num(w) + "," + num(h) + " " + num(level));
        }
        void drawText(const std::string& text, double x, double baseline,
                      const ControlPictures::TextStyle& style) override {
            log("text \"" + text + "\" at " + num(x) + "," + num(baseline) + " size " + num(style.size) +
                (style.bold ? " bold " : " ") + colour(style.color));
        }

        // The copy takes over the size but not the earlier operations: it has a new id, and its
        // log starts with the entry naming its source. To follow a picture further back, look up
        // the id in that entry.
        std::unique_ptr<ControlPicture> copy() const override {
            ++recorder_.lastId;
            recorder_.log.push_back({recorder_.lastId, "copy of #" + std::to_string(id_)});
            return std::make_unique<Picture>(recorder_, recorder_.lastId, w_, h_);
        }

    private:
        void log(const std::string& op) { recorder_.log.push_back({id_, op}); }
        PictureRecorder& recorder_;
        int id_;
        int w_;
        int h_;
    };

    // Counting up before the first use makes ids start at 1, which leaves 0 free to mean "no
    // recorded picture" in idOf.
    std::unique_ptr<ControlPicture> makePicture(int w, int h) override {
        ++lastId;
        log.push_back({lastId, "new " + num(w) + "x" + num(h)});
        return std::make_unique<Picture>(*this, lastId, w, h);
    }
    std::unique_ptr<ControlPicture> makeBevel(int w, int h) override {
        ++lastId;
        log.push_back({lastId, "bevel " + num(w) + "x" + num(h)});
        return std::make_unique<Picture>(*this, lastId, w, h);
    }

    // Null and pictures of another kind both give 0. No entry carries that id, so opsOf then
    // returns an empty list, and a test that calls back() or front() on it needs at least one
    // operation.
    static int idOf(const ControlPicture* picture) {
        const auto* recorded = dynamic_cast<const Picture*>(picture);
        return recorded ? recorded->id() : 0;
    }

    // The operations on one picture, in order.
    std::vector<std::string> opsOf(int id) const {
        std::vector<std::string> ops;
        for (const auto& [owner, op] : log) {
            if (owner == id) ops.push_back(op);
        }
        return ops;
    }
    std::vector<std::string> opsOf(const ControlPicture* picture) const { return opsOf(idOf(picture)); }

    // The operations on one picture that start with `prefix`.
    std::vector<std::string> opsOf(int id, const std::string& prefix) const {
        std::vector<std::string> ops;
        for (const std::string& op : opsOf(id)) {
            if (op.rfind(prefix, 0) == 0) ops.push_back(op);
        }
        return ops;
    }
    std::vector<std::string> opsOf(const ControlPicture* picture, const std::string& prefix) const {
        return opsOf(idOf(picture), prefix);
    }

    // lastId is kept, so pictures made later cannot share an id with those already in use.
    void clear() { log.clear(); }

    std::vector<std::pair<int, std::string>> log;
    int lastId = 0;
};

// A page that records the handler calls of its domain as text.
class RecordingPage : public ParameterDomains::DomainPage {
public:
    void ValueChanged(const ParameterEvent& e) override { record("ValueChanged", e); }
    void ValueChangedM(const ParameterEvent& e) override { record("ValueChangedM", e); }
    void Par_MouseUp(const ParameterEvent& e) override { record("Par_MouseUp", e); }
    void RightClick(const ParameterEvent& e) override { record("RightClick", e); }
    void ShowMenu(const ParameterEvent& e) override { record("ShowMenu", e); }
    // The store key the page names for an event's range; nothing where a test gives no way to.
    std::optional<parameter_store::Key> keyOf(const ParameterEvent& e) const override {
        // An empty std::function would throw when called, so it is tested first.
        return rangeKey ? rangeKey(e) : std::nullopt;
    }
    std::function<std::optional<parameter_store::Key>(const ParameterEvent&)> rangeKey;

    // The word "control" appears when the event's control field is set, and dx and dy for ShowMenu
    // alone, so the expected texts of the other handlers leave them out.
    static std::string describe(const std::string& handler, const ParameterEvent& e) {
        std::ostringstream out;
        out << handler << (e.control ? " control" : "") << " ch " << e.channel << " layer " << e.layer << " chain "
            << e.chain << " box " << e.box << " block " << e.block << " index " << e.index << " value " << e.value;
        if (handler == "ShowMenu") out << " dx " << e.dx << " dy " << e.dy;
        return out.str();
    }

    // Each handler call adds one entry to both lists, so they match by position until a test
    // clears or pops one of them.
    std::vector<std::string> calls;
    std::vector<ParameterEvent> events;

private:
    void record(const std::string& handler, const ParameterEvent& e) {
        calls.push_back(describe(handler, e));
        events.push_back(e);
    }
};

// The store's values and ranges of the domains a test names, given key by key; a missing key holds
// nothing. The fixture binds it to the run's store in place of those domains' descriptions.

class FakeValues : public parameter_store::DomainValues {
public:
    using Key = parameter_store::Key;
    std::optional<parameter_facts::Range> range(const Key& key) const override { return find(ranges, key); }
    // Notes the key even when nothing is held for it, so a test can see which keys a control asked
    // for. The method is const, hence the mutable list.
    std::optional<int> read(const Key& key) const override {
        reads.push_back(key);
        return find(values, key);
    }
    // Accepts any key and value: a key without a value gets one, and the range is not consulted.
    bool write(const Key& key, int value) override {
        set(key, value);
        return true;
    }
    Change changeOf(const Key& key, int value) const override { return {Subject::Any, key.unit, key.layer, key.parameter, value}; }

    void set(const Key& key, int value) { put(values, key, value); }
    void setRange(const Key& key, parameter_facts::Range range) { put(ranges, key, range); }

    std::vector<std::pair<Key, int>> values;
    std::vector<std::pair<Key, parameter_facts::Range>> ranges;
    mutable std::vector<Key> reads;

private:
    template <typename T>
    static std::optional<T> find(const std::vector<std::pair<Key, T>>& held, const Key& key) {
        for (const auto& [k, v] : held) {
            if (k == key) return v;
        }
        return std::nullopt;
    }
    // Replaces the value of a key already held, so a key occurs once and find, which stops at the
    // first match, returns the latest value.
    template <typename T>
    static void put(std::vector<std::pair<Key, T>>& held, const Key& key, T value) {
        for (auto& [k, v] : held) {
            if (k == key) {
                v = value;
                return;
            }
        }
        held.emplace_back(key, value);
    }
};


// Formatters that name the formatter and its arguments; a value listed in `unnamed` has no name.
class NamingFormatters : public ParameterDomains::ValueFormatters {
public:
    std::string Let_Layer_Label(int channel, int layer, int parameter, int value) const override {
        return named(value, "layer " + args({channel, layer, parameter, value}));
    }
    std::string Let_PrgCommon_Label(int channel, int parameter, int value) const override {
        return named(value, "common " + args({channel, parameter, value}));
    }
    std::string Let_AlgMod_Label(int block, int parameter, int value) const override {
        return named(value, "alg " + args({block, parameter, value}));
    }
    std::string Let_QH7_Label(int channel, int code, int value) const override {
        return named(value, "organ " + args({channel, code, value}));
    }
    std::string Let_Setup_Label(int parameter, int value) const override {
        return named(value, "setup " + args({parameter, value}));
    }
    std::string Let_MIDI_Label(int code, int value) const override {
        return named(value, "midi " + args({code, value}));
    }

    // Applies to every formatter alike and is looked up at each call, so a test can change it
    // between two steps of the same control.
    std::vector<int> unnamed;

private:
    // Joins the numbers with commas: channel 2, parameter 87 and value 5 become "2,87,5".
    static std::string args(std::initializer_list<int> values) {
        std::string text;
        for (const int v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
        return text;
    }
    std::string named(int value, const std::string& text) const {
        for (const int u : unnamed) {
            if (u == value) return {};
        }
        return text;
    }
};

// GoogleTest builds a new fixture for each test, so the lists start empty and picture ids start at
// 1.
class ParameterControlTest : public test_support::ParameterControlGlobals {
protected:
    // Hands out the addresses of members, so what is installed here is valid for as long as the
    // fixture lives.
    ParameterControlTest() {
        ControlPictures::setPictureMaker(&pictures);
        ParameterDomains::setValueFormatters(&formatters);
    }

    // Attaches the recording page for a domain.
    RecordingPage& pageFor(int domainType) {
        // One page serves every domain: a second call returns the same object with the calls
        // recorded so far.
        ParameterDomains::attachPage(&page, domainType);
        return page;
    }

    // Binds the given values in place of each domain's description and attaches the recording page
    // for it, which names as the key of a control's range the key of the event's channel, layer and
    // index that the values give a range.
    void storeDomains(std::initializer_list<int> domainTypes) {
        for (const int domainType : domainTypes) {
            ParameterDomains::attachPage(&page, domainType);
            // One set of values also serves all the given domains, so entries are told apart by
            // comparing keys alone.
            parameter_store::parameterStore().bind(domainType, &stored);
        }
        // The ranges are searched when the page is asked, so those a test sets after this call
        // count as well. Unit, layer and parameter are compared; if two keys agree in all three,
        // the one given a range first is named.
        page.rangeKey = [this](const ParameterEvent& e) -> std::optional<parameter_store::Key> {
            for (const auto& [key, range] : stored.ranges) {
                if (key.unit == e.channel && key.layer == e.layer && key.parameter == e.index) return key;
            }
            return std::nullopt;
        };
    }

    // A control set up as a table does it: bounds, descriptor, look.
    static void setUp(StSVirPRGCont& c, int domainType, int cntType, int w, int h, int min, int max,
                      const std::string& caption = "Cutoff", int index = 10, int align = 0, int valueLabWidth = 40,
                      bool bevel = true, int sliderSize = 0) {
        // Places the control at 0,0, so mouse points in the tests are also points within it; a
        // test that wants it elsewhere sets Left and Top afterwards. The same goes for Group,
        // Domain, MixP, Param and BoxNo, which have no parameter here.
        c.InitBounds(0, 0, w, h, true, 0);
        c.InitParams(index, caption, domainType, min, max, 0, 5555, 0, 0, 0, 1111);
        c.InitApear(cntType, valueLabWidth, align, bevel, true, sliderSize);
    }

    PictureRecorder pictures;
    FakeValues stored;
    NamingFormatters formatters;
    RecordingPage page;
};

}  // namespace parameter_control_test
