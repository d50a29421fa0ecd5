#pragma once
// The lists and boxes of the spoken list interface as Qt-free models. The interface window shows
// them; the engine (RozClass) fills, tags, hides and reads them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The rows of one page, row 0 first. A row that is not set is the empty text.
using RozPage = std::vector<std::string>;

// The page of a table of row labels (any range of texts).
template <class Rows>
RozPage pageOf(const Rows& rows) {
    return RozPage(rows.begin(), rows.end());
}

// One tree list or the parameter list of the interface window.
class VIMSListClass {
public:
    std::vector<std::string> rows;
    std::string Mode;      // page tag: "Edit Program" or "Edit Setup" on the lists holding those pages
    std::string EditType;  // the label that opened the page the list shows
    bool Visible = false;
    int ListIndex = -1;    // the selected row, -1 for none
    bool Blocked = false;  // while set, a selection is neither spoken nor reported
    // Raised after a user's or the engine's selection of a row has been spoken.
    std::function<void(VIMSListClass&)> Changed;

    void DeleteAllRows();
    void AddRow(const std::string& text);
    // Hides the list, empties its tag and deletes all its rows.
    void ResetMe();

    // Selects a row (-1: none, out of range: none). A new row that is not Blocked is spoken and
    // then reported through Changed; clearing the selection is neither.
    void SelectRow(int row);
    // The list takes the focus: with rows and none selected, the first row is selected (spoken and
    // reported); then the selected row's text is spoken again, also when it was selected before.
    void GotFocus();
    // The text of the selected row, empty when none.
    std::string SelectedText() const;
    // The rows the list has: up to its last row with text. The empty rows after it (a page's places
    // for layers or zones its object does not have) are not shown.
    int shownRows() const;
};

// A box of the window that the engine only shows and hides (the parameter display, the value
// list and the value combo).
struct VIMSBox {
    bool Visible = false;
};

// The search box. A search is prepared here as a request; the window's search runs it.
struct ROZSearchCombo {
    struct Request {
        int a = -1;        // the category or bank number, -1 for a search by name or number
        std::string kind;  // the label that names the kind of search
        bool operator==(const Request&) const = default;
    };
    bool Visible = false;
    std::optional<Request> prepared;

    void PREPARESEARCH(int a, const std::string& kind);
};
