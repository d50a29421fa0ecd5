#pragma once
// The program-common values of the programs in edit, bound to the parameter store under
// ParameterDomains::kProgramCommon: a key is (domain, channel 0..15, layer 0, common parameter).
//
// The range is commonRange (the description's, with the aux sends' bound by their type), checked
// once by the store. A value taken goes once into the program in edit
// (ProgComm_Module::StoreCommonValue) and the hub announces it as a Subject::ProgramCommon change.
// The store's one listener of the domain shows the edit on the windows that keep cells of their own
// and sends it (ProgComm_Module::ShowAndSendCommonValue, where GONOT and the off-line rule hold):
// one message at most per edit; the send level a new aux type resets to 0 is not sent.

#include "model/parameters/parameter_store.h"

namespace New_ProgramModule {

// The store's key of common parameter `parameter` of the program in edit on `channel`.
parameter_store::Key CommonKey(int channel, int parameter);

// Binds the program-common values to the run's store with their sender as the domain's one
// listener; the composition root binds them once, at the run's start.
void BindProgramCommonValues();

}  // namespace New_ProgramModule
