// The navigator: the label chosen in tree list n leads to the next page in list n + 1, a parameter
// page in the parameter list, a search or a command. The table of exact labels below is the
// interface's tree.

#include <stdexcept>

#include "access/labels/roz_text.h"
#include "access/roz_class.h"
#include "codec/object_kinds.h"
#include "model/objects/edit_state.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"

namespace {

using ObjectKinds::kLayers;
using ObjectKinds::kZones;

using Action = void (*)(RozClass&, int n, const std::string& text);

// Z_TREE finds a row by its label through findRoute and calls its handler with the navigator, the
// number of the list the choice came from and the chosen text. One signature for all handlers lets
// the table hold plain function pointers; the templates below turn a page or command method into
// such a function at compile time, so a new page usually needs just one more row.
struct Route {
    const char* label;
    // Z_TREE calls this without a null check, so each row has to name a handler.
    Action act;
};

// A page opened from the last list has no list to go to: nothing is filled.
void fillNext(RozClass& r, int n, const RozPage& rows, const std::string& text) {
    // Z_TREE has already checked n itself, so the upper end is the one bound left: from the last
    // list, n + 1 equals kTreeLists and would index past LBOX. The rows are built by the caller
    // before this test, so whatever else the page method does, such as a mode change, happens even
    // when no list is filled.
    if (n + 1 < RozClass::kTreeLists) r.Z_FILLLIST(r.LBOX[static_cast<std::size_t>(n + 1)], rows, text);
}

// An empty optional becomes an exception, which nothing in Z_TREE catches, so WritePath is then
// skipped. The result is a reference into the optional. Callers pass a temporary, which lives
// until the end of the full call expression, so the reference may be handed on within that call
// but not kept.
const RozPage& present(const std::optional<RozPage>& rows) {
    if (!rows) throw std::invalid_argument("no page for the label");
    return *rows;
}

// The page method is a template argument, so each use in the table becomes a function of its own
// with the Action signature. The page is built first, as an argument, and then handed to fillNext.
template <RozPage (RozClass::*Page)()>
void toNext(RozClass& r, int n, const std::string& text) { fillNext(r, n, (r.*Page)(), text); }

// For page methods that take the chosen label. The text is used twice, once to build the page and
// once for the fill: "Master EQ" calls MST_EQ("Master EQ") and then fills list n + 1 under that
// same label.
template <RozPage (RozClass::*Page)(const std::string&)>
void toNextWith(RozClass& r, int n, const std::string& text) { fillNext(r, n, (r.*Page)(text), text); }

// The list number is dropped because Z_FILLPAR takes none, so a parameter page can be opened from
// the last tree list too. The page method runs before Z_FILLPAR is entered, so a heading it stores
// in xCOMMAND is already in place there.
template <RozPage (RozClass::*Page)()>
void toPar(RozClass& r, int, const std::string& text) { r.Z_FILLPAR((r.*Page)(), text); }

// Lets one page method serve many labels, as EDIT_LAYER does for "OUTPUT" to "LAYER FX". What an
// unknown label gives is left to the page method, and its result is shown as it comes.
template <RozPage (RozClass::*Page)(const std::string&)>
void toParWith(RozClass& r, int, const std::string& text) { r.Z_FILLPAR((r.*Page)(text), text); }

// For page methods that can refuse a label. A refusal throws in present before Z_FILLPAR is
// called, so a label routed here must also stand in the page's own table, as "Program FX" does in
// kCommonPages.
template <std::optional<RozPage> (RozClass::*Page)(const std::string&)>
void toParIfAny(RozClass& r, int, const std::string& text) { r.Z_FILLPAR(present((r.*Page)(text)), text); }

// Runs a command that needs neither the list nor the label; no list is filled from here.
template <void (VIMSCommands::*Command)()>
void run(RozClass& r, int, const std::string&) { (r.commands().*Command)(); }

// The tag goes on the list before the command runs, so that the rows the command's answer brings
// find their list.
void editProgram(RozClass& r, int n, const std::string& text) {
    fillNext(r, n, r.PRG_PROGRAMCOM(), text);
    // The same bound as in fillNext: from the last list there is no list to tag, yet the command
    // below still runs.
    if (n + 1 < RozClass::kTreeLists) r.LBOX[static_cast<std::size_t>(n + 1)].Mode = "Edit Program";
    r.commands().CMD_ProgramEdit();
}

// Keeps the order of editProgram, page, tag and then command, and initializes the setup module
// before the command goes out.
void editSetup(RozClass& r, int n, const std::string& text) {
    fillNext(r, n, r.STP_SETUP(), text);
    if (n + 1 < RozClass::kTreeLists) r.LBOX[static_cast<std::size_t>(n + 1)].Mode = "Edit Setup";
    New_SetupModule::Initialize_STSSTP_IF();
    r.commands().CMD_SetupEdit();
}

// Here the command itself returns the rows, so it runs before the fill, and it runs even from the
// last list, where the rows are dropped. The layer is the one current in the edit state at the
// moment of the choice; the label carries no number.
void layerInfo(RozClass& r, int n, const std::string& text) {
    fillNext(r, n, r.commands().CMD_LAY_LayerInfo(editState().CUR_LAYER), text);
}
void layerMenu(RozClass& r, int, const std::string&) { r.commands().CMD_LAY_LayerMenu(editState().CUR_LAYER); }
void zoneMenu(RozClass& r, int, const std::string&) { r.commands().CMD_ZON_ZoneMenu(editState().CUR_Zone); }

// A search label that BY_MAKESEARCH gives no page for ends in the exception of present, with the
// next list not filled.
void searchList(RozClass& r, int n, const std::string& text) { fillNext(r, n, present(r.BY_MAKESEARCH(text)), text); }
// The label is passed on, so this one handler serves all four name and number searches.
void searchBox(RozClass& r, int, const std::string& text) { r.Z_SEARCH(-1, text); }

using R = RozClass;
using C = VIMSCommands;

// Labels must agree with the rows the page methods return, since a row's text is what comes back
// as the choice: PRG_PROGRAM_SEL returns "Select Channel", which is looked up here. The first
// match wins, so a label may stand here once. Labels that begin like a numbered row, such as
// "Channel / Program", "Layer Menu" or "Zone Menu", need a row here to be caught before the prefix
// tests in Z_TREE and openByPrefix.
const Route kRoutes[] = {
    {"Program Mode", &toNext<&R::PRG_PROGRAM_SEL>},
    {"Setup Mode", &toNext<&R::STP_SETUP_SEL>},
    {"Midi Config", &toNext<&R::MST_MIDI>},
    {"Master Config", &toPar<&R::EDIT_MASTER_TAB>},
    {"Effect Config", &toNextWith<&R::MST_EFFECT>},
    {"EQ + Compressor", &toNext<&R::MST_EQnCOMP>},
    {"Select Channel", &toNext<&R::PRG_CHANNEL>},
    {"Select Program", &toNext<&R::PRG_SELPROGRAM>},
    {"Write Program", &run<&C::CMD_PRG_WriteProgram>},
    {"Select Setup", &toNext<&R::STP_SELSETUP>},
    {"Write Setup", &run<&C::CMD_STP_WriteSetup>},
    {"Write Master Table", &run<&C::CMD_MST_WriteMasterTable>},
    {"Write Master MIDI", &run<&C::CMD_MST_WriteMasterMIDI>},
    {"MIDI Receive", &toPar<&R::EDIT_MIDI_RECV>},
    {"MIDI Transmit", &toPar<&R::EDIT_MIDI_TRNT>},
    {"Master Allocate FX Per Channel", &toParIfAny<&R::EDIT_MST_EFFECT>},
    {"Master AUX 1 Override", &toParIfAny<&R::EDIT_MST_EFFECT>},
    {"Master AUX 1 Send Levels", &toParIfAny<&R::EDIT_MST_EFFECT>},
    {"Master AUX 1 Send Outputs", &toParIfAny<&R::EDIT_MST_EFFECT>},
    {"Master AUX 2 Override", &toParIfAny<&R::EDIT_MST_EFFECT>},
    {"Master AUX 2 Send Levels", &toParIfAny<&R::EDIT_MST_EFFECT>},
    {"Master AUX 2 Send Outputs", &toParIfAny<&R::EDIT_MST_EFFECT>},
    {"Setup Allocate FX Per Channel", &toParWith<&R::EDIT_STP_EFFECT>},
    {"Setup AUX 1 Override", &toParWith<&R::EDIT_STP_EFFECT>},
    {"Setup AUX 1 Send Levels", &toParWith<&R::EDIT_STP_EFFECT>},
    {"Setup AUX 1 Send Outputs", &toParWith<&R::EDIT_STP_EFFECT>},
    {"Setup AUX 2 Override", &toParWith<&R::EDIT_STP_EFFECT>},
    {"Setup AUX 2 Send Levels", &toParWith<&R::EDIT_STP_EFFECT>},
    {"Setup AUX 2 Send Outputs", &toParWith<&R::EDIT_STP_EFFECT>},
    {"Master EQ", &toNextWith<&R::MST_EQ>},
    {"Master EQ Output", &toParIfAny<&R::EDIT_MASTER_EQ>},
    {"Master EQ Bass", &toParIfAny<&R::EDIT_MASTER_EQ>},
    {"Master EQ Treble", &toParIfAny<&R::EDIT_MASTER_EQ>},
    {"Master EQ Mid 1", &toParIfAny<&R::EDIT_MASTER_EQ>},
    {"Master EQ Mid 2", &toParIfAny<&R::EDIT_MASTER_EQ>},
    {"Master EQ Mid 3", &toParIfAny<&R::EDIT_MASTER_EQ>},
    {"Setup EQ Output", &toParWith<&R::EDIT_SETUP_EQ>},
    {"Setup EQ Bass", &toParWith<&R::EDIT_SETUP_EQ>},
    {"Setup EQ Treble", &toParWith<&R::EDIT_SETUP_EQ>},
    {"Setup EQ Mid 1", &toParWith<&R::EDIT_SETUP_EQ>},
    {"Setup EQ Mid 2", &toParWith<&R::EDIT_SETUP_EQ>},
    {"Setup EQ Mid 3", &toParWith<&R::EDIT_SETUP_EQ>},
    {"Master Compressor", &toNextWith<&R::MST_COMPRESS>},
    {"Master Compressor Output", &toParWith<&R::EDIT_MASTER_COMPRESS>},
    {"Master Low Band", &toParWith<&R::EDIT_MASTER_COMPRESS>},
    {"Master Mid Band", &toParWith<&R::EDIT_MASTER_COMPRESS>},
    {"Master High Band", &toParWith<&R::EDIT_MASTER_COMPRESS>},
    {"Setup Compressor Output", &toParWith<&R::EDIT_SETUP_COMPRESS>},
    {"Setup Low Band", &toParWith<&R::EDIT_SETUP_COMPRESS>},
    {"Setup Mid Band", &toParWith<&R::EDIT_SETUP_COMPRESS>},
    {"Setup High Band", &toParWith<&R::EDIT_SETUP_COMPRESS>},
    {"Edit Program", &editProgram},
    {"Program Common", &toParIfAny<&R::EDIT_PROG_COMMON>},
    {"Program FX", &toParIfAny<&R::EDIT_PROG_COMMON>},
    {"Program Controls", &toParIfAny<&R::EDIT_PROG_COMMON>},
    {"Program Menu", &run<&C::CMD_PRG_ProgramMenu>},
    {"Layer Info", &layerInfo},
    {"Layer Menu", &layerMenu},
    {"Edit Layer", &toNext<&R::LAYER_GROUP>},
    {"OUTPUT", &toParWith<&R::EDIT_LAYER>},
    {"KEYMAP", &toParWith<&R::EDIT_LAYER>},
    {"AMP ENVELOPE", &toParWith<&R::EDIT_LAYER>},
    {"ENVELOPE 2", &toParWith<&R::EDIT_LAYER>},
    {"ENVELOPE 3", &toParWith<&R::EDIT_LAYER>},
    {"ENV CONTROLS", &toParWith<&R::EDIT_LAYER>},
    {"ASR 1", &toParWith<&R::EDIT_LAYER>},
    {"ASR 2", &toParWith<&R::EDIT_LAYER>},
    {"LFO 1", &toParWith<&R::EDIT_LAYER>},
    {"LFO 2", &toParWith<&R::EDIT_LAYER>},
    {"PITCH", &toParWith<&R::EDIT_LAYER>},
    {"AMP", &toParWith<&R::EDIT_LAYER>},
    {"FUNCTION 1", &toParWith<&R::EDIT_LAYER>},
    {"FUNCTION 2", &toParWith<&R::EDIT_LAYER>},
    {"FUNCTION 3", &toParWith<&R::EDIT_LAYER>},
    {"FUNCTION 4", &toParWith<&R::EDIT_LAYER>},
    {"LAYER SETTINGS", &toParWith<&R::EDIT_LAYER>},
    {"ALG", &toParWith<&R::EDIT_LAYER>},
    {"LAYER FX", &toParWith<&R::EDIT_LAYER>},
    {"Edit Setup", &editSetup},
    {"Setup Menu", &run<&C::CMD_STP_SetupMenu>},
    {"Setup Common", &toNext<&R::STP_COMMON>},
    {"Common Set", &toPar<&R::EDIT_SETUP_COMMONSET>},
    {"Setup Tempo", &toPar<&R::EDIT_STP_TEMPO>},
    {"Ribbon Configuration", &toPar<&R::EDIT_SETUP_RIBCONFIG>},
    {"Setup FX", &toNextWith<&R::STP_EFFECT>},
    {"Setup EQ and Compressor", &toNext<&R::STP_SETUPEQCMP>},
    {"Setup EQ", &toNextWith<&R::STP_EQ>},
    {"Setup Compressor", &toNextWith<&R::STP_COMPRESS>},
    {"Setup EQ and Compressor Mode", &toPar<&R::EDIT_SETUP_EQCMPMODE>},
    {"Edit Zone", &toNext<&R::STP_ZONEGROUP>},
    {"Zone Menu", &zoneMenu},
    {"Channel / Program", &toPar<&R::EDIT_ZON_PRGCHN>},
    {"Program Info", &run<&C::CMD_PRG_Info>},
    {"Arp Zone", &toPar<&R::EDIT_ZON_ARP>},
    {"Zone Controls", &toNext<&R::ZON_CONTROLS>},
    {"Bend", &toPar<&R::EDIT_ZON_CNTBEND>},
    {"Wheel", &toPar<&R::EDIT_ZON_CNTWHEEL>},
    {"Pedals", &toPar<&R::EDIT_ZON_CNTPEDALS>},
    {"Pressure", &toPar<&R::EDIT_ZON_CNTPRESSURE>},
    {"Ribbon", &toPar<&R::EDIT_ZON_CNTRIBBON>},
    {"Zone Sliders", &toNext<&R::ZON_SLIDERS>},
    {"Slider A", &toPar<&R::EDIT_ZON_SLIDERA>},
    {"Slider B", &toPar<&R::EDIT_ZON_SLIDERB>},
    {"Slider C", &toPar<&R::EDIT_ZON_SLIDERC>},
    {"Slider D", &toPar<&R::EDIT_ZON_SLIDERD>},
    {"Slider E", &toPar<&R::EDIT_ZON_SLIDERE>},
    {"Slider F", &toPar<&R::EDIT_ZON_SLIDERF>},
    {"Slider G", &toPar<&R::EDIT_ZON_SLIDERG>},
    {"Slider H", &toPar<&R::EDIT_ZON_SLIDERH>},
    {"Slider I", &toPar<&R::EDIT_ZON_SLIDERI>},
    {"Zone Switches", &toNext<&R::ZON_SWITCHES>},
    {"Arp Switch", &toPar<&R::EDIT_ZON_SWARPSW>},
    {"Switch SW", &toPar<&R::EDIT_ZON_SWSW>},
    {"Foot Switch 1", &toPar<&R::EDIT_ZON_SWFSW1>},
    {"Foot Switch 2", &toPar<&R::EDIT_ZON_SWFSW2>},
    {"Foot Switch 3", &toPar<&R::EDIT_ZON_SWFSW3>},
    {"Program Switches", &toNext<&R::ZON_PROGRAMSW>},
    {"Program Switch 1", &toPar<&R::EDIT_ZON_PRSW1>},
    {"Program Switch 2", &toPar<&R::EDIT_ZON_PRSW2>},
    {"Program Switch 3", &toPar<&R::EDIT_ZON_PRSW3>},
    {"Program Switch 4", &toPar<&R::EDIT_ZON_PRSW4>},
    {"Program Switch 5", &toPar<&R::EDIT_ZON_PRSW5>},
    {"Program Switch 6", &toPar<&R::EDIT_ZON_PRSW6>},
    {"Program Switch 7", &toPar<&R::EDIT_ZON_PRSW7>},
    {"Program Switch 8", &toPar<&R::EDIT_ZON_PRSW8>},
    {"Zone Riff", &toPar<&R::EDIT_ZON_RIFF>},
    {"Tone Wheel", &toPar<&R::EDIT_QH7_TONEWHEEL>},
    {"Drawbars", &toPar<&R::EDIT_QH7_DRAWBARS>},
    {"QH7 EQ", &toPar<&R::EDIT_QH7_EQ>},
    {"Percussion ", &toPar<&R::EDIT_QH7_PERCUSSION>},
    {"Key Click", &toPar<&R::EDIT_QH7_KEYCLICK>},
    {"Miscellaneous", &toPar<&R::EDIT_QH7_MISC>},
    {"By Program Bank", &searchList},
    {"By Category", &searchList},
    {"By Program Name Search", &searchBox},
    {"By Program Number", &searchBox},
    {"By Setup Name Search", &searchBox},
    {"By Setup Number", &searchBox},
};

// Scans the table from the top. A null result is no error: it sends Z_TREE on to the numbered rows
// and the searches.
const Route* findRoute(const std::string& text) {
    for (const Route& route : kRoutes) {
        // The loop variable is a reference, so this is the address of the table row itself, which
        // stays valid after the return; with a copy it would dangle.
        if (RozText::LabelEquals(text, route.label)) return &route;
    }
    return nullptr;
}

}  // namespace

// Tries the label in a fixed order: the exact table, then a numbered channel, then layers, zones
// and the bank and category searches.
void RozClass::Z_TREE(int n, const std::string& text) {
    // A list number outside the window's lists names no list: nothing happens.
    if (n < 0 || n >= kTreeLists) return;
    // Set before the action runs, together with the flag below, so both stay changed even if the
    // action throws.
    LastControl = &LBOX[static_cast<std::size_t>(n)];
    SetListIndex = false;
    // The exact match has to come first: "Channel / Program" also begins with "Channel" and would
    // otherwise be read as a channel row.
    if (const Route* route = findRoute(text)) {
        route->act(*this, n, text);
    } else if (RozText::LabelStartsWith(text, "Channel")) {
        // 7 is the length of "Channel". The result is used as an index from 0, while the rows made
        // by PRG_CHANNEL count from 1.
        const int channel = RozText::IndexAfterPrefix(text, 7);
        // A channel outside the range fills no list and sends no command, but the path is still
        // written below.
        if (channel >= 0 && channel < ObjectKinds::kChannels) {
            fillNext(*this, n, PRG_CHANNEL_SEL(channel), text);
            commands().CMD_PRG_SelectChannel(channel);
        }
    } else {
        openByPrefix(n, text);
        startListSearch(n, text);
    }
    // Reached from each branch above, even when the label led nowhere; a list number out of range
    // or an exception skips it.
    WritePath();
}

// Handles the numbered layer and zone rows. True means that a page was handed to the next list and
// the change command sent; false means another kind of label or a number out of range, with
// neither done.
bool RozClass::openByPrefix(int n, const std::string& text) {
    if (RozText::LabelStartsWith(text, "Layer")) {
        // 5 is the length of "Layer", the part to skip before the number.
        const int layer = RozText::IndexAfterPrefix(text, 5);
        if (layer < 0 || layer >= kLayers) return false;
        // The page has the same rows for all layers, so the layer number goes to the command
        // alone. The page is filled before the command is sent, as in editProgram.
        fillNext(*this, n, LAYER_FUN(), text);
        commands().CMD_LAY_Change(layer);
        return true;
    }
    if (RozText::LabelStartsWith(text, "Zone")) {
        const int zone = RozText::IndexAfterPrefix(text, 4);
        // Checked before anything is filled or sent, so a refused number leaves the next list and
        // the current zone as they were.
        if (zone < 0 || zone >= kZones) return false;
        fillNext(*this, n, STP_ZONEFUN(), text);
        commands().CMD_ZON_Change(zone);
        return true;
    }
    return false;
}

// A category name starts the category search; a bank name the bank search. A row of the bank list
// is taken as a bank first, since a bank may carry a category's name.
void RozClass::startListSearch(int n, const std::string& text) {
    // n indexes LBOX unchecked here and relies on the check in Z_TREE. The && keeps the bank
    // search from being tried at this point for rows of other lists. If the bank search refuses
    // the row, control falls through to the category search.
    if (RozText::LabelEquals(LBOX[static_cast<std::size_t>(n)].EditType, "By Program Bank") && BY_PRGBANK(text)) return;
    if (!BY_CATEGORY(text)) BY_PRGBANK(text);
}
