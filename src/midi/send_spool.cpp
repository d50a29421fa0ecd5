/*
 * Queues messages and keeps, by message index, the actions to run on acknowledgement. The running
 * state is held twice, in startedKind_ and in the global SendSpoolON; Start sets both and Finish
 * clears both.
 */
#include "midi/send_spool.h"

#include "platform/dialogs.h"

int SpoolClass::Add(const std::string& message, const std::string& caption, int itemType) {
    items_.push_back({message, caption, itemType});
    return Count() - 1;
}

void SpoolClass::Start(int kind) {
    if (items_.empty() || kind < kStartLarge || kind > kStartMixed) return;
    if (Running()) return;
    startedKind_ = kind;
    Write_Module::SendSpoolON = true;
}

void SpoolClass::Finish() {
    Write_Module::SendSpoolON = false;
    Clear();
}

// Indexes start again from 0 after this, so the old actions must go with the items.
void SpoolClass::Clear() {
    items_.clear();
    onAcknowledged_.clear();
    startedKind_.reset();
}

void SpoolClass::OnAcknowledged(int index, std::function<void()> action) {
    onAcknowledged_[index].push_back(std::move(action));
}

void SpoolClass::Acknowledged(int index) {
    const auto found = onAcknowledged_.find(index);
    if (found == onAcknowledged_.end()) return;
    // The actions are moved out and their entry erased before they run, so an action may call
    // Clear or OnAcknowledged without disturbing this loop.
    const std::vector<std::function<void()>> actions = std::move(found->second);
    onAcknowledged_.erase(found);
    for (const auto& action : actions) action();
}

namespace Write_Module {

std::shared_ptr<SpoolClass> SendSpool;
bool SendSpoolON = false;

const char* const kSpoolBusyText =
    "A transfer to the instrument is still running. Please wait until it has finished.";

SpoolClass& CurrentSpool() {
    if (!SendSpool) SendSpool = std::make_shared<SpoolClass>();
    return *SendSpool;
}

bool NewSpool() {
    if (SendSpoolON) {
        platform::dialogs().message(kSpoolBusyText);
        return false;
    }
    // Code that still holds the old shared pointer keeps the old spool.
    SendSpool = std::make_shared<SpoolClass>();
    return true;
}

void resetSendSpool() {
    SendSpool.reset();
    SendSpoolON = false;
}

}  // namespace Write_Module
