/*
 * Opens a save group on construction; destruction ends it, discarding EndGroup's result.
 */
#include "engine/prefs/SaveGroup.h"

namespace vex {

SaveGroup::SaveGroup(PrefStore& store) : store(store) {
    store.BeginGroup();
}

SaveGroup::~SaveGroup() {
    store.EndGroup();
}

}  // namespace vex
