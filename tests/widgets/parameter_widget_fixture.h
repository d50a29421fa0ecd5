#pragma once
// Fixture of the parameter-widget tests: real Qt pictures for the controls, and a layer page that
// keeps edited values in its value array the way the program's pages do, so that the widget shows
// each edit when it next paints.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <map>
#include <tuple>
#include <vector>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/speech/speech_module.h"
#include "params/control/control_picture.h"
#include "params/control/parameter_control.h"
#include "model/parameters/parameter_store.h"
#include "params/control/parameter_domains.h"
#include "params/control/program_page_controls.h"
#include "platform/dialogs/dialogs.h"
#include "support/parameter_control_globals.h"
#include "widgets/controls/qt_control_picture.h"

namespace parameter_widget_test {

using ParameterDomains::ParameterEvent;
using parameter_store::Key;

// The page of the layer controls, which keeps their edits and stands in the store for the layer
// values: a control shows what its key reads.
class StoringLayerPage : public ParameterDomains::DomainPage, public parameter_store::DomainValues {
public:
    void ValueChanged(const ParameterEvent& e) override {
        edits.push_back(e.value);
        layerValues[{e.channel, e.layer, e.index}] = e.value;
    }
    void RightClick(const ParameterEvent& e) override { rightClicks.push_back(e.index); }

    std::optional<parameter_facts::Range> range(const Key&) const override { return std::nullopt; }
    std::optional<int> read(const Key& key) const override {
        const auto found = layerValues.find({key.unit, key.layer, key.parameter});
        if (found == layerValues.end()) return std::nullopt;
        return found->second;
    }
    bool write(const Key&, int) override { return false; }
    Change changeOf(const Key&, int) const override { return {}; }

    std::map<std::tuple<int, int, int>, int> layerValues;
    std::vector<int> edits;
    std::vector<int> rightClicks;
};

class ParameterWidgetTest : public test_support::ParameterControlGlobals {
protected:
    ParameterWidgetTest() {
        Widgets::installQtControlPictures();
        ParameterDomains::attachPage(&page, ParameterDomains::kLayer);
        parameter_store::parameterStore().bind(ParameterDomains::kLayer, &page);
    }
    ~ParameterWidgetTest() override { parameter_store::parameterStore().bind(ParameterDomains::kLayer, nullptr); }

    // A layer control as a table sets it up, at (left, top) in its host.
    static void setUpLayerControl(StSVirPRGCont& c, int cntType, int left, int top, int w, int h, int min, int max,
                                  int index = 10) {
        c.InitBounds(left, top, w, h, true, 0);
        c.InitParams(index, "Cutoff", ParameterDomains::kLayer, min, max, -1, 5555, 0, 0, 0, 1111);
        c.InitApear(cntType, 40, 0, true, true, 0);
    }

    static const QImage& imageOf(const StSVirPRGCont& c) {
        const QImage* image = Widgets::imageOf(c.ImageQ.get());
        EXPECT_NE(image, nullptr);
        static const QImage none;
        return image ? *image : none;
    }

    StoringLayerPage page;
};

}  // namespace parameter_widget_test
