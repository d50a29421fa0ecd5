#pragma once
// KeyZones, the "Key Zones" window: the key range of every layer of the program in edit of the
// current channel, one row per layer on a keyboard range editor, the layer numbers at its left.
// Dragging an end of a row puts the key through the layer's key-range control (low key 106, high
// key 107), which stores it, sends it and shows it elsewhere. Keys go to the shared window key
// handler with the current channel and layer, so that the arrows step the control the user sees.

#include <QWidget>

#include <string>

class Button_Class;
class LayerSumCon;
namespace Widgets {
class KeyZoneClass;
}

class KeyZones final : public QWidget {
    Q_OBJECT

public:
    explicit KeyZones(QWidget* parent = nullptr);
    ~KeyZones() override;

    std::string Typex;
    int CCount = 0;

    // Fills the rows of `kind` ("L": the layers shown by `summary`) and lays the window out.
    void ShowMe(const std::string& kind, const LayerSumCon& summary);

    Widgets::KeyZoneClass* KeyZ() const { return keyZ_; }
    QWidget* Chno() const { return chno_; }
    Button_Class* ExitC() const { return exitC_; }

    void KeyZ_ValueChangedL(int row);
    void KeyZ_ValueChangedR(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Chno_Paint();
    void ExitC_Click() { close(); }

    Widgets::KeyZoneClass* keyZ_ = nullptr;
    QWidget* chno_ = nullptr;
    Button_Class* exitC_ = nullptr;
};

// The one instance: the open window, or a new one made (not shown) on first use.
KeyZones& keyZonesWindow();
// KeyZones_Win: whether the window is open.
bool keyZonesOpen();
// Closes the window where it is open.
void closeKeyZones();
