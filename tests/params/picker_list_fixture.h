#pragma once
// A small world for the value-list builders: a fresh store and the programs in edit, helpers that
// put named objects into the store, and formatters that write what they were asked so a row shows
// which formatter, code, channel and layer made it. Values listed in `silent` get the empty text.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "params/control/parameter_domains.h"
#include "params/labels/pickers/picker_list_parts.h"
#include "platform/data/byte_buffer.h"
#include "support/write_seam.h"

namespace picker_lists_test {

class EchoFormatters : public ParameterDomains::ValueFormatters {
public:
    std::set<int> silent;
    std::string Let_Layer_Label(int c, int l, int p, int v) const override { return say("lay", {c, l, p}, v); }
    std::string Let_PrgCommon_Label(int c, int p, int v) const override { return say("com", {c, p}, v); }
    std::string Let_AlgMod_Label(int b, int p, int v) const override { return say("dsp", {b, p}, v); }
    std::string Let_QH7_Label(int c, int p, int v) const override { return say("qh7", {c, p}, v); }
    std::string Let_Setup_Label(int p, int v) const override { return say("stp", {p}, v); }
    std::string Let_MIDI_Label(int p, int v) const override { return say("mid", {p}, v); }

private:
    std::string say(const char* what, std::vector<int> args, int v) const {
        if (silent.count(v)) return "";
        std::string text = what;
        for (int a : args) text += " " + std::to_string(a);
        return text + ":" + std::to_string(v);
    }
};

class PickerListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Program_Banks_Module::MakeEditPrograms();
        store = std::make_unique<ZR5Class>();
        store->KeyMap.clear(test_seam::key, 0);  // the store's own key map 0 would add rows to every key-map list
        editState().ZR5OBJ = store.get();
        ParameterDomains::setValueFormatters(&echo);
    }

    static platform::ByteBuffer named(const std::string& name) {
        std::string bytes = name;
        bytes.resize(20, '\0');
        bytes += std::string(8, '\x01');
        return platform::ByteBuffer::fromString(bytes);
    }

    static std::vector<std::pair<std::string, std::int64_t>> rowsOf(const PickerValueList& list) {
        std::vector<std::pair<std::string, std::int64_t>> rows;
        for (std::size_t i = 0; i < list.Capt.size(); ++i) rows.emplace_back(list.Capt[i], list.ValInx[i]);
        return rows;
    }

    std::unique_ptr<ZR5Class> store;
    EchoFormatters echo;
};

using Rows = std::vector<std::pair<std::string, std::int64_t>>;

}  // namespace picker_lists_test
