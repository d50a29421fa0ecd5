#pragma once
// The codes of the parameter domains: a control's `DomainType`, and the domain part of a parameter
// store key (parameter_keys.h makes the keys).

namespace ParameterDomains {

// Domain codes (`DomainType`).
inline constexpr int kProgramCommon = 701;
inline constexpr int kEffectPanels = 703;
inline constexpr int kEffectRack = 705;
inline constexpr int kOrganMode = 707;
inline constexpr int kLayer = 709;
inline constexpr int kMaster = 711;
inline constexpr int kSetup = 713;
inline constexpr int kInfoPage = 799;

// The parameter store's domains of the setup-wide values. Their controls are of the setup's type
// (kSetup), but their values lie in the setup's base and effects blocks, not in a zone's: these
// codes key the store only.
inline constexpr int kSetupBase = 714;
inline constexpr int kSetupEffects = 716;
// The master's effects values, whose controls are of the master's type (kMaster) but whose values
// lie in the master's effects block: a code of the store only.
inline constexpr int kMasterEffects = 718;
// The DSP block values of the layers, whose controls are of the layer's type (kLayer) but whose
// values lie in the layers' DSP block tables: a code of the store, and of the page that names the
// store keys of those controls (keyOf only; the layer page takes their edits).
inline constexpr int kDspBlocks = 730;
// The modulation rows of the effect chain, whose controls are of the effect panels' type
// (kEffectPanels) but whose values are the rows' fields: a code of the store only.
inline constexpr int kEffectModulation = 704;

}  // namespace ParameterDomains
