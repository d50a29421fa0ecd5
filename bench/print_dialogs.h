#pragma once
// Dialogs for unattended benchmark runs: every message and question is printed to standard error,
// a question answers its first button and a menu is dismissed, so a run never waits for a user.

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs/dialogs.h"

namespace bench {

class PrintDialogs final : public platform::Dialogs {
public:
    void message(const std::string& text) override { std::cerr << text << '\n'; }
    int question(const std::string& text, const std::vector<std::string>&) override {
        std::cerr << text << '\n';
        return 0;
    }
    std::optional<int> popupMenu(const std::vector<platform::MenuItem>&) override { return std::nullopt; }
};

}  // namespace bench
