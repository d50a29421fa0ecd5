#pragma once
// The shift-pattern, velocity-pattern and intonation-table choosers (PatShiftEdit, PatVelEdit,
// PatIntEdit): the object grid, the list-mode button, "MANAGER", "SELECT NONE ", "OK", the step
// pattern panel (pattern choosers only, loaded with each pattern chosen) and the library pane.
// Movable, modal and resizable; each paints and forwards its events, and
// PatternChooser::ChooserModel decides what it lists and what a choice writes.
//
// One instance of each: the first use makes it; closing destroys it, and the next use starts
// afresh. While open it is attached to the change hub as its kind of pattern editor
// (editing/core/views/pattern_editor_views.h), so a write or a delete refreshes its list, and it repaints
// its rows whenever the store's objects of its kind are shown again.

#include <QWidget>

#include <memory>

#include "editors/patterns/pattern_chooser_model.h"
#include "model/core/change_hub.h"
#include "model/objects/store/stored_object_follower.h"
#include "widgets/grid/grid_host.h"
#include "widgets/grid/object_grid_adapter.h"

class Button_Class;

namespace Widgets {
class StsGridControl;
}

namespace Patterns {

class PatternChooserWindow : public QWidget, private Widgets::GridHost {
public:
    PatternChooser::ChooserModel& model() { return model_; }
    Widgets::StsGridControl& SnGrid() { return *grid_; }
    Button_Class& ButF() { return *mode_; }
    Button_Class& ButLib() { return *library_; }
    Button_Class& ButSelNone() { return *selectNone_; }
    Button_Class& ExitC() { return *ok_; }
    // The step pattern panel (PattShiftControl); nullptr in the intonation chooser.
    QWidget* PSC() { return panel_; }
    QWidget& LibC() { return *libraryPane_; }

    // Lays the grid, "OK", "SELECT NONE " and the library pane out for the window's size.
    void ResizeMe();
    void GridShowType(int mode);
    void SelectObject(int id);
    void ShowLib(bool show);

    ~PatternChooserWindow() override;

protected:
    explicit PatternChooserWindow(const PatternChooser::Design& design);
    // The opener's type and the zone the choices go to; shows the window.
    void show(int type, int zone);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // Attaches and detaches the window as its kind of pattern editor.
    virtual void detachDoor() = 0;

private:
    QString GetCaption(int value, int column) override;
    void makeButtons(const PatternChooser::Design& design);
    void refresh();
    void SnGrid_ValueChanged(int value, int column);
    void SnGrid_Pop(int value, int column, int x, int y);
    void tellDeletedChoice();

    Widgets::StsGridControl* grid_;
    Widgets::ObjectGridAdapter adapter_;
    PatternChooser::ChooserModel model_;
    Button_Class* mode_ = nullptr;
    Button_Class* library_ = nullptr;
    Button_Class* selectNone_ = nullptr;
    Button_Class* ok_ = nullptr;
    QWidget* panel_ = nullptr;
    QWidget* libraryPane_ = nullptr;
    StoredObjectFollower storeShown_;  // the kind's objects changed: the rows show their new names
};

// One chooser window per pattern editor kind (PatternEditors::PatShiftEdit, ...).
template <class EditorView>
class ChooserWindow final : public PatternChooserWindow {
public:
    static ChooserWindow& instance();
    static ChooserWindow* existing();
    // Opens the chooser for the opener's type and the zone its choices go to; returns at once.
    static void ShowMe(int type, int zone);

    ~ChooserWindow() override;

    // What a write or a delete asks of the open window: the view of its editor kind while it is open.
    EditorView& door();

private:
    ChooserWindow();
    void detachDoor() override;

    class Door;
    std::unique_ptr<Door> door_;
};

}  // namespace Patterns

namespace PatternEditors {
class PatShiftEdit;
class PatVelEdit;
class PatIntEdit;
}  // namespace PatternEditors

namespace Patterns {

using PatShiftEdit = ChooserWindow<PatternEditors::PatShiftEdit>;
using PatVelEdit = ChooserWindow<PatternEditors::PatVelEdit>;
using PatIntEdit = ChooserWindow<PatternEditors::PatIntEdit>;

}  // namespace Patterns
