#pragma once
// The setup editor's riff page (page 7): the riff of the current zone. Its listed controls are the
// riff cells 257..291 in slot order (the five key cells 265..269 stay hidden: three key-range bars
// show and edit them, trigger, release and root note, each with a label and a learn button). The
// page's own fields edit what has no shown cell: the tempo in beats per minute (292) and its
// hundredths (277), and the start and stop positions as bar, beat and tick (250..255). While the riff
// is active a frame surrounds the lower group; while it is not, only "Active" and "Song" show, with
// the tempo fields by the stored tempo alone. Showing or hiding controls, and switching the riff on
// or off, rebuild the buffer, so nothing hidden leaves its picture behind.
//
// Every edit goes through the setup controls' PutValue to the setup page handler, but the
// hundredths, which are sent as their own zone parameter and kept in the zone's values so that the
// next tempo edit sends them. The page redraws a riff value when the setup in edit announces it for
// the zone shown; the bars always show both ends from the stored values.

#include <array>
#include <memory>

#include "editors/setup/dialogs/setup_page_look.h"
#include "editors/setup/frame/setup_page_frame.h"
#include "editors/setup/learn/key_range_learn_model.h"
#include "model/core/change_hub.h"
#include "model/setup/setup_parameter_description.h"

class ZoneKeyClass;
class QLabel;

namespace Widgets {
class ParameterSTP;
}

namespace SetupEditor {

inline constexpr SetupPages::FrameForm kRiffPageForm{786, 420, SetupPages::FrameBuffer::Blit,
                                                     SetupPages::SingleRedraw::ListedVisible,
                                                     Rect{110, 250, 786, 420}, Rect{70, -1001, 20, 10}};

namespace RiffPage {
// The listed controls in slot order.
inline constexpr std::array<int, 21> kSlots{257, 260, 262, 263, 264, 270, 271, 272, 273, 278, 288,
                                            290, 291, 276, 265, 266, 267, 268, 269, 274, 275};
// The cells HideCnt shows or hides ("Active" and "Song" always show).
inline constexpr std::array<int, 14> kHiddenWhenOff{262, 270, 271, 272, 273, 263, 264, 290, 291, 278, 288, 276, 274, 275};
namespace sp = setup_parameters;
inline constexpr int kActive = sp::kRiffActive, kSong = sp::kRiffSong, kTempo = sp::kRiffTempo;
inline constexpr int kTempoBpm = sp::kRiffTempoBpm, kTempoFraction = sp::kRiffTempoFraction;
inline constexpr int kRootNote = sp::kRiffRootNote, kTriggerLow = sp::kRiffTriggerLow, kTriggerHigh = sp::kRiffTriggerHigh;
inline constexpr int kReleaseLow = sp::kRiffReleaseLow, kReleaseHigh = sp::kRiffReleaseHigh;
inline constexpr int kStartBar = sp::kRiffStartBar, kStopBar = sp::kRiffStopBar;
inline constexpr int kLastBar = 100;

// What the tempo fields show for a stored tempo: hidden for a tempo source (-2, -1, 0); otherwise
// whole beats per minute and hundredths. A stored 1 ("BPM" just chosen, before the tempo in
// hundredths is known) shows the zone's stored BPM and hundredths.
struct TempoShown {
    bool visible;
    int bpm;
    int hundredths;
};
TempoShown TempoOf(int stored, int storedBpm, int storedFraction);

// The frame around the lower group, drawn while the riff is active, and the rectangle repainted
// when "Active" changes.
inline constexpr Rect kFrame{30, 170, 740, 150};
inline constexpr Rect kFrameRepaint{28, 166, 744, 154};
using SetupPageLook::kFrameColour;
inline constexpr int kTitleLeft = 21, kTitleBaseline = 22;
}  // namespace RiffPage

class SetupLearnButton;

class SetupRiffCon final : public SetupPages::SetupPageFrame {
    Q_OBJECT

public:
    explicit SetupRiffCon(QWidget* parent = nullptr);
    ~SetupRiffCon() override;

    // Brings the page in line with the stored values of `zone`.
    void UpdateRF(int zone);
    void Update(int argument) override;
    // Shows or hides every riff control but "Active" and "Song" (and the hundredths field).
    void HideCnt(bool show);
    // Shows or hides the tempo fields by the stored tempo, with its beats and hundredths.
    void showTempo();

    ZoneKeyClass* ParZT() const { return bars_[0]; }
    ZoneKeyClass* ParZR() const { return bars_[1]; }
    ZoneKeyClass* ParRN() const { return bars_[2]; }
    QWidget* SetKZ(int i) const;
    QLabel* STT(int i) const;
    Widgets::ParameterSTP* ParW(int i) const;  // members 1 and 2
    // Tempo field i (1 or 2) shows value, raising no change; nothing for another i.
    void ShowTempoField(int i, int value);
    Widgets::ParameterSTP* ParSTART(int i) const;
    Widgets::ParameterSTP* ParSTOP(int i) const;

    // The embedded controls' handlers.
    void ParW_ValueChanged(int index, int value);
    void ParSTART_ValueChanged(int index, int value);
    void ParSTOP_ValueChanged(int index, int value);
    void SetKZ_MouseUp(int index);

protected:
    void PaintBack(QPainter& bgh) override;

public:
    // A bar as the learn dialog sets it once a learnt range is stored: the learnt range bar of its
    // slot while it exists.
    class BarView final : public LearnDialogs::LearnedRangeBar {
    public:
        BarView(ZoneKeyClass* bar, int slot);
        ~BarView() override;
        BarView(const BarView&) = delete;
        BarView& operator=(const BarView&) = delete;
        void Set_Zone(int low, int high) override;
        int slot() const { return slot_; }

    private:
        ZoneKeyClass* bar_;
        int slot_;
    };

private:
    void buildBars();
    void buildFields();
    void zoneValueEdited(int n);
    void showBars();
    void showPositions();
    void rebuild();
    void put(int n, int value) const;
    void makeActive(int n) const;
    int stored(int n) const;

    std::array<ZoneKeyClass*, 3> bars_{};
    std::array<SetupLearnButton*, 3> learn_{};
    std::array<QLabel*, 3> labels_{};
    std::array<Widgets::ParameterSTP*, 2> tempo_{};
    std::array<Widgets::ParameterSTP*, 3> start_{};
    std::array<Widgets::ParameterSTP*, 3> stop_{};
    std::array<std::unique_ptr<BarView>, 3> barViews_;
};

}  // namespace SetupEditor
