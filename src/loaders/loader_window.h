#pragma once
// The all-data loader window ("Object Loader"): the path of the file read, a thin progress bar and
// the loader's container, under a menu bar of its own that loads and saves all-data files, sends
// whole kinds of objects from the image and shows the dependency tables. One window at a time,
// deleted when it closes (its image goes with it); the next instance() builds a new, empty one.

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "loaders/load_all/load_all_dialog_flow.h"

class QAction;
class QLabel;
class ZR5LoadCont;

namespace Widgets {
class PBarClass;
}

class ZR5_Loader : public QMainWindow, public LoadAllFlow::LoaderSteps {
    Q_OBJECT

public:
    // The window that exists, or a new one, built hidden.
    static ZR5_Loader& instance();
    static ZR5_Loader* existing();

    ZR5LoadCont* ZR5PrgC() const { return container_; }
    QLabel* PathL() const { return pathL_; }
    Widgets::PBarClass* pbAR() const { return pbAR_; }
    // The menu bar's entry of that name (menus, commands and separators), or nullptr.
    QAction* entry(const std::string& name) const;

    // The commands of the menu bar by entry name; a chosen entry runs the one under its name at the
    // time of the choice.
    std::map<std::string, std::function<void()>, std::less<>> handlers;

    void _FileLoadZR5Data_Action();
    void _FileSaveZR5Data_Action();
    void _FileQuit_Action();
    // The Send Objects menu's entries: one send of the image, its problem told.
    void Send(std::string_view entry);
    void _DisplayProgramsDependencies_Action();
    void _DisplaySetupDependencies_Action();

    // The load flow's steps.
    ZR5Class& Image() override;
    void ShowPath(const std::string& path) override;
    void ListMultis() override;
    void ShowWindow() override;
    void CloseWindow() override;

private:
    ZR5_Loader();
    void buildMenuBar();
    void bindHandlers();
    void ResizeMe();

    QWidget* surface_ = nullptr;
    ZR5LoadCont* container_ = nullptr;
    QLabel* pathL_ = nullptr;
    Widgets::PBarClass* pbAR_ = nullptr;
    std::map<std::string, QAction*, std::less<>> entries_;
};
