/*
 * Holds the single FileState; a reset assigns over it, so references to it stay valid.
 */
#include "files/records/file_state.h"

FileState& fileState() {
    static FileState state;
    return state;
}

void resetFileState() {
    fileState() = FileState{};
}
