#pragma once
// BankControl: the panel of 24 bank buttons that lists a program bank in the grid of the window
// that hosts it (the main window's program bank view and the program chooser, each under the name
// FrameBanks). Twenty buttons for banks 0 to 19 in four columns and five rows, captioned with the
// long bank names at open, and a top row of "Opal Pak" (bank 28), "VESK 32" (25), "GM Bank" (32)
// and "GM Drum Kits" (33). The panel asks its host once, at open, where it sits (program_panel_host.h)
// and sends every click to that host; it highlights nothing and remembers no bank.

#include <QWidget>

#include <array>
#include <functional>

class Button_Class;

namespace app {

class ProgramPanelHost;

class BankControl : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 378;  // the layout size; hosts embed it at 376 by 148
    static constexpr int kHeight = 152;
    static constexpr int kGrandBank = 28;

    // host may be null: the panel then sits nowhere that answers and its location is 0.
    BankControl(QWidget* parent, ProgramPanelHost* host);

    // 0 the main window's program bank view, 1 the chooser; set once at open.
    int LocationType = 0;

    Button_Class* BBank(int index) const;    // banks 0..19
    Button_Class* BBankGM(int index) const;  // 32, 33
    Button_Class* VESKBUT(int index) const;  // 25
    Button_Class* GrandBUT() const { return grand_; }

    // Enables or disables the panel and each of its 24 buttons.
    void SetEnable(bool enabled);
    // Runs once (the first show runs it too): asks the host for the location, captions the bank
    // buttons with the long bank names and shows both expansion buttons.
    void Event_Open();
    // The click of the button that asks for `bank`.
    void BankClick(int bank);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Button_Class* addBankButton(int left, int top, const char* caption, std::function<void()> click);
    void BBank_Click(int index);
    void BBankGM_Click(int index);
    void VESKBUT_Click(int index);
    void GrandBUT_Click();

    ProgramPanelHost* host_;
    std::array<Button_Class*, 20> banks_{};
    std::array<Button_Class*, 2> gm_{};
    Button_Class* vesk_ = nullptr;
    Button_Class* grand_ = nullptr;
    bool opened_ = false;
};

}  // namespace app
