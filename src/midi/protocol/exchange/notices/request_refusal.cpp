/*
 * Passes a refusal's reason to the listening hearers through the change hub, whose notification
 * names only the subject.
 */
#include "midi/protocol/exchange/notices/request_refusal.h"

namespace RequestRefusal {

// The hearer is captured by reference and must outlive the subscription.
Subscription Listen(RefusalHearer& hearer) {
    return changeHub().subscribe({Subject::RequestRefused}, [&hearer](const Change&) {
        if (const std::string* why = Passing<std::string>::current()) hearer.Refused(*why);
    });
}

void Tell(const std::string& why) {
    // Set before notify, because hearers read the reason from here.
    const Passing<std::string> held(why);
    changeHub().notify({Subject::RequestRefused});
}

}  // namespace RequestRefusal
