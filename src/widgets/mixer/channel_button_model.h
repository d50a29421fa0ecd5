#pragma once
// ChanButClass's texts and input without Qt: the program button above a mixer strip shows the program
// number on its first line and the program name split over two more lines, with a small edit box in
// its top right corner. A click on the body raises showPRBanks, a click on the edit box showEdit.

#include <functional>
#include <string>
#include <utility>

namespace Widgets::Mixer {

inline constexpr int kChannelButtonWidth = 58;
inline constexpr int kChannelButtonHeight = 44;
inline constexpr int kEditBoxWidth = 15;
inline constexpr int kEditBoxHeight = 16;

// Splits a trimmed program name into the button's two name lines (only one split is made).
std::pair<std::string, std::string> FilterText(const std::string& name);

class ChannelButtonModel {
public:
    void InitializeMe(const std::string& caption, const std::string& font, int size, unsigned colour, bool bold,
                      int justification);
    // Stores the trimmed name, its two lines and the number's text, then asks for a repaint; a
    // number and name that the button shows already change nothing and repaint nothing.
    void SetCaptions(int number, const std::string& name);

    // Mouse on a button of width w and height h; the press is always taken.
    bool MouseDown(int x, int y, int w);
    void MouseUp(int x, int y, int w, int h);

    std::function<void()> showPRBanks;
    std::function<void()> showEdit;
    std::function<void()> reDraw;     // a deferred repaint
    std::function<void()> refreshNow;  // an immediate repaint

    std::string xCaptionT;
    std::string TextFont;
    int FontSize = 0;
    unsigned ForeColor = 0;
    bool Bold = false;
    int Justif = 0;
    int ChanNo = 0;
    bool DownAOn = false;
    std::string xNum;
    std::string xCaptionB;
    std::string nCaption;
    bool DownBOn = false;

private:
    static void call(const std::function<void()>& f) {
        if (f) f();
    }
};

}  // namespace Widgets::Mixer
