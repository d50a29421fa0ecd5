/*
 * Builds the rows of the program, setup, layer and zone menus from constant tables. MenuEntries
 * has menuOf choose the table and gather the object's heading and its copy buffer's record, then
 * walks the table, drops rows that need a missing copy and joins the fixed text with what tailText
 * returns. Nothing is cached, so a call reflects the stored names and copy buffers of that moment.
 * The codes pass through unchanged to whoever runs the chosen entry.
 */
#include "access/vim_menu/vim_menu_entries.h"

#include <span>

#include "access/labels/roz_text.h"
#include "access/vim_menu/vim_menu_model.h"
#include "codec/object_kinds.h"
#include "editing/banks/bank_menu_support.h"
#include "editing/banks/program_bank_menus.h"
#include "editing/banks/setup_bank_menus.h"
#include "editing/core/state/copy_buffers.h"
#include "editing/core/state/editing_state.h"
#include "editing/layer/layer_menu_actions.h"
#include "editing/setup/zone/zone_edit_menu.h"

namespace VIMmenu {

namespace {

// What follows a row's fixed text.
enum class Tail {
    None,
    Heading,    // the object's heading
    HeadingAs,  // the heading, a blank and "As..."
    CopyName,   // the first 20 bytes of the kind's copy buffer
};

// The fixed text carries its own trailing blank where one is wanted, because the tail is joined on
// without a separator.
struct Row {
    const char* text;
    Tail tail;
    int code;
    bool needsCopy;  // shown only while the kind's copy buffer holds a record
};

// Table order is display order. With no program copied the paste row drops out and seven of the
// eight rows remain.
constexpr Row kProgramRows[] = {
    {"Copy ", Tail::Heading, Menu_Module::kPrgCopy, false},
    {"Paste/Write: ", Tail::CopyName, Menu_Module::kPrgPaste, true},
    {"Rename ", Tail::Heading, Menu_Module::kPrgRename, false},
    {"Load/Write Program from File", Tail::None, Menu_Module::kPrgLoadFile, false},
    {"Save ", Tail::HeadingAs, Menu_Module::kPrgSaveAs, false},
    {"Add to Program Library", Tail::None, Menu_Module::kPrgAddToLibrary, false},
    {"Delete ", Tail::Heading, Menu_Module::kPrgDelete, false},
    {"Info Page", Tail::Heading, Menu_Module::kPrgInfoPage, false},
};

constexpr Row kSetupRows[] = {
    {"Copy ", Tail::Heading, Menu_Module::kStpCopy, false},
    {"Paste/Write: ", Tail::CopyName, Menu_Module::kStpPaste, true},
    {"Rename ", Tail::Heading, Menu_Module::kStpRename, false},
    {"Load/Write Setup from File", Tail::None, Menu_Module::kStpLoadFile, false},
    {"Save ", Tail::HeadingAs, Menu_Module::kStpSaveAs, false},
    {"Delete ", Tail::Heading, Menu_Module::kStpDelete, false},
};

// Both rows that use the copied layer vanish together, leaving six of eight; pasting from
// elsewhere needs no copy and stays.
constexpr Row kLayerRows[] = {
    {"Copy ", Tail::Heading, Layer_Menu_Module::kOneCopy, false},
    {"Paste Layer ", Tail::CopyName, Layer_Menu_Module::kOnePaste, true},
    {"Paste-add Layer ", Tail::CopyName, Layer_Menu_Module::kOnePasteAdd, true},
    {"Paste Layer From...", Tail::None, Layer_Menu_Module::kOnePasteFrom, false},
    {"Import Layer", Tail::None, Layer_Menu_Module::kAddLayer, false},
    {"Add New Layer", Tail::None, Layer_Menu_Module::kOneAddNew, false},
    {"Remove ", Tail::Heading, Layer_Menu_Module::kRemoveLayer, false},
    {"Initialize ", Tail::Heading, Layer_Menu_Module::kOneInitialize, false},
};

constexpr Row kZoneRows[] = {
    {"Copy ", Tail::Heading, Setup_Menu_Module::kCopyZone, false},
    {"Paste Zone ", Tail::CopyName, Setup_Menu_Module::kPasteZone, true},
    {"Paste-Add Zone ", Tail::None, Setup_Menu_Module::kPasteAddZone, true},
    {"Paste Zone From", Tail::None, Setup_Menu_Module::kPasteFromOtherSetup, false},
    {"Import Zone", Tail::None, Setup_Menu_Module::kImportZone, false},
    {"Add New Zone ", Tail::None, Setup_Menu_Module::kAddNewZone, false},
    {"Remove ", Tail::Heading, Setup_Menu_Module::kRemoveZone, false},
};

// A menu: its rows, the heading of its object and its copy buffer's record.
struct Menu {
    // Views one of the constant tables above, which last for the whole run, so a Menu can be
    // returned by value without the span dangling.
    std::span<const Row> rows;
    std::string heading;
    // Empty means nothing has been copied; this one string decides both whether paste rows appear
    // and which name they show.
    std::string copy;
};

// Program and setup buffers can hold several records; the first alone supplies the name and
// decides whether pasting is offered.
std::string firstRecord(const std::vector<std::string>& buffer) { return buffer.empty() ? std::string{} : buffer.front(); }

// Programs and setups are looked up by number as it stands, while layers and zones count from 0
// and are shown from 1: number 2 gives "Layer 3". An unknown kind gives a Menu without rows, which
// ends as an empty entry list.
Menu menuOf(const std::string& kind, int number) {
    const EditingState& state = editingState();
    if (RozText::LabelEquals(kind, kProgramMenu)) {
        return {kProgramRows, Menu_Module::EntryLabel(number, Menu_Module::StoredProgramName(number)),
                firstRecord(state.Copy_Program)};
    }
    if (RozText::LabelEquals(kind, kSetupMenu)) {
        return {kSetupRows, Menu_Module::EntryLabel(number, Menu_Module::StoredSetupName(number)),
                firstRecord(state.Copy_Setup)};
    }
    if (RozText::LabelEquals(kind, kLayerMenu)) return {kLayerRows, "Layer " + std::to_string(number + 1), state.Copy_Layer};
    if (RozText::LabelEquals(kind, kZoneMenu)) return {kZoneRows, "Zone " + std::to_string(number + 1), state.Copy_Zone};
    return {};
}

// For the heading "Zone 1", a Heading row "Copy " becomes "Copy Zone 1"; HeadingAs adds a blank
// and "As..." after the heading.
std::string tailText(const Row& row, const Menu& menu) {
    switch (row.tail) {
        case Tail::Heading: return menu.heading;
        case Tail::HeadingAs: return menu.heading + " " + "As...";
        case Tail::CopyName: return CopyBufferName(menu.copy);
        case Tail::None: break;
    }
    return {};
}

}  // namespace

// A record shorter than the name length comes back whole and an empty one stays empty; substr from
// position 0 cannot throw.
std::string CopyBufferName(const std::string& record) { return record.substr(0, ObjectKinds::kNameLength); }

std::vector<MenuEntry> MenuEntries(const std::string& kind, int number) {
    const Menu menu = menuOf(kind, number);
    std::vector<MenuEntry> entries;
    for (const Row& row : menu.rows) {
        // Skipped rows leave no placeholder, so a row's position in the result can differ from its
        // position in the table. Callers must use the entry's code, not its index, to tell
        // commands apart.
        if (row.needsCopy && menu.copy.empty()) continue;
        entries.push_back({row.text + tailText(row, menu), row.code});
    }
    return entries;
}

}  // namespace VIMmenu
