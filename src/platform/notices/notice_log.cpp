// NoticeLog: counting distinct texts within a fixed bound; and the standard-error notices.

#include "platform/notices/notices.h"

#include <algorithm>
#include <iostream>

namespace platform {

namespace {

auto findText(const std::deque<Notice>& notices, const std::string& text) {
    return std::find_if(notices.begin(), notices.end(), [&](const Notice& n) { return n.text == text; });
}

}  // namespace

NoticeLog::Change NoticeLog::add(const std::string& text) {
    Change change;
    Notice notice{text, 0};
    if (const auto known = findText(notices_, text); known != notices_.end()) {
        // The index is taken before the erase, so it counts in the old order: with A, B, C held,
        // adding B gives movedFrom 1 and leaves A, C, B.
        change.movedFrom = static_cast<std::size_t>(known - notices_.begin());
        notice = std::move(*known);
        notices_.erase(known);
    } else if (notices_.size() == kMaxTexts) {
        // Reached only by a new text: a known one moves without pushing any out, even at kMaxTexts
        // entries.
        notices_.pop_front();
        change.droppedOldest = true;
    }
    ++notice.count;
    notices_.push_back(std::move(notice));
    return change;
}

// A text that was dropped gives nullopt, like one never added.
std::optional<std::uint64_t> NoticeLog::countOf(const std::string& text) const {
    const auto known = findText(notices_, text);
    if (known == notices_.end()) return std::nullopt;
    return known->count;
}

void StderrNotices::add(const std::string& text) {
    log_.add(text);
    // The log puts the text just counted at the back; a dropped text that returns starts again at
    // 1 and is printed again.
    if (log_.notices().back().count == 1) std::cerr << text << '\n';
}

StderrNotices::~StderrNotices() {
    for (const Notice& notice : log_.notices()) {
        if (notice.count > 1) std::cerr << notice.text << " (" << notice.count << " times)\n";
    }
}

}  // namespace platform
