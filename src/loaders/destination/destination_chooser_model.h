#pragma once
// The destination chooser (ObjSelect) without Qt: the list of every id of one object family with
// what the store holds at each id and which objects of the arrangement are headed for it, the three
// labels, the text field, and the answer each way of closing gives.
//
// The list has one row per id, row = id - 1, never sorted. The "ID#" and "Object" cells are read
// when asked for (7000 chain rows are never built as texts up front); the "Destination" cells are
// few and worked out once, when the chooser opens.
//
// The answers are those of Arrangement::DestinationChooser: the id selected last, -1 for cancel
// (also for the close box), kSequential + the id, kAssignUnused.

#include <map>
#include <optional>
#include <string>
#include <string_view>

class SetupArrangeClass;
class ZR5Class;

class DestinationChooserModel {
public:
    enum class Family { None, Programs, Chains, Algorithms };
    // "PROG_" programs; "INSRT", "AUX1", "AUX2" and "Lr INS " the one id space of effect chains;
    // "Lr ALG " algorithms; any other tag none (an empty list).
    static Family FamilyOfTag(std::string_view tag);
    // Programs 2048, chains 7000, algorithms 2560, none 0.
    static int RowsOf(Family family);

    static constexpr int kColumns = 3;
    static constexpr const char* kHeadings[kColumns] = {"ID#", "Object", "Destination"};
    static constexpr const char* kNoSelection = "-";  // NewD and CurD before they are filled
    static constexpr const char* kGap = "    ";        // between an id and a name in NewD and CurD

    // A destination cell: the name of the store's object at the own id of the arrangement's
    // object headed for this row, shown in italic.
    struct Destination {
        std::string name;
        bool italic = true;
    };

    // The list of the family of `tag`, reading names from `store` (none: every name empty) and the
    // destinations from the record's id tables. Nothing is selected and NewDest is 0.
    DestinationChooserModel(const ZR5Class* store, const SetupArrangeClass& record, std::string_view tag);

    Family family() const { return family_; }
    int rowCount() const { return rows_; }
    // The cells of a row; empty for a row that is not there.
    std::string IdText(int row) const;      // the id in at least four digits
    std::string ObjectText(int row) const;  // the store's object at the id
    const Destination* DestinationAt(int row) const;  // nullptr where no object is headed

    // Fills CurD, selects the row of `currentId` (an id outside the list selects nothing) and puts
    // the id into the text field, as the chooser does before it shows.
    void Open(int currentId, const std::string& objectText);

    // The list's selection changed to `row` (none: nothing selected, nothing changes): NewDest is
    // the row's id, NewD shows the row, and the text field takes the id unless it is being typed.
    void ListB_Change(std::optional<int> row);
    // The text field's text changed to `text`: its leading number, when it names a row, selects
    // that row without touching the text; anything else changes nothing.
    void EFT_TextChange(const std::string& text);

    // The answers, each also left in NewDest.
    int SelP_Action();   // Select, Return, a double click: the id selected last
    int CanP_Action();   // -1
    int SeqP_Action();   // kSequential + the id selected last
    int SeqUU_Action();  // kAssignUnused
    int CloseBox();      // -1: closing the window cancels

    int NewDest() const { return newDest_; }
    bool gonX() const { return gonX_; }
    std::optional<int> SelectedRow() const { return selected_; }
    const std::string& NewD() const { return newD_; }
    const std::string& CurD() const { return curD_; }
    const std::string& EFT() const { return eft_; }

private:
    void fillDestinations(const SetupArrangeClass& record);
    void headFor(int ownId, int newId);
    std::string nameAt(int id) const;

    const ZR5Class* store_ = nullptr;
    Family family_ = Family::None;
    int rows_ = 0;
    std::map<int, Destination> destinations_;  // by row

    int newDest_ = 0;
    bool gonX_ = false;
    std::optional<int> selected_;
    std::string newD_ = kNoSelection;
    std::string curD_ = kNoSelection;
    std::string eft_;
};
