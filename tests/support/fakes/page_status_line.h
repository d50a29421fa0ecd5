#pragma once
// A fake of the editor pages' status line: it records every text, and is attached to the change
// hub while it lives.

#include <string>
#include <vector>

#include "editors/program/common/page_answer_wait.h"
#include "model/core/change_hub.h"

namespace test_support {

struct RecordingPageStatusLine : PageAnswer::PageStatusLine {
    RecordingPageStatusLine() { changeHub().attach<PageAnswer::PageStatusLine>(this); }
    ~RecordingPageStatusLine() override { changeHub().detach<PageAnswer::PageStatusLine>(this); }
    RecordingPageStatusLine(const RecordingPageStatusLine&) = delete;
    RecordingPageStatusLine& operator=(const RecordingPageStatusLine&) = delete;
    void SetText(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

}  // namespace test_support
