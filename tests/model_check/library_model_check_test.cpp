// The model check of the program librarian: random sequences of the librarian window's commands
// on two user banks and a few library categories, on line and off line, after each of which the
// window shows what the store and the library hold, every stored program was announced as it is,
// the files read back as saved and the instrument holds what was written to it. The sequences it
// found, shrunk, are kept as cases.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/main_window/composition_root.h"
#include "files/banks/program_library_file.h"
#include "files/records/file_state.h"
#include "library/program_librarian_window.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_library.h"
#include "model_check/library_world.h"
#include "model_check/model_check.h"
#include "platform/data/atomic_file.h"
#include "protocol/protocol_fixture.h"
#include "support/instrument_samples.h"
#include "support/run_state.h"
#include "support/write_seam.h"
#include "ui/transaction/progress_window.h"

namespace library_model_check_test {
namespace {

using model_check::Checker;

// A stored program of the banks the steps use, named by its id, of one of their categories.
ObjProgramClass storedProgram(int id) {
    ObjProgramClass program;
    program.CopyFrom(sim::ProgramMemory(sim::sampleProgram(id % 64, 1 + id % 2)).bytes());
    program.ReName(platform::ByteBuffer::fromString("Prog " + std::to_string(id)));
    program.ReCatM(id % model_check::kLibrarianCategories);
    return program;
}

// The progress window without its modal loop: the read it runs after a delete goes on as the
// steps deliver the instrument's answers.
class ProgressWithoutModalLoop final : public ProgressWindow::ProgressWindowHost {
public:
    bool ShowRecR(int code, int kind, int a, int b, int c) override {
        ProgressWindow::Begin(code, kind, a, b, c);
        return true;
    }
};

// The ids the store and the instrument hold at the start: some of each bank, with empty slots
// between them.
std::vector<int> heldIds() {
    std::vector<int> ids;
    for (int bank = model_check::kFirstLibrarianBank; bank < model_check::kFirstLibrarianBank + model_check::kLibrarianBanks;
         ++bank) {
        for (int slot : {1, 2, 3, 5, 6, 9, 10}) ids.push_back(bank * ObjectKinds::kBankSize + slot);
    }
    return ids;
}

class LibraryModelCheck : public protocol_test::ProtocolTest {
protected:
    void SetUp() override { start(); }

    // The run's start: the store holds what the instrument holds, the library's autosave file a few
    // programs in each category the steps use, and the librarian window opens on line.
    void start() {
        ProtocolTest::SetUp();
        platform::setFileDialogs(&files);
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        app::AttachProcessViews();
        app::modelCode();
        app::objectMessageEngine();
        app::installValueSeams();
        app::installCoreHandlers();
        changeHub().detach<TransferWindowViews>(&ProgressWindow::host());
        changeHub().attach<TransferWindowViews>(&progress);
        MIDI_Module::Set_OnOffLine(true);
        for (int id : heldIds()) {
            const ObjProgramClass program = storedProgram(id);
            store->Program.write(test_seam::key, id) = program;
            instrument().store.putProgram(id, *sim::ProgramMemory::fromBytes(program.DATA));
        }
        writeAutosave();
        deliver();
        Librarian::ShowPrg_LIB();
        showUserBank();
        deliver();
    }
    // The librarian opens on the factory bank; the user shows user bank A, which the steps write.
    void showUserBank() {
        dialogs.menuAnswers = {model_check::kFirstLibrarianBank + 1};
        Librarian::Prg_LIB_Existing()->ButBankF_Click();
        dialogs.menuAnswers.clear();
    }
    static void writeAutosave() {
        Lib_Prg_Module::ProgramLibrary seeded;
        for (int c = 0; c < model_check::kLibrarianCategories; ++c) {
            for (int k = 0; k < 1 + c % 3; ++k) {
                ObjProgramClass program = storedProgram(100 + 10 * c + k);
                program.ReName(platform::ByteBuffer::fromString("Lib " + std::to_string(c) + "." + std::to_string(k)));
                program.ReCatM(c);
                seeded.LIB_PRG[static_cast<std::size_t>(c)].push_back(program);
            }
        }
        const std::string path = ProgramLibraryFile::autosavePath();
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_EQ(platform::writeFileAtomic(path, ProgramLibraryFile::F_Collect_Library_Program(seeded).text), "");
    }
    void stop() {
        delete Librarian::Prg_LIB_Existing();
        changeHub().detach<TransferWindowViews>(&progress);
        editState().ZR5OBJ = nullptr;
        platform::setFileDialogs(nullptr);
        ProtocolTest::TearDown();
    }
    void again() {
        stop();
        test_support::resetRunState();
        files = platform::ScriptedFileDialogs();
        start();
    }
    void TearDown() override {
        stop();
        std::error_code ignored;
        std::filesystem::remove_all(folder(), ignored);
        std::filesystem::remove(ProgramLibraryFile::autosavePath(), ignored);
    }

    void settle() {
        deliver();
        clock.advance(1);
        deliver();
        QCoreApplication::processEvents();  // the windows paint what they were asked to
    }
    // The window closed and opened again, as at the next start.
    void reopen(const model_check::LibraryBench& bench) {
        delete Librarian::Prg_LIB_Existing();
        Librarian::ShowPrg_LIB();
        showUserBank();
        settle();
        model_check::followLibrarianFromNow(*bench.shown, *Librarian::Prg_LIB_Existing());
    }

    model_check::LibraryBench bench() {
        model_check::LibraryBench b;
        b.deliver = [this] { settle(); };
        b.instrument = [this]() -> sim::SimulatedInstrument& { return instrument(); };
        b.window = []() -> Librarian::Prg_LIB& { return *Librarian::Prg_LIB_Existing(); };
        b.dialogs = [this]() -> platform::ScriptedDialogs& { return dialogs; };
        b.files = [this]() -> platform::ScriptedFileDialogs& { return files; };
        b.folder = folder();
        b.reopen = [this, b] { reopen(b); };
        return b;
    }
    Checker checker() {
        const model_check::LibraryBench shared = bench();
        std::vector<model_check::StepKind> steps = model_check::librarySteps(shared);
        for (model_check::StepKind& step : model_check::libraryFileSteps(shared)) steps.push_back(std::move(step));
        return Checker(std::move(steps), model_check::libraryAgreements(shared), [this, shared] {
            again();
            shared.savedDisagreement->reset();
            shared.keptInEditor->clear();
            model_check::followLibrarianFromNow(*shared.shown, *Librarian::Prg_LIB_Existing());
        });
    }

    static std::filesystem::path folder() {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("zr5n-library-check-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }

    std::unique_ptr<ZR5Class> store;
    platform::ScriptedFileDialogs files;
    ProgressWithoutModalLoop progress;
};

TEST_F(LibraryModelCheck, TheWindowTheFilesAndTheInstrumentAgreeWithTheStoreAndTheLibraryAfterEveryStep) {
    for (const std::string& failure : model_check::randomRunFailures(checker())) ADD_FAILURE() << failure;
}

// The sequences the random runs found, shrunk, each with the words of what its steps did.
TEST_F(LibraryModelCheck, TheSequencesFoundAgree) {
    const std::vector<model_check::KeptCase> cases = {
        {"a library program moved to a bank slot off line is taken by the store, which announces it",
         {{"line changed", {1, 0, 0, 0}}, {"library to bank", {0, 0, 0, 0}}},
         "off line\nlibrary row 0 moved to bank row 0 off line\n"},
        {"a program deleted on line is read again once the instrument took the delete, and the store follows",
         {{"bank deleted", {0, 0, 0, 0}}},
         "bank row 0 deleted on line\n"},
        {"a bank file loaded over a bank that was pasted into on line gives each saved program its slot",
         {{"copied", {0, 0, 2, 0}}, {"pasted to bank", {4, 0, 0, 0}}, {"bank file", {0, 1, 0, 0}}},
         "bank rows 0-2 copied\n3 copied pasted to bank row 4 on line\nbank 8 saved to a bank file and loaded into bank 9\n"},
    };
    for (const std::string& failure : model_check::keptCaseFailures(checker(), cases)) ADD_FAILURE() << failure;
}

}  // namespace
}  // namespace library_model_check_test
