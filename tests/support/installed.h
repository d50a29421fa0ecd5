#pragma once
// Installs a test's fake into one of the core's seams for a scope, and empties the seam again when
// the scope ends: Installed<KeyPiano> on(Key_Piano_Module::installKeyPiano, &piano). AttachedPage
// attaches a page of a parameter domain for a scope, in front of the domain's handlers.

#include "params/control/parameter_domains.h"

namespace test_support {

template <class Interface>
class Installed {
public:
    using Install = void (*)(Interface*);
    Installed(Install install, Interface* fake) : install_(install) { install_(fake); }
    Installed(Install install, Interface& fake) : Installed(install, &fake) {}
    ~Installed() { install_(nullptr); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

private:
    Install install_;
};

class AttachedPage {
public:
    AttachedPage(ParameterDomains::DomainPage& page, int domainType) : page_(&page), domainType_(domainType) {
        ParameterDomains::attachPage(page_, domainType_);
    }
    ~AttachedPage() { ParameterDomains::detachPage(page_, domainType_); }
    AttachedPage(const AttachedPage&) = delete;
    AttachedPage& operator=(const AttachedPage&) = delete;

private:
    ParameterDomains::DomainPage* page_;
    int domainType_;
};

}  // namespace test_support
