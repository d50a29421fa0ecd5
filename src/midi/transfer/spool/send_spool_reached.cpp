// What a stopped or cancelled send says of what reached the instrument: how many of its whole
// objects, which (object messages by their ids, in ranges; dump frames by their captions), and the
// object it stopped at, by its caption (kind, id and name).

#include <optional>
#include <string>
#include <vector>

#include "midi/protocol/exchange/acknowledgement_reading.h"
#include "midi/transfer/spool/send_spool.h"

namespace {

// Object kind codes start at 100; section numbers and -1 mark the further messages of an object.
bool beginsObject(int itemType) { return itemType >= 100; }

struct SpooledObject {
    int first = 0;  // its first and last message in the queue
    int last = 0;
    std::string caption;
    std::optional<int> id;  // the id its object messages name
};

// "1153-1167, 1170": the ids in the order sent, each run of consecutive ids as a range.
std::string idRanges(const std::vector<int>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size();) {
        std::size_t end = i + 1;
        while (end < ids.size() && ids[end] == ids[end - 1] + 1) ++end;
        text += (text.empty() ? "" : ", ") + std::to_string(ids[i]);
        if (end - i > 1) text += "-" + std::to_string(ids[end - 1]);
        i = end;
    }
    return text;
}

std::string listed(const std::vector<SpooledObject>& objects) {
    std::vector<int> ids;
    std::string captions;
    for (const SpooledObject& object : objects) {
        if (object.id) ids.push_back(*object.id);
        captions += (captions.empty() ? "" : ", ") + object.caption;
    }
    return ids.size() == objects.size() ? "ID# " + idRanges(ids) : captions;
}

}  // namespace

std::string SpoolClass::ReachedText() const {
    const int acknowledged = pointer_ - (inFlight_ ? 1 : 0);
    std::vector<SpooledObject> objects;
    for (int first = 0; first < Count(); ++first) {
        if (!beginsObject(itemType(first))) continue;
        SpooledObject object{first, first, ItemDesc(first), std::nullopt};
        if (SpoolReplies::IsObjectMessage(Item(first))) object.id = SpoolReplies::ObjectId(Item(first));
        // The prepare message may have no caption: its data's then.
        while (object.last + 1 < Count() && !beginsObject(itemType(object.last + 1))) {
            ++object.last;
            if (object.caption.empty()) object.caption = ItemDesc(object.last);
        }
        // A caption ends with the object's name padded with blanks: the words name it without them.
        object.caption.erase(object.caption.find_last_not_of(' ') + 1);
        objects.push_back(object);
    }
    if (objects.empty()) return {};
    std::vector<SpooledObject> reached;
    std::string stoppedAt;
    for (const SpooledObject& object : objects) {
        if (object.last < acknowledged) reached.push_back(object);
        if (inFlight_ && object.first <= *inFlight_ && *inFlight_ <= object.last) stoppedAt = object.caption;
    }
    std::string text;
    if (reached.empty() && objects.size() == 1) {
        text = "The object did not reach the instrument.";
    } else if (reached.empty()) {
        text = "None of the " + std::to_string(objects.size()) + " objects reached the instrument.";
    } else {
        text = std::to_string(reached.size()) + " of " + std::to_string(objects.size()) +
               " objects reached the instrument before the transfer stopped: " + listed(reached) + ".";
    }
    if (!stoppedAt.empty()) text += " It stopped at " + stoppedAt + ".";
    return text;
}
