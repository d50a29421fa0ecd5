#include "editors/effects/write/write_chain_dialog_model.h"

#include <cctype>
#include <utility>

#include "codec/object_kinds.h"
#include "editing/core/instrument/read_back_problem.h"
#include "editing/core/instrument_link.h"
#include "editing/effects/chain_write.h"
#include "editing/effects/effect_chain_choice.h"
#include "editing/effects/effect_chain_editor_sends.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/events/timer.h"

namespace WriteChainDialog {

namespace {

inline const std::string kWhat = "FX Chain";

// The leading whole number of the text (a fraction dropped); 0 for text that is not a number, and
// last + 1 for a number beyond `last`.
int typedNumber(const std::string& text, int last) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > last) return last + 1;  // beyond every row
    }
    return static_cast<int>(value);
}

}  // namespace

std::optional<SlotContext> SlotFor(int slot, int channel, int layer) {
    if (!FX_Module::effectSlot(slot)) return std::nullopt;
    return SlotContext{slot, channel, layer};
}

std::optional<SlotContext> SlotOfChainInEdit() {
    constexpr int kLastLayerChain = 31;
    constexpr int kFirstProgramChain = 32;
    constexpr int kLastProgramChain = 34;
    constexpr int kProgramAux1Slot = 501;
    constexpr int kLayerInsertSlot = 504;
    const int chain = editState().Cur_Chain;
    const int channel = editState().CUR_CHANNEL;
    if (chain >= 0 && chain <= kLastLayerChain) return SlotContext{kLayerInsertSlot, channel, chain};
    if (chain >= kFirstProgramChain && chain <= kLastProgramChain) {
        return SlotContext{kProgramAux1Slot + chain - kFirstProgramChain, channel, 0};
    }
    return std::nullopt;
}

std::string StoredName(const std::string& typed) {
    std::string name;
    for (std::size_t i = 0; i < typed.size() && name.size() < static_cast<std::size_t>(ObjectKinds::kNameCharacters); ++i) {
        const auto byte = static_cast<unsigned char>(typed[i]);
        if (byte >= 0x80) {
            // One character of several bytes: its continuation bytes go with it.
            while (i + 1 < typed.size() && (static_cast<unsigned char>(typed[i + 1]) & 0xC0) == 0x80) ++i;
            name += '?';
        } else {
            name += byte >= 0x20 && byte < 0x7F ? static_cast<char>(byte) : '?';
        }
    }
    return name;
}

Model::Model(View& view)
    : TransactionWindows::WindowTransaction(view, kCloseDelayMs), view_(view), timerReq_(platform::makeTimer()) {
    timerReq_->setPeriod(kRequestDelayMs);
    timerReq_->setAction([this] { TimerReq_Action(); });
}

Model::~Model() {
    timerReq_->setMode(platform::Timer::Mode::Off);
    storeWait_.Cancel();
}

void Model::ShowMe(int id, int kind, int layer, const std::string& name, const std::optional<SlotContext>& slot) {
    PNX = id;
    TypeX = kind;
    C_Layer = layer;
    slot_ = slot;
    NameText = name;
    result_ = {};
    writing_ = false;
    stored_ = false;
    readBack_ = false;
    statusShown = false;
    EFT.clear();
    selectedRow.reset();
    BankList.clear();
    const ZR5Class* store = editState().ZR5OBJ;
    for (int each = 1; each <= LastId(); ++each) {
        Row row{each, {}};
        if (store != nullptr && each <= store->FXXChain.lastId()) row.name = store->FXXChain[each].Name();
        BankList.push_back(std::move(row));
    }
    if (PNX == 0) PNX = 1;
    showDestination();
    notify();
}

int Model::LastId() const { return TypeX == kKindLoaderDestination ? Loader_declar::OBJrange_Fxc() : ObjectKinds::kListedLastId; }

void Model::BankList_Change(int row) {
    if (row < 0 || row >= static_cast<int>(BankList.size())) return;
    selectedRow = row;
    PNX = row + 1;
    showDestination();
    if (!gonX) EFT = std::to_string(PNX);
    notify();
}

void Model::EFT_TextChange(const std::string& text) {
    EFT = text;
    const int v = typedNumber(text, LastId());
    if (v < 1 || v > static_cast<int>(BankList.size())) return;
    gonX = true;
    BankList_Change(v - 1);
    gonX = false;
}

void Model::WriteB_Action() {
    if (writing_ || PNX < 1 || PNX > LastId()) return;
    if (TypeX == kKindLoaderDestination) return end({Result::Ended::Chosen, PNX});
    if (TypeX != kKindWriteChainInEdit) return;
    statusShown = true;
    if (!editState().offline) return say(InstrumentLink::OffLineText(kNotWritten));  // the flag is true while on line
    if (platform::Outcome begun = BeginObject(); !begun) return say(begun.text());
    std::string name = StoredName(NameText);
    name.resize(ObjectKinds::kNameLength, '\0');
    FX_Module::SetLastChosenChain(PNX);
    if (platform::Outcome stored = ChainWrite::StoreChainInEdit(name, PNX); !stored) return say(stored.text());
    writing_ = true;
    stored_ = false;
    readBack_ = false;
    readBackProblem_.reset();
    result_ = {};
    const int id = PNX;
    storeWait_.Start(ChainWrite::StoreType(), id, 0, kWhat, [this](const platform::Outcome& answer) { StoreAnswered(answer); },
                     editState().Cur_Chain);
    timerReq_->setMode(platform::Timer::Mode::Single);
    notify();
}

void Model::CancelB_Action() {
    timerReq_->setMode(platform::Timer::Mode::Off);
    storeWait_.Cancel();
    writing_ = false;  // the result stays: a chain stored but not read back is written
    Cancel();  // lets go of the engines, then closes
}

void Model::TimerReq_Action() {
    if (!writing_) return;
    FX_Module::SetLastChosenChain(PNX);
    SetText(kReceiving);
    RequestOne(ObjectKinds::kKindEffectChain, PNX);
    notify();
}

void Model::StoreAnswered(const platform::Outcome& answer) {
    if (!writing_) return;
    if (!answer) {
        // Nothing was stored: the read-back would show the old chain under the id.
        timerReq_->setMode(platform::Timer::Mode::Off);
        writing_ = false;
        TransactionFailed(answer.text());
        (void)Completing();  // a read-back under way no longer matters
        readBackProblem_.reset();
        say(answer.text());  // also when a failed read-back said something first
        return;
    }
    stored_ = true;
    finishWhenDone();
}

// The close timer: the read-back has ended, and the status line says why when it failed.
void Model::TimerFired() {
    if (!writing_) return;
    if (Completing()) {
        readBack_ = true;
    } else {
        readBackProblem_ = Status();
    }
    finishWhenDone();
}

// Written once the instrument has taken the store: when the read-back has arrived the dialog closes;
// when it failed, the dialog stays open saying that the chain is stored all the same, why it was
// not read, and to receive it again. The store's answer decides when the read-back ends first.
void Model::finishWhenDone() {
    if (!stored_ || (!readBack_ && !readBackProblem_)) return;
    writing_ = false;
    FX_Module::FXCHANGED() = false;
    if (slot_) (void)FX_Module::SelectChain(slot_->slot, slot_->channel, slot_->layer, PNX);  // held to its range there
    if (readBack_) return end({Result::Ended::Written, PNX});
    result_ = {Result::Ended::Written, PNX};
    say(ReadBack::StoredButNotReadText(ObjectKinds::kKindEffectChain, PNX, *readBackProblem_));
}

void Model::Cancelled() {
    timerReq_->setMode(platform::Timer::Mode::Off);
    storeWait_.Cancel();
    writing_ = false;
}

void Model::say(const std::string& text) {
    SetText(text);
    notify();
}

void Model::showDestination() { DestID = kAsId + std::to_string(PNX); }

void Model::notify() { view_.Refresh(); }

void Model::end(Result result) {
    result_ = result;
    Close();
}

}  // namespace WriteChainDialog
