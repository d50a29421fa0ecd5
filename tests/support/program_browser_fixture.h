#pragma once
// The store and stored programs that tests of selecting and showing a program start from: the
// store set as the edit state's, programs held in it by name, layer count and organ mark, and a
// recording fake of the program browser's display.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editing/program/display/program_display.h"
#include "editing/program/display/program_on_channel.h"
#include "editing/program/display/program_selection_display.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_categories.h"
#include "platform/data/byte_buffer.h"
#include "support/write_seam.h"

namespace program_browser_fixture {

using Log = std::vector<std::string>;

// A stored program's bytes: name, categories 0 and 0, a layer count, the organ-mode mark.
inline platform::ByteBuffer storedProgram(const std::string& name, int layers, bool organ) {
    platform::ByteBuffer data(200);
    for (std::size_t i = 0; i < name.size(); ++i) data.setU8(i, static_cast<std::uint8_t>(name[i]));
    data.setU8(60, static_cast<std::uint8_t>(layers));
    if (organ) data.setU8(157, 120);
    return data;
}

// The program browser's display while open, showing each program it hears of: "<prefix><name>" for
// the name, "lcd|<caption>|..." for the texts.
struct RecordingBrowserLcd {
    explicit RecordingBrowserLcd(Log& l, std::string prefix = "name ") : log(l), namePrefix(std::move(prefix)) {}
    void open() {
        shown = changeHub().subscribe({Subject::ProgramBrowserShown}, [this](const Change& c) {
            const ProgramDisplay::LcdCaptions lcd = ProgramDisplay::ChannelProgramLcd(c.channel);
            log.push_back(namePrefix + lcd.nameCap);
            std::string s = "lcd";
            for (const std::string& line : lcd.lines) s += "|" + line;
            log.push_back(s);
        });
    }
    Log& log;
    std::string namePrefix;
    Subscription shown;
};

// A store of its own as the edit state's for the test's life. A derived SetUp calls this one first.
class ProgramStoreTest : public ::testing::Test {
protected:
    void SetUp() override { editState().ZR5OBJ = &store; }
    void TearDown() override { editState().ZR5OBJ = nullptr; }

    void hold(int id, const std::string& name, int layers, bool organ = false) {
        store.Program.write(test_seam::key, id).DATA = storedProgram(name, layers, organ);
    }
    // 300 "Strings" of four layers and 301 "Organ" in organ mode.
    void holdStringsAndOrgan() {
        hold(300, "Strings", 4);
        hold(301, "Organ", 1, true);
    }
    // The display's category texts of a program held here: "|<category>|<subcategory>".
    static std::string categories() {
        return "|" + Program_Banks_Module::CategoryPrg_M(0) + "|" + Program_Banks_Module::CategoryPrg_S(0, 0);
    }

    ZR5Class store;
};

}  // namespace program_browser_fixture
