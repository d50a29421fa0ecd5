#pragma once
// ButtonLayerClass, the layer summary tile: one 34-pixel strip that sums up one layer of the
// program in edit (title, name plate, key-map captions, level, key range, the two ASR envelopes,
// mute and solo LEDs). The window fills it through the Set_ methods of its model
// (layer_summary_tile_model.h), each of which invalidates only its element; a paint draws the
// whole tile from the values. Presses are ignored while the copy-layer dialog is open.

#include <QImage>
#include <QWidget>

#include "widgets/edit/layer_summary_tile_model.h"

class ButtonLayerClass : public QWidget, public LayerTiles::ButtonLayerModel {
    Q_OBJECT

public:
    explicit ButtonLayerClass(QWidget* parent = nullptr);

    QImage LabP;  // the level box's bevel, 50 x 14

    // Makes the bevel; runs once, when the tile is first shown or painted.
    void Event_Open();
    void ShowMe();
    void HideMe();
    void reDraw(bool erase);
    void reDrawRect(int x, int y, int width, int height, bool erase);
    // The level box as it shows now.
    QImage SetGain() const;
    // The whole tile as a paint draws it.
    QImage Picture() const;

signals:
    void Click(ButtonLayerClass* tile);
    void Pop(ButtonLayerClass* tile, int x, int y);
    void PopMute(ButtonLayerClass* tile, int value);
    void PopSolo(ButtonLayerClass* tile, int value);

protected:
    void elementChanged(LayerTiles::Element element) override;
    void repaintNow() override { repaint(); }
    void raiseClick() override { emit Click(this); }
    void raisePop(int x, int y) override { emit Pop(this, x, y); }
    void raisePopMute(int value) override { emit PopMute(this, value); }
    void raisePopSolo(int value) override { emit PopSolo(this, value); }

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool opened_ = false;
    bool taken_ = false;
};
