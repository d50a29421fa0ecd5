#pragma once
// The mode bar MainBarCon: seven drawn buttons along the top of the main window, two that switch
// between program and setup mode and five that open the master windows and the mixer. What a
// button does is app::MainBarActions; the bar keeps no state besides its buttons' enabled flags.

#include <QWidget>

#include <map>

class Button_Class;

namespace app {

class MainBarCon : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 684;
    static constexpr int kHeight = 22;

    explicit MainBarCon(QWidget* parent = nullptr);

    // The mode button of that index (0, 1, 3, 4, 5, 6), nullptr for any other index.
    Button_Class* ButM(int index) const;
    Button_Class* ButMix() const { return mixer_; }

    void SelectMode(int n);
    // Enables or disables the bar and each of its buttons.
    void SetEnable(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ButM_Click(int index);

    std::map<int, Button_Class*> modeButtons_;
    Button_Class* mixer_ = nullptr;
};

}  // namespace app
