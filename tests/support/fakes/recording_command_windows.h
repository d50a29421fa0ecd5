/*
 * Appends a line of text to `calls` for each window command, so one list shows both what was asked
 * for and in which order, while the open state it reports comes from `infoOpen` alone.
 */
#pragma once
// A recording fake of the windows the shared edit commands open (the write dialogs, the info pages,
// the rename fields): each call is recorded as one text.

#include <initializer_list>
#include <string>
#include <vector>

#include "editing/program/commands/stored_object_commands.h"
#include "model/core/window_openers.h"

namespace test_support {

struct RecordingCommandWindows : WindowOpeners {
    // The separator is skipped while `out` is empty, so {5, 2} gives "5 2" with no leading space.
    static std::string numbers(std::initializer_list<int> values) {
        std::string out;
        for (const int v : values) out += (out.empty() ? "" : " ") + std::to_string(v);
        return out;
    }
    void WritePRG_ShowMe(int id, int target, const std::string& name, int category) override {
        // The name goes in unquoted: (5, 2, "My Lead", 3) gives "WritePRG 5 2 My Lead 3", and an
        // empty name leaves two spaces in a row.
        calls.push_back("WritePRG " + numbers({id, target}) + " " + name + " " + std::to_string(category));
    }
    void WriteSTP_ShowMe(int id, int target, const std::string& name, int x) override {
        calls.push_back("WriteSTP " + numbers({id, target}) + " " + name + " " + std::to_string(x));
    }
    void WriteAlg_ShowMe(int target) override { calls.push_back("WriteAlg " + std::to_string(target)); }
    bool VinfoP_Open() const override { return infoOpen; }
    // Leaves `infoOpen` as it was, so VinfoP_Open answers the same after a close until the test
    // changes the flag.
    void VinfoP_Close() override { calls.push_back("VinfoP close"); }
    void VinfoP_ShowMeObj(int id) override { calls.push_back("VinfoP " + std::to_string(id)); }
    void RenameProgramHere() override { calls.push_back("RenameProgramHere"); }
    void RenameSetupHere() override { calls.push_back("RenameSetupHere"); }
    // The text has a dot where the method has an underscore.
    void LAYR_RenameMe() override { calls.push_back("LAYR.RenameMe"); }
    std::vector<std::string> calls;
    bool infoOpen = false;
};

}  // namespace test_support
