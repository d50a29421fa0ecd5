#pragma once
// What the template-kit control's tests share: layer descriptors of known ranges at a few element
// numbers, a layer page that records every edit that reaches it, and a recorder of the control's
// events in the order they are raised. The run's state is brought back after each test.

#include <memory>
#include <string>
#include <vector>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "ui/kit/kit_control_model.h"

namespace kit_control_fixture {

// The layer edits that reached the layer domain's page: channel, layer, parameter, value.
struct LayerEdit {
    int channel = 0;
    int layer = 0;
    int index = 0;
    int value = 0;
    bool operator==(const LayerEdit&) const = default;
};

struct RecordingLayerPage : ParameterDomains::DomainPage {
    void ValueChanged(const ParameterDomains::ParameterEvent& e) override {
        edits.push_back({e.channel, e.layer, e.index, e.value});
    }
    std::vector<LayerEdit> edits;
};

// Every event, as "<name> <index>[ <value>]".
struct RecordingKitEvents : TemplateKit::KitControlEvents {
    void ShowMenu(int i) override { log.push_back("ShowMenu " + std::to_string(i)); }
    void Right_Click(int i) override { log.push_back("Right_Click " + std::to_string(i)); }
    void Mouse_UP(int i, std::int64_t v) override { log.push_back("Mouse_UP " + std::to_string(i) + " " + std::to_string(v)); }
    void Pop_Cnt(int i) override { log.push_back("Pop_Cnt " + std::to_string(i)); }
    void ValueChange(int i, std::int64_t v) override {
        log.push_back("ValueChange " + std::to_string(i) + " " + std::to_string(v));
    }
    void MouseIn(int i) override { log.push_back("MouseIn " + std::to_string(i)); }
    std::vector<std::string> log;
};

// Layer descriptors 10, 20 and 30 take 0..127, descriptor 40 takes 0..50; element 11 holds none.
struct KitDescriptors {
    KitDescriptors() {
        for (const auto& [element, max] : {std::pair{10, 127}, {20, 127}, {30, 127}, {40, 50}}) {
            auto d = std::make_unique<StSVirPRGCont>();
            d->DomainType = ParameterDomains::kLayer;
            d->xIndex = element;
            d->Min = 0;
            d->Max = max;
            parameterState().STSLAY[static_cast<std::size_t>(element)] = std::move(d);
        }
        ParameterDomains::attachPage(&page, ParameterDomains::kLayer);
    }
    ~KitDescriptors() { ParameterDomains::detachPage(&page, ParameterDomains::kLayer); }
    KitDescriptors(const KitDescriptors&) = delete;
    KitDescriptors& operator=(const KitDescriptors&) = delete;

    RecordingLayerPage page;
};

// Binds entry i of a control's parameters: active, descriptor, layer, PMin, PMax.
inline void bind(TemplateKit::KitControlDefinition& c, std::size_t i, TemplateKit::ValueField index, int layer,
                 TemplateKit::ValueField pMin, TemplateKit::ValueField pMax, int active = 1) {
    c.PAct[i] = active;
    c.PInx[i] = std::move(index);
    c.PLayer[i] = layer;
    c.PMin[i] = std::move(pMin);
    c.PMax[i] = std::move(pMax);
}

}  // namespace kit_control_fixture
