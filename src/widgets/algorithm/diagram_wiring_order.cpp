/*
 * Builds the list of wiring steps by walking the input points upward and looking up each point's
 * row in kSteps; addPoint then appends either the single-line step or the two line steps.
 */
#include "widgets/algorithm/diagram_wiring_order.h"

#include <cstddef>

#include "model/algorithm/algorithm_connections.h"
#include "widgets/algorithm/algorithm_boxes.h"

namespace Alg_Fun_Module {

namespace {

using algorithm_connections::kOutputPoint;

// Single line, line A, line B of input points 1 to 4.
constexpr WiringStep kSteps[kOutputPoint][3] = {
    {WiringStep::IN1S, WiringStep::IN1DA, WiringStep::IN1DB},
    {WiringStep::IN2S, WiringStep::IN2DA, WiringStep::IN2DB},
    {WiringStep::IN3S, WiringStep::IN3DA, WiringStep::IN3DB},
    {WiringStep::IN4S, WiringStep::IN4DA, WiringStep::IN4DB},
};

// `point` counts from 1 while the rows of kSteps count from 0, so it must lie in 1 to
// kOutputPoint.
void addPoint(std::vector<WiringStep>& order, int point, int lines) {
    const auto& steps = kSteps[point - 1];
    if (lines == 0) {
        order.push_back(steps[0]);
    } else {
        order.push_back(steps[1]);
        order.push_back(steps[2]);
    }
}

}  // namespace

std::vector<WiringStep> WiringOrder(int grouping, const std::array<int, 5>& noIns) {
    std::vector<WiringStep> order;
    if (grouping >= 0 && grouping <= 7) {
        // With boxes beginning only at points 1 and 2 and line counts of 0 except noIns[2] = 1,
        // the result is IN1S, IN2DA, IN2DB, IN4S.
        for (int point = 1; point < kOutputPoint; ++point) {
            if (BeginsBox(grouping, point)) addPoint(order, point, noIns[static_cast<std::size_t>(point)]);
        }
    }
    addPoint(order, kOutputPoint, noIns[kOutputPoint]);
    return order;
}

}  // namespace Alg_Fun_Module
