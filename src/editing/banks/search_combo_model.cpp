/*
 * Fills the search box with rows for a search mode and turns picks, typed text and Return into
 * selections through the hooks. PREPARESEARCH comes first, since without a mode the events select
 * nothing. The three inputs meet in searchAndReport, which runs SEARCH and then the CHANGED hook.
 * They share echoRow_ and echoOf_, which let one user action reported by two events search once.
 * Hooks are optional and are tested before each call.
 */
#include "editing/banks/search_combo_model.h"

#include <algorithm>
#include <cctype>

#include "codec/object_kinds.h"
#include "editing/files/object_lists.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/speech/speech_module.h"

namespace BankSearch {

namespace {

// The size test comes first because std::equal takes its length from `a` alone and would read past
// a shorter `b`. The casts keep tolower defined for characters with negative char values.
bool sameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

enum class Source { kNone, kPrograms, kSetups, kBank, kCategory };

// Ties a mode's text to where its rows come from and to whether the row text leaves out the id.
struct ModeRow {
    const char* mode;
    Source source;
    bool nameOnly;
};
constexpr ModeRow kModes[] = {
    {kModeProgramNumber, Source::kPrograms, false}, {kModeProgramBank, Source::kBank, false},
    {kModeCategory, Source::kCategory, false},      {kModeProgramName, Source::kPrograms, true},
    {kModeSetupNumber, Source::kSetups, false},     {kModeSetupName, Source::kSetups, true},
};

const ModeRow* findMode(const std::string& mode) {
    for (const ModeRow& row : kModes) {
        if (sameText(mode, row.mode)) return &row;
    }
    return nullptr;
}

std::string programName(const ZR5Class& store, int id) {
    if (!store.Program.contains(id) || !store.Program(id).OK()) return {};
    return store.Program(id).Name();
}

// For id 7 with the shown name Piano the row reads "7 Piano", or just "Piano" when nameOnly is
// set. FindSelected compares typed text with exactly this string.
std::string rowText(int id, const std::string& name, bool nameOnly) {
    const std::string shown = ShownName::of(name);
    return nameOnly ? shown : std::to_string(id) + " " + shown;
}

// Every stored program or setup of ids 1 to 2560 that holds data, ascending.
std::vector<SearchEntry> storedRows(const ZR5Class& store, bool setups, bool nameOnly) {
    std::vector<SearchEntry> rows;
    for (int id = 1; id <= ObjectKinds::kListedLastId; ++id) {
        if (setups) {
            if (!store.Setup.contains(id) || !store.Setup(id).OK()) continue;
            rows.push_back({rowText(id, store.Setup(id).Name(), nameOnly), id});
        } else if (store.Program.contains(id) && store.Program(id).OK()) {
            rows.push_back({rowText(id, programName(store, id), nameOnly), id});
        }
    }
    return rows;
}

// The rows of a bank or category list, in its order; absent programs have an empty name.
std::vector<SearchEntry> listRows(const ZR5Class& store, const CommandModule::ObjectList& list) {
    std::vector<SearchEntry> rows;
    // Entry 0 of the list is passed over; the listed ids start at 1. An empty list gives no rows.
    for (std::size_t k = 1; k < list.ids.size(); ++k) {
        const int id = list.ids[k];
        rows.push_back({rowText(id, programName(store, id), false), id});
    }
    return rows;
}

}  // namespace

// Rows and mode are kept, and a box already hidden sends no second rowsChanged.
void SearchComboModel::hide() {
    if (!visible_) return;
    visible_ = false;
    if (hooks.rowsChanged) hooks.rowsChanged();
}

void SearchComboModel::PREPARESEARCH(int a, const std::string& mode) {
    rows_.clear();
    searchMode_.clear();
    visible_ = false;
    // Row numbers belong to the old list; a remembered one could swallow the first search in the
    // new list.
    echoRow_ = -1;
    const ModeRow* found = findMode(mode);
    const ZR5Class* store = editState().ZR5OBJ;
    if (found != nullptr) {
        searchMode_ = mode;
        visible_ = true;
        // Without a store the box still appears in its mode, but with no rows.
        if (store != nullptr) {
            switch (found->source) {
                case Source::kPrograms: rows_ = storedRows(*store, false, found->nameOnly); break;
                case Source::kSetups: rows_ = storedRows(*store, true, found->nameOnly); break;
                case Source::kBank: rows_ = listRows(*store, CommandModule::bankList(a)); break;
                case Source::kCategory: rows_ = listRows(*store, CommandModule::categoryList(a, *store)); break;
                case Source::kNone: break;
            }
        }
    }
    // Fired for an unknown mode too, so that the widget drops the rows it was showing.
    if (hooks.rowsChanged) hooks.rowsChanged();
}

// Not the opposite of setupMode: with no mode set both are false, and SEARCH then selects nothing.
bool SearchComboModel::programMode() const {
    const ModeRow* found = findMode(searchMode_);
    return found != nullptr && found->source != Source::kSetups;
}

bool SearchComboModel::setupMode() const {
    const ModeRow* found = findMode(searchMode_);
    return found != nullptr && found->source == Source::kSetups;
}

void SearchComboModel::SEARCH(int row) {
    // ListUBound is -1 for an empty list, so this turns every row away then.
    if (row < 0 || row > ListUBound()) return;
    const int id = rows_[static_cast<std::size_t>(row)].id;
    if (programMode()) {
        if (hooks.selectProgram) hooks.selectProgram(id);
        if (hooks.selectInGrid) hooks.selectInGrid(id, false);
    } else if (setupMode()) {
        if (hooks.selectSetup) hooks.selectSetup(id);
        if (hooks.selectInGrid) hooks.selectInGrid(id, true);
    }
}

int SearchComboModel::FindSelected(const std::string& text) const {
    if (text.empty()) return -1;
    // Name-only rows can share a text; the lowest row wins.
    for (int i = 0; i <= ListUBound(); ++i) {
        if (sameText(text, rows_[static_cast<std::size_t>(i)].text)) return i;
    }
    return -1;
}

void SearchComboModel::searchAndReport(int row) {
    SEARCH(row);
    if (hooks.CHANGED) hooks.CHANGED();
}

bool SearchComboModel::isEcho(Input input, int row) {
    // Return may be answered with both a text change and a pick of its row: both pass.
    if (echoOf_ == Input::kKey && echoRow_ == row) return true;
    // An echo is the same row coming from the other input. A pick of row 4 is recorded and
    // searches; the text change for row 4 that follows is the echo and clears the record, so the
    // next pick of row 4 searches again. Two picks in a row without a text change both search. A
    // record left by Return is not used up this way: it lasts until another row, a text matching
    // no row or a new mode replaces it.
    const bool echo = echoRow_ == row && echoOf_ != input;
    echoRow_ = echo ? -1 : row;
    echoOf_ = input;
    return echo;
}

void SearchComboModel::Event_Change(int row) {
    if (row < 0 || row > ListUBound()) return;
    // Changing fires ahead of the echo test, so it also reports events that run no search.
    if (hooks.Changing) hooks.Changing(row);
    if (searchMode_.empty() || isEcho(Input::kPick, row)) return;
    searchAndReport(row);
    Speech_Module::Talk(rows_[static_cast<std::size_t>(row)].text);
}

void SearchComboModel::Event_TextChanged(const std::string& text) {
    const int row = FindSelected(text);
    if (row == -1) {
        echoRow_ = -1;  // the text left the row: reaching it again searches again
        return;
    }
    if (hooks.Changing) hooks.Changing(row);
    if (searchMode_.empty() || isEcho(Input::kText, row)) return;
    searchAndReport(row);
    // Speaks the text as typed, which may differ from the row in letter case.
    Speech_Module::Talk(text);
}

bool SearchComboModel::Event_KeyDown(int row, const std::string& key) {
    if (row < 0 || row > ListUBound()) return false;
    const bool enter = !key.empty() && (key[0] == '\r' || key[0] == '\x03');
    // The record is set before the search, so an event raised while the hooks run already finds
    // it. Other keys only report the row through Changing.
    if (enter && !searchMode_.empty()) {
        // The combo box may answer the same key with a pick of the row, which then passes.
        echoRow_ = row;
        echoOf_ = Input::kKey;
        searchAndReport(row);
    }
    if (hooks.Changing) hooks.Changing(row);
    return false;
}

void SearchComboModel::Event_GotFocus(const std::string& text) const { Speech_Module::Talk(text); }

}  // namespace BankSearch
