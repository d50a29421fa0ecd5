#pragma once
// A bank panel's LCD display as its browser shows it (the setup browser): the name caption and the
// caption lines reach the drawn display.

#include <QString>

#include <string>
#include <vector>

#include "widgets/panels/lcd_display.h"

namespace app {

class BrowserLcd final {
public:
    explicit BrowserLcd(LCDClass& lcd) : lcd_(lcd) {}

    // The name caption; no repaint.
    void setNameCap(const std::string& name) { lcd_.nameCap = QString::fromStdString(name); }
    // Line i takes captions[i] for every entry, then the label repaints.
    void SetCaptions(const std::vector<std::string>& captions) {
        std::vector<QString> texts;
        for (const std::string& caption : captions) texts.push_back(QString::fromStdString(caption));
        lcd_.SetCaptions(texts);
    }
    // Index below 0: the name caption (no repaint); 0 or more: that line, then a repaint.
    void SetCaption(int index, const std::string& text) {
        lcd_.SetCaption(index, QString::fromStdString(text));  // a negative index is the name caption
    }

private:
    LCDClass& lcd_;
};

}  // namespace app
