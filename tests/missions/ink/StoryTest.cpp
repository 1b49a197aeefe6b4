// What the differential test cannot show: how our runtime refuses bad story JSON and bad states, and the game's
// calls used the wrong way.

#include "missions/ink/Story.h"

#include <gtest/gtest.h>

namespace Tavro::Ink {
namespace {

/// A story of two lines and a choice between two knots.
constexpr std::string_view TWO_KNOTS = R"({"inkVersion":21,"root":[["^Hello.","\n","ev","str","^Left","/str","/ev",
    {"*":"0.c-0","flg":20},"ev","str","^Right","/str","/ev",{"*":"0.c-1","flg":20},
    {"c-0":["\n",{"->":"left"},{"#f":5}],"c-1":["\n",{"->":"right"},{"#f":5}]}],"done",
    {"left":["^Went left.","\n","end",null],"right":["^Went right.","\n","end",null],
     "global decl":["ev",3,{"VAR=":"gold"},"/ev","end",null]}],"listDefs":{}})";

// Puts a root container into an otherwise valid story, so that a test spells out only the part it
// is about.
std::string Wrapped(std::string_view root)
{
    // The doubled braces come out as single ones, and the lone pair takes the root. The root is
    // inserted as it is, so its own braces need no doubling and broken content passes through.
    return fmt::format(R"({{"inkVersion":21,"root":{},"listDefs":{{}}}})", root);
}

TEST(StoryTest, RefusesMalformedStoriesNamingWhere)
{
    struct Case {
        std::string json;
        std::string message;
    };
    // The first five cases fail on the document itself, the rest on an item inside the root. A
    // place is given by index or name from the root: in the "knot" case "^x" is item 0 and "bogus"
    // item 1, hence "knot.1". A divert to nowhere is refused on reading, before it is ever played.
    // A null may only close a container, so the first null in the last case is an error.
    const Case cases[] = {
        {"{not json", "is no JSON"},
        {R"({"root":[null]})", "names no \"inkVersion\""},
        {R"({"inkVersion":22,"root":[null]})", "newer than this runtime's 21"},
        {R"({"inkVersion":17,"root":[null]})", "older than the oldest"},
        {R"({"inkVersion":21})", "has no \"root\""},
        {Wrapped(R"(["done",{"knot":["^x","bogus",null]}])"), "at knot.1: unknown item \"bogus\""},
        {Wrapped(R"([[{"->":"nowhere"},null],null])"), "at 0.0: nothing is at the path \"nowhere\""},
        {Wrapped(R"([[],null])"), "at 0: a container must be an array"},
        {Wrapped(R"([{"what":1},null])"), "at 0: unknown object"},
        {Wrapped(R"(["ev",{"list":{"noDot":1}},null])"), "must be named as list.item"},
        {Wrapped(R"(["ev",{"*":"0","flg":"x"},null])"), "\"flg\" must be a whole number"},
        {Wrapped(R"(["ev",{"CNT?":"0"},null])"), "names no container"},
        {Wrapped(R"([null,null])"), "at 0: unexpected null"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.json);
        try {
            Story story(row.json);
            ADD_FAILURE() << "read without an error";
        } catch (const StoryFormatError& error) {
            // Looks for a part of the message, so the wording around it may change without
            // breaking the case.
            EXPECT_NE(std::string(error.what()).find(row.message), std::string::npos) << error.what();
        }
    }
}

TEST(StoryTest, SavedStateReadsBackAndPlaysOn)
{
    Story story(TWO_KNOTS);
    // One call returns one line, but it also runs on past the line's end far enough to collect
    // both choices.
    EXPECT_EQ(story.Continue(), "Hello.\n");
    ASSERT_EQ(story.CurrentChoices().size(), 2u);
    const std::string saved = story.SaveState();

    Story resumed(TWO_KNOTS);
    resumed.LoadState(saved);
    // Saving right after loading must give the same text to the byte, so nothing is lost and the
    // order of the output is stable.
    EXPECT_EQ(resumed.SaveState(), saved);
    ASSERT_EQ(resumed.CurrentChoices().size(), 2u);
    EXPECT_EQ(resumed.CurrentChoices()[1].text, "Right");
    resumed.ChooseChoiceIndex(1);
    EXPECT_EQ(resumed.Continue(), "Went right.\n");
    EXPECT_FALSE(resumed.CanContinue());

    // Works on a story that has already ended: the text starts over, and "gold" is again the 3
    // that "global decl" gives it.
    resumed.ResetState();
    EXPECT_EQ(resumed.Continue(), "Hello.\n");
    EXPECT_EQ(resumed.Variable("gold")->integer, 3);
}

TEST(StoryTest, RefusesBadStatesAndKeepsItsOwn)
{
    Story story(TWO_KNOTS);
    story.Continue();
    const std::string before = story.SaveState();
    std::string otherStory = before;
    // Swaps seven characters, the quotes included, for seven others. The JSON stays well formed
    // and only the container it names is missing from the story, so this state fails on its
    // content and not on its form.
    otherStory.replace(otherStory.find("\"0.c-1\""), 7, "\"0.c-9\"");
    const std::pair<std::string, std::string> cases[] = {
        {"", "is no JSON"},
        {"[]", "must be an object"},
        {R"({"stateVersion":2})", "version 2 of the state"},
        {R"({"stateVersion":1,"threads":[]})", "at least one thread"},
        {otherStory, "no container \"0.c-9\""},
    };
    for (const auto& [json, message] : cases) {
        SCOPED_TRACE(json);
        try {
            story.LoadState(json);
            ADD_FAILURE() << "loaded without an error";
        } catch (const StoryFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
        // A refused load must leave the state as it was. One story goes through all the cases, so
        // a trace left by one of them would also show in those after it.
        EXPECT_EQ(story.SaveState(), before);
    }
}

TEST(StoryTest, ANumberWrittenWithAPointIsAFloat)
{
    // A compiler may write 3.0 for a float without a fraction; whole numbers are written without a point.
    const struct {
        std::string_view divisor;
        std::string_view line;
    } cases[] = {{"3.0", "2.3"}, {"3", "2\n"}, {"2.5", "2.8"}};
    // 7 / 3.0 is 2.333..., checked only by its first digits; 7 / 3 with whole numbers is 2, and
    // the newline in "2\n" rules out "2.3"; 7 / 2.5 is 2.8.
    for (const auto& [divisor, line] : cases) {
        Story story(Wrapped(fmt::format(R"([["ev",7,{},"/","out","/ev","\n","done",null],"done",null])", divisor)));
        EXPECT_TRUE(story.Continue().starts_with(line)) << "7 / " << divisor;
    }
}

TEST(StoryTest, WrongCallsAndBrokenStoriesThrow)
{
    Story story(TWO_KNOTS);
    EXPECT_THROW(story.ChooseChoiceIndex(0), Engine::OutOfRangeError); // it can still continue
    story.Continue();
    // Two choices are on offer, so 0 and 1 are valid and 2 is the first index past them.
    EXPECT_THROW(story.ChooseChoiceIndex(2), Engine::OutOfRangeError);
    // The story is waiting for a choice, so there is no next line to give.
    EXPECT_THROW(story.Continue(), StoryError);

    // A divert through a variable that holds no target: the line before it still comes out whole.
    Story broken(Wrapped(R"([["^Before.","\n",{"->":"target","var":true},null],"done",
        {"global decl":["ev",0,{"VAR=":"target"},"/ev","end",null]}])"));
    // "target" is declared as the plain number 0, so the divert has nowhere to go. The finished
    // line is returned without an error, and the next call throws.
    EXPECT_EQ(broken.Continue(), "Before.\n");
    try {
        broken.Continue();
        ADD_FAILURE() << "continued without an error";
    } catch (const StoryError& error) {
        EXPECT_STREQ(error.what(), "Tried to divert to a target from a variable, but the variable (target) didn't "
                                   "contain a divert target, it was empty/null (the value 0).");
    }
    EXPECT_FALSE(broken.CanContinue());
}

TEST(StoryTest, StoriesThatCannotGoOnFailInsteadOfHanging)
{
    // In the first case the container at "0" holds only a divert to itself. The other two divide
    // whole numbers by zero, once with "/" and once with "%", and both must end in a StoryError.
    const std::pair<std::string, std::string> cases[] = {
        // A loop that never writes a line.
        {Wrapped(R"([[{"->":"0"},null],"done",null])"), "took more than 1000 steps"},
        {Wrapped(R"(["ev",1,0,"/","out","/ev","\n","done",null])"), "Division by zero"},
        {Wrapped(R"(["ev",1,0,"%","out","/ev","\n","done",null])"), "Division by zero"},
    };
    for (const auto& [json, message] : cases) {
        SCOPED_TRACE(json);
        Story story(json);
        // Set before the first Continue. 1000 steps end the loop quickly and are far more than the
        // few items of the division cases need.
        story.SetStepLimit(1000);
        try {
            story.Continue();
            ADD_FAILURE() << "continued without an error";
        } catch (const StoryError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
        // After the error the story counts as stopped, so a caller that loops while CanContinue is
        // true comes to an end.
        EXPECT_FALSE(story.CanContinue());
    }
}

} // namespace
} // namespace Tavro::Ink
