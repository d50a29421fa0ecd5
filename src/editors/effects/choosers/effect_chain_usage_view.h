#pragma once
// FX_UsageCont, the effect chain chooser's usage panel (260 x 470): "FX Chain usage in Programs:",
// the lines of the stored programs that use a chain, a thin bar that moves while the programs are
// read, "Refresh" and "Close". The chooser shows it in place of the category selector while its
// usage view is on, and asks it for each chain chosen. The text and layout come from FXUsage
// (effect_chain_usage_model.h).

#include <QWidget>

#include <functional>

class Button_Class;
class QLabel;
class QTextEdit;
namespace Widgets {
class PBarClass;
}

class FX_UsageCont : public QWidget {
    Q_OBJECT

public:
    explicit FX_UsageCont(QWidget* parent = nullptr);

    struct Events {
        std::function<void()> HideMe;       // "Close" was clicked
        std::function<bool()> UsageOn;      // whether the chooser's usage view is on
        std::function<int()> CurrentChain;  // the chain chosen last (editState().Cur_FXChain)
    };
    Events events;

    // Lists the programs that use `chain`; nothing changes while the usage view is off or for a
    // chain below 1.
    void DisplayUsage(int chain);
    // "Refresh": searches the programs again for the chain chosen last.
    void RefreshB_Click();
    void ButClose_Click();

    QLabel& StatCap() { return *caption_; }
    QTextEdit& EditF() { return *text_; }
    Widgets::PBarClass& pbAR() { return *bar_; }
    Button_Class& RefreshB() { return *refresh_; }
    Button_Class& ButClose() { return *close_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* caption_ = nullptr;
    QTextEdit* text_ = nullptr;
    Widgets::PBarClass* bar_ = nullptr;
    Button_Class* refresh_ = nullptr;
    Button_Class* close_ = nullptr;
};
