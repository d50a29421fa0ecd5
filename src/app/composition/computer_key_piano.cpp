/*
 * Connects the computer-keyboard piano to the running application. Presses arrive through the
 * installed KeyPiano interface, while releases also come from an event filter on the application
 * object, which sees events before their receivers do. The attach call sets up both along with the
 * status text view, and detach, which the destructor also runs, undoes them.
 */
#include "app/composition/computer_key_piano.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>

#include "model/core/change_hub.h"
#include "ui/transaction/status_window.h"

namespace {

// The letter of a released key, in lower case, whatever the modifiers typed; empty for other keys.
std::string releasedLetter(const QKeyEvent& event) {
    const int key = event.key();
    if (key < Qt::Key_A || key > Qt::Key_Z) return {};
    // Qt numbers Key_A to Key_Z consecutively, so Key_C, two above Key_A, gives "c".
    return std::string(1, static_cast<char>('a' + (key - Qt::Key_A)));
}

class KeyWatcher final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyRelease: {
                const auto& key = static_cast<const QKeyEvent&>(*event);
                // A held key sends auto-repeat releases too; acting on them would end the note
                // while the key is still down.
                if (!key.isAutoRepeat()) Key_Piano_Module::PlayNoteOFF(releasedLetter(key));
                break;
            }
            case QEvent::ApplicationDeactivate: Key_Piano_Module::ReleaseAllKeys(); break;
            default: break;
        }
        // The base filter returns false, so the event still reaches its receiver.
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

ComputerKeyPiano::ComputerKeyPiano() = default;

ComputerKeyPiano::~ComputerKeyPiano() { detach(); }

void ComputerKeyPiano::PlayNoteON(const std::string& key) { Key_Piano_Module::PlayNoteON(key); }

void ComputerKeyPiano::PlayNoteOFF(const std::string& key) { Key_Piano_Module::PlayNoteOFF(key); }

void ComputerKeyPiano::ShowStatus(const std::string& text) { StatusWindow::ShowStatus(text); }

void ComputerKeyPiano::attach() {
    Key_Piano_Module::installKeyPiano(this);
    changeHub().attach<Key_Piano_Module::StatusText>(this);
    // A second call keeps the existing watcher.
    if (!watcher_ && QCoreApplication::instance()) {
        watcher_ = std::make_unique<KeyWatcher>();
        QCoreApplication::instance()->installEventFilter(watcher_.get());
    }
}

void ComputerKeyPiano::detach() {
    // Clears the registration only if it is still this piano's, leaving a later one in place.
    if (Key_Piano_Module::installedKeyPiano() == this) Key_Piano_Module::installKeyPiano(nullptr);
    changeHub().detach<Key_Piano_Module::StatusText>(this);
    watcher_.reset();
}
