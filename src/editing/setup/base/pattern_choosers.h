#pragma once
// The chooser windows that the arpeggiator's pattern fields and the master's "Intonation" open:
// the shift-pattern chooser (setup parameter 1054), the velocity-pattern chooser (1039) and the
// intonation-table chooser (master parameter 12). Each is named by the SysEx type code of its
// object kind. The application attaches the windows to the change hub at start-up; with none
// attached nothing opens.

namespace New_SetupModule {

inline constexpr int kShiftPatternType = 9;
inline constexpr int kVelocityPatternType = 10;
inline constexpr int kIntonationType = 14;

class PatternChoosers {
public:
    virtual ~PatternChoosers() = default;
    // Opens the chooser of the type for the zone whose field was pressed (the intonation chooser
    // writes the master and is given zone 0); the zone is the one the choice is written to.
    virtual void PatternChooser_ShowMe(int type, int zone) = 0;
};

}  // namespace New_SetupModule
