#pragma once
// What the spoken paste window (WinCopyROZ) shows and does, without a screen: it takes one layer of
// a stored program into a layer of a channel's program in edit (kind "L"), or one zone of a stored
// setup into a zone of the setup in edit (kind "Z"). Mode "P" pastes over an existing layer or zone,
// mode "A" fills the one the menu has just appended. The window (roz_paste_window.h) shows these
// lists and texts as two combo boxes and two buttons and hands the model its events.
//
// The source list holds every stored program or setup of the editor's store with bytes, ids 1 to
// 2560. On line the rest comes from the instrument: choosing a source asks for its layer or zone
// summary, whose reply lists its layers or zones; choosing one of those asks for that layer or
// zone, whose reply is pasted through the layer or zone paste of the editing layer. Only the reply
// to what was asked last is taken, once. A request the instrument leaves unanswered, or refuses,
// is told in the window's status place (as every window's own request: answer_wait.h). Off line
// nothing can be asked: each step that would ask (the opening in paste mode, choosing a source,
// choosing a layer or zone) says in the status place that the editor is off line
// (InstrumentLink::OffLineText), and nothing is listed or pasted; the next request on line takes
// the text back. Paste mode keeps the destination as it was, and "Cancel" writes it
// back: a layer from the channel's program in edit just before the first paste, a zone as the
// instrument's reply for it (asked for when the window opens) brings it.
//
// While open the model is the zone display's zone-copy window (zones of the setup in edit that
// arrive are not shown in the setup editor, and the reply for the destination zone is kept) and
// the view the source's replies reach.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/core/instrument/answer_wait.h"
#include "editing/setup/base/setup_display.h"
#include "model/views/paste_source_view.h"
#include "model/views/transaction_views.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"
#include "platform/events/timer.h"

namespace RozPaste {
inline constexpr int kNoRow = -1;
inline constexpr int kCloseDelayMs = 100;  // from OK, Cancel or Escape to the close
inline constexpr const char* kSelectProgram = "Select Program!";
inline constexpr const char* kSelectSetup = "Select Setup!";
// Told after the off-line words when a layer or zone is chosen off line.
inline constexpr const char* kNothingPasted = "Nothing was pasted.";

// What the window refreshes when its close timer fires: the program in edit (layer kind) or the
// setup in edit (zone kind), through the spoken engine's refresh requests.
enum class Refresh { None, Program, Setup };

// What the model asks of its window.
class Window {
public:
    virtual ~Window() = default;
    virtual void CloseWindow() = 0;
    // The layer or zone list has new rows and shows.
    virtual void PartsListed() = 0;
};

class WinCopyROZModel : public SetupDisplay::ZoneCopyWindow, public PasteSource::View {
public:
    explicit WinCopyROZModel(Window* window = nullptr);

    // The layer kind on layer `layer` of channel `channel`: the stored programs are added to the
    // source list; "P" titles "Paste Layer From..." and asks the instrument for the destination
    // layer, "A" titles "Import Layer From..." and hides "Cancel"; other modes change neither.
    void ShowMeP(const std::string& mode, int channel, int layer);
    // The zone kind on zone `zone` of the setup in edit, in the same way ("Paste Zone From...",
    // "Import Zone From..."); paste mode asks for the destination zone.
    void ShowMeS(const std::string& mode, int zone);

    // The source list's selection changed (kNoRow: none): the layer or zone list is hidden.
    void SearC_Change(int row);
    // The layer or zone list's selection changed.
    void SearL_Change(int row) { searLRow = row; }
    // Tab in the source list (Shift up) runs ButtonGet; with Shift down nothing runs.
    void SearC_Tab(bool shift);
    // Tab in the layer or zone list (Shift up) runs ButtonApply; its answer is the problem to show.
    [[nodiscard]] platform::Outcome SearL_Tab(bool shift);

    // The selected source row becomes the source: GridActionP or GridActionS by kind.
    void ButtonGet();
    // Makes stored program (setup) `id` the source and asks for its layer (zone) summary; ids
    // below 1 change nothing. Off line nothing is asked or listed, and the off-line words are told.
    void GridActionP(int id);
    void GridActionS(int id);
    // Asks for the layer (zone) selected in the second list of the source; its reply is pasted
    // into the destination. No row selected: nothing. No source: "Select Program!" / "Select
    // Setup!". Off line nothing is asked or pasted, and the off-line words are told.
    [[nodiscard]] platform::Outcome ButtonApply();
    // The layer bytes become layer ToL of channel ToC's program in edit and are sent.
    [[nodiscard]] platform::Outcome PasteMeP(const platform::ByteBuffer& bytes);
    // The zone bytes become zone ToL of the setup in edit and are sent; in paste mode the zone's
    // MIDI channel becomes the one kept for new zones once the instrument has taken it.
    [[nodiscard]] platform::Outcome PasteMeS(const platform::ByteBuffer& bytes);
    // "Cancel": the destination as it was goes back, where one was kept. The close follows.
    [[nodiscard]] platform::Outcome ExitC_Action();
    // What the close timer refreshes.
    Refresh RefreshOnClose() const;
    // OK, the end of Cancel and Escape: the close timer runs once.
    void StartClose();
    // The close timer fired: the spoken engine asks for fresh program or setup data, then the
    // window closes.
    void Timer1_Action();
    // A key reaching the window, by its text: Escape (code 27) starts the close. Never handled,
    // so the framework's own handling (Tab moving the focus) still takes place.
    bool Event_KeyDown(const std::string& key);
    const platform::Timer& Timer1() const { return *timer_; }

    // Only the reply for the destination zone is the zone as it was.
    bool TakesZone(int zone) const override { return ModeTyp == "Z" && zone == ToL; }

    // The source's replies: a summary lists the layers (zones), a layer (zone) is pasted.
    void StoredLayerNames(int id, const std::vector<std::string>& names) override;
    void StoredZonePrograms(int id, const std::vector<int>& programs) override;
    [[nodiscard]] platform::Outcome StoredLayer(int id, int layer, const platform::ByteBuffer& block) override;
    [[nodiscard]] platform::Outcome StoredZone(int id, int zone, const platform::ByteBuffer& block) override;

    // The source list's row of a stored object: the id, one blank, the name.
    static std::string SourceRow(int id, const std::string& name);

    std::string ModeTyp;  // "L" or "Z"
    std::string TypeX;    // the mode given to the opening, "P" or "A"
    int ToC = 0;
    int ToL = 0;
    int FromPN = 0;
    platform::ByteBuffer LyrD;  // the destination layer before the first paste; empty = none
    std::string title = "-";
    bool cancelVisible = true;

    std::vector<std::string> SearC;  // the source rows
    std::vector<int> SC;             // the object id of each source row
    int searCRow = kNoRow;
    std::vector<std::string> SearL;  // the layers or zones of the source
    bool searLVisible = false;
    int searLRow = kNoRow;
    // Where a request of the source that stays unanswered, or is refused, is told; none: untold.
    StatusLabel* answerStatus = nullptr;

private:
    // A layer (zone) of a source, asked for.
    struct Part {
        int id = 0;
        int index = 0;
    };

    Window* window_;
    std::unique_ptr<platform::Timer> timer_;
    int summaryAsked_ = 0;           // the source whose summary is awaited; 0: none
    std::optional<Part> partAsked_;  // the layer (zone) awaited
    AnswerWait::LatePlace place_{[this] { return answerStatus; }};
    AnswerWait::SharedPlace told_{place_};
    AnswerWait::Wait summaryWait_{told_};
    AnswerWait::Wait partWait_{told_};
    bool offLineTold_ = false;

    void addSources(int kind);
    void keepDestinationLayer();
    void askSummary(int id);
    void askPart();
    bool takesPart(int id, int index);
    void listParts(std::vector<std::string> rows);
    // Off line: the off-line words, then `consequence`, in the status place; the next request on
    // line takes them back.
    void tellOffLine(const std::string& consequence = {});
    void takeBackOffLine();
};

}  // namespace RozPaste
