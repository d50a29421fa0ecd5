#pragma once
// FXSelectPstID, "FX Preset Select": the effect presets of the store in a grid, and a preset chosen
// there put into one box of the chain in edit at once (the box-change command) with its effect
// algorithm's name shown above the list, which reads "---" until a preset is chosen. The box panel's
// "Select" opens it with ShowMe(chain, box).
// Each step of the arrow keys chooses, as a click does. "OK", a double click and Escape close it.
// The logic without Qt is in effect_preset_chooser_model.h.

#include <QDialog>

#include <memory>

#include "editors/effects/box_dialogs/effect_preset_chooser_model.h"
#include "widgets/grid/grid_host.h"

class Button_Class;
class QLabel;
namespace Widgets {
class StsGridControl;
}

class FXSelectPstIDWindow final : public QDialog, public Widgets::GridHost {
    Q_OBJECT

public:
    FXSelectPstIDWindow();
    ~FXSelectPstIDWindow() override;

    // Keeps the chain and box, lists the presets that have data and shows the dialog modally;
    // returns when it closed.
    void ShowMe(int chain, int box);
    // ShowMe without the modal loop.
    void OpenMe(int chain, int box);

    // Applies preset `id` to the box now (see FXSelectPstIDModel::Chooser::SelectObject) and shows
    // what it could not do.
    void SelectObject(int id);
    // Lists mode 0 (found), 1 or 99 (sorted by name) or 2 (all ids).
    void GridShowType(int type);

    FXSelectPstIDModel::Chooser& logic() { return *logic_; }
    Widgets::StsGridControl* PFXGrid() const { return grid_; }
    QLabel* ST() const { return label_; }
    Button_Class* ButFound() const { return found_; }
    Button_Class* ButAZ() const { return az_; }
    Button_Class* ButOK() const { return ok_; }
    Button_Class* ButF() const { return mode_; }

    // Widgets::GridHost: column 0 the id, column 1 the preset name; the row pictures the preset face.
    QString GetCaption(int value, int column) override;
    QImage GetPicDn(int value, int column) override;
    QImage GetPicUp(int value, int column) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showList(const FXSelectPstIDModel::List& list);
    void showLabel();  // the model's label text, without its trailing blanks
    QImage presetFace(int id, bool pressed) const;

    std::unique_ptr<FXSelectPstIDModel::Chooser> logic_;
    Widgets::StsGridControl* grid_ = nullptr;
    QLabel* label_ = nullptr;
    Button_Class* found_ = nullptr;
    Button_Class* az_ = nullptr;
    Button_Class* ok_ = nullptr;
    Button_Class* mode_ = nullptr;
};

// The single preset chooser, made on first use (not shown).
FXSelectPstIDWindow& FXSelectPstID();
FXSelectPstIDWindow* openFXSelectPstID();
void releaseFXSelectPstID();
