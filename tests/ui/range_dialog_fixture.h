#pragma once
// The range dialogs against the simulated instrument in one process, with a recording window, a
// private data folder and the object store in place.

#include <memory>
#include <string>
#include <vector>

#include "files/data_folder_fixture.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "protocol/protocol_fixture.h"
#include "support/instrument_samples.h"
#include "ui/range/range_dialog_view.h"

namespace range_dialog_test {

// The object kinds the range dialogs' cases name.
inline constexpr int kSong = sim::kKindSong;
inline constexpr int kProgram = 138;

class RecordingRangeView : public RangeDialogView {
public:
    void ShowTitle(const std::string& text) override { title = text; }
    void ShowRange(const std::string& f, const std::string& t) override {
        from = f;
        to = t;
    }
    void SetStatus(const std::string& text) override { status.push_back(text); }
    void SetBarMaximum(int maximum) override { maximums.push_back(maximum); }
    void SetBarValue(int value) override { values.push_back(value); }
    void SetStartEnabled(bool enabled) override { startEnabled = enabled; }
    void HideRange() override { rangeHidden = true; }
    void CloseWindow() override { ++closed; }

    std::string lastStatus() const { return status.empty() ? "" : status.back(); }

    std::string title, from, to;
    std::vector<std::string> status;
    std::vector<int> maximums, values;
    bool startEnabled = false;
    bool rangeHidden = false;
    int closed = 0;
};

inline platform::ByteBuffer pattern(std::size_t size, int seed) {
    platform::ByteBuffer body;
    for (std::size_t i = 0; i < size; ++i) body.append(static_cast<std::uint8_t>((static_cast<int>(i) * 7 + seed) % 128));
    return body;
}

inline std::string padded(const std::string& name) { return name + std::string(20 - name.size(), ' '); }

class RangeDialogTest : public protocol_test::ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        editState().ZR5OBJ = store.get();
        MIDI_Module::Set_OnOffLine(true);  // the dialogs send and receive only on line
    }
    void TearDown() override {
        editState().ZR5OBJ = nullptr;
        ProtocolTest::TearDown();
    }
    void keep(int kind, int id, const std::string& name, const platform::ByteBuffer& body) {
        instrument().store.objects[{kind, id}] = sim::StoredObject{name, body};
    }
    // The object-message kinds and ids the instrument was asked to open or to save, in order.
    std::vector<std::string> asked(int op) const {
        std::vector<std::string> out;
        for (const sim::Bytes& m : ports->instrument.received) {
            if (m.size() < 11 || sim::at(m, 4) != 0x5A || sim::at(m, 5) != op) continue;
            out.push_back(std::to_string(sim::at(m, 7) + 128 * sim::at(m, 8)) + " " +
                          std::to_string(sim::at(m, 9) + 128 * sim::at(m, 10)));
        }
        return out;
    }
    // Lets every message and answer arrive, and the timers due meanwhile fire.
    void run(int ms = 1) {
        deliver();
        clock.advance(ms);
        deliver();
    }

    data_folder_test::PreferencesFolder preferences;
    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    RecordingRangeView view;
};

}  // namespace range_dialog_test
