#pragma once
// MixerP, "Channel Mixer" (984 x 688, resizable from 64 x 64 up to 1126 x 688): the window that holds
// the mixer panel `Mix` at its top-left corner, so that a narrower window cuts the panel off. Its logic
// is MixerWindowModel (mixer_window_model.h): each activation asks the instrument again unless
// LoadON or DISREC says otherwise; Escape closes it; Return, Enter and the arrows do nothing; every
// other key goes to the computer-keyboard piano.
//
// The window is one instance, made on first use and deleted when it closes. While it is open it is
// attached to the change hub as the mixer's view (Mix_Module::MixerView), which hands the program
// displays and selections to its panel; MixerP_Win() says whether that view is attached, so that
// code outside the mixer never makes the window by asking.

#include <QWidget>

#include "editing/core/views/mixer_views.h"
#include "editors/mixer/mixer_panel_commands.h"
#include "editors/mixer/mixer_window_model.h"

class MixerZR5Class;

class MixerWindow final : public QWidget,
                          public Mix_Module::MixerView,
                          private MixerWindowModel::Targets,
                          private MixerWindowModel::LoadTargets {
    Q_OBJECT

public:
    MixerWindow();
    ~MixerWindow() override;

    MixerZR5Class* Mix() const { return mix_; }
    MixerWindowModel::Flags& flags() { return flags_; }

    void showMe();
    // Lets the user choose a mixer file and applies it to the panel; a file that holds no sound
    // mixer record changes nothing and says why.
    void LoadMIXER();
    // The decoded master volume block: nothing to show of it.
    void UpdateVolpT(const int* /*values*/) {}

    // The mixer's view: forwarded to the panel.
    void UpChannel(int channel) override;
    void SetPrgChannel(int channel, int id) override;
    void UpdateVolp() override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void startChannelRead() override;
    void showHeldChannels() override;
    void takeFocus() override;
    void loadMixerFile() override;
    bool active() const override { return isActiveWindow(); }
    void detachView();

    MixerZR5Class* mix_ = nullptr;
    MixerWindowModel::Flags flags_;
    Mix_Module::MixerListening listening_;  // while open
};

// What the panel's commands open in other windows (the master windows, the slider window, the
// program chooser and editor), given once by the application; a window made later installs them.
// Load and the LoadON the mixer sets before it opens another window are the window's own.
void installMixerServices(Mix_Module::PanelServices services);
// The window, made on first use.
MixerWindow& MixerP();
// Whether the mixer window is open (Declaration_Module.MixerP_Win above 0): its view is attached.
bool MixerP_Win();
// Shows the window (made on first use) and brings it to the front.
void ShowMixer();
// Destroys the window where it exists (tests start afresh).
void releaseMixer();
