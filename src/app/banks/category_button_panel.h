#pragma once
// CategoryControl: the panel of 21 category buttons that lists, in the grid of the window that
// hosts it (the main window's program bank view and the program chooser, each under the name
// FrameCats), every stored program of one main category. "------" (category 0) sits alone at the
// right of the top row beside the painted "Category:", categories 1 to 20 fill four columns and
// five rows, captioned with the main category names at open. Like the bank panel it asks its host
// once where it sits (program_panel_host.h) and keeps no selection.

#include <QWidget>

#include <array>

#include "model/program/program_library.h"

class Button_Class;

namespace app {

class ProgramPanelHost;

class CategoryControl : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 384;  // the layout size; hosts embed it at 376 by 148
    static constexpr int kHeight = 161;

    CategoryControl(QWidget* parent, ProgramPanelHost* host);

    int LocationType = 0;

    Button_Class* BCat(int index) const;  // categories 0..20

    // Enables or disables the panel and each of its 21 buttons.
    void SetEnable(bool enabled);
    // Runs once (the first show runs it too): asks the host for the location and captions the
    // buttons.
    void Event_Open();
    void BCat_Click(int category);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ProgramPanelHost* host_;
    std::array<Button_Class*, Lib_Prg_Module::kCategories> cats_{};
    bool opened_ = false;
};

}  // namespace app
