#pragma once
// Takes the web addresses the program hands to the platform, so that no browser starts in a test:
// a text browser stands in as the handler (its setSource slot takes the address) and shows nothing.

#include <QDesktopServices>
#include <QTextBrowser>
#include <QUrl>

#include <string>

namespace app_test {

class AddressCatcher {
public:
    AddressCatcher() {
        for (const char* scheme : {"https", "http"}) QDesktopServices::setUrlHandler(scheme, &browser_, "setSource");
    }
    ~AddressCatcher() {
        for (const char* scheme : {"https", "http"}) QDesktopServices::unsetUrlHandler(scheme);
    }
    AddressCatcher(const AddressCatcher&) = delete;
    AddressCatcher& operator=(const AddressCatcher&) = delete;

    // The last address opened; empty after clear().
    std::string opened() const {
        const QUrl source = browser_.source();
        return source == kNone ? std::string() : source.toString().toStdString();
    }
    void clear() { browser_.setSource(kNone); }

private:
    inline static const QUrl kNone{"about:blank"};
    QTextBrowser browser_;
};

}  // namespace app_test
