#pragma once
// Recording fakes of a request transaction's status label, progress bar and waiting caller: each
// keeps every call in order.

#include <string>
#include <vector>

#include "midi/protocol/exchange/request_transaction.h"

namespace test_support {

class RecordingLabel : public StatusLabel {
public:
    void SetText(const std::string& text) override { texts.push_back(text); }
    std::string last() const { return texts.empty() ? "" : texts.back(); }
    std::vector<std::string> texts;
};

class RecordingBar : public ProgressBar {
public:
    void SetMaximum(int maximum) override { maximums.push_back(maximum); }
    void SetValue(int value) override { values.push_back(value); }
    std::vector<int> maximums;
    std::vector<int> values;
};

// The caller waiting for a transaction's end: "ok" or "failed " and why, once per end.
class RecordingResult : public TransactionResult {
public:
    void TransactionSucceeded() override { ends.push_back("ok"); }
    void TransactionFailed(const std::string& why) override { ends.push_back("failed " + why); }
    std::vector<std::string> ends;
};

}  // namespace test_support
