#pragma once
// What a click on the organ-mode editor's name line opens: the rename popup over the display for
// the program in edit of a channel. The app attaches it to the change hub; without one nothing
// opens.

#include <string>

namespace OrganEditor {

class OrganRename {
public:
    virtual ~OrganRename() = default;
    // The display's screen rectangle (left, top, width, height) and its name caption.
    virtual void RenameProgramInEdit(int channel, const std::string& name, int left, int top, int width,
                                     int height) = 0;
};

}  // namespace OrganEditor
