/*
 * Checks small value helpers: hashes, bit flags, swizzles, ranges, list shuffling and member
 * attributes. What can be computed at compile time is held by static assertions, so a wrong result
 * stops the build; the rest runs as ordinary tests.
 */
#include "engine/reflect/TypeBuilder.h"
#include "foundation/tarrow/editor/Attributes.h"
#include "foundation/tarrow/values/BitField.h"
#include "foundation/tarrow/values/HashCode.h"
#include "foundation/tarrow/values/ListExtensions.h"
#include "foundation/tarrow/values/Range.h"
#include "foundation/tarrow/values/Swizzle.h"
#include "tests/support/EngineTest.h"

namespace Tarrow {
namespace {

using ValuesTest = EngineTest;

// The results fit a start of 13 and a factor of 7: (13 * 7 + 1) * 7 + 2 = 646.
static_assert(HashCode::Combine(1, 2) == 646 && HashCode::Combine(1, 2, 3, 4) == 31679);
// Overflow has to wrap to 637 - 8 = 629. Signed overflow is not allowed in a constant expression,
// so signed arithmetic would not compile here.
static_assert(HashCode::Combine(INT32_MAX, INT32_MAX) == 629);
// A 64-bit value folds its upper half into the lower: 1 << 32 counts as 1, and the halves of -1
// cancel to 0.
static_assert(HashCode::Get(int64_t{1} << 32, uint64_t{0}) == 644 && HashCode::Get(int64_t{-1}, 0) == 637);

// The second argument is a mask whose bits must all be set: 6 & 3 is 2, not 3, so the flag is
// missing, while an empty mask passes.
static_assert(BitField::IsFlagSet(6, 2) && !BitField::IsFlagSet(6, 3) && BitField::IsFlagSet(0, 0));
static_assert(BitField::SetFlag(7, 2, false) == 5);

// An underscore in the name writes a zero in that place.
static_assert(Swizzle::X_Z({1, 2, 3}) == Vector3{1, 0, 3} && Swizzle::XZ(Vector3{1, 2, 3}) == Vector2{1, 3});
static_assert(Swizzle::X_Y(Vector2{1, 2}) == Vector3{1, 0, 2} && Swizzle::__Y(Vector3{1, 2, 3}) == Vector3{0, 0, 2});
static_assert(Swizzle::_YZW(Vector4{1, 2, 3, 4}) == Vector4{0, 2, 3, 4});
static_assert(Swizzle::WWWW(Vector4{1, 2, 3, 4}) == Vector4{4, 4, 4, 4}
              && Swizzle::XYZ_(Vector4{1, 2, 3, 4}) == Vector4{1, 2, 3, 0});
static_assert(Swizzle::X_YW(Vector4{1, 2, 3, 4}) == Vector4{1, 0, 2, 4}
              && Swizzle::X_ZW(Vector4{1, 2, 3, 4}) == Vector4{1, 0, 3, 4});
static_assert(Swizzle::XY_(Vector2{1, 2}) == Vector3{1, 2, 0} && Swizzle::__Z(Vector3{1, 2, 3}) == Vector3{0, 0, 3});

// These concepts turn "does not compile" into a value that can be asserted: a swizzle must not
// exist for a vector that lacks the component.
template <class V>
concept HasXZ = requires(V v) { Swizzle::XZ(v); };
template <class V>
concept HasBlank = requires(V v) { Swizzle::__(v); };
template <class V>
concept HasW = requires(V v) { Swizzle::XW(v); };
static_assert(HasXZ<Vector4> && !HasXZ<Vector2> && !HasBlank<Vector4> && !HasW<Vector3> && HasW<Vector4>);

TEST_F(ValuesTest, RangeOrdersClampsAndIntersects)
{
    // The constructor puts the bounds in order, giving 0 to 10.
    const Range range(10, 0);
    EXPECT_EQ(range.GetLerpedValue(1.5f), 10);
    EXPECT_EQ(range.GetNormalizedValue(2.5f), 0.25f);
    // A range without width gives 1 rather than 0 / 0.
    EXPECT_EQ(Range(2, 2).GetNormalizedValue(2), 1);
    EXPECT_EQ(range.IntersectionWith({10, 20}), Range(10, 10));
    // Ranges that do not meet give NaN bounds, which have to be tested with isnan because NaN is
    // not equal to itself.
    EXPECT_TRUE(std::isnan(range.IntersectionWith({11, 20}).MinValue()));
    EXPECT_EQ(range.Encapsulate({11, 20}), Range(0, 20));
    // Loading does not order the bounds: at 0 the result is the stored minimum 4, not 2.
    EXPECT_EQ(FromJson<Range>(R"({"m_minValue": 4, "m_maxValue": 2})").GetLerpedValue(0), 4);
}

TEST_F(ValuesTest, ShuffleDrawsOnceForEachElement)
{
    // A copy of the generator, so its draws leave the shared one alone. Equal next values at the
    // end prove that Shuffle drew six times and the failed GetRandom not at all.
    Random twin = SharedRandom();
    std::vector list{1, 2, 3, 4, 5, 6};
    const auto sorted = list;

    ListExtensions::Shuffle(list);
    EXPECT_THROW(ListExtensions::GetRandom(std::vector<int>()), InvalidOperationError);

    EXPECT_NE(list, sorted);
    EXPECT_TRUE(std::ranges::is_permutation(list, sorted));
    for (int count = 6; count > 0; --count)
        twin.Range(0, count);
    EXPECT_EQ(SharedRandom().NextUInt64(), twin.NextUInt64());
}

TEST_F(ValuesTest, PathAttributeFindsItsBase)
{
    const auto attributes = MemberAttributes().Add("m_path", PathAttribute()).Add("m_path", MinValueAttribute{1});
    PathAttribute path = attributes.Find<PathAttribute>("m_path").value();

    // The last "Assets" in the path counts, and the result stops before it; a path without one
    // gives an empty string.
    EXPECT_EQ(path.RelativePath("/p/Assets/x/Assets"), "/p/Assets/x/");
    EXPECT_EQ(path.RelativePath("/p"), "");
    path.RelativityType = PathAttribute::Relativity::AssetsRelative;
    EXPECT_EQ(path.RelativePath("/p/Assets"), "/p/Assets/");
    EXPECT_FALSE(attributes.Find<MaxValueAttribute>("m_path"));
}

} // namespace
} // namespace Tarrow
