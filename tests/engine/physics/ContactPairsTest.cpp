/*
 * Checks the table that maps an unordered pair of ids to a number: first its keys and its insert,
 * find and erase one at a time, then long random runs against a std::map given the same
 * operations. The runs are seeded with the number of ids, so a failure repeats.
 */
#include "engine/physics/ContactPairs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

namespace vex {
namespace {

TEST(ContactPairs, KeyIgnoresOrder) {
    EXPECT_EQ(ContactPairs::KeyOf(3, 9), ContactPairs::KeyOf(9, 3));
    EXPECT_NE(ContactPairs::KeyOf(3, 9), ContactPairs::KeyOf(3, 10));
    EXPECT_EQ(ContactPairs::Lower(ContactPairs::KeyOf(9, 3)), 3u);
    EXPECT_EQ(ContactPairs::Higher(ContactPairs::KeyOf(9, 3)), 9u);
}

TEST(ContactPairs, InsertFindsWhatIsThere) {
    ContactPairs pairs;
    const auto key = ContactPairs::KeyOf(1, 2);
    EXPECT_EQ(pairs.Find(key), nullptr);
    EXPECT_FALSE(pairs.Erase(key));
    auto [value, added] = pairs.Insert(key, 7);
    EXPECT_TRUE(added);
    *value = 8;
    // A second insert under the same key stores nothing: it hands back the value already there, so
    // 8 stands and 9 is dropped.
    auto [again, addedAgain] = pairs.Insert(key, 9);
    EXPECT_FALSE(addedAgain);
    EXPECT_EQ(*again, 8);
    EXPECT_TRUE(pairs.Erase(key));
    EXPECT_EQ(pairs.Find(key), nullptr);
    EXPECT_EQ(pairs.Size(), 0u);
}

// Long runs of inserts and erases over a few ids (dense collisions in the table, erases in the
// middle of probe runs, growth) must agree with an ordered map at every step.
TEST(ContactPairs, AgreesWithAMapThroughChurn) {
    // Four ids make just 6 pairs, so the same keys keep coming back; 400 make 79800, so the table
    // has to grow.
    for (uint32_t ids : {4u, 40u, 400u}) {
        ContactPairs pairs;
        std::map<ContactPairs::Key, int32_t> expected;
        std::mt19937 random(ids);
        std::uniform_int_distribution<uint32_t> id(1, ids);
        for (int i = 0; i < 20000; ++i) {
            const uint32_t a = id(random);
            uint32_t b = id(random);
            // A pair needs two different ids. The replacement stays within 1..ids: with 4 ids, a =
            // 2 gives b = 3 and a = 4 wraps round to 1.
            if (a == b) b = a % ids + 1;
            const auto key = ContactPairs::KeyOf(a, b);
            if (random() % 3 == 0) {
                EXPECT_EQ(pairs.Erase(key), expected.erase(key) == 1);
            } else {
                const bool added = pairs.Insert(key, i).second;
                EXPECT_EQ(added, expected.emplace(key, i).second);
            }
            ASSERT_EQ(pairs.Size(), expected.size());
        }
        for (uint32_t a = 1; a <= ids; ++a) {
            for (uint32_t b = a + 1; b <= ids && b < a + 50; ++b) {
                const auto key = ContactPairs::KeyOf(a, b);
                const int32_t* value = pairs.Find(key);
                auto it = expected.find(key);
                ASSERT_EQ(value != nullptr, it != expected.end()) << a << "-" << b;
                if (value) {
                    EXPECT_EQ(*value, it->second);
                }
            }
        }
    }
}

}  // namespace
}  // namespace vex
