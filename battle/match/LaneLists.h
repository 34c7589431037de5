#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// The lane number → listed units and zombies map of the battle, read and written as a
// std::map of lists, that also keeps, per lane and tag, the sub-list of the entries carrying
// that tag. Every zombie asks for its lane's units every frame; the sub-list makes that a walk
// over the lane's few units instead of over every zombie of the lane.
//
// Any access that can write (operator[], the non-const at, begin and clear) counts as a write
// and drops every sub-list, so a list changed through a reference taken from the map is seen at
// the next query; a reference kept across a query and written after it is not. A listed
// object's tag is the one it was created with (templates set it; nothing changes it later).
class LaneLists {
public:
    using List = std::vector<vex::Handle<vex::GameObject>>;
    using Map = std::map<int, List>;

    List& operator[](int lane) {
        Touch();
        return lists_[lane];
    }
    // Both throw std::out_of_range for a lane that is not in the map.
    List& at(int lane) {
        Touch();
        return lists_.at(lane);
    }
    const List& at(int lane) const { return lists_.at(lane); }
    Map::iterator begin() {
        Touch();
        return lists_.begin();
    }
    Map::iterator end() { return lists_.end(); }
    Map::const_iterator begin() const { return lists_.begin(); }
    Map::const_iterator end() const { return lists_.end(); }
    bool emplace(int lane, List list);  // false, and nothing changed, when the lane is there
    void clear();
    bool empty() const { return lists_.empty(); }
    size_t size() const { return lists_.size(); }
    bool contains(int lane) const { return lists_.contains(lane); }

    // The lane's entries whose tag was `tag` when the sub-list was built, in list order; a
    // destroyed entry stays until the next write, so callers skip entries that are none. The
    // reference holds until the first query of the same lane and tag after a write. Throws
    // std::out_of_range for an unknown lane.
    const List& Tagged(int lane, const std::string& tag) const;
    // How many writes the map has seen; a sub-list built at one count serves until the next.
    uint64_t Version() const { return version_; }

private:
    struct SubList {
        int lane = 0;
        std::string tag;
        uint64_t version = 0;
        List entries;
    };

    void Touch() { ++version_; }

    Map lists_;
    uint64_t version_ = 1;
    // A handful at most (lanes × tags asked); a deque, so that building one sub-list moves no
    // other, and each keeps its storage across rebuilds.
    mutable std::deque<SubList> subLists_;
};
