/*
 * Builds the librarian's context menus as caption and code lists, turns such lists into platform
 * menu items, and runs the operations behind a command code. Summaries of the selection and of the
 * copy buffer decide which items a menu gets. MenuFunctions_Bank and MenuFunctions_Lib map a code
 * to a list of Op values, which dispatch runs in order through Guarded. No state is kept between
 * calls, so a menu is only as current as the summaries it was built from.
 */
#include "library/librarian_menus_model.h"

#include <exception>
#include <new>
#include <utility>

#include "model/core/shown_name.h"
#include "model/objects/store/stored_program.h"

namespace LibrarianMenus {

// Both lists grow together, because PopItems pairs caption i with code i; this is why even a
// separator gets a code.
void PopLists::add(std::string caption, int code) {
    captions.push_back(std::move(caption));
    codes.push_back(code);
}

std::vector<platform::MenuItem> PopItems(const std::vector<std::string>& captions, const std::vector<int>& codes) {
    std::vector<platform::MenuItem> items;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const std::string& caption = captions[i];
        // Ends the menu even when more captions follow: "Copy", "", "Paste" gives the Copy item
        // alone.
        if (caption.empty()) break;
        // Only the item is left out; the index still moves on, so later captions keep their own
        // codes.
        if (caption == " ") continue;
        if (caption == "-") {
            items.push_back({"-", 0});
            continue;
        }
        // A caption beyond the end of the codes gets tag 0, which ChosenCode answers as no choice.
        items.push_back({caption, i < codes.size() ? codes[i] : 0});
    }
    return items;
}

std::optional<int> ChosenCode(std::optional<int> tag) {
    if (!tag || *tag == 0) return std::nullopt;
    return tag;
}

std::optional<int> LibPopMenu(const std::vector<std::string>& captions, const std::vector<int>& codes, int /*x*/,
                              int /*y*/) {
    const std::vector<platform::MenuItem> items = PopItems(captions, codes);
    if (items.empty()) return std::nullopt;
    return ChosenCode(platform::dialogs().popupMenu(items));
}

std::string Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // A text of blanks alone ends here; otherwise first would be npos and substr would throw.
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

namespace {

// The program must not be null; Summarize passes only entries it has checked. The outer Trim drops
// the joining blank when the name is empty, so number 12 without a name gives "12".
std::string entryText(const Entry& entry) {
    return Trim(std::to_string(entry.number) + " " + ShownName::of(entry.program->Name()));
}

// "first" alone, or "first ... last".
std::string span(const std::string& first, const std::string& last) {
    return last.empty() ? first : first + " ... " + last;
}

void addCopyAndPaste(PopLists& lists, const SelectionSummary& selection, const CopySummary& copy) {
    // An empty first means that no selected entry holds a program, so there is nothing to copy.
    if (!selection.first.empty()) lists.add("Copy: " + span(selection.first, selection.last), kCopy);
    if (copy.count == 1) lists.add("Paste " + copy.first, kPaste);
    if (copy.count > 1) {
        lists.add("Paste " + copy.first + " ... " + copy.last, kPaste);
        lists.separator();
    }
}

void addSingleProgramItems(PopLists& lists, const SelectionSummary& selection) {
    if (!selection.singleHoldsProgram) return;
    lists.add("Rename " + selection.first, kRename);
    lists.add("Delete " + selection.first, kDelete);
    lists.separator();
    lists.add("Program Property", kProperties);
}

}  // namespace

// One pass remembers the first and last entries whose program is present and OK, passing over the
// others. With entries 3 (no program), 4 and 7, first starts with "4", last starts with "7", and
// selected is 3.
SelectionSummary Summarize(const std::vector<Entry>& entries) {
    SelectionSummary summary;
    summary.selected = static_cast<int>(entries.size());
    const Entry* first = nullptr;
    const Entry* last = nullptr;
    for (const Entry& entry : entries) {
        if (entry.program == nullptr || !entry.program->OK()) continue;
        if (first == nullptr) first = &entry;
        last = &entry;
    }
    if (first == nullptr) return summary;
    summary.first = entryText(*first);
    // Compares the entries, not their texts: two programs with equal names still give a span,
    // while a single one leaves last empty and span() shows it alone.
    if (last != first) summary.last = entryText(*last);
    // At least one program was found by now, so a size of 1 means that the only selected entry
    // holds it.
    summary.singleHoldsProgram = entries.size() == 1;
    return summary;
}

CopySummary SummarizeCopy(const std::vector<ObjProgramClass>& buffer) {
    CopySummary summary;
    summary.count = static_cast<int>(buffer.size());
    if (buffer.empty()) return summary;
    summary.first = Trim(ShownName::of(buffer.front().Name()));
    // For a buffer of one program this equals first; the menus use last only when the count is
    // above 1.
    summary.last = Trim(ShownName::of(buffer.back().Name()));
    return summary;
}

PopLists BankMenu(const SelectionSummary& selection, const CopySummary& copy) {
    PopLists lists;
    addCopyAndPaste(lists, selection, copy);
    lists.add("Select All", kSelectAll);
    lists.separator();
    addSingleProgramItems(lists, selection);
    return lists;
}

// Differs from the bank menu by the cut item, which has operations only on the library side.
PopLists LibraryMenu(const SelectionSummary& selection, const CopySummary& copy) {
    PopLists lists;
    addCopyAndPaste(lists, selection, copy);
    if (!selection.first.empty()) {
        lists.add("Cut " + span(selection.first, selection.last), kCut);
        lists.separator();
    }
    lists.add("Select All", kSelectAll);
    lists.separator();
    addSingleProgramItems(lists, selection);
    return lists;
}

PopLists EmptyCategoryMenu(const CopySummary& copy) {
    PopLists lists;
    if (copy.count == 1) lists.add("Paste " + copy.first, kPaste);
    if (copy.count > 1) lists.add("Paste " + copy.first + " ... " + copy.last, kPaste);
    return lists;
}

std::vector<Op> BankOps(int code) {
    switch (code) {
        case kCopy: return {Op::CopyFromBank};
        case kDelete: return {Op::Delete_FromBank};
        case kPaste: return {Op::Paste_ToBank};
        case kProperties: return {Op::BankProperties};
        case kRename: return {Op::Rename_Bank};
        case kSelectAll: return {Op::SelectAllBank};
        case kEdit: return {Op::Edit_BankProg};
        case kSortBank: return {Op::Load_LibFromBank};
        // An unknown code gives an empty list, for which dispatch runs UpdateMenus alone.
        default: return {};
    }
}

std::vector<Op> LibraryOps(int code) {
    switch (code) {
        case kCopy: return {Op::CopyFromLibrary};
        // The order matters: dispatch stops at the first failure, so the rows are deleted only
        // after their copy succeeded.
        case kCut: return {Op::CopyFromLibrary, Op::Delete_FromLib};
        case kDelete: return {Op::Delete_FromLib};
        case kPaste: return {Op::Paste_ToLib};
        case kProperties: return {Op::LibraryProperties};
        case kRename: return {Op::Rename_Lib};
        case kSelectAll: return {Op::SelectAllLib};
        case kEdit: return {Op::Edit_LibProg};
        case kSortBank: return {Op::Load_LibFromBank};
        default: return {};
    }
}

platform::Outcome Guarded(Operations& ops, Op op, int value) {
    try {
        return ops.Run(op, value);
    } catch (const std::bad_alloc&) {
        return platform::Outcome::failed("The command failed: not enough memory.");
    } catch (const std::exception& e) {
        return platform::Outcome::failed(std::string("The command failed: ") + e.what());
    }
}

namespace {

platform::Outcome dispatch(Operations& ops, const std::vector<Op>& run, int value) {
    platform::Outcome outcome;
    for (Op op : run) {
        // Overwriting the outcome loses no problem, since the loop goes on only after a success.
        outcome = Guarded(ops, op, value);
        if (!outcome) break;
    }
    // Stands outside the loop so that it runs after a failure too. A cut whose copy fails runs
    // CopyFromLibrary and then UpdateMenus, but not Delete_FromLib.
    outcome += Guarded(ops, Op::UpdateMenus, 0);
    return outcome;
}

}  // namespace

platform::Outcome MenuFunctions_Bank(Operations& ops, int code, int value) { return dispatch(ops, BankOps(code), value); }

platform::Outcome MenuFunctions_Lib(Operations& ops, int code, int value) {
    return dispatch(ops, LibraryOps(code), value);
}

}  // namespace LibrarianMenus
