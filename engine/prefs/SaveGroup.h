#pragma once

#include "engine/prefs/PrefStore.h"

namespace vex {

// One player action's saves as one commit: while a SaveGroup lives, every Save of its store
// waits, and the outermost group's end saves the action's writes together (see
// PrefStore::BeginGroup). Made on the stack at the start of the action; the store must outlive
// it. A group ended by an exception still saves what the action wrote up to the throw.
class SaveGroup {
public:
    explicit SaveGroup(PrefStore& store = PrefStore::Current());
    ~SaveGroup();
    SaveGroup(const SaveGroup&) = delete;
    SaveGroup& operator=(const SaveGroup&) = delete;

private:
    PrefStore& store;
};

}  // namespace vex
