#pragma once
// The write dialogs' models against the simulated instrument in one process: the object store in
// place, the instrument on line, a recording read-back window and recording loader arrangements.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "files/opening/loader_write_targets.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "protocol/protocol_fixture.h"

namespace write_dialog_test {

class RecordingReadBack : public TransferWindows::View {
public:
    void ShowRecR(int code, int, int, int, int id) override {
        reads.push_back(std::to_string(code) + " " + std::to_string(id));
        if (whileReading) whileReading();
    }
    std::vector<std::string> reads;
    std::function<void()> whileReading;  // what the test looks at while the (modal) read-back runs
};

class RecordingArrangements : public Loader_Targets::Arrangements {
public:
    void ConfirmProgram(int target, int id, const std::string& name) override { add("program", target, id, name); }
    void ProgramCategory(int target, int category) override {
        calls.push_back("category " + std::to_string(target) + " " + std::to_string(category));
    }
    void ConfirmSetup(int target, int id, const std::string& name) override { add("setup", target, id, name); }
    std::vector<std::string> calls;
    std::vector<std::string> names;  // the names handed over, as bytes

private:
    void add(const std::string& what, int target, int id, const std::string& name) {
        calls.push_back(what + " " + std::to_string(target) + " " + std::to_string(id));
        names.push_back(name);
    }
};

// A message the instrument received, by its kind: "store <type> <id> <c>", "program <channel> <id>",
// "setup <id>", "common <channel>" (a program-common section for a channel's edit buffer), else
// "other".
inline std::string kindOf(const sim::Bytes& m) {
    if (m.size() >= 12 && sim::at(m, 1) == 0x07 && sim::at(m, 10) == 0x11) {
        return "store " + std::to_string(sim::at(m, 4)) + " " + std::to_string(sim::at(m, 5) * 128 + sim::at(m, 6)) +
               " " + std::to_string(sim::at(m, 7));
    }
    if (m.size() == 9 && sim::at(m, 4) == 0x20) {
        return "program " + std::to_string(sim::at(m, 5)) + " " + std::to_string(sim::at(m, 6) * 128 + sim::at(m, 7));
    }
    if (m.size() == 8 && sim::at(m, 4) == 0x11) return "setup " + std::to_string(sim::at(m, 5) * 128 + sim::at(m, 6));
    if (m.size() > 12 && sim::at(m, 4) == 2 && sim::at(m, 7) < 16 && sim::at(m, 8) == 0 && sim::at(m, 10) == 1)
        return "common " + std::to_string(sim::at(m, 7));
    return "other";
}

class WriteDialogTest : public protocol_test::ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        editState().ZR5OBJ = store.get();
        MIDI_Module::Set_OnOffLine(true);
        changeHub().attach<TransferWindows::View>(&readBack);
        changeHub().attach<Loader_Targets::Arrangements>(&arrangements);
    }
    void TearDown() override {
        changeHub().detach<Loader_Targets::Arrangements>(&arrangements);
        changeHub().detach<TransferWindows::View>(&readBack);
        editState().ZR5OBJ = nullptr;
        ProtocolTest::TearDown();
    }
    // The kinds of the messages the instrument received that are not "other", in order.
    std::vector<std::string> received() const {
        std::vector<std::string> out;
        for (const sim::Bytes& m : ports->instrument.received) {
            if (std::string kind = kindOf(m); kind != "other") out.push_back(kind);
        }
        return out;
    }
    void run(int ms = 1) {
        deliver();
        clock.advance(ms);
        deliver();
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    RecordingReadBack readBack;
    RecordingArrangements arrangements;
};

}  // namespace write_dialog_test
