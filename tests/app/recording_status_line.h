#pragma once
// A fake of the main window's status line: it records every text shown. The test attaches it to
// the change hub.

#include <string>
#include <vector>

#include "app/shell/status_line.h"

namespace app_test {

class RecordingStatusLine : public app::StatusLine {
public:
    void ShowStatus(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

}  // namespace app_test
