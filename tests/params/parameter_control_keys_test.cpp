// A control of each kind shows the store's value under the key the key makers give for it; a DSP
// block control reads no copy of its value beside the store.

#include <optional>
#include <string>
#include <vector>

#include "parameter_control_fixture.h"

#include "model/parameters/effect_parameter_description.h"
#include "model/parameters/parameter_keys.h"
#include "model/setup_fields/master_parameter_description.h"
#include "params/parameter_state.h"
#include "support/write_seam.h"

namespace parameter_control_test {
namespace {

using ParameterControlKeysTest = ParameterControlTest;
using parameter_store::Key;
namespace D = ParameterDomains;
namespace pk = parameter_keys;

constexpr int kChainInEdit = 8;

struct KeyCase {
    const char* what;
    int domainType;
    int group;
    int index;
    int param;  // the control's code (a modulation field's column)
    int box;
    int channel;
    int layer;  // the zone, for a setup control
    Key key;
};

const KeyCase kCases[] = {
    {"layer", D::kLayer, 0, 278, 0, 0, 2, 5, pk::layerKey(2, 5, 278)},
    {"second view of Level", D::kLayer, 0, layer_parameters::kOutputLevelView, 0, 0, 2, 5,
     pk::layerKey(2, 5, layer_parameters::kLevel)},
    {"DSP block", D::kLayer, D::kAlgorithmBlockGroup, 415, 0, 0, 3, 1, pk::dspKey(3, 1, 415)},
    {"program common", D::kProgramCommon, 0, 87, 0, 0, 2, 0, pk::commonKey(2, 87)},
    {"organ", D::kOrganMode, 0, 12, 0, 0, 4, 0, pk::organKey(4, 12)},
    {"effect rack", D::kEffectRack, 0, 12, 0, 4, 3, 5, pk::rackKey(kChainInEdit, 4, 12)},
    {"effect panel", D::kEffectPanels, 0, 20, 0, 0, 0, 0, pk::panelKey(kChainInEdit, 20)},
    {"modulation field", D::kEffectPanels, effect_parameters::kModulationGroup, 3, 503, 0, 0, 0,
     pk::modulationKey(kChainInEdit, 3, effect_parameters::columnOfCode(503))},
    {"master common", D::kMaster, 0, master_parameters::kGeneralMidi, 0, 0, 0, 0,
     pk::masterKey(master_parameters::kGeneralMidi)},
    {"master effects", D::kMaster, 0, 3000, 0, 0, 0, 0, pk::masterEffectsKey(3000)},
    {"zone", D::kSetup, 0, 93, 0, 0, 0, 6, pk::zoneKey(6, 93)},
};

TEST_F(ParameterControlKeysTest, EachKindShowsTheStoresValueOfTheKeyItsMakerGives) {
    storeDomains({D::kLayer, D::kDspBlocks, D::kProgramCommon, D::kOrganMode, D::kEffectRack, D::kEffectPanels,
                  D::kEffectModulation, D::kMaster, D::kMasterEffects, D::kSetup});
    editState().Cur_Chain = kChainInEdit;
    int value = 10;
    for (const KeyCase& c : kCases) {
        SCOPED_TRACE(c.what);
        StSVirPRGCont control;
        setUp(control, c.domainType, StSVirPRGCont::kKnob, 60, 80, 0, 127, "Value", c.index);
        control.Group = c.group;
        control.Param = c.param;
        control.BoxNo = c.box;
        stored.set(c.key, ++value);
        control.ImageX(c.channel, c.layer);
        EXPECT_EQ(control.mValue, value);
    }
}

// A DSP block control shows its block table's value alone: the layer values' copy of it is not read.
TEST_F(ParameterControlKeysTest, ADspBlockControlWithoutAStoreValueShowsNone) {
    storeDomains({D::kLayer, D::kDspBlocks});
    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, 3, 1, 415, 77);
    StSVirPRGCont control;
    setUp(control, D::kLayer, StSVirPRGCont::kKnob, 60, 80, 0, 127, "Value", 415);
    control.Group = D::kAlgorithmBlockGroup;
    control.mValue = 5;
    control.ImageX(3, 1);
    EXPECT_EQ(control.mValue, 5);
    EXPECT_EQ(stored.reads, std::vector<Key>{pk::dspKey(3, 1, 415)});
    stored.set(pk::dspKey(3, 1, 415), 40);
    control.ImageX(3, 1);
    EXPECT_EQ(control.mValue, 40);
}

}  // namespace
}  // namespace parameter_control_test
