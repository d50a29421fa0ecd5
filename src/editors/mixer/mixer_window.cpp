/*
 * Hosts the mixer panel in a top-level window and links it to the mixer module. Updates from
 * outside arrive through the listening handle and are passed to the panel; activation and loading
 * go to the window model together with the window's flags. The window is reached through a
 * single-window holder, which it tells when it closes or is destroyed. Services have to be
 * installed before the window is made, because the constructor copies them.
 */
#include "editors/mixer/mixer_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "editing/program/display/mixer_channel_read.h"
#include "editors/mixer/mixer_channel_model.h"
#include "editors/mixer/mixer_commands_model.h"
#include "editors/mixer/mixer_panel.h"
#include "model/core/change_hub.h"
#include "platform/dialogs/problem.h"
#include "widgets/edit/progress_bar.h"
#include "widgets/window_colours.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"

namespace {

using SingleMixerWindow = Widgets::SingleWindow<MixerWindow>;

Mix_Module::PanelServices& services() {
    static Mix_Module::PanelServices given;
    return given;
}

QColor background() { return QColor::fromRgb(static_cast<QRgb>(WindowColours::kPanelBackground)); }

}  // namespace

MixerWindow::MixerWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint) {
    setWindowTitle(QString::fromLatin1(MixerWindowModel::kTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(MixerWindowModel::kMinWidth, MixerWindowModel::kMinHeight);
    setMaximumSize(MixerWindowModel::kMaxWidth, MixerWindowModel::kMaxHeight);
    resize(MixerWindowModel::kWidth, MixerWindowModel::kHeight);
    setFocusPolicy(Qt::StrongFocus);
    mix_ = new MixerZR5Class(this);
    // The panel keeps the maximum size whatever the window's size, so a smaller window shows only
    // its upper left part.
    mix_->setGeometry(0, 0, MixerWindowModel::kMaxWidth, MixerWindowModel::kMaxHeight);
    flags_.LoadON = false;
    Mix_Module::PanelServices own = services();
    // These two replace whatever the installed services held, because they act on this window's
    // own flags. They capture this, which holds because the panel is a child and is destroyed with
    // the window.
    own.loadMixer = [this] { LoadMIXER(); };
    own.beforeOtherWindow = [this] { flags_.LoadON = true; };
    Mix_Module::installPanelCommands(*mix_, std::move(own));
    // Comes last because updates are forwarded to mix_, which must exist by then.
    listening_ = Mix_Module::Listen(*this);
}

// Repeats the steps of closeEvent for a window that is destroyed without being closed.
MixerWindow::~MixerWindow() {
    detachView();
    SingleMixerWindow::forget(this);
}

void MixerWindow::detachView() { listening_ = {}; }

void MixerWindow::UpChannel(int channel) { mix_->UpChannel(channel); }

void MixerWindow::SetPrgChannel(int channel, int id) { mix_->SetPrgChannel(channel, id); }

void MixerWindow::UpdateVolp() { mix_->UpdateVolp(); }

// Raising alone would not give the window the keyboard, so it is activated too; that activation
// arrives in changeEvent like any other.
void MixerWindow::showMe() {
    show();
    raise();
    activateWindow();
}

void MixerWindow::startChannelRead() {
    // Reset before the request, since each channel refreshed through UpChannel moves the marker
    // on.
    mix_->pbAR()->SetValue(0);
    Mix_Module::Start_Request_Mixer();
}

void MixerWindow::showHeldChannels() {
    for (int channel = 0; channel < MixerChannels::kChannels; ++channel) mix_->UpChannel(channel);
}

void MixerWindow::takeFocus() { setFocus(); }

void MixerWindow::LoadMIXER() { MixerWindowModel::LoadMIXER(flags_, *this); }

void MixerWindow::loadMixerFile() {
    const Mix_Module::FileAnswer answer = Mix_Module::LoadMixerFile(true, "");
    (void)platform::show(answer.outcome);  // shows the problem, if any; nothing else to do with it
}

void MixerWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt sends ActivationChange for both gaining and losing activation; the second test lets only
    // the gain through.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    MixerWindowModel::Activated(flags_, *this);
}

void MixerWindow::closeEvent(QCloseEvent* event) {
    // Closed is closed at once: outside updates stop before the event loop deletes the window.
    detachView();
    SingleMixerWindow::forget(this);
    QWidget::closeEvent(event);
}

void MixerWindow::keyPressEvent(QKeyEvent* event) {
    switch (MixerWindowModel::KeyDown(WindowKeyEvents::keyText(*event))) {
        case MixerWindowModel::KeyUse::Close:
            // An ignored key press is left for Qt to pass on, while the piano case accepts it and
            // ends it here.
            event->ignore();
            close();
            return;
        case MixerWindowModel::KeyUse::None: event->ignore(); return;
        case MixerWindowModel::KeyUse::Piano:
            WindowKeyEvents::toPiano(*event);
            event->accept();
            return;
    }
}

void MixerWindow::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void MixerWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), background());
}

// Affects windows made afterwards; one that is already open keeps its copy.
void installMixerServices(Mix_Module::PanelServices given) { services() = std::move(given); }

MixerWindow& MixerP() { return SingleMixerWindow::get(); }

// Answers from the listening that the constructor starts and detachView ends, without fetching a
// window through MixerP().
bool MixerP_Win() { return Mix_Module::MixerListens(); }

void ShowMixer() { MixerP().showMe(); }

void releaseMixer() { SingleMixerWindow::release(); }
