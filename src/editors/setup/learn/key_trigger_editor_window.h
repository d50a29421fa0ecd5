#pragma once
// KeyTrigW, the key-trigger editor ("Key Triggers"): the 128 keys of the current zone in a list
// (key, destination, value), and for the key chosen its destination box "Dest" and its value slider;
// "OK" closes it. The logic is KeyTriggerEditor::Model (key_trigger_editor_model.h); every edit is
// stored and sent at once. Closed, it is destroyed.

#include <QWidget>

#include "editors/setup/learn/key_trigger_editor_model.h"
#include "widgets/grid/grid_host.h"

class Button_Class;

namespace Widgets {
class ParameterANY;
class ParameterSTP;
class StsGridControl;
}  // namespace Widgets

class KeyTrigWindow final : public QWidget, public KeyTriggerEditor::View, private Widgets::GridHost {
public:
    static constexpr int kWidth = 510;
    static constexpr int kHeight = 318;

    KeyTrigWindow();
    ~KeyTrigWindow() override;

    KeyTriggerEditor::Model& model() { return model_; }
    // The zone page's "Edit": shows the window and, for a key 0..127, selects its row (scrolled
    // into view) and loads it.
    void ShowKey(int key);

    Widgets::StsGridControl* GridKT() const { return grid_; }
    Widgets::ParameterSTP* ParKTD() const { return parKTD_; }
    Widgets::ParameterANY* ParVal() const { return parVal_; }
    Button_Class* ExitC() const { return exitC_; }

    // KeyTriggerEditor::View
    void ShowKeyCaption(const std::string& caption) override;
    void ShowDestination(int destination, const std::string& text) override;
    void ShowValue(int value) override;
    void RepaintList() override;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString GetCaption(int value, int column) override;
    void buildGrid();
    void buildControls();

    KeyTriggerEditor::Model model_{*this};
    Widgets::StsGridControl* grid_ = nullptr;
    Widgets::ParameterSTP* parKTD_ = nullptr;
    Widgets::ParameterANY* parVal_ = nullptr;
    Button_Class* exitC_ = nullptr;
};

// The one window, made on first use (hidden); a closed window is made anew.
KeyTrigWindow& KeyTrigW();
bool KeyTrigWExists();
void releaseKeyTrigW();
