/*
 * Checks that PerType runs its function once for each dynamic type and afterwards answers from
 * what it kept. OneOfEach makes one object of each Kind, Learn counts its own calls in s_lessons,
 * and the test compares both the answers and that count.
 */
#include "engine/object/PerType.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct Numbered : virtual Object {
    virtual int Number() const = 0;
};

template <int N>
struct Kind final : Numbered {
    int Number() const override { return N; }
};

int s_lessons = 0;

int Learn(const Object& object)
{
    ++s_lessons;
    return dynamic_cast<const Numbered&>(object).Number();
}

template <int... N>
std::vector<std::unique_ptr<Numbered>> OneOfEach(std::integer_sequence<int, N...>)
{
    std::unique_ptr<Numbered> made[] = {std::make_unique<Kind<N>>()...};
    return {std::make_move_iterator(std::begin(made)), std::make_move_iterator(std::end(made))};
}

TEST(PerType, LearnsEachTypeOnceAndNeverConfusesTwo)
{
    // More types than the table of recent ones has room for, so that some share a place in it.
    constexpr int TYPES = 300;
    const auto objects = OneOfEach(std::make_integer_sequence<int, TYPES>());
    PerType<int, &Learn> facts;
    s_lessons = 0;
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < objects.size(); ++i) {
            // Rounds 0 and 2 step by 7, which shares no factor with 300, so each object is visited
            // once: 0, 7, up to 294, then 1. Round 1 goes backwards.
            const size_t at = round == 1 ? objects.size() - 1 - i : (i * 7) % objects.size();
            ASSERT_EQ(facts.Of(*objects[at]), objects[at]->Number()) << "round " << round;
        }
    }
    EXPECT_EQ(s_lessons, TYPES);
    // What is learnt belongs to the type, so a new object of a known one costs no lesson.
    const Kind<5> another;
    EXPECT_EQ(facts.Of(another), 5);
    EXPECT_EQ(s_lessons, TYPES);
}

} // namespace
} // namespace Engine
