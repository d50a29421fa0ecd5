#pragma once
// The Program loader ("Program Loader") and the Multi loader ("Multi Loader"): one window class
// for both kinds over the loader's model (arrangement_loader_model.h), painted dark, with the row
// of panel buttons, the label over the dependency list, the Options button (shown once the panel
// was filled), the arrangement panel and a menu bar of its own built from the model's data. The
// window is the model's host and its panel's host: it shows, closes, asks the load-mode chooser,
// tells, pops the Options menu up under its button and redraws the panel when told.
//
// One window of each kind at a time, deleted when it closes; the next instance() builds a new,
// hidden one with an empty panel. The Program loader hands its keys to the window key handler.
// The transfers its entry points, buttons and menu commands start belong to the window
// (Widgets::TransferOwner): closed while one waits, the window ends it and the entry point stops.

#include <QMainWindow>
#include <QPoint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "loaders/arrangement/arrangement_loader_model.h"
#include "widgets/windows/transfer_owner.h"

class ArrangementCont;
class Button_Class;
class ProgCont;
class QAction;
class QLabel;
class SetProgCont;

class ArrangementLoaderWindow : public QMainWindow,
                                public ArrangementLoader::Host,
                                public ArrangementPanel::Host {
    Q_OBJECT

public:
    ~ArrangementLoaderWindow() override;

    ArrangementLoader::Model& model() { return model_; }
    ArrangementCont* panel() const { return panel_; }
    // ButtF(index), nullptr for an index the kind has no button of.
    Button_Class* ButtF(int index) const;
    QLabel* SetLab() const { return setLab_; }
    Button_Class* ButtonO() const { return buttonO_; }
    // The menu bar's entry of that name (menus, commands and separators), or nullptr.
    QAction* entry(std::string_view name) const;

    // Where the Options menu opens and what is chosen in it (tests answer it); by default a pop-up
    // menu at that point of the screen.
    std::function<std::optional<int>(const std::vector<platform::MenuItem>&, QPoint)> popUp;

    void ButtF_Click(int index);
    void ButtonO_Click();

    // ArrangementLoader::Host
    void ShowAndRaise() override;
    void Close() override;
    int SelectMode(int mode, const std::string& caption) override;
    void Message(const std::string& text) override;
    std::optional<int> SelectedRow() const override;
    bool Closed() const override;
    // ArrangementPanel::Host
    std::optional<int> OptionsPopUp(const std::vector<platform::MenuItem>& entries) override;
    void OptionsButtonVisible(bool visible) override;
    void PanelChanged() override;

protected:
    explicit ArrangementLoaderWindow(ArrangementPanel::Kind kind);
    // Runs an entry point, a button or a menu command with the transfers it starts belonging to
    // this window: they end when it closes, and so does the entry point.
    template <class Run>
    void asOwner(Run&& run) {
        const Widgets::TransferOwner owner(*this);
        run();
    }
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenuBar();
    void buildControls();
    void ResizeMe();

    ArrangementLoader::Model model_;
    QWidget* surface_ = nullptr;
    ArrangementCont* panel_ = nullptr;
    std::map<int, Button_Class*> buttF_;
    QLabel* setLab_ = nullptr;
    Button_Class* buttonO_ = nullptr;
    std::map<std::string, QAction*, std::less<>> entries_;
};

class ProgramLoader final : public ArrangementLoaderWindow {
    Q_OBJECT

public:
    // The window that exists, or a new one, built hidden.
    static ProgramLoader& instance();
    static ProgramLoader* existing();

    ProgCont* ArrPrgC() const;

    void ShowMeX(int channel, int id) { asOwner([&] { model().ShowMeX(channel, id); }); }
    void LoadProgram(int id, int channel) { asOwner([&] { model().LoadProgram(id, channel); }); }
    void SaveProgram(int id, int channel) { asOwner([&] { model().SaveProgram(id, channel); }); }

private:
    ProgramLoader();
};

class SetupLoader final : public ArrangementLoaderWindow {
    Q_OBJECT

public:
    static SetupLoader& instance();
    static SetupLoader* existing();

    SetProgCont* SetPrgC() const;

    void ShowMeX(int id) { asOwner([&] { model().ShowMeX(id); }); }
    void LoadSetup(int id) { asOwner([&] { model().LoadSetup(id); }); }
    void SaveSetup(int id) { asOwner([&] { model().SaveSetup(id); }); }

private:
    SetupLoader();
};
