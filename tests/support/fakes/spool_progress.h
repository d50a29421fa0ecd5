#pragma once
// A recording fake of the send spool's progress window: what it was told, in order ("open 1 3",
// "status text", "value 2", "close", "halted").

#include <string>
#include <vector>

#include "midi/transfer/spool/send_spool.h"

namespace test_support {

class RecordingSpoolProgress : public SpoolProgress {
public:
    void Open(int kind, int maximum) override {
        calls.push_back("open " + std::to_string(kind) + " " + std::to_string(maximum));
    }
    void SetStatus(const std::string& text) override { calls.push_back("status " + text); }
    void SetValue(int value) override { calls.push_back("value " + std::to_string(value)); }
    void Close() override { calls.push_back("close"); }
    void Halted() override { calls.push_back("halted"); }

    // The last status text shown, and how the transfer last ended ("close", "halted" or "").
    std::string lastStatus() const {
        for (auto c = calls.rbegin(); c != calls.rend(); ++c) {
            if (c->rfind("status ", 0) == 0) return c->substr(7);
        }
        return "";
    }
    std::string ended() const {
        for (auto c = calls.rbegin(); c != calls.rend(); ++c) {
            if (*c == "close" || *c == "halted") return *c;
        }
        return "";
    }

    std::vector<std::string> calls;
};

}  // namespace test_support
