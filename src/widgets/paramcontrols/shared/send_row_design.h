#pragma once
// The design values of the row of aux send knobs the setup's and the master's aux effects windows
// share, without Qt: one knob per MIDI channel, captioned "Send", the send level's value text, the
// clickable effect strips, the value boxes on the window's own colour. A window changes only what
// its own data differs in (the master's knobs take their descriptors' range).

namespace ParamControls {

struct SendRowDesign {
    int cntType = 3;  // knobs with a value text
    const char* caption = "Send";
    int min = -1;
    int max = 120;
    int numbOfControls = 15;
    int cWidth = 52;
    int cwSpace = 59;
    int paramType = 3;  // "PRG" for -1, else the value - 96 and " dB"
    int ifAux = 13;     // the effect strips 13 pixels down, their band clickable
    bool hasBottom = true;
    bool hadTop = true;
    int valueLabWidth = 50;
    int align = 0;
    bool hasBevel = false;  // the row asks for its value boxes' background (MakeEraser)
    bool clickFX = false;
};

}  // namespace ParamControls
