#pragma once
// KeyMSel, the key map chooser (674 x 420, resizable in height, 674 to 690 wide): the category
// panel of 31 buttons, the key map grid, the layer label, "OK", "MANAGER" and the library pane. It
// paints and forwards its events; what it lists and what a choice writes is decided by
// KeyMapChooser::KeyMSelModel.
//
// Not modal: ShowMe shows it and returns. One instance: the first use makes it; a double click on a
// row hides it and the next ShowMe shows it as it was; closing destroys it, and the next use starts
// afresh with the opening category.

#include <QWidget>

#include <array>

#include "editors/program/common/key_map_chooser_model.h"

class Button_Class;
class QLabel;

namespace Widgets {
class SamplesGrid;
}

namespace ProgramEditor {

class KeyMSel : public QWidget {
public:
    static constexpr int kWidth = 674;
    static constexpr int kHeight = 420;
    static constexpr int kMaxWidth = 690;

    static KeyMSel& instance();
    static KeyMSel* existing();
    // Opens the chooser for key map parameter `keymap` (0 or 1) of layer `layer`; the choices go
    // to the program in edit on `channel`. `current`, `left` and `top` are the opener's and unused.
    static void ShowMe(int layer, bool organ, int keymap, int current, int left, int top, int channel);

    KeyMapChooser::KeyMSelModel& model() { return model_; }
    Widgets::SamplesGrid& SampleG() { return *grid_; }
    QWidget& KMSelect() { return *categories_; }
    Button_Class& ButC(int index) { return *buttons_[static_cast<std::size_t>(index)]; }
    Button_Class& EditB() { return *edit_; }
    Button_Class& ExitB() { return *ok_; }
    Button_Class& ButF() { return *found_; }
    Button_Class& ButLib() { return *library_; }
    QLabel& Stat() { return *status_; }
    QWidget& LibC() { return *libraryPane_; }

    // Lays the grid and the library pane out for the window's size.
    void ResizeMe();
    void SelectMe(const std::string& category);
    void Switch_Objects(int kind);
    void ShowLib(bool show);

    ~KeyMSel() override = default;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    KeyMSel();
    void makeCategoryPanel();
    void makeButtons();
    void fillGrid();
    void refresh();
    void SampleG_ValueChanged(int row);
    void SampleG_Pop(int row, int column);

    KeyMapChooser::KeyMSelModel model_;
    QWidget* categories_ = nullptr;
    std::array<Button_Class*, KeyMapCategories::kButtonCount> buttons_{};
    Button_Class* edit_ = nullptr;
    Widgets::SamplesGrid* grid_ = nullptr;
    Button_Class* ok_ = nullptr;
    Button_Class* found_ = nullptr;
    QLabel* status_ = nullptr;
    QWidget* libraryPane_ = nullptr;
    Button_Class* library_ = nullptr;
};

}  // namespace ProgramEditor
