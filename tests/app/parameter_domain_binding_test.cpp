// Every parameter domain is bound by the composition root's one function, and bound once: a
// domain it forgets would refuse every edit, and a second sender would send every edit twice.
#include <gtest/gtest.h>

#include <memory>

#include "app/main_window/composition_root.h"
#include "editing/setup/master/master_dispatch.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "model/objects/edit_state.h"
#include "model/parameters/parameter_store.h"
#include "model/setup_fields/master_object.h"
#include "params/control/parameter_domains.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"

namespace parameter_domain_binding_test {
namespace {

using parameter_store::parameterStore;
using parameter_store::Stored;
namespace pd = ParameterDomains;

constexpr int kStoreDomains[] = {pd::kSetup,         pd::kSetupBase,     pd::kSetupEffects, pd::kMaster,
                                 pd::kMasterEffects, pd::kProgramCommon, pd::kLayer,        pd::kOrganMode,
                                 pd::kDspBlocks,     pd::kEffectRack,    pd::kEffectPanels, pd::kEffectModulation};

// No parameter has the number -1: a bound domain finds no range for it and writes nothing.
Stored setNothing(int domain) { return parameterStore().set({domain, 0, 0, -1}, 0); }

TEST(ParameterDomainBinding, TheRootBindsEveryDomainOfTheStore) {
    parameterStore().reset();
    for (const int domain : kStoreDomains) EXPECT_EQ(setNothing(domain), Stored::NoDomain) << domain;
    app::bindParameterDomains();
    for (const int domain : kStoreDomains) EXPECT_EQ(setNothing(domain), Stored::OutOfRange) << domain;
    EXPECT_EQ(parameterStore().counts().written, 0U);
}

// The master's Velocity Map (parameter 45) edited on line after the run was wired twice.
TEST(ParameterDomainBinding, ADomainBoundTwiceTakesAnEditOnceAndSendsItOnce) {
    const auto master = std::make_unique<MasterClass>();
    editState().ZR5MASTER = master.get();
    editState().offline = true;  // on line
    parameterStore().reset();
    app::bindParameterDomains();
    app::bindParameterDomains();
    test_support::SentMidi sent;
    protocolState().NRPN_1 = 0;  // the message carries its whole address

    EXPECT_TRUE(MasterDispatch::EditMasterValue(45, 4));

    EXPECT_EQ(parameterStore().counts().checked, 1U);
    EXPECT_EQ(parameterStore().counts().written, 1U);
    EXPECT_EQ(master->DAT_M.u8(47), 4);
    EXPECT_EQ(test_support::readNrpn(sent.messages).size(), 1U) << "one sender";
    editState().ZR5MASTER = nullptr;
}

}  // namespace
}  // namespace parameter_domain_binding_test
