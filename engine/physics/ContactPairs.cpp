#include "engine/physics/ContactPairs.h"

namespace vex {

size_t ContactPairs::Home(Key key) const {
    // Fibonacci hashing: the top bits of the product spread consecutive ids well.
    return size_t((key * 0x9E3779B97F4A7C15ull) >> shift_);
}

int32_t* ContactPairs::Find(Key key) {
    if (size_ == 0) return nullptr;
    const size_t mask = slots_.size() - 1;
    for (size_t i = Home(key);; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.key == key) return &s.value;
        if (s.key == 0) return nullptr;
    }
}

std::pair<int32_t*, bool> ContactPairs::Insert(Key key, int32_t value) {
    if ((size_ + 1) * 2 > slots_.size()) Grow();
    const size_t mask = slots_.size() - 1;
    for (size_t i = Home(key);; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.key == key) return {&s.value, false};
        if (s.key == 0) {
            s.key = key;
            s.value = value;
            ++size_;
            return {&s.value, true};
        }
    }
}

bool ContactPairs::Erase(Key key) {
    if (size_ == 0) return false;
    const size_t mask = slots_.size() - 1;
    size_t hole = Home(key);
    while (slots_[hole].key != key) {
        if (slots_[hole].key == 0) return false;
        hole = (hole + 1) & mask;
    }
    // Shift back every later entry of the run that may sit in the hole, so that no probe from
    // its home crosses an empty slot before reaching it.
    for (size_t i = (hole + 1) & mask; slots_[i].key != 0; i = (i + 1) & mask) {
        const size_t home = Home(slots_[i].key);
        const bool reachable = ((i - home) & mask) >= ((i - hole) & mask);
        if (reachable) {
            slots_[hole] = slots_[i];
            hole = i;
        }
    }
    slots_[hole] = Slot{};
    --size_;
    return true;
}

void ContactPairs::Grow() {
    std::vector<Slot> old = std::move(slots_);
    const size_t capacity = old.empty() ? 64 : old.size() * 2;
    slots_.assign(capacity, Slot{});
    shift_ = 64;
    for (size_t c = capacity; c > 1; c >>= 1) --shift_;
    size_ = 0;
    const size_t mask = capacity - 1;
    for (const Slot& s : old) {
        if (s.key == 0) continue;
        size_t i = Home(s.key);
        while (slots_[i].key != 0) i = (i + 1) & mask;
        slots_[i] = s;
        ++size_;
    }
}

}  // namespace vex
