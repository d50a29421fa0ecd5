#pragma once
// A recording fake of the transfer windows: every call, as text ("ShowRecR 506 -1 0 0 130"), in
// order. Tests attach it to the change hub.

#include <initializer_list>
#include <string>
#include <vector>

#include "midi/protocol/exchange/windows/transfer_windows.h"

namespace test_support {

class RecordingTransferWindows : public TransferWindows::View {
public:
    void ShowRecR(int code, int kind, int a, int b, int c) override {
        calls.push_back("ShowRecR " + numbers({code, kind, a, b, c}));
    }
    void SetWriteFXStatus(const std::string& text) override { calls.push_back("SetWriteFXStatus " + text); }
    void ReadIntoWriteFX(int kind, int id) override { calls.push_back("ReadIntoWriteFX " + numbers({kind, id})); }
    void ShowStoredSetupSummary(int id) override { calls.push_back("ShowStoredSetupSummary " + numbers({id})); }
    void Select_Prg_Program(int channel, int id) override {
        calls.push_back("Select_Prg_Program " + numbers({channel, id}));
    }

    std::vector<std::string> calls;

private:
    static std::string numbers(std::initializer_list<int> values) {
        std::string out;
        for (int v : values) out += (out.empty() ? "" : " ") + std::to_string(v);
        return out;
    }
};

}  // namespace test_support
