#pragma once
// What one edit costs, counted around it on the real windows: the parameter store's range checks
// and writes, and the control pictures each given panel drew as the edit returned
// (DrawnPanelCanvas::controlsDrawn). The repaints Qt posts join every request and draw whole
// panels, so they could not show a second redraw: the ones pending are let go first, uncounted.

#include <QApplication>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "model/parameters/parameter_store.h"

namespace test_support {

struct EditSteps {
    std::uint64_t checked = 0;
    std::uint64_t written = 0;
    std::vector<long> drawn;  // pictures drawn, one figure per panel given
    bool operator==(const EditSteps&) const = default;
};

inline void PrintTo(const EditSteps& steps, std::ostream* out) {
    *out << "checked " << steps.checked << ", written " << steps.written << ", drawn";
    for (const long d : steps.drawn) *out << " " << d;
}

inline EditSteps countEditSteps(const std::vector<std::function<long()>>& drawnBy, const std::function<void()>& edit) {
    QApplication::processEvents();
    const parameter_store::ParameterStore::Counts before = parameter_store::parameterStore().counts();
    std::vector<long> drawnBefore;
    for (const auto& drawn : drawnBy) drawnBefore.push_back(drawn());
    edit();
    const parameter_store::ParameterStore::Counts& after = parameter_store::parameterStore().counts();
    EditSteps steps{after.checked - before.checked, after.written - before.written, {}};
    for (std::size_t i = 0; i < drawnBy.size(); ++i) steps.drawn.push_back(drawnBy[i]() - drawnBefore[i]);
    return steps;
}

}  // namespace test_support
