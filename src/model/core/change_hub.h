#pragma once
// The one place where views register and where a change is announced.
//
// Views by kind: the kind of a view is its interface type. A window attaches its view while it is
// open and detaches it when it closes; "the window is open" is "a view of that kind is attached".
// Several views of one kind may be attached (forEach reaches each); view<View>() gives the latest.
//
// Changes by key: the editing layer notifies a Change once the model holds the edit and before the
// instrument is sent to; a subscriber hears every change whose fields match its key, where a key
// field of kAny matches every value. Subscribers are called in subscription order.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

// What changed, and what the fields of a Change name for it (channel is the edited channel, or kAny
// where the edit belongs to no channel):
//   Layer             layer, parameter: a layer parameter of the program in edit; the open layer
//                     page or organ-mode editor redraws it (New_ProgramModule::LAYR_Update_STD,
//                     LAYR_Update_QH7)
//   DspValue          layer, parameter: a DSP block value, parameter = its layer parameter number
//   SetupBase         parameter: a base parameter of a stored setup (channel kAny)
//   SetupEffects      parameter: an effect parameter of a stored setup (channel kAny)
//   EffectRack        channel = the chain code, layer = the box, parameter = the rack index: an
//                     effect rack value of that chain; the open chain editor's panel of the box and
//                     the further-parameters panel redraw it when the chain is the one in edit
//                     (New_FXModule::FX_Update, as all three effect subjects)
//   EffectPanel       parameter = the function or LFO/ASR index: an effect panel value; the open
//                     function or LFO/ASR window redraws it
//   EffectModulation  layer = the row, parameter = the modulation cell: an effect modulation value;
//                     the open modulation window redraws the cell, and on a change of the row's Box
//                     shows the row's other cells when the value names a box and hides them when not
//   ProgramCommon     parameter: a program-common parameter of the program in edit (layer kAny); the
//                     common page, the organ-mode editor, the layer page's program-wide rows, the
//                     controller sliders and the mixer's strip redraw it
//   SetupInEditBase   the base of the setup in edit was shown: its name, category and zone count
//   SetupInEditEffects the effects block of the setup in edit was shown
//   SetupInEditZone   layer = the zone: a zone block of the setup in edit was shown
//   CurrentZone       value = the zone that became current in the setup editor
//   CurrentChannel    channel = the channel that became current, value = the one before it
//   StoredObject      parameter = the object kind code, value = the id: a stored object of the run's
//                     store changed, whoever changed it; the store announces it once a round
//                     (model/objects/store/stored_object_changes.h), and every window that shows stored
//                     objects follows it
//   UserBankLists     parameter = the editor mode (0 program, 1 setup): that mode's bank panel lists
//                     the user programs or setups again
//   LayerSolo         layer, value: the layer's solo state as recorded (editingState().SoloL_ON)
//   LayerMute         layer, value: the layer's mute state as recorded (editingState().MuteL_ON)
//   OrganParameter    parameter: an organ-mode parameter of the program in edit (PRG_QH7), edited
//                     or moved on the instrument (a drawbar controller)
//   VirtualParameterEntry channel, parameter = the entry control (200 + entry), value: an entry
//                     value of the channel's virtual parameter table was edited (vp_Value)
//   ChannelCaption    the caption of the channel's button (editState().ChanCaption)
//   SpokenChannel     the channel's title in the spoken list interface (editState().ChanTitle)
//   ProgramShown      the channel's program in edit was shown again (its common part arrived)
//   ProgramSelected   value: the stored program id that became the channel's program (CUR_Prg)
//   LayerTile         layer, parameter = the field: a field of the layer's summary tile changed
//   LayerShown        layer: a layer of the current channel's program in edit was shown again
//   Connection        value = 1 on line, 0 off line: the connection text with the instrument changed
//   MidiStatus        the MIDI status line (the ports' connections) changed
//   ReceivedNote      a received note on was queued for the MIDI set-up window's note lights
// layer windows (the layer page and the organ-mode editor redraw a layer, DSP or common value on the
// store's change of its key: Layer, DspValue, ProgramCommon):
//   EnvelopePointShown layer, parameter, value: a mouse release on an envelope parameter: the envelope
//                     graphic of the layer page moves the breakpoint the parameter names to the value
//                     (New_ProgramModule::EnvelopePointOf)
//   LayerPageShown    layer: the layer page shows that layer again: its display
//                     (ProgramDisplay::LayerPageLcd), every control and the algorithm cell
//   DspDiagramShown   layer: the block functions of the layer were configured again: the layer page's
//                     DSP control panel shows them, and the algorithm diagrams (the layer page's, the
//                     algorithm window's) repaint from the shared algorithm drawing (editState().AlgCnt)
// program, setup and bank windows:
//   OrganLayerShown   layer 0 of the channel's organ-mode program in edit was shown with its
//                     parameter table
//   ControllerSlidersOpen never notified: the controller slider window listens while it is open
//                     (Declaration_Module::Slid_Win); it redraws its values on ProgramCommon,
//                     and all of them on ProgramShown and CurrentChannel
//   LayerPageGlobalRows the layer page shows its program-wide rows again (New_ProgramModule::ShowGlobalRows)
//   OrganEditorGlobalRows the organ-mode editor shows its program-wide rows again
//   ProgramBrowserShown value: the program browser's display shows program `value`, the one on
//                     `channel` (ProgramDisplay::ChannelProgramLcd)
//   SetupZoneDeleted  layer = the zone: a zone of the setup in edit was deleted; the spoken list
//                     interface's setup list, while open, asks again for the base and the current
//                     zone (its Poke_SetupWin)
//   EditContext       value: the Edit menu's context became this (the editor in front); the menu bar
//                     records it and enables its Edit items (App.FRM_FunctionSet)
//   CopyBuffers       a copy buffer changed: the Edit items of the context in force follow at once
// the edit paths of the setup in edit and the master:
//   SetupInEditBaseValue parameter = the base parameter (444, 445: the tempo), value: a base value of
//                     the setup in edit was edited (editing/setup/base/setup_in_edit_dispatch)
//   SetupInEditZoneValue layer = the zone, parameter = the setup control, value: a zone value edited,
//                     pasted, learnt or received (the setup windows also apply the layout hooks tied
//                     to it: editing/setup/base/setup_page_refresh.h)
//   SetupInEditEffectValue parameter = the effects position, value: an effects field of the setup in edit
//   MasterValue       parameter, value: a master common or MIDI value (editing/setup/master/master_dispatch)
//   MasterEffectValue parameter = the master effects position, value: a master effects field
//   ZoneProgramShown  the zone page's display shows the current zone's program (its name and lines
//                     pass with it: editing/setup/zone/zone_program.h)
//   LayerPageNoDump   value = 1 while a menu or dialog over the layer page is built or shown (the page
//                     asks for no layer then), 0 once it has gone
//   MainWindowNoDump  a pop-up menu or question is about to open over the main window: its next
//                     activation sends nothing (VMAIN.NoDump)
//   LayerMixerColumn  channel, layer = the column (0..4), parameter = the layer parameter it shows:
//                     the open layer mixer rebuilds that column from the channel's program in edit
// windows that only show what the core did (each window subscribes while it is open):
//   PlayedNote        channel, parameter = the note: a queued note on reached the layer monitor's
//                     display; the router queues every note on while the monitor listens
//   LibraryCounts     the librarian window shows the number of programs of each category again
//   LibraryCategory   value = the category: the librarian window lists that category's programs again
//   MixerStrip        channel: the open mixer refreshes the channel's strip from its program in edit
//   MixerProgram      channel, value = a stored program id: the mixer shows it on the channel's button
//   MixerPrograms     the mixer refreshes every program button from the programs on the channels
//   EffectChainOrganized value = the box count: the chain windows lay out a chain of that many boxes
//   EffectChainCaption layer = the box: the chain windows show the box's chain map caption
//                     (editState().ChainMapCaption)
//   EffectChainBoxShown layer = the box: a rack slot shows the box (EffectChainViews::shownBox)
//   EffectChainName   value = the chain slot: the chain editor shows the name of that chain model
//   EffectChainModulation the open modulation window shows the rows of the chain in edit again; while
//                     it listens, a received chain base shows nothing else
//   RackOrganized     value = the box count: the open chain editor has laid its rack out; the spoken
//                     interface's effect chain companion lays it out again
//   RackCaption       layer = the box: the open chain editor's chain map shows the box's caption
//   MainStatusCleared the main window empties its status field
//   CommonReRequest   an edit the instrument answers by changing other common values: the open
//                     program common page arms its re-request of the common section
//   WriteEffectChainStored a chain store was sent: the open write-effect-chain dialog starts its
//                     request timer and then reads the stored chain back
//   LearnNote         value = the key: a key struck, for the open key learn dialog (NoteCatch)
//   LearnVelocity     value = the velocity: a key struck, for the open velocity learn dialog
//   PianoNote         channel, parameter = the note, value = 1 on, 0 off: a note received, for the
//                     on-screen keyboard while it shows that channel
//   PianoWheel        channel, parameter = the wheel (ZR5_MIDI_Module::kPitchWheel or
//                     kModulationWheel), value: a wheel received, for the on-screen keyboard
//   StepKey           value = the key: a key struck, for the shift-pattern step control while it
//                     accepts one
//   ReceivedController channel, parameter = the controller, value: a received controller was kept
//                     (CC_DATA); the controller sliders move while they show that channel
//   AlgorithmEditorGrid the open algorithm editor redraws its grid (an algorithm bank was loaded)
//   AlgorithmBankGrid the open algorithm bank window redraws its grid; a bank load offers to send
//                     the user algorithms only while it listens
//   ZoneChannelAcknowledged layer = the zone, value = the channel: the instrument acknowledged a zone
//                     pasted into the setup in edit; the open setup editor applies the zone's channel
//   SetupEditorPage   value = the page: the open setup editor shows that page (0 the Common page)
//   CommunicationWarning the open MIDI Settings window shows the warning that a setting may end
//                     the communication with the instrument; with none listening it is a notice
//   AlgorithmPreview  channel, layer: an algorithm arrived for the layer; the open write-algorithm
//                     dialog previews it
//   AlgorithmLayerShown channel, layer: the current layer's algorithm arrived; the open algorithm
//                     window shows its inputs and outputs
//   AlgorithmPageShown channel, layer: the same for the current channel; the open layer page shows
//                     the DSP functions and repaints its diagram
//   AlgorithmGridShown a stored algorithm was applied; the open algorithm window redraws its grid
//   ParameterMessageSent parameter: an organ-mode parameter change was sent; the developer's status
//                     window shows it while its switch is on
//   ParameterMessageLog never notified: the developer's parameter-message log listens while it is
//                     open (DebNRPN_win)
//   DebugObjectReceived value = 1 when the store took it: a program, setup or chain received whole,
//                     for the developer object window (its Listen hands it the bytes received)
//   SysexSent         a SysEx message goes to the instrument; the traffic taps read it while they
//                     hear it (MIDI_Module::Listen)
//   SysexReceived     a whole SysEx message came from the instrument, the same way
//   RequestRefused    the instrument refused a request no transfer takes; the answer waits that
//                     listen read the reason while they hear it (RequestRefusal::Listen)
//   SpokenZones       the spoken list interface shows the zone rows the announcement carries
//                     (SetupSummaryViews::ZoneRows)
//   SpokenLayers      the spoken list interface shows the layer rows it carries (LayerSummary::LayerRows)
//   EffectChainEditorOpen never notified: the effect chain editor listens while it exists, and a
//                     stored chain's box shown makes it only when none does
//   LayerMakerOpen    never notified: the layer maker listens while it is open, and the layer table's
//                     rows show a layer edit only then (Layer_Module::TableShowsEdit)
enum class Subject {
    Any,
    Layer,
    DspValue,
    SetupBase,
    SetupEffects,
    EffectRack,
    EffectPanel,
    EffectModulation,
    ProgramCommon,
    SetupInEditBase,
    SetupInEditEffects,
    SetupInEditZone,
    CurrentZone,
    CurrentChannel,
    UserBankLists,
    StoredObject,
    LayerSolo,
    LayerMute,
    OrganParameter,
    VirtualParameterEntry,
    ChannelCaption,
    SpokenChannel,
    ProgramShown,
    ProgramSelected,
    LayerTile,
    LayerShown,
    Connection,
    MidiStatus,
    ReceivedNote,
    // layer windows
    EnvelopePointShown,
    LayerPageShown,
    DspDiagramShown,
    // program, setup and bank windows
    OrganLayerShown,
    ControllerSlidersOpen,
    LayerPageGlobalRows,
    OrganEditorGlobalRows,
    ProgramBrowserShown,
    SetupZoneDeleted,
    EditContext,
    CopyBuffers,
    // the edit paths of the setup in edit and the master
    SetupInEditBaseValue,
    SetupInEditZoneValue,
    SetupInEditEffectValue,
    MasterValue,
    MasterEffectValue,
    ZoneProgramShown,
    LayerMixerColumn,
    LayerPageNoDump,
    MainWindowNoDump,
    // windows that only show what the core did
    PlayedNote,
    LayerMakerOpen,
    LibraryCounts,
    LibraryCategory,
    MixerStrip,
    MixerProgram,
    MixerPrograms,
    EffectChainOrganized,
    EffectChainCaption,
    EffectChainBoxShown,
    EffectChainName,
    EffectChainModulation,
    RackOrganized,
    RackCaption,
    MainStatusCleared,
    CommonReRequest,
    WriteEffectChainStored,
    LearnNote,
    LearnVelocity,
    PianoNote,
    PianoWheel,
    StepKey,
    ReceivedController,
    AlgorithmEditorGrid,
    AlgorithmBankGrid,
    ZoneChannelAcknowledged,
    SetupEditorPage,
    CommunicationWarning,
    AlgorithmPreview,
    AlgorithmLayerShown,
    AlgorithmPageShown,
    AlgorithmGridShown,
    ParameterMessageSent,
    ParameterMessageLog,
    DebugObjectReceived,
    SysexSent,
    SysexReceived,
    RequestRefused,
    SpokenZones,
    SpokenLayers,
    EffectChainEditorOpen,
};

inline constexpr int kAny = -1;

struct Change {
    Subject subject = Subject::Any;
    int channel = kAny;
    int layer = kAny;
    int parameter = kAny;
    int value = 0;
};

// Which changes a subscriber hears: Subject::Any and kAny match every value of their field.
struct ChangeKey {
    Subject subject = Subject::Any;
    int channel = kAny;
    int layer = kAny;
    int parameter = kAny;

    bool matches(const Change& change) const;
};

class ChangeHub;

// A view with its kind, for one who attaches it without naming the kind: the composition root
// attaching a part of a core object whose kind it may not name (an interface midi/ declares).
class KindedView {
public:
    template <class View>
    explicit KindedView(View& view, int slot = 0) : type_(typeid(View)), view_(&view), slot_(slot) {}

private:
    friend class ChangeHub;
    std::type_index type_;
    void* view_;
    int slot_;
};

// Ends its subscription when destroyed (or reset); moving hands the subscription over.
class Subscription {
public:
    Subscription() = default;
    Subscription(ChangeHub* hub, std::uint64_t id) : hub_(hub), id_(id) {}
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset();

private:
    ChangeHub* hub_ = nullptr;
    std::uint64_t id_ = 0;
};

class ChangeHub {
public:
    // A kind may also be keyed by a slot, where one interface serves several places (the page of
    // each parameter domain); a kind used without a slot has slot 0.
    template <class View>
    void attach(View* view, int slot = 0) {
        if (view != nullptr) attachRaw({typeid(View), slot}, view);
    }
    template <class View>
    void detach(View* view, int slot = 0) {
        detachRaw({typeid(View), slot}, view);
    }
    void attach(const KindedView& view) { attachRaw({view.type_, view.slot_}, view.view_); }
    void detach(const KindedView& view) { detachRaw({view.type_, view.slot_}, view.view_); }
    // The latest attached view of the kind, nullptr when none.
    template <class View>
    View* view(int slot = 0) const {
        return static_cast<View*>(latest({typeid(View), slot}));
    }
    template <class View>
    bool isOpen(int slot = 0) const {
        return latest({typeid(View), slot}) != nullptr;
    }
    // Calls fn on each attached view of the kind, in attach order; a view detached meanwhile is skipped.
    template <class View, class Fn>
    void forEach(Fn&& fn, int slot = 0) const {
        const Kind kind{typeid(View), slot};
        for (void* each : attachedSnapshot(kind)) {
            if (isAttached(kind, each)) fn(*static_cast<View*>(each));
        }
    }

    [[nodiscard]] Subscription subscribe(ChangeKey key, std::function<void(const Change&)> listener);
    void unsubscribe(std::uint64_t id);
    // Calls the matching subscribers. One that unsubscribes meanwhile is not called afterwards; one
    // that subscribes meanwhile hears the next change.
    void notify(const Change& change) const;
    // Whether a subscription's key names this subject (a window that listens for it is open); a key
    // of Subject::Any, which hears everything, does not count.
    bool isSubscribed(Subject subject) const {
        const Bucket* named = bucket(subject);
        return named != nullptr && !named->empty();
    }
    // Whether a change of this subject would reach anyone: a key that names it, or one that hears
    // every subject.
    bool isHeard(Subject subject) const { return isSubscribed(subject) || isSubscribed(Subject::Any); }

    void reset();

private:
    struct Kind {
        std::type_index type;
        int slot;
        bool operator<(const Kind& other) const {
            return type != other.type ? type < other.type : slot < other.slot;
        }
    };
    struct Subscriber {
        std::uint64_t id;
        ChangeKey key;
        std::shared_ptr<std::function<void(const Change&)>> listener;
    };

    void attachRaw(const Kind& kind, void* view);
    void detachRaw(const Kind& kind, void* view);
    void* latest(const Kind& kind) const;
    std::vector<void*> attachedSnapshot(const Kind& kind) const;
    bool isAttached(const Kind& kind, void* view) const;
    // The subscribers whose keys name one subject, in subscription order (their ids rise); the
    // bucket of Subject::Any holds the keys that hear every subject. A change reaches only its
    // subject's bucket and that one, so a window's subscriptions to other subjects cost it nothing.
    using Bucket = std::vector<Subscriber>;
    const Bucket* bucket(Subject subject) const;
    const Subscriber* find(Subject subject, std::uint64_t id) const;

    std::map<Kind, std::vector<void*>> views_;
    std::vector<Bucket> subscribers_;  // by subject
    std::uint64_t nextId_ = 1;  // never restarts, so a token outliving a reset ends nothing new
};

// What an announcement carries beyond the numbers of its Change (a message's bytes, a text, a list
// of names): the announcer holds it for as long as the listeners hear the change, and a listener
// reads it only then (nullptr at any other time). Holds nest: an announcement made while another is
// heard gives its own payload and hands the first one back when it ends.
template <class Payload>
class Passing {
public:
    explicit Passing(const Payload& payload) : before_(held()) { held() = &payload; }
    ~Passing() { held() = before_; }
    Passing(const Passing&) = delete;
    Passing& operator=(const Passing&) = delete;

    static const Payload* current() { return held(); }

private:
    static const Payload*& held() {
        static const Payload* payload = nullptr;
        return payload;
    }
    const Payload* before_;
};

// The run's hub (made on first use).
ChangeHub& changeHub();

// Removes every view and every subscription.
void resetChangeHub();

// Attaches a view for its lifetime: a test's fake for a case. (Windows say when they open and close
// through window_views.h; the composition root attaches their views.)
template <class View>
class ScopedView {
public:
    explicit ScopedView(View* view, int slot = 0) : view_(view), slot_(slot) { changeHub().attach<View>(view_, slot_); }
    explicit ScopedView(View& view, int slot = 0) : ScopedView(&view, slot) {}
    ~ScopedView() { changeHub().detach<View>(view_, slot_); }
    ScopedView(const ScopedView&) = delete;
    ScopedView& operator=(const ScopedView&) = delete;

private:
    View* view_;
    int slot_;
};
