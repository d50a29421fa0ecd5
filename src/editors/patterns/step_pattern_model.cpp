/*
 * Keeps the pattern in edit and turns it to and from its stored bytes. SetValue is the one place
 * here where a step changes: it stores the value, then pushes light, label and slider to the View,
 * so array and screen agree. Loading sets the length first and then writes the steps one by one;
 * rendering reads the same array back. Whether a step is on is not stored but judged against the
 * View's current Min.
 */
#include "editors/patterns/step_pattern_model.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "model/core/name_fields.h"

namespace StepPattern {

namespace {

// The body's fixed bytes in front of the step count, and behind the steps.
constexpr std::array<std::uint8_t, kCountOffset> kBodyHead{0, 1, 1, 0, 0};
constexpr int kBodyTail = 3;

bool isStep(int step) { return step >= 0 && step < kMaxSteps; }

// Undoes the & 0xFF of RenderPattern: 253 reads as -3, 128 as -128, 127 stays 127.
int signedByte(std::uint8_t byte) { return byte > 127 ? byte - 256 : byte; }

}  // namespace

// The engine is held by shared_ptr because std::function needs a copyable callable; copies of the
// source draw on one sequence. A draw needs low <= high.
RandomSource SystemRandom() {
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine](int low, int high) { return std::uniform_int_distribution<int>(low, high)(*engine); };
}

Model::Model(View& view, RandomSource random) : view_(view), random_(std::move(random)) {}

void Model::SetValue(int step, int value) {
    if (!isStep(step)) return;
    stepVal_[static_cast<std::size_t>(step)] = value;
    const bool on = value >= view_.SliderMin();
    view_.SetStepLight(step, on);
    view_.SetStepLabel(step, on ? std::to_string(value) : std::string());
    view_.SetSliderValue(step, value);
}

void Model::CapStep(int step) {
    if (!isStep(step)) return;
    const int value = stepVal_[static_cast<std::size_t>(step)];
    view_.ShowStepNumber(std::to_string(step + 1));
    view_.ShowStepValue(value < view_.SliderMin() ? kNoneText : std::to_string(value));
}

void Model::SetPatLen(int length) {
    patLen_ = std::clamp(length, 0, kMaxSteps);
    view_.SetColumns(patLen_);
    view_.ShowLength(std::to_string(patLen_));
    view_.SetRangeSliders(patLen_, 1, patLen_);
}

void Model::SetPattern(int id, const platform::ByteBuffer& body, const std::string& name) {
    // A body that ends before its step count is no pattern.
    if (body.size() <= static_cast<std::size_t>(kCountOffset)) return;
    // The count byte is not taken at its word: a 10-byte body that claims 48 steps loads 4. Steps
    // past the count keep their old values.
    const int held = static_cast<int>(body.size()) - kFirstStepOffset;
    const int count = std::min({static_cast<int>(body.u8(kCountOffset)), kMaxSteps, held});
    pnx_ = id;
    nameX_ = name;
    SetPatLen(count);
    for (int i = 0; i < patLen_; ++i) SetValue(i, signedByte(body.u8(static_cast<std::size_t>(kFirstStepOffset + i))));
}

platform::ByteBuffer Model::RenderPattern() {
    MacModule::NameStrN(nameX_, ObjectKinds::kNameLength);
    std::vector<std::uint8_t> bytes(nameX_.begin(), nameX_.end());
    bytes.insert(bytes.end(), kBodyHead.begin(), kBodyHead.end());
    bytes.push_back(static_cast<std::uint8_t>(patLen_));
    for (int i = 0; i < patLen_; ++i) bytes.push_back(static_cast<std::uint8_t>(stepVal_[static_cast<std::size_t>(i)] & 0xFF));
    bytes.insert(bytes.end(), kBodyTail, 0);
    return platform::ByteBuffer(std::move(bytes));
}

void Model::SetPatType(int kind) {
    patType_ = kind;
    if (kind == kVelocityKind) view_.ShowVelocityToolBar();
}

// Note 60 sets -4. SetValue ignores a current step outside the pattern's cells, but the readout
// indexes the array itself and so needs its own check.
void Model::SetByKey(int note) {
    if (note < 0 || note > 127) return;
    SetValue(currentStep_, note - kKeyOffset);
    if (isStep(currentStep_)) view_.ShowStepValue(std::to_string(stepVal_[static_cast<std::size_t>(currentStep_)]));
}

}  // namespace StepPattern
