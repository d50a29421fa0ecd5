/*
 * Forwards each call to a StoreWait held by pointer, so the header needs only a forward
 * declaration.
 */
#include "editing/core/store_answer_wait.h"

#include <utility>

#include "midi/protocol/exchange/store_answer.h"

StoreAnswerWait::StoreAnswerWait() : wait_(std::make_unique<StoreAnswer::StoreWait>()) {}

// Defaulted here because unique_ptr needs the complete StoreWait type to delete it.
StoreAnswerWait::~StoreAnswerWait() = default;

void StoreAnswerWait::Start(int type, int id, int c, const std::string& what, Done done, int e) {
    wait_->Start(type, id, c, what, std::move(done), e);
}

void StoreAnswerWait::Cancel() { wait_->Cancel(); }

bool StoreAnswerWait::Waiting() const { return wait_->Waiting(); }
