/*
 * Checks that a member pointer yields the bare member name at compile time, and that type
 * descriptions use this name as their key unless another is given. The sample types make the
 * printed class name awkward with template arguments, nesting and anonymous namespaces. The last
 * test registers two described types and compares the keys that come out.
 */
#include "engine/reflect/MemberName.h"
#include "engine/reflect/TypeBuilder.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {

namespace Outer::Inner {

template <class A, int N>
struct Box {
    A m_value;
    void Open();
};

// Takes a member pointer as its argument, so the class's own printed name contains another
// member's name.
template <auto Member>
struct Tagged {
    int m_tagged;
};

struct Plain {
    int m_plain;
    void Nudge();
    // The second overload makes a bare &Plain::Nudge ambiguous, so a use must cast to the wanted
    // signature.
    void Nudge(int steps);
};

} // namespace Outer::Inner

namespace {

struct Hidden {
    int m_hidden;
};

struct Base {
    int m_base;
};

// Taking &Derived::m_base yields a pointer typed as a member of Base, not of Derived.
struct Derived : Base {
    int m_own;
};

template <class T>
struct Wrapper {
    struct Nested {
        T m_deep;
    };
};

using namespace Outer::Inner;

// Whatever the class's printed name holds, only the member's own name comes out.
static_assert(MemberName<&Plain::m_plain>() == "m_plain");
static_assert(MemberName<&Box<int, 2>::m_value>() == "m_value");                 // ", " in the arguments
static_assert(MemberName<&Box<Box<Plain, 1>, 3>::m_value>() == "m_value");       // "::" in the arguments
static_assert(MemberName<&Box<int, 2>::Open>() == "Open");                       // a method
static_assert(MemberName<&Tagged<&Plain::m_plain>::m_tagged>() == "m_tagged");   // a member among the arguments
static_assert(MemberName<&Wrapper<Box<char, 4>>::Nested::m_deep>() == "m_deep"); // a class inside a template
static_assert(MemberName<&Hidden::m_hidden>() == "m_hidden");                    // "(anonymous namespace)"
static_assert(MemberName<&Derived::m_base>() == "m_base");                       // printed as the base's
static_assert(MemberName<static_cast<void (Plain::*)(int)>(&Plain::Nudge)>() == "Nudge"); // one of two overloads

template <class T>
struct Shelf {
    static void Describe(TypeBuilder<Shelf>& type)
    {
        // The builder's type depends on T, so the template keyword is needed before Field; without
        // it the angle bracket would be read as less-than.
        type.template Field<&Shelf::m_item>().template Field<&Shelf::m_count>("Count", Optional);
    }

    T m_item{};
    int m_count = 0;
};

// Describes a private field, an inherited one and one of two overloads. Describe is a member, so
// it may name the private m_door.
class Cupboard final : public Base {
public:
    static void Describe(TypeBuilder<Cupboard>& type)
    {
        type.Field<&Cupboard::m_base>()
            .Field<&Cupboard::m_door>()
            .Method<&Cupboard::Close>()
            .Method<static_cast<void (Cupboard::*)(int)>(&Cupboard::Open)>("OpenBy");
    }

    void Close() {}
    void Open() {}
    void Open(int) {}

private:
    float m_door = 0;
};

// Flattens a description to strings, fields first and then methods, in the order they were
// registered. Optional fields gain a question mark and methods gain brackets, so one comparison
// covers name, kind and order.
std::vector<std::string> FieldKeys(const Type& type)
{
    std::vector<std::string> keys;
    for (const FieldInfo& field : type.Describe().fields)
        keys.push_back(field.name + (field.isOptional ? "?" : ""));
    for (const MethodInfo& method : type.Describe().methods)
        keys.push_back(method.name + "()");
    return keys;
}

TEST(MemberNameTest, ContentKeysComeFromTheMembersUnlessGiven)
{
    EXPECT_THAT(FieldKeys(RegisterType<Shelf<std::string>>()), testing::ElementsAre("m_item", "Count?"));
    EXPECT_THAT(FieldKeys(RegisterType<Cupboard>()), testing::ElementsAre("m_base", "m_door", "Close()", "OpenBy()"));
}

} // namespace
} // namespace Engine
