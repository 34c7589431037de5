/*
 * Maintains the lane map and its cached sub-lists: writes raise version_, and Tagged refilters a
 * sub-list only when its recorded version differs.
 */
#include "battle/match/LaneLists.h"

bool LaneLists::emplace(int lane, List list) {
    if (lists_.contains(lane)) return false;
    Touch();
    lists_.emplace(lane, std::move(list));
    return true;
}

void LaneLists::clear() {
    Touch();
    lists_.clear();
}

const LaneLists::List& LaneLists::Tagged(int lane, const std::string& tag) const {
    const List& all = lists_.at(lane);
    SubList* sub = nullptr;
    for (SubList& s : subLists_)
        if (s.lane == lane && s.tag == tag) {
            sub = &s;
            break;
        }
    if (!sub) {
        sub = &subLists_.emplace_back();
        sub->lane = lane;
        sub->tag = tag;
        // version_ starts at 1 and counts up, so 0 marks the new sub-list as stale and the block
        // below fills it.
        sub->version = 0;
    }
    if (sub->version != version_) {
        sub->entries.clear();
        for (const auto& entry : all)
            if (const vex::GameObject* o = entry.Get(); o && o->tag == tag)
                sub->entries.push_back(entry);
        sub->version = version_;
    }
    return sub->entries;
}
