#pragma once
// A bank panel's LCD display as the core's display of its browser (the program or the setup
// browser): the name caption and the caption lines reach the drawn display.

#include <QString>

#include <string>
#include <vector>

#include "widgets/lcd_display.h"

namespace app {

template <class Kind>
class BrowserLcd final : public Kind {
public:
    explicit BrowserLcd(LCDClass& lcd) : lcd_(lcd) {}

    void setNameCap(const std::string& name) override { lcd_.nameCap = QString::fromStdString(name); }
    void SetCaptions(const std::vector<std::string>& captions) override {
        std::vector<QString> texts;
        for (const std::string& caption : captions) texts.push_back(QString::fromStdString(caption));
        lcd_.SetCaptions(texts);
    }
    void SetCaption(int index, const std::string& text) override {
        lcd_.SetCaption(index, QString::fromStdString(text));  // a negative index is the name caption
    }

private:
    LCDClass& lcd_;
};

}  // namespace app
