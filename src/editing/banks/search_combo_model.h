#pragma once
// The search box of the bank panels without a screen (ROZSearchCombo): the rows it offers for one of
// six search modes, the object each row stands for, and what a pick, a typed text, a Return key or the
// focus does. The widget that shows it forwards the combo box's events here and redraws the rows when
// `rowsChanged` fires.
//
// The rows are read from the object store alone: preparing a bank or category list never touches the
// main window's grid nor selects anything on the instrument. A pick that the combo box also reports as
// a text change (before or after the pick) runs the search once.

#include <functional>
#include <string>
#include <vector>

namespace BankSearch {

inline constexpr const char* kModeProgramNumber = "By Program Number";
inline constexpr const char* kModeProgramBank = "By Program Bank";
inline constexpr const char* kModeCategory = "By Category";
inline constexpr const char* kModeProgramName = "By Program Name Search";
inline constexpr const char* kModeSetupNumber = "By Setup Number";
inline constexpr const char* kModeSetupName = "By Setup Name Search";

// One row of the search box: its text and the program or setup it selects.
struct SearchEntry {
    std::string text;
    int id = 0;
    bool operator==(const SearchEntry&) const = default;
};

class SearchComboModel {
public:
    struct Hooks {
        std::function<void(int id)> selectProgram;  // program change on the current channel
        std::function<void(int id)> selectSetup;    // setup change and its base request
        std::function<void(int id, bool scroll)> selectInGrid;  // the host grid's row
        std::function<void()> rowsChanged;          // rows, visibility or text were replaced
        std::function<void()> CHANGED;              // after each search
        std::function<void(int row)> Changing;      // the row an input handler concerns
    };
    Hooks hooks;

    // Builds the rows for `mode` (letter case ignored); `a` is the bank or category of those modes.
    // An unknown mode leaves the box hidden and empty.
    void PREPARESEARCH(int a, const std::string& mode);
    // Selects the program or setup of `row`; -1, a row out of range or no mode does nothing.
    void SEARCH(int row);
    // The first row whose text equals `text`, letter case ignored; -1 for none or an empty text.
    int FindSelected(const std::string& text) const;

    // The platform's events. `row` is the combo box's selected row (-1 for none).
    void Event_Change(int row);
    void Event_TextChanged(const std::string& text);
    bool Event_KeyDown(int row, const std::string& key);
    void Event_GotFocus(const std::string& text) const;

    const std::vector<SearchEntry>& rows() const { return rows_; }
    const std::string& SearchMode() const { return searchMode_; }
    int ListUBound() const { return static_cast<int>(rows_.size()) - 1; }
    bool visible() const { return visible_; }
    void hide();
    // Whether the rows are setups (a setup mode) rather than programs.
    bool setupMode() const;

private:
    bool programMode() const;
    enum class Input { kPick, kText, kKey };
    void searchAndReport(int row);
    // Whether this search repeats the one the other input just ran for the same row.
    bool isEcho(Input input, int row);

    std::vector<SearchEntry> rows_;
    std::string searchMode_;
    bool visible_ = false;
    int echoRow_ = -1;  // the row the last search ran for, until its echo from the other input passes
    Input echoOf_ = Input::kPick;
};

}  // namespace BankSearch
