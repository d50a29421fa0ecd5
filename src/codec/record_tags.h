#pragma once
// The tags of the tagged-record texts that the data-file code builds and reads: the record of each
// stored object kind, the inner block of the stored program, setup and effect chain, and the bank
// wrapper of each kind. Every tag is 10 bytes; the end tag of a record is "<" and the first nine
// bytes of its start tag.

#include <string>
#include <string_view>

#include "codec/decimal_text.h"

namespace RecordTags {

struct TagPair {
    std::string_view start;
    std::string_view end;
};

// Object records; each tag is followed by the object id as four digits.
inline constexpr TagPair kProgram{"Prog*Dat*>", "<Prog*Dat*"};
inline constexpr TagPair kSetup{"Set**Dat*>", "<Set**Dat*"};
inline constexpr TagPair kFXChain{"FX***Data>", "<FX***Data"};
inline constexpr TagPair kAlg{"Alg**Data>", "<Alg**Data"};
inline constexpr TagPair kSong{"Song*Dat*>", "<Song*Dat*"};
inline constexpr TagPair kPatShift{"PatS*Dat*>", "<PatS*Dat*"};
inline constexpr TagPair kPatVel{"PatV*Dat*>", "<PatV*Dat*"};
inline constexpr TagPair kPatInt{"IntT*Dat*>", "<IntT*Dat*"};
inline constexpr TagPair kSample{"Samp*Dat*>", "<Samp*Dat*"};
inline constexpr TagPair kKeyMap{"KeyM*Dat*>", "<KeyM*Dat*"};
inline constexpr TagPair kFXPreset{"FXps*Dat*>", "<FXps*Dat*"};

// The one inner block of the stored program, setup and effect-chain records (no index).
inline constexpr TagPair kProgramBytes{"Prog_Dat*>", "<Prog_Dat*"};
inline constexpr TagPair kSetupBytes{"Set*-Dat*>", "<Set*-Dat*"};
inline constexpr TagPair kFXChainBytes{"FX*-*Data>", "<FX*-*Data"};

// The packed sections of a setup record in the block form (the setup in edit's record, and the
// older form of a stored setup's record); a zone's tags are followed by the zone as three digits.
inline constexpr TagPair kSetupBase{"Set**BASE>", "<Set**BASE"};
inline constexpr TagPair kSetupEffects{"Set****FX>", "<Set****FX"};
inline constexpr TagPair kSetupZone{"Set**Zone>", "<Set**Zone"};
inline constexpr int kZoneDigits = 3;
// A zone section's tag: the tag and the zone number in kZoneDigits digits.
inline std::string zoneTag(std::string_view tag, int zone) { return std::string(tag) + DecimalText::padded(zone, kZoneDigits); }

// The sections of the older block form of a program record, and the program library record.
inline constexpr TagPair kProgramCommon{"Prog*Comm>", "<Prog*Comm"};
inline constexpr TagPair kProgramOrgan{"QH7**Data>000", "<QH7**Data000"};
inline constexpr TagPair kProgramLayer{"Layer*Dat>", "<Layer*Dat"};
inline constexpr TagPair kProgramInfo{"<InfoPages", "InfoPages>"};
inline constexpr TagPair kProgramTable{"<VirParTab", "VirParTab>"};
inline constexpr TagPair kProgramLibrary{"<ZR5Pr_Lib", "ZR5Pr_Lib>"};

// Bank wrappers. Only the text of one program bank carries an index (the bank as three digits).
inline constexpr TagPair kProgramBank{"Prog*Bank>", "<Prog*Bank"};
inline constexpr TagPair kSetupBank{"Set**Bank>", "<Set**Bank"};
inline constexpr TagPair kFXChainBank{"FX***Bank>", "<FX***Bank"};
inline constexpr TagPair kAlgBank{"Alg**Bank>", "<Alg**Bank"};
inline constexpr TagPair kSongBank{"Song*Bank>", "<Song*Bank"};
inline constexpr TagPair kPatShiftBank{"PatS*Bank>", "<PatS*Bank"};
inline constexpr TagPair kPatVelBank{"PatV*Bank>", "<PatV*Bank"};
inline constexpr TagPair kPatIntBank{"IntT*Bank>", "<IntT*Bank"};
inline constexpr TagPair kSampleBank{"Samp*Bank>", "<Samp*Bank"};
inline constexpr TagPair kKeyMapBank{"KeyM*Bank>", "<KeyM*Bank"};
inline constexpr TagPair kFXPresetBank{"FXpr*Bank>", "<FXpr*Bank"};

inline constexpr int kIdDigits = 4;
inline constexpr int kBankDigits = 3;

// The arpeggiator and pad blocks of the block form of a program record (packed sections).
inline constexpr TagPair kProgramArp{"Arp**Data>", "<Arp**Data"};
inline constexpr TagPair kProgramPad{"Pad**Data>", "<Pad**Data"};

}  // namespace RecordTags
