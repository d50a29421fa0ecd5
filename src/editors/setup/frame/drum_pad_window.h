#pragma once
// The drum pad window " Drum Pads": eight pads (DPadClass) that play their notes when pressed, each
// with its number and a key field showing its note, the "AUX Send Level Offset" field, the notice
// "Do not use - Under construction" and "OK", which closes the window. The pads and fields lie on
// the drum pad panel (DrumPadCont), a setup page frame with no controls of its own: a press, wheel
// turn or move on its face between the pads reaches no control. Closing the window ends the notes
// still sounding; the next opening starts from the defaults again.

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "editors/setup/dialogs/drum_pad_model.h"
#include "editors/setup/frame/setup_page_frame.h"

class Button_Class;
class QLabel;
namespace Widgets {
class ParameterANY;
}

namespace SetupEditor {

// One pad: pressed, it raises Play with the velocity of the press height; released, Release.
class DPadClass final : public QWidget {
    Q_OBJECT

public:
    explicit DPadClass(QWidget* parent = nullptr);

    int KNote = 0;
    bool Down = false;
    int Value = 0;  // depth of the last press, 0..127
    std::function<void(DPadClass&, int velocity)> Play;
    std::function<void(DPadClass&)> Release;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class DrumPadCont final : public SetupPages::SetupPageFrame {
    Q_OBJECT

public:
    explicit DrumPadCont(QWidget* parent = nullptr);
    ~DrumPadCont() override;

    DPadClass* Pad(int i) const;
    QLabel* LabN(int i) const;
    Widgets::ParameterANY* DKey(int i) const;
    Widgets::ParameterANY* ParD() const { return parD_; }
    const DrumPads::PadPlayer& player() const { return player_; }

    void Pad_Play(DPadClass& pad, int velocity);
    void Pad_Release(DPadClass& pad);
    // Ends every note still sounding.
    void Silence() { player_.ReleaseAll(); }
    void UpdateDP() {}
    void Update(int /*argument*/) override {}

protected:
    void PaintBack(QPainter& bgh) override;

private:
    int indexOf(const DPadClass& pad) const;

    std::array<DPadClass*, DrumPads::kPadCount> pads_{};
    std::array<QLabel*, DrumPads::kPadCount> labels_{};
    std::array<Widgets::ParameterANY*, DrumPads::kPadCount> keys_{};
    Widgets::ParameterANY* parD_ = nullptr;
    DrumPads::PadPlayer player_;
};

class DrumPad final : public QWidget {
    Q_OBJECT

public:
    explicit DrumPad(QWidget* parent = nullptr);

    DrumPadCont* DrumPadCont1() const { return panel_; }
    QLabel* StaticText1() const { return notice_; }
    Button_Class* ExitC() const { return exit_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    DrumPadCont* panel_ = nullptr;
    QLabel* notice_ = nullptr;
    Button_Class* exit_ = nullptr;
};

// The single drum pad window, made on first use (a closed window is gone: the next is new).
DrumPad& DrumPadWin();
bool DrumPadWinExists();
// Shows the single drum pad window in front (the program page's "Pads" button).
void ShowDrumPad();

}  // namespace SetupEditor
