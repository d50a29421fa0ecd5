#include "editing/banks/librarian_sends.h"

#include "midi/transfer/sections/section_sends.h"

namespace LibrarianSends {

platform::Outcome AuditionInEditBuffer(const ObjProgramClass& program, int channel) {
    return SectionSends::Send_EDIT(program, channel);
}

}  // namespace LibrarianSends
