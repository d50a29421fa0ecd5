/*
 * Brings short texts to the user through the attached status line, or through the notice channel
 * when none is attached. The editor pages write through PageStatus, which remembers their last
 * text so that they take back only their own. Requests for windows that cannot be shown are worded
 * from a table of names.
 */
#include "app/shell/status_line.h"

#include <string_view>
#include <utility>

#include "editing/core/views/deferred_step_targets.h"
#include "editors/program/common/page_answer_wait.h"
#include "model/core/change_hub.h"
#include "platform/notices/notices.h"

namespace app {

namespace {

constexpr std::pair<std::string_view, std::string_view> kWindowWords[] = {
    {"MasterTab", "The master table window"},
    {"MasterMid", "The master MIDI window"},
    {"Master_AFX", "The master effects window"},
    {"MasterEQCOMP", "The master EQ and compressor window"},
    {"SetupEQCOMP", "The setup EQ and compressor window"},
    {"MIDI_IO", "The MIDI settings window"},
    {"VPiano", "The on-screen keyboard"},
    {"CCSliders", "The controller sliders window"},
    {"VIMS", "The spoken list window"},
    {"TKit", "The template kit"},
    {"AboutWin", "The about window"},
    {"Write_Program", "The Write Program dialog"},
    {"WriteSTP", "The Write Multi dialog"},
    {"VinfoP", "The program info window"},
};

// What the editor pages tell goes to the status line; taking it back clears the line only while it
// still shows what the pages said (no answer, or the instrument's refusal).
class PageStatus final : public PageAnswer::PageStatusLine {
public:
    void SetText(const std::string& text) override {
        // An empty text takes the last one back. If the pages said A and something else has since
        // shown B, the two differ and B stays.
        if (text.empty() && shown() != said_) return;
        said_ = text;
        showStatus(text);
    }

private:
    std::string said_;

    static std::string shown() {
        // The line is looked up each time because it may be absent; the shown text then counts as
        // empty.
        const StatusLine* line = changeHub().view<StatusLine>();
        return line != nullptr ? line->ShownStatus() : std::string();
    }
};

}  // namespace

PageAnswer::PageStatusLine& pageStatusLine() {
    static PageStatus line;
    return line;
}

void showStatus(const std::string& text) {
    // With a line attached the text goes there alone, and the notice channel gets nothing.
    if (StatusLine* line = changeHub().view<StatusLine>()) return line->ShowStatus(text);
    platform::notices().add(text);
}

std::string notThereYet(const std::string& window) {
    for (const auto& [name, words] : kWindowWords) {
        // The match is exact: "VPiano" becomes "The on-screen keyboard", while a name outside the
        // table, say "Foo", falls through and is quoted as The window "Foo".
        if (name == window) return DeferredSteps::NotThereYet(std::string(words));
    }
    return DeferredSteps::NotThereYet("The window \"" + window + "\"");
}

void tellNotThereYet(const std::string& words) { showStatus(DeferredSteps::NotThereYet(words)); }

}  // namespace app
