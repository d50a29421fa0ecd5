#pragma once
// SongSelect, the song chooser (440 x 464, resizable up to 600 wide): the song grid, the view
// button, the status line, "OK" and "MANAGER", which shows the object librarian pane of songs over
// the whole chooser (widening it to the pane's 600) and, captioned "Close", hides it again. It paints and forwards its events; what it lists and what a
// choice writes is decided by SongChooser::SongSelectModel.
//
// One instance: the first use makes it; closing destroys it, and the next use starts afresh. While it
// is open it repaints its rows whenever the store's songs are shown again (received, pasted,
// deleted).

#include <QWidget>

#include <string>

#include "editing/core/views/library_pane_state.h"
#include "editors/setup/dialogs/song_chooser_model.h"
#include "model/core/change_hub.h"
#include "model/objects/store/stored_object_follower.h"
#include "widgets/grid/grid_host.h"
#include "widgets/grid/object_grid_adapter.h"

class Button_Class;
class QLabel;

namespace Widgets {
class StsGridControl;
}

namespace SetupEditor {

class SongSelect : public QWidget, private Widgets::GridHost {
public:
    static constexpr int kWidth = 440;
    static constexpr int kHeight = 464;
    static constexpr int kMaxWidth = 600;

    static SongSelect& instance();
    static SongSelect* existing();
    // Target by the tag ("SSSR" riff zone `zone`, "PRGR" the program in edit on `channel`, "MSTS"
    // the master default sequence); shows the window and returns at once.
    static void ShowMe(const std::string& tag, int channel, int zone, int bank, int number);

    SongChooser::SongSelectModel& model() { return model_; }
    Widgets::StsGridControl& SnGrid() { return *grid_; }
    Button_Class& ExitC() { return *ok_; }
    Button_Class& ButF() { return *mode_; }
    QLabel& Stat() { return *status_; }
    Button_Class& ButLib() { return *library_; }
    QWidget& LibC() { return *libraryPane_; }
    const ObjectLibrarian::PaneState& libraryState() const { return library_state_; }

    // Lays the grid, "OK" and the library pane out for the window's size.
    void ResizeMe();
    void ShowLib(bool show);

    ~SongSelect() override = default;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SongSelect();
    QString GetCaption(int value, int column) override;
    void refresh();
    void SnGrid_ValueChanged(int value, int column);
    void SnGrid_Pop(int value, int column, int x, int y);

    Widgets::StsGridControl* grid_;
    Widgets::ObjectGridAdapter adapter_;
    SongChooser::SongSelectModel model_;
    Button_Class* mode_ = nullptr;
    Button_Class* ok_ = nullptr;
    QLabel* status_ = nullptr;
    Button_Class* library_ = nullptr;
    QWidget* libraryPane_ = nullptr;
    ObjectLibrarian::PaneState library_state_;
    StoredObjectFollower storeShown_;  // the songs of the store changed: the rows show their new names
};

}  // namespace SetupEditor
