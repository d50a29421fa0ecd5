// The application's answer to a refused instrument model: the refusal is told once, then the
// program quits.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <string>
#include <vector>

#include "app/shell/exit_on_refusal.h"
#include "midi/protocol/exchange/identity.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "platform/dialogs/dialogs.h"

namespace {

TEST(ExitOnRefusal, ARefusedModelIsToldOnceInAMessageBox) {
    platform::ScriptedDialogs dialogs;
    platform::setDialogs(&dialogs);
    app::ExitOnRefusal exitOnRefusal;
    changeHub().attach<WindowOpeners>(&exitOnRefusal);

    MIDI_Module::POLL();
    // The identity reply of the family's maker naming model 16, which this edition refuses.
    Identity_Module::DeviceInq({0xF0, 0x7E, 0x00, 0x06, 0x02, 0x07, 0x00, 0x00, 0x00, 16, 0x31, 0x30, 0x30, 0x32, 0xF7});
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"This vesion will not work correctly with the HV5."});

    changeHub().detach<WindowOpeners>(&exitOnRefusal);
    platform::setDialogs(nullptr);
    // With no event loop running, the quit it asked for waits for the next one and would end every
    // dialog a later test opens at once: an event loop takes it here.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

}  // namespace
