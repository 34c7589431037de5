#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace vex {

// A map from unordered pairs of collider ids to a small integer, in one flat open-addressing
// table (linear probing, erase by shifting back, no tombstones). A crowded lane keeps thousands
// of pairs in contact and Box2D reports hundreds of begins and ends a step; here each costs a
// probe or two and no allocation once the table has grown.
//
// Pointers returned by Find and Insert stay valid until the next Insert or Erase.
class ContactPairs {
public:
    using Key = uint64_t;

    // The same key whichever id comes first; ids are never 0, so no key is 0.
    static Key KeyOf(uint32_t a, uint32_t b) {
        return a < b ? (Key(a) << 32) | b : (Key(b) << 32) | a;
    }
    static uint32_t Lower(Key key) { return uint32_t(key >> 32); }
    static uint32_t Higher(Key key) { return uint32_t(key); }

    int32_t* Find(Key key);
    // Adds KEY with VALUE unless it is there; returns its value and whether it was added.
    std::pair<int32_t*, bool> Insert(Key key, int32_t value);
    bool Erase(Key key);
    size_t Size() const { return size_; }

private:
    struct Slot {
        Key key = 0;  // 0: empty
        int32_t value = 0;
    };
    size_t Home(Key key) const;
    void Grow();

    std::vector<Slot> slots_;  // a power of two long, at most half full
    size_t size_ = 0;
    int shift_ = 64;
};

}  // namespace vex
