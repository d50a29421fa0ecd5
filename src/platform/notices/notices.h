#pragma once
// The notice channel: problems that come from incoming data, collected and shown once.
//
// A flood of bad messages must not open a box per message. Each text sent here is counted; the
// user sees every distinct text once, with how often it came. Only the kMaxTexts texts seen most
// recently are kept (the oldest go), so memory stays bounded whatever arrives.
//
// The Qt implementation shows one non-modal notice window, raised (never reopened) when more
// arrive; without a QApplication it prints to the standard error stream. Tests install
// RecordingNotices. The dialogs send a message here instead of opening a box while an incoming
// MIDI message is being handled (see incoming_data_scope.h) and while another of their boxes is open.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace platform {

struct Notice {
    std::string text;
    std::uint64_t count = 0;
};

// Distinct texts with their counts, the least recently seen first.
class NoticeLog {
public:
    static constexpr std::size_t kMaxTexts = 100;

    // How add() changed the list, so that a view can follow it without rebuilding.
    struct Change {
        std::optional<std::size_t> movedFrom;  // a known text, taken from here to the end
        bool droppedOldest = false;            // a new text pushed out the first entry
    };

    // Counts text and puts it at the end.
    Change add(const std::string& text);
    const std::deque<Notice>& notices() const { return notices_; }
    std::optional<std::uint64_t> countOf(const std::string& text) const;
    void clear() { notices_.clear(); }

private:
    std::deque<Notice> notices_;
};

class Notices {
public:
    virtual ~Notices() = default;
    virtual void add(const std::string& text) = 0;
};

Notices& notices();
void setNotices(Notices* notices);  // nullptr restores the default (Qt) notices

// Records what was sent, as the Qt window would list it.
class RecordingNotices : public Notices {
public:
    void add(const std::string& text) override { log.add(text); }
    NoticeLog log;
};

// Prints a text the first time it comes; repeats are counted and printed once, with their count,
// when the object is destroyed (at the end of the run).
class StderrNotices : public Notices {
public:
    StderrNotices() = default;
    StderrNotices(const StderrNotices&) = delete;
    StderrNotices& operator=(const StderrNotices&) = delete;
    ~StderrNotices() override;
    void add(const std::string& text) override;

private:
    NoticeLog log_;
};

}  // namespace platform
