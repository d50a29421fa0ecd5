#pragma once
// TransWin: a small frameless pop-up with one slider that sets the opacity of another window from
// 10 % to 100 %. Each window index 0..50 keeps its last percentage for the run
// (editState().TransPar), so the pop-up shows it again on the next opening. The pop-up has one
// instance, made on first use; losing the focus only hides it.

#include <QPointer>
#include <QWidget>

class QLabel;
class QSlider;

namespace Widgets {

class TransWin : public QWidget {
public:
    static constexpr int kLastIndex = 50;

    // The one pop-up, made hidden on first use.
    static TransWin& instance();

    // Points the pop-up at the target and its index and shows it. A stored percentage for the index
    // moves the slider there, which applies it to the target at once; with none stored (0) the
    // slider stays where it was and the target's opacity is not touched. An index outside 0..50 is
    // ignored.
    void ShowMe(QWidget* target, int index);

    QSlider* Slider1() const { return slider_; }
    QLabel* StaticT() const { return label_; }
    QWidget* target() const { return FFF; }

protected:
    bool event(QEvent* event) override;

private:
    TransWin();
    void Slider1_ValueChanged(int value);
    void showValue(int value);

    QSlider* slider_;
    QLabel* label_;
    QPointer<QWidget> FFF;  // the target window; it may close while the pop-up is hidden
    int PIndex = 0;         // its index into TransPar
};

}  // namespace Widgets
