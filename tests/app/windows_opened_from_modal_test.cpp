// The windows a modal window opens show above it and take input while its modal loop runs. From
// inside the effect chain editor's loop each window it can open is opened as the user opens it, by
// a click or a key sent through the window system: the further-parameters window ("More"), the
// status window of the computer-keyboard piano (a key), and, modal themselves, the preset chooser
// and the function, LFO/ASR and modulation windows. Each window's parent or transient-parent chain
// reaches the editor, or the window is the modal window on top (what keeps it above under a window
// manager), and a click or key sent to it through the window system, which drops the input of a
// window a modal one blocks, reaches it and closes it. Escape in the further-parameters window
// closes it alone; Escape in the editor then closes both.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <string>

#include "app/composition/computer_key_piano.h"
#include "app/composition/effect_chain_editor_opener.h"
#include "editors/effects/box_dialogs/effect_functions_window.h"
#include "editors/effects/box_dialogs/effect_lfo_asr_window.h"
#include "editors/effects/box_dialogs/effect_modulation_window.h"
#include "editors/effects/box_dialogs/effect_preset_chooser_window.h"
#include "editors/effects/chain/effect_box_panel.h"
#include "editors/effects/chain/effect_chain_editor_window.h"
#include "editors/effects/chain/further_parameters_window.h"
#include "model/objects/effect_names/effect_names.h"
#include "model/objects/store/object_store.h"
#include "params/fx_definition_fixture.h"
#include "platform/dialogs/dialogs.h"
#include "support/effect_editing_fixture.h"
#include "ui/transaction/status_window.h"
#include "widgets/buttons/drawn_button.h"
#include "support/write_seam.h"

namespace {

using effect_editing_test::baseBlock;
using effect_editing_test::baseSegment;
using platform::ByteBuffer;

constexpr int kChain = effect_editing_test::kAux2;
constexpr int kMoreButton = 2;  // a box panel's "Select", "Edit", "More"
constexpr int kSelectButton = 0;
constexpr int kFunctionsButton = 3;  // the editor's own buttons
constexpr int kLfoAsrButton = 4;
constexpr int kModulationButton = 6;

// A box segment running algorithm `fxid` with twelve parameters.
ByteBuffer boxSegment(int fxid) {
    ByteBuffer box(6 + 2 * 71 + 2);
    box.setU16(2, static_cast<std::uint16_t>(fxid));
    box.setU16(4, 71 + 1);
    return MIDI_codec_Module::Data_Pack(box);
}

ByteBuffer presetData(const std::string& name) {
    ByteBuffer data = ByteBuffer::fromString(name);
    data.resize(40);
    return data;
}

// A click in the middle of `part`, sent to its window as the window system sends it.
void clickThroughWindow(QWidget& part) {
    QWidget& window = *part.window();
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, part.mapTo(&window, part.rect().center()));
}

void escapeThroughWindow(QWidget& window) { QTest::keyClick(window.windowHandle(), Qt::Key_Escape); }

// Whether a window manager keeps a window of this kind above the window it is transient for (the
// kinds X11 marks as transient windows).
bool ofTransientKind(const QWindow& window) {
    switch (window.type()) {
        case Qt::Dialog:
        case Qt::Sheet:
        case Qt::Tool: return true;
        default: return false;
    }
}

// Whether the window stands above `opener` for Qt and the window manager: its parent or transient
// parent chain reaches the opener's window and it is of a kind kept above, or it is the modal
// window on top, shown over the opener.
bool standsAbove(const QWidget& window, const QWidget& opener) {
    const QWindow* shown = window.windowHandle();
    const QWindow* below = opener.windowHandle();
    if (shown == nullptr || below == nullptr) return false;
    if (below->isAncestorOf(shown, QWindow::IncludeTransients)) return ofTransientKind(*shown);
    return window.isModal() && QGuiApplication::modalWindow() == shown;
}

void waitUntilActive(const QWidget& window) {
    for (int turn = 0; turn < 200 && QApplication::activeWindow() != &window; ++turn) QApplication::processEvents();
}

class OpenedFromModalTest : public effect_editing_test::EffectEditingTest {
protected:
    OpenedFromModalTest() {
        platform::setDialogs(&dialogs);
        editState().offline = true;  // on line
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        store->FXpreset.write(test_seam::key, 100).CopyFrom(presetData("Big Hall"));
        store->FXpreset.write(test_seam::key, 101).CopyFrom(presetData("Warm Chorus"));
        for (int fxid : {10, 11}) {
            for (int i = 0; i < 12; ++i) {
                define(fxid, i, effect_editing_test::definition("Par " + std::to_string(i + 1), {0, 127, 0, 0},
                                                                 {0, 0, 0, 0}));
            }
        }
        FX_Module::installEffectNames(fx_fixture::nameEntry(10, "Reverb", 12, 0, "REVB") +
                                      fx_fixture::nameEntry(11, "Chorus", 12, 0, "CHOR"));
        editState().Cur_Chain = kChain;
        piano.attach();
    }
    ~OpenedFromModalTest() override {
        piano.detach();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        editState().ZR5OBJ = nullptr;
        FX_Module::FXCHANGED() = false;
        platform::setDialogs(nullptr);
    }

    // The chain and its two boxes arrive, as the editor asked for them.
    static void receiveChain() {
        FIFOClass& fifo = *transport().FIFO;
        ASSERT_TRUE(fifo.Receive_Edit_FX_Chain(baseSegment(baseBlock(2)), kChain));
        for (int box = 0; box < 2; ++box) ASSERT_TRUE(fifo.Receive_Edit_FX_ChainBox(boxSegment(10 + box), box));
    }

    // Shows the editor modally, as the navigation command does, and runs `inside` once from its
    // loop with the editor active and its chain shown; then closes the editor where it is still open.
    static void runInEditor(const std::function<void(FXWinWindow&)>& inside) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            FXWinWindow* editor = openFXWin();
            ASSERT_NE(editor, nullptr);
            const QPointer<FXWinWindow> guarded = editor;
            waitUntilActive(*editor);
            receiveChain();
            QApplication::processEvents();
            ran = true;
            inside(*editor);
            if (guarded && guarded->isVisible()) guarded->close();  // a failed case does not hang
        });
        app::showEffectChainEditor();
        EXPECT_TRUE(ran);
        QApplication::processEvents();
    }

    // Runs `check` on the window `open` opens: at once where it runs no loop of its own, from
    // inside its modal loop where it does.
    static void whenOpened(const std::function<void()>& open, const std::function<void()>& check) {
        bool checked = false;
        QTimer::singleShot(0, [&] {
            checked = true;
            check();
        });
        open();
        for (int turn = 0; turn < 50 && !checked; ++turn) QApplication::processEvents();
        EXPECT_TRUE(checked);
    }

    platform::ScriptedDialogs dialogs;
    ComputerKeyPiano piano;
    std::unique_ptr<ZR5Class> store;
};

TEST_F(OpenedFromModalTest, EveryWindowTheChainEditorOpensShowsAboveItAndTakesInputAtAnyScale) {
    const struct {
        const char* name;
        std::function<void(FXWinWindow&)> open;  // the user's click or key in the editor
        std::function<QWidget*()> opened;
        std::function<void(QWidget&)> answer;  // the user's click or key in the opened window
    } cases[] = {
        {"More", [](FXWinWindow& e) { clickThroughWindow(*e.FXRack(0)->ButC(kMoreButton)); },
         [] { return static_cast<QWidget*>(openFXMore()); },
         [](QWidget& w) { clickThroughWindow(*static_cast<FXMoreWindow&>(w).ExitOK()); }},
        {"the piano's octave status", [](FXWinWindow& e) { QTest::keyClick(e.windowHandle(), 'p'); },
         [] { return static_cast<QWidget*>(StatusWindow::openStatWin()); }, escapeThroughWindow},
        {"Select", [](FXWinWindow& e) { clickThroughWindow(*e.FXRack(0)->ButC(kSelectButton)); },
         [] { return static_cast<QWidget*>(openFXSelectPstID()); }, escapeThroughWindow},
        {"Functions", [](FXWinWindow& e) { clickThroughWindow(*e.ButC(kFunctionsButton)); },
         [] { return static_cast<QWidget*>(openFXFUNWin()); }, escapeThroughWindow},
        {"ASR & LFO", [](FXWinWindow& e) { clickThroughWindow(*e.ButC(kLfoAsrButton)); },
         [] { return static_cast<QWidget*>(openFXALFO()); }, escapeThroughWindow},
        {"Modulation", [](FXWinWindow& e) { clickThroughWindow(*e.ButC(kModulationButton)); },
         [] { return static_cast<QWidget*>(openFXMODWin()); }, escapeThroughWindow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runInEditor([&](FXWinWindow& editor) {
            whenOpened([&] { c.open(editor); }, [&] {
                const QPointer<QWidget> window = c.opened();
                ASSERT_TRUE(window && window->isVisible()) << "the click or key opened no window";
                EXPECT_TRUE(standsAbove(*window, editor)) << "the window may open under the editor";
                c.answer(*window);
                EXPECT_TRUE(!window || !window->isVisible()) << "the window took no input";
                if (window && window->isVisible()) window->close();
            });
            EXPECT_TRUE(editor.isVisible()) << "the editor closed with the window";
        });
    }
}

TEST_F(OpenedFromModalTest, EscapeInTheFurtherParametersWindowClosesItAloneAndInTheEditorClosesBoth) {
    runInEditor([](FXWinWindow& editor) {
        clickThroughWindow(*editor.FXRack(1)->ButC(kMoreButton));
        QPointer<FXMoreWindow> more = openFXMore();
        ASSERT_NE(more, nullptr);
        escapeThroughWindow(*more);
        EXPECT_EQ(openFXMore(), nullptr);
        EXPECT_TRUE(editor.isVisible());

        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clickThroughWindow(*editor.FXRack(1)->ButC(kMoreButton));
        more = openFXMore();
        ASSERT_NE(more, nullptr);
        escapeThroughWindow(editor);
        EXPECT_FALSE(editor.isVisible());
        EXPECT_TRUE(!more || !more->isVisible());
        EXPECT_EQ(openFXMore(), nullptr);
    });
}

}  // namespace
