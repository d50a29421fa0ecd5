#pragma once
// What a window hands a request transaction so that it shows its course: the status label, the
// progress bar, and the caller told how the transaction ended.

#include <string>

// The caller's status label.
class StatusLabel {
public:
    virtual ~StatusLabel() = default;
    virtual void SetText(const std::string& text) = 0;
};

// The caller's progress bar.
class ProgressBar {
public:
    virtual ~ProgressBar() = default;
    virtual void SetMaximum(int maximum) = 0;
    virtual void SetValue(int value) = 0;
};

// The caller that waits for a transaction's end: told once whether it succeeded (every section
// arrived) or failed (an error reply, a refused or damaged reply, no answer in time), with the text
// that says why. The engine forgets the caller once it has told it; a caller that goes away first
// takes itself off the engine (FIFOClass::RESULT, IOClass::Result).
class TransactionResult {
public:
    virtual ~TransactionResult() = default;
    virtual void TransactionSucceeded() = 0;
    virtual void TransactionFailed(const std::string& why) = 0;
};
