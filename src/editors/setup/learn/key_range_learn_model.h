#pragma once
// The logic of the two learn dialogs, without a screen: the key-range learn dialog (NoteCatch),
// which makes a range of two keys played on the instrument (one key for the riff root note), and
// what both dialogs share: the tags that name their targets, the range bars of the pages that show
// a learnt range, and the close on leaving.
//
// While a dialog is active its view is attached for the MIDI router (editing/core/
// learn_dialog_views.h), so that it hears what is played until it closes. Leaving the dialog
// closes it 200 ms later without writing, unless it becomes active again within that time.
//
// OK writes the range through the target's controls (their PutValue, which stores and sends, or
// only stores off line), the low end first. Each end goes on its own: a control drops a value
// outside its range and the other end is still written. Last the target page's range bar is set.
// The bar of a page is reached only while that page is open (attached as a LearnedRangeBar); no
// page or window is made for it. The layer page's key range (its KeyZone) is set from the store:
// the page redraws it when the store announces an end written, so it shows what the layer holds.

#include <memory>
#include <optional>
#include <string>

#include "editing/core/views/learn_dialog_views.h"
#include "platform/events/timer.h"

namespace LearnDialogs {

// The range bars a learnt range is shown on, one slot each of the LearnedRangeBar kind.
enum class RangeBar { ZoneKeys = 0, ZoneVelocity = 1, ArpeggiatorKeys = 2, RiffTrigger = 3, RiffRelease = 4, RiffRoot = 5 };

// A page's range bar: Set_Zone(low, high), raising no event. The page attaches it with the slot of
// its RangeBar while it is open.
class LearnedRangeBar {
public:
    virtual ~LearnedRangeBar() = default;
    virtual void Set_Zone(int low, int high) = 0;
};

// Where a tag writes: the domain of its controls, the low and (but for the root note) high control,
// and the bar set afterwards (none for the layer page, which shows its stored key range itself).
enum class TargetDomain { Setup, Layer };
struct LearnTarget {
    const char* tag;
    TargetDomain domain;
    int low;
    std::optional<int> high;
    std::optional<RangeBar> bar;
};
// The target of a tag, letter case ignored ("Lzone" is "LZone"); none for an unknown tag.
const LearnTarget* learnTarget(const std::string& tag);
// Whether the tag is the zone page's ("Szone"), which hides the dialog's hint.
bool isZoneTag(const std::string& tag);

// Writes low, then high (high only when the target has a high control) through the target's
// controls with (channel, index), each dropped by its control when outside the control's range;
// then sets the target's bar when its page is open.
void WriteRange(const LearnTarget& target, int channel, int index, int low, int high);
// The bar of a page, while that page is open.
LearnedRangeBar* openBar(RangeBar bar);

// What a learn dialog's window does for its model.
class DialogWindow {
public:
    virtual ~DialogWindow() = default;
    virtual void ShowRange(int low, int high) = 0;  // the dialog's own range widget
    virtual void ShowUse(bool shown) = 0;            // StatUse
    virtual void CloseWindow() = 0;
};

// The activation, close timer and open flag both dialogs share. The view is attached while the
// dialog is active, so the router hands it what is played.
template <class RouterView>
class LearnDialogBase : public RouterView {
public:
    explicit LearnDialogBase(DialogWindow& window);
    ~LearnDialogBase() override;
    LearnDialogBase(const LearnDialogBase&) = delete;
    LearnDialogBase& operator=(const LearnDialogBase&) = delete;

    static constexpr int kCloseDelayMs = 200;

    // Event_Activate: the next parameter change carries its full address, the open flag is set and a
    // pending close is called off. Event_Deactivate arms the close. Event_Close clears the flag.
    void Event_Activate();
    void Event_Deactivate();
    void Event_Close();
    // Whether the router hands this dialog what is played (NoteCatch_Win / VeloCatch_Win is 1).
    bool open() const { return attached_; }
    const platform::Timer& Timer1() const { return *timer_; }

    // The caller's tag and target channel, and the range shown.
    std::string TypeX;
    int CIndex = 0;
    int ValueL = 0;
    int ValueH = 0;

protected:
    // Takes the caller's tag, channel and present range, and shows the range and (but for the zone
    // page) the hint.
    void TakeTarget(const std::string& tag, int channel, int low, int high);

    DialogWindow& window_;

private:
    std::unique_ptr<platform::Timer> timer_;
    bool attached_ = false;
    Subscription listening_;  // while active
};

using NoteCatchBase = LearnDialogBase<LearnDialogViews::NoteCatchView>;
using VeloCatchBase = LearnDialogBase<LearnDialogViews::VeloCatchView>;
extern template class LearnDialogBase<LearnDialogViews::NoteCatchView>;
extern template class LearnDialogBase<LearnDialogViews::VeloCatchView>;

// NoteCatch's logic.
class KeyRangeLearn final : public NoteCatchBase {
public:
    explicit KeyRangeLearn(DialogWindow& window) : NoteCatchBase(window) {}

    int Lindex = 0;
    int CatchNote1 = 0;
    int CatchNote2 = 0;
    int Count = 0;

    // Takes the caller's tag, target and present range and shows it; the pairing state stays.
    void ShowMe(const std::string& tag, int channel, int index, int low, int high);
    // One played key (the router's call): the second of a pair makes the range; for "S463" each
    // key is the new root note.
    void SetValue(int key) override;
    // An end of the widget's range moved by the mouse: the range becomes the widget's.
    void KeyZone_ValueChanged(int low, int high);
    // OK: writes the range to the tagged target; false, writing nothing, for an unknown tag.
    bool CloseMe();
};

}  // namespace LearnDialogs
