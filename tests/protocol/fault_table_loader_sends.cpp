// The loaders' sends of the range fault table: a file's objects, and the objects they use, sent one
// after another from the all-data loader. Send All User Data and Send Multi with Dependent Objects
// (the transmit dialog), several selected rows each to its own id, and one opened Multi or program
// through its arrangement to the destination its write dialog confirms (the small progress window).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/core/instrument/walk_progress.h"
#include "editing/core/spool_control.h"
#include "files/records/file_state.h"
#include "loaders/arrangement/loader_view_state.h"
#include "loaders/arrangement/loader_window_model.h"
#include "loaders/loader_dependency_model.h"
#include "loaders/loader_fixture.h"
#include "loaders/loader_object_list_model.h"
#include "loaders/loader_send_selected.h"
#include "model/core/change_hub.h"
#include "model/views/spool_progress.h"
#include "protocol/fault_table_ranges.h"
#include "support/write_seam.h"

namespace protocol_test::range_faults {

namespace {

using sim::MessageKind;

constexpr int kMultiDestination = 1040;    // the write dialog's destination of the opened Multi
constexpr int kProgramDestination = 1060;  // and of the opened program

// The send spool's progress window, showing in the bench's window.
class BenchProgress : public SpoolProgress {
public:
    explicit BenchProgress(RecordingRangeView& view) : view_(view) { changeHub().attach<SpoolProgress>(this); }
    ~BenchProgress() override { changeHub().detach<SpoolProgress>(this); }
    BenchProgress(const BenchProgress&) = delete;
    BenchProgress& operator=(const BenchProgress&) = delete;
    void SetStatus(const std::string& text) override { view_.SetStatus(text); }
    void Close() override { view_.CloseWindow(); }

private:
    RecordingRangeView& view_;
};

// The write dialogs of the loader's mode, confirming the destination the test gives.
class ConfirmingHost : public LoaderSendSelected::Host {
public:
    explicit ConfirmingHost(int destination) : destination_(destination) {}
    void WriteSetup(int, const std::string& name) override {
        changeHub().view<Loader_Targets::Arrangements>()->ConfirmSetup(988, destination_, name);
    }
    void WriteProgram(int, const std::string& name, int) override {
        changeHub().view<Loader_Targets::Arrangements>()->ConfirmProgram(988, destination_, name);
    }
    std::optional<int> WriteChain(int, const std::string&) override { return destination_; }
    std::optional<int> WriteAlgorithm(int) override { return destination_; }
    platform::Outcome Select_Setup(int) override { return {}; }
    platform::Outcome Select_Program(int, int) override { return {}; }

private:
    int destination_;
};

// The loader window while its send runs: the file it holds, its bar, its state and the dialogs' host.
struct Loader {
    Loader(RangeBench& b, int destination) : progress(b.view), host(destination) { fill(); }
    BenchProgress progress;
    ConfirmingHost host;
    ZR5Class image;
    PBarClass bar;
    LoaderView::State state;

    // Multi 1024 plays program 1030, whose insert and layer chain is 1100 and whose layer plays
    // algorithm 1030; programs 1040 and 1050 use nothing.
    void fill() {
        using loader_fixture::programBytes;
        image.Program.write(test_seam::key, 1030).CopyFrom(programBytes({.name = "Lead", .insert = 1100,
                                                   .layers = {{.fxMode = 1, .chain = 1100, .alg = 1030}}}));
        image.Program.write(test_seam::key, 1040).CopyFrom(programBytes({.name = "Bass"}));
        image.Program.write(test_seam::key, 1050).CopyFrom(programBytes({.name = "Keys"}));
        image.FXXChain.write(test_seam::key, 1100).CopyFrom(loader_fixture::chainBytes("Hall", 'h'));
        image.Alg.write(test_seam::key, 1030).DATA = loader_fixture::algBytes(5);
        image.Setup.write(test_seam::key, 1024).CopyFrom(loader_fixture::multiBytes("Split", {1030}));
    }
};

Loader& loaderOf(RangeBench& b) { return *static_cast<Loader*>(b.window.get()); }

// The loader opened on the bench, its file filled; no factory objects.
Loader& openLoader(RangeBench& b, int destination = 0) {
    fileState().rom_OBJECT = std::make_unique<ZR5Class>();
    fileState().rom_OBJECT_intialized = true;
    auto loader = std::make_shared<Loader>(b, destination);
    b.window = loader;
    return *loader;
}

// A Send Objects entry of the loader's menu bar; what it answers is shown as the window shows it.
std::function<void(RangeBench&)> menuSend(std::string_view entry) {
    return [entry](RangeBench& b) {
        Loader& loader = openLoader(b);
        platform::show(LoaderWindow::RunSend(entry, loader.image, loader.bar));
    };
}

// Send Selected with the rows of a list of the kind selected.
std::function<void(RangeBench&)> selectedRows(int kind, std::vector<int> rows) {
    return [kind, rows](RangeBench& b) {
        Loader& loader = openLoader(b);
        LoaderObjectList::DisplayObj(loader.state, loader.image, kind);
        platform::show(LoaderSendSelected::SendSelected(loader.state, loader.image, rows, loader.host));
    };
}

// Send Selected with the object opened from a list of the kind, to the destination confirmed.
std::function<void(RangeBench&)> openedObject(int kind, int id, int destination) {
    return [kind, id, destination](RangeBench& b) {
        Loader& loader = openLoader(b, destination);
        LoaderObjectList::DisplayObj(loader.state, loader.image, kind);
        LoaderDependencies::LoadObject(loader.state, loader.image, id);
        platform::show(LoaderSendSelected::SendSelected(loader.state, loader.image, {}, loader.host));
    };
}

// An object the send moves: from the file's object of its kind at `from`, to `to`.
struct Moved {
    int kind;
    int from;
    int to;
};

const platform::ByteBuffer& fileData(const ZR5Class& image, int kind, int id) {
    switch (kind) {
        case sim::kKindSetup: return image.Setup[id].DATA;
        case sim::kKindProgram: return image.Program[id].DATA;
        case sim::kKindEffectChain: return image.FXXChain[id].DATA;
        default: return image.Alg[id].DATA;
    }
}

RangeTransfer loaderSend(std::string name, std::vector<Moved> moved, std::function<void(RangeBench&)> start) {
    std::vector<int> ids;
    for (const Moved& m : moved) ids.push_back(m.to);
    RangeTransfer t{std::move(name), Direction::Send, ids, {}, {},
                    std::vector<MessageKind>(ids.size(), MessageKind::ObjectPrepare), std::move(start),
                    [](RangeBench&) { return SpoolControl::Running(); }};
    t.late = {MessageKind::ObjectPrepare, MessageKind::ObjectData, MessageKind::ObjectSave};
    t.fileObjects = [moved](RangeBench& b) {
        std::vector<SentObject> out;
        for (const Moved& m : moved) out.push_back({m.kind, m.to, fileData(loaderOf(b).image, m.kind, m.from)});
        return out;
    };
    return t;
}

}  // namespace

std::vector<RangeTransfer> loaderSendTransfers() {
    using namespace sim;
    namespace W = LoaderWindow;
    // The Multi, the programs, the chains and the algorithms, each kind by id.
    const std::vector<Moved> all{{kKindSetup, 1024, 1024},       {kKindProgram, 1030, 1030}, {kKindProgram, 1040, 1040},
                                 {kKindProgram, 1050, 1050},     {kKindEffectChain, 1100, 1100},
                                 {kKindAlgorithm, 1030, 1030}};
    // The Multi, then what its zone's program uses.
    const auto multiWithDependents = [](int to) {
        return std::vector<Moved>{{kKindSetup, 1024, to},
                                  {kKindProgram, 1030, 1030},
                                  {kKindEffectChain, 1100, 1100},
                                  {kKindAlgorithm, 1030, 1030}};
    };
    const std::vector<Moved> rows{{kKindProgram, 1030, 1030}, {kKindProgram, 1040, 1040}, {kKindProgram, 1050, 1050}};
    const std::vector<Moved> program{{kKindProgram, 1030, kProgramDestination},
                                     {kKindEffectChain, 1100, 1100},
                                     {kKindAlgorithm, 1030, 1030}};
    return {
        loaderSend("LoaderSendAll", all, menuSend(W::kSendAll)),
        loaderSend("LoaderSendMultiWithDependents", multiWithDependents(1024), menuSend(W::kSendMultiDeps)),
        loaderSend("LoaderSendSelectedRows", rows, selectedRows(LoaderView::kPrograms, {0, 1, 2})),
        loaderSend("LoaderSendArrangedMulti", multiWithDependents(kMultiDestination),
                   openedObject(LoaderView::kMulti, 1024, kMultiDestination)),
        loaderSend("LoaderSendArrangedProgram", program,
                   openedObject(LoaderView::kPrograms, 1030, kProgramDestination)),
    };
}

}  // namespace protocol_test::range_faults
