#pragma once
// WhatPlay, the "Layer Monitor": a small floating window, always in front, that shows for every
// note received from the MIDI input a tick above a 128-note keyboard and which layers of the
// current program the note sounds on (layer_monitor_model.h). While it is open it listens to
// Subject::PlayedNote: the router queues every note-on while someone listens, and the MIDI set-up
// window's note timer announces each queued note; closing it ends the subscription and deletes it,
// so a note received while it is closed makes no window. Keys go to the shared window key handler.

#include <QImage>
#include <QWidget>

#include "editing/core/views/window_keys.h"
#include "model/core/change_hub.h"
#include "ui/play/layer_monitor_model.h"

namespace LayerMonitor {

class WhatPlay final : public QWidget,
                       public Win_Manage_Module::KeyWindow {
    Q_OBJECT

public:
    WhatPlay();
    ~WhatPlay() override;

    // Shows one received note.
    void SetKeyNoteSm(int channel, int note);
    // Repaints the whole window.
    void reDraw(bool erase);

    WhatPlayModel& model() { return model_; }
    const QImage& GGG() const { return ggg_; }

    // KeyWindow
    void Close() override { close(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Event_Open();
    void Event_Close();

    QImage ggg_;  // the keyboard picture, the layer numbers and the bar outlines
    WhatPlayModel model_;
    bool open_ = false;
    Subscription played_;  // while open
};

// The one instance, made and opened on first use, shown in front.
WhatPlay& ShowWhatPlay();
// WhatPlay_Win: whether the window is open.
[[nodiscard]] bool WhatPlayOpen();
// Closes the window where it is open.
void CloseWhatPlay();
// Deletes the window, open or closed, at once.
void releaseWhatPlay();

}  // namespace LayerMonitor
