#pragma once
// TKit, "Template Design Kit": the template kit's window, one instance. It hosts the design canvas
// as KitC in a scroll area and the property panel as TKitP, and its File and Edit menus run the
// canvas's operations: "Load project", "Save Project", "New Project" and "Exit"; "Add Control"
// (Ctrl+A) and "Paste" (Ctrl+V). Closing it hides it, so that the design is there when it opens again.

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string_view>

class QAction;
class QScrollArea;

namespace TemplateKit {

class TKitCon;
class TKitProp;

class TKit final : public QMainWindow {
public:
    static TKit& instance();
    static TKit* existing();
    // Shows the window, made on first use, and brings it to the front.
    static void ShowMe();

    TKit();
    ~TKit() override;

    TKitCon& KitC() const { return *kitC_; }
    TKitProp& TKitP() const { return *tKitP_; }
    // The menu item of that name ("FileLoadproject", "EditAddControl", ...); none for another name.
    QAction* menuItem(std::string_view name) const;

    // What "Exit" does; the application sets it, and without it the window closes.
    std::function<void()> onExit;

    bool _FileLoadproject_Action();
    bool _FileSaveProject_Action();
    bool _FileNewProject_Action();
    bool _FileExit_Action();
    bool _EditAddControl_Action();
    bool _EditPaste_Action();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void buildMenus();

    QScrollArea* scroll_ = nullptr;
    TKitCon* kitC_ = nullptr;
    std::unique_ptr<TKitProp> tKitP_;
};

}  // namespace TemplateKit
