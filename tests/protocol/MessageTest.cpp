/*
 * Pins down how generated messages behave in memory: sub-messages, oneofs, copying, equality,
 * hashing, merging, text and enumeration names. Most cases use the small Sample message, where
 * each kind of field is at hand. Replacing and the settings messages show the second rule for
 * merging a oneof, by which the incoming member replaces the old one whole.
 */
#include "protocol/platform/GameBackgroundModeActions.h"
#include "protocol/runtime/Fields.h"
#include "protocol/settings/ClientCombatV2GameMasterTemplates.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "protocol/settings/ClientVivurGameMasterTemplates.h"
#include "tests/protocol/Replacing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Testing {
namespace {

using Color = Sample::Types::Color;
using Choice = Sample::ChoiceOneofCase;

TEST(MessageTest, ReadingThroughAnAbsentSubMessageThrows)
{
    Sample message;
    EXPECT_THROW((void)message.Child->Number, Engine::NullReferenceError);
    EXPECT_THROW((void)message.Chosen()->Number, Engine::NullReferenceError);
    // OrDefault is the way to read without the exception: an absent member gives an empty message.
    EXPECT_EQ(message.Child.OrDefault(), message.Chosen().OrDefault());
    EXPECT_FALSE(message.Child);

    // Mutable creates the absent child, so the 2 ends up two levels down.
    message.Child.Mutable().Child = Sample{.Number = 2};
    // The source lies inside the value being replaced, so it has to be taken out before the old
    // child is destroyed.
    message.Child = message.Child->Child;
    EXPECT_EQ(message.Child->Number, 2);
    message.Child.Reset();
    EXPECT_EQ(message, Sample{});
}

TEST(MessageTest, AOneofHoldsOneMember)
{
    Sample message;
    message.SetTint(Color::BLUE);
    EXPECT_EQ(message.Tint(), Color::BLUE);

    // Asking for the mutable member already switches the oneof to it, which is why Tint reads as
    // unset afterwards.
    message.MutableChosen().SetWord("inner");
    EXPECT_EQ(Engine::EnumName(message.ChoiceCase()), "Chosen");
    EXPECT_EQ(message.Tint(), Color::UNSET);

    // The argument belongs to the member that this call removes, so the text must survive the
    // switch.
    message.SetWord(message.Chosen()->Word());
    EXPECT_EQ(message.Word(), "inner");
    EXPECT_FALSE(message.Chosen());

    // False is the default value, but a oneof also records which member is set, so the message is
    // no longer equal to an empty one.
    message.SetFlag(false);
    EXPECT_NE(message, Sample{});
    message.ClearChoice();
    EXPECT_EQ(message.ChoiceCase(), Choice::None);
    EXPECT_EQ(message, Sample{});
}

TEST(MessageTest, CopiesShareNothing)
{
    Sample original{.Child = Sample{}, .Named = {{"a", {}}}};
    original.SetChosen({});
    const Engine::Bytes before = original.ToBytes();

    Sample copy = original.Clone();
    EXPECT_EQ(copy, original);
    // Writes through a sub-message, a map value and a oneof member at once. If the clone shared
    // any of the three, the original's bytes would change.
    copy.Child->Number = copy.Named["a"].Number = copy.MutableChosen().Number = 1;
    EXPECT_EQ(original.ToBytes(), before);
}

TEST(MessageTest, EqualityAndHashIgnoreMapOrderAndTheSignOfZero)
{
    Sample a{.Real = 0.0F, .Amounts = {{1, 2}, {3, 4}}};
    Sample b{.Real = -0.0F, .Amounts = {{3, 4}, {1, 2}}};
    a.SetWeight(0.0);
    b.SetWeight(-0.0);
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<Sample>{}(a), std::hash<Sample>{}(b));

    // NaN makes two messages differ, yet a message still equals itself, although its NaN does not.
    a.Real = b.Real = NAN;
    EXPECT_NE(a, b);
    EXPECT_EQ(a, a);

    Sample known{.Number = 64, .Numbers = {2, (int64_t{4} << 32) + 1}};
    known.SetFlag(true);
    // The second number folds its high half 4 and low half 1 into 5, and the list gives 2 * 31 + 5
    // = 67. With 64 for Number, 1 for the true flag, the oneof's field number and a starting 1,
    // everything is combined by exclusive or.
    EXPECT_EQ(known.GetHashCode(), 1 ^ 64 ^ (2 * 31 + 5) ^ 1 ^ Sample::FlagFieldNumber);
}

TEST(MessageTest, MergeTakesWhatIsSet)
{
    Sample target{.Number = 1, .Real = 2, .Child = Sample{.Number = 3}, .Numbers = {1}, .Amounts = {{1, 1}, {2, 2}}};
    // Negative zero counts as not set, so Real stays 2. A map entry is taken whatever its value,
    // so key 1 becomes 0, while list elements are appended.
    target.MergeFrom(
        Sample{.Real = -0.0F, .Text = "t", .Child = Sample{.Text = "c"}, .Numbers = {2}, .Amounts = {{1, 0}}});
    const Sample expected{.Number = 1,
                          .Real = 2,
                          .Text = "t",
                          .Child = Sample{.Number = 3, .Text = "c"},
                          .Numbers = {1, 2},
                          .Amounts = {{1, 0}, {2, 2}}};
    EXPECT_EQ(target, expected);

    // The list grows while it is also the source, so the merge must neither lose its place nor run
    // on: two elements become four.
    target.MergeFrom(target);
    EXPECT_EQ(target.Numbers, (std::vector<int64_t>{1, 2, 1, 2}));
}

TEST(MessageTest, MergingTheSameOneofMemberFollowsTheFilesRule)
{
    // Runs the same steps on either class. The result is returned by value because the target ends
    // with the call.
    const auto merged = []<class T>(T target) {
        T source;
        target.SetChosen({.Number = 1});
        source.SetChosen({.Text = "t"});
        target.MergeFrom(source);
        return *target.Chosen();
    };
    EXPECT_EQ(merged(Sample{}), (Sample{.Number = 1, .Text = "t"}));
    // Number is gone here, since the incoming member replaced the old one, while Sample above
    // combined the two.
    EXPECT_EQ(merged(Replacing{}), Sample{.Text = "t"});
}

TEST(MessageTest, SettingsTakeTheSameOneofMemberWhole)
{
    namespace Settings = Corvane::SharedProtos::Settings;
    Settings::ClientCorvaneGameMasterTemplateProto anyTemplate, otherTemplate;
    anyTemplate.SetClientRaidSettingsTemplate({.AutoRevivePercentage = 0.5F});
    otherTemplate.SetClientRaidSettingsTemplate({.PickMoveDurationSeconds = 20});
    anyTemplate.MergeFrom(otherTemplate);
    // The 0.5 set before the merge is lost. The two pairs below repeat this for messages from the
    // other settings files.
    EXPECT_EQ(*anyTemplate.ClientRaidSettingsTemplate(),
              (Settings::ClientRaidSettingsTemplateProto{.PickMoveDurationSeconds = 20}));

    Settings::CombatCardBehaviorV2TemplateProto behavior, otherBehavior;
    behavior.SetAttackBehavior({.DamageMultiplier = 2});
    Settings::CardAttackBehaviorV2TemplateProto attack;
    attack.SetDamage(7);
    otherBehavior.SetAttackBehavior(attack);
    behavior.MergeFrom(otherBehavior);
    EXPECT_EQ(*behavior.AttackBehavior(), attack);

    Settings::VivurCombatStationActionTemplateProto action, otherAction;
    action.SetAttackAction({.DamageAmount = 3});
    otherAction.SetAttackAction({.IsAttackAction = true});
    action.MergeFrom(otherAction);
    EXPECT_EQ(*action.AttackAction(), (Settings::VivurCombatStationAttackActionTemplateProto{.IsAttackAction = true}));
}

TEST(MessageTest, TextShowsWhatIsSet)
{
    Sample message{.LAST = -1,
                   .Text = "a\"\n",
                   .Child = Sample{.Color = Color(7)},
                   .Color = Color::BLUE,
                   .Numbers = {1, 2},
                   .Named = {{"k", {}}},
                   .Blob = {1, 2}};
    message.SetFlag(false);
    // Unset fields such as Number are left out, but the oneof's false is shown because it was set.
    // An enumeration value without a name appears as its number, a line break as \x0a, and bytes
    // only by their count.
    EXPECT_EQ(fmt::format("{}", message),
              R"({LAST: -1, Text: "a\"\x0a", Child: {Color: 7}, Color: BLUE, Numbers: [1, 2], Named: {"k": {}}, )"
              R"(Flag: false, Blob: <2 bytes>})");
}

TEST(MessageTest, EnumerationsHaveTheirCppNamesBothWays)
{
    using Veltrix::Platform::Protos::GameBackgroundModeAction;
    EXPECT_EQ(Engine::ParseEnum<Color>("BLUE"), Color::BLUE);
    EXPECT_EQ(Engine::ParseEnum<Color>("COLOR_BLUE"), std::nullopt);
    // Digits are not a name; only ParseEnumOrNumber accepts them, even for a value that has no
    // name.
    EXPECT_EQ(Engine::ParseEnum<Color>("7"), std::nullopt);
    EXPECT_EQ(Engine::ParseEnumOrNumber<Color>("7"), Color(7));
    EXPECT_EQ(Engine::EnumName(Color(-7)), "-7");

    // The schema prefixes these names, which another enumeration of the package also uses.
    EXPECT_EQ(Engine::ParseEnum<GameBackgroundModeAction>("REGISTER_BACKGROUND_SERVICE"),
              GameBackgroundModeAction(230000));
    EXPECT_EQ(Engine::EnumName(GameBackgroundModeAction(230001)), "GET_CLIENT_BGMODE_SETTINGS");
    EXPECT_EQ(Engine::EnumName(Choice::Weight), "Weight");
    EXPECT_EQ(Engine::ParseEnum<Choice>("Chosen"), Choice::Chosen);
}

TEST(MessageTest, AUnionMemberIsChosenByItsClass)
{
    // A type is listed once for each member that uses it, so repeats stay in.
    EXPECT_EQ(Protocol::MemberTypesOf(Sample::TYPE), (std::vector{&Sample::TYPE, &Sample::TYPE}));

    // Wrap finds the member by the class of the message it is given, here Chosen, and sets it in a
    // new Replacing.
    const Protocol::AnyMessage wrapped = Protocol::Wrap(Replacing::TYPE, Sample{.Number = 4});
    EXPECT_EQ(wrapped.As<Replacing>().Chosen()->Number, 4);
    EXPECT_THROW(wrapped.As<Sample>(), Engine::InvalidCastError);
    EXPECT_FALSE(wrapped.View().TryAs<Sample>());
    // Replacing has no member of this class, which is an error rather than an empty result.
    EXPECT_THROW(Protocol::Wrap(Replacing::TYPE, Rarities{}), Engine::ArgumentError);
}

} // namespace
} // namespace Testing
