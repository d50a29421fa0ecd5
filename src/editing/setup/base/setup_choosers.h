#pragma once
// The choosers that setup and master controls open: the song chooser for a riff zone's song
// ("SSSR") or the master default sequence ("MSTS"), and the setup chooser for the master
// parameter "Control Multi" ("M"). Attached to the change hub by the windows' folder at start-up;
// with none attached nothing opens.

#include <string>

namespace New_SetupModule {

class SetupChoosers {
public:
    virtual ~SetupChoosers() = default;
    virtual void SongSelect_ShowMe(const std::string& tag, int channel, int zone) = 0;
    virtual void SetupSel_ShowMe(const std::string& tag) = 0;
};

}  // namespace New_SetupModule
