#pragma once
// The "View:" panels of the main window's bank views, each embedded under the name FrameView.
// FrameViewPrgControl (program bank view): "All Programs", "A...Z", "Found", "Search by Name",
// "LIBRARIAN" and "Search by ID#". FrameViewStpControl (setup bank view): "All Setups", "A...Z",
// "Found", "Search by Name", "Search by ID#", "VESK 32" and the never shown "Opal Pak". Apart from
// "All Programs" and "LIBRARIAN", each button hands its number to the host view, which lists. The
// panels keep no state and highlight nothing.

#include <QWidget>

#include <array>
#include <functional>

class Button_Class;

namespace app {

class FrameViewPrgControl : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 385;  // the layout size; the view embeds it at 376 by 56
    static constexpr int kHeight = 56;

    // What the host view does for the panel's buttons.
    struct Host {
        std::function<void()> allPrograms;       // search box hidden, 5120 plain rows, no heading
        std::function<void(int)> organise;       // the view's BOrgClick(1..4)
        std::function<void()> librarian;         // the program librarian shown
    };
    FrameViewPrgControl(QWidget* parent, Host host);

    Button_Class* BBank3() const { return all_; }
    Button_Class* BOrg(int index) const;  // 1..4; there is no member 0
    Button_Class* BLib() const { return lib_; }

    // Enables or disables the panel, "All Programs", "LIBRARIAN" and BOrg 1 to 4.
    void SetEnable(bool enabled);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Host host_;
    Button_Class* all_ = nullptr;
    Button_Class* lib_ = nullptr;
    std::array<Button_Class*, 4> org_{};
};

class FrameViewStpControl : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 344;
    static constexpr int kHeight = 59;  // the view embeds it 56 high

    struct Host {
        std::function<void(int)> organise;  // the view's BOrgClick(0..4)
        std::function<void()> vesk;         // the view's ButVeskDis
        std::function<void()> grand;        // the view's ButGrandDis
    };
    FrameViewStpControl(QWidget* parent, Host host);

    QWidget* FrameView() const { return canvas_; }
    Button_Class* BOrg(int index) const;  // 0..4
    Button_Class* ButVesk() const { return vesk_; }
    Button_Class* ButBGrand() const { return grand_; }

    // Runs once (the first show runs it too): shows "VESK 32".
    void Event_Open();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ButVesk_Click();
    void ButBGrand_Click();

    Host host_;
    QWidget* canvas_ = nullptr;
    std::array<Button_Class*, 5> org_{};
    Button_Class* vesk_ = nullptr;
    Button_Class* grand_ = nullptr;
    bool opened_ = false;
};

}  // namespace app
