#pragma once
// TKit, "Template Design Kit": the template kit's window, one instance. It hosts the design canvas
// KitC in a scroll area, driven by the scroll bar ScrollB, and the property panel TKitP below it,
// which its layout rule keeps at the foot of the window at the window's width. Its File and Edit menus
// run the canvas's operations ("Load project", "Save Project", "New Project"; "Add Control" Ctrl+A,
// "Paste" Ctrl+V); "Exit" (Ctrl+W) closes the window, and the View menu hides and shows the panel.
// Closing hides the window, so that the design is there when it opens again; only the application's
// quit closes it.

#include <QMainWindow>

#include <memory>
#include <string_view>

class QAction;
class QScrollArea;
class QScrollBar;

namespace TemplateKit {

class TKitCon;
class TKitProp;
class KitPropertyPanel;
class KitPanelCanvas;

class TKit final : public QMainWindow {
public:
    static constexpr int kContentWidth = 1021;
    static constexpr int kContentHeight = 549;
    static constexpr int kPanelHeight = 133;
    static constexpr int kScrollStep = 10;  // canvas pixels per step of ScrollB

    static TKit& instance();
    static TKit* existing();
    // Shows the window, made on first use, and brings it to the front.
    static void ShowMe();

    TKit();
    ~TKit() override;

    TKitCon& KitC() const { return *kitC_; }
    TKitProp& TKitP() const { return *tKitP_; }
    KitPropertyPanel& panel() const { return *panel_; }
    QScrollBar& ScrollB() const { return *scrollB_; }
    QScrollArea& canvasArea() const { return *scroll_; }
    // The menu item of that name ("FileLoadproject", "EditAddControl", ...); none for another name.
    QAction* menuItem(std::string_view name) const;
    QAction* ViewHidePanel() const { return menuItem("ViewHidePanel"); }

    // The layout rule: the canvas from the top down to the panel (to the foot when the panel is
    // hidden), the panel under it at the window's width.
    void ResizeMe();
    void ScrollB_ValueChanged(int value);

    bool _FileLoadproject_Action();
    bool _FileSaveProject_Action();
    bool _FileNewProject_Action();
    bool _FileQuit_Action();
    bool _EditAddControl_Action();
    bool _EditPaste_Action();
    bool _ViewHidePanel_Action();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildContent();
    void setPanelCaption();

    QWidget* content_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QScrollBar* scrollB_ = nullptr;
    TKitCon* kitC_ = nullptr;
    KitPropertyPanel* panel_ = nullptr;
    std::unique_ptr<TKitProp> tKitP_;
    std::unique_ptr<KitPanelCanvas> panelCanvas_;
};

}  // namespace TemplateKit
