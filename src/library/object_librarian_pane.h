#pragma once
// The object librarian pane (LibControl), 600 x 465 at its design size, which the chooser windows
// of the small object kinds embed under the name LibC: the buffer bank's list on the left with its
// "Load" button, the instrument's bank on the right with "Save", "Edit", "MIDI" and its mode
// button, the write-to arrow between them and the status line above. The pane shows
// ObjectLibrarian::Container and hands it every click; it keeps all its state while hidden.

#include <QColor>
#include <QWidget>

#include <memory>

#include "library/object_librarian_model.h"
#include "model/core/change_hub.h"
#include "model/objects/store/stored_object_follower.h"
#include "widgets/grid/object_grid_adapter.h"

class Button_Class;
class QLabel;

namespace Widgets {
class StsGridControl;
}

namespace Librarian {

class LibControl : public QWidget {
public:
    explicit LibControl(QWidget* parent = nullptr);
    ~LibControl() override;

    ObjectLibrarian::Container& model() { return *model_; }

    // Sets the pane up for the kind on its first call (later calls change nothing).
    void InitializeLib(int kind);
    // Fits both lists to the pane's height in whole rows.
    void ResizeMe();

    QColor MeColor{50, 52, 56};  // the host's background, set when the host shows the pane

    Widgets::StsGridControl& BnGrid() { return *bankGrid_; }
    Widgets::StsGridControl& ObGrid() { return *bufferGrid_; }
    Button_Class& ButFB() { return *modeBank_; }
    Button_Class& ButFL() { return *modeBuffer_; }
    Button_Class& ButLoad() { return *load_; }
    Button_Class& ButEDIT() { return *edit_; }
    Button_Class& ButMIDI() { return *midi_; }
    Button_Class& ButSAVE() { return *save_; }
    Button_Class& ButWriteTo() { return *writeTo_; }
    QLabel& Stat() { return *stat_; }
    QLabel& oLab() { return *bufferTitle_; }
    QLabel& bLab() { return *bankTitle_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    class CaptionHost;
    void makeLabels();
    void makeButtons();
    void makeGrids();
    void showModes();
    void afterPopup(const platform::Outcome& outcome);

    Widgets::StsGridControl* bankGrid_ = nullptr;
    Widgets::StsGridControl* bufferGrid_ = nullptr;
    std::unique_ptr<CaptionHost> bankHost_;
    std::unique_ptr<CaptionHost> bufferHost_;
    std::unique_ptr<Widgets::ObjectGridAdapter> bankAdapter_;
    std::unique_ptr<Widgets::ObjectGridAdapter> bufferAdapter_;
    std::unique_ptr<ObjectLibrarian::Container> model_;
    Button_Class* modeBank_ = nullptr;
    Button_Class* modeBuffer_ = nullptr;
    Button_Class* load_ = nullptr;
    Button_Class* save_ = nullptr;
    Button_Class* edit_ = nullptr;
    Button_Class* midi_ = nullptr;
    Button_Class* writeTo_ = nullptr;
    QLabel* stat_ = nullptr;
    QLabel* bufferTitle_ = nullptr;
    QLabel* bankTitle_ = nullptr;
    StoredObjectFollower bankShown_;  // the kind's objects changed: the bank's rows show their new names
};

}  // namespace Librarian
