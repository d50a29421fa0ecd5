#pragma once
// A recording fake of a transaction window's view: the status texts in order and how often the
// window was closed; the bar is not recorded.

#include <string>
#include <vector>

#include "editing/core/views/window_transaction.h"

namespace test_support {

struct RecordingWindowView : TransactionWindows::WindowView {
    void SetStatusText(const std::string& text) override { texts.push_back(text); }
    void SetBarMaximum(int) override {}
    void SetBarValue(int) override {}
    void CloseWindow() override { ++closed; }
    std::vector<std::string> texts;
    int closed = 0;
};

}  // namespace test_support
