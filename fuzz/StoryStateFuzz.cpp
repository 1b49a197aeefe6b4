/*
 * Loads the input as a saved state of one fixed story, checks that the state survives saving and
 * loading, then plays on from it. The order matters: the round trip is compared before play
 * changes the story. A state may be refused on loading and play may stop with a StoryError, but a
 * state that was accepted must save to text that loads again.
 */
#include "missions/ink/Story.h"

using namespace Tavro::Ink;

namespace {

// A story with a shuffle, a list, a function, a tunnel, a thread and choices, as the ink compiler writes it.
constexpr std::string_view STORY =
    R"json({"inkVersion":21,"root":[[{"->":"meet"},["done",{"#n":"g-0"}],null],"done",{"meet":[["^Hello ",["ev","visit",2,"seq","/ev","ev","du",0,"==","/ev",{"->":".^.s0","c":true},"ev","du",1,"==","/ev",{"->":".^.s1","c":true},"nop",{"s0":["pop","^there",{"->":".^.^.17"},null],"s1":["pop","^friend",{"->":".^.^.17"},null],"#f":5}],"^. ","ev",{"VAR?":"moods"},"out","/ev","\n","ev",{"VAR?":"trust"},{"f()":"twice"},"/ev",{"temp=":"doubled"},"\n","thread",{"->":"side"},"ev","str","^Trust","/str","/ev",{"*":".^.c-0","flg":20},["ev",{"^->":"meet.0.22.$r1"},{"temp=":"$r"},"str",{"->":".^.s"},[{"#n":"$r1"}],"/str",{"VAR?":"trust"},2,">","/ev",{"*":".^.^.c-1","flg":19},{"s":["^Leave ",{"->":"$r","var":true},null]}],{"c-0":["\n","ev",{"VAR?":"trust"},{"VAR?":"doubled"},"+",{"VAR=":"trust","re":true},"/ev",{"->t->":"tunnel"},{"->":"meet"},{"#f":5}],"c-1":["ev",{"^->":"meet.0.c-1.$r2"},"/ev",{"temp=":"$r"},{"->":".^.^.22.s"},[{"#n":"$r2"}],"end","\n",{"#f":5}]}],{"#f":3}],"side":[[["ev",{"^->":"side.0.0.$r1"},{"temp=":"$r"},"str",{"->":".^.s"},[{"#n":"$r1"}],"/str","/ev",{"*":".^.^.c-0","flg":2},{"s":["^Wave ",{"->":"$r","var":true},null]}],{"c-0":["ev",{"^->":"side.0.c-0.$r2"},"/ev",{"temp=":"$r"},{"->":".^.^.0.s"},[{"#n":"$r2"}],{"->":"meet"},"\n",null]}],null],"tunnel":["^In the tunnel. ","ev",1,3,"rnd","out","/ev","\n","ev","void","/ev","->->",null],"twice":[{"temp=":"x"},"ev",{"VAR?":"x"},2,"*","/ev","~ret",null],"global decl":["ev",{"list":{"moods.wary":2}},{"VAR=":"moods"},1,{"VAR=":"trust"},{"^->":"meet"},{"VAR=":"seen"},"/ev","end",null]}],"listDefs":{"moods":{"calm":1,"wary":2,"angry":3}}})json";

constexpr int64_t STEP_LIMIT = 20000;
// Choices in this story lead back to "meet", so play could go round without end; this caps the
// number of lines and choices taken in a run.
constexpr int TURNS = 40;

} // namespace

// The input is a saved state of that story.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Read once and shared by both stories and by later runs, which works because the content is
    // const and each Story keeps its own state.
    static const auto content = std::shared_ptr<const StoryContent>(StoryContent::Read(STORY));
    Story story(content);
    story.SetStepLimit(STEP_LIMIT);
    try {
        story.LoadState(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const StoryFormatError&) {
        return 0;
    }
    // The comparison is between two saves, not with the input, which may spell the same state with
    // other spacing or key order. The second load stands outside any try, so refusing the story's
    // own output ends the run.
    const std::string loaded = story.SaveState();
    Story again(content);
    again.LoadState(loaded);
    if (again.SaveState() != loaded)
        std::abort();
    // Here a StoryError is an accepted ending, as a loadable state can still lead to a failure in
    // play.
    try {
        for (int turn = 0; turn < TURNS; ++turn) {
            if (story.CanContinue())
                story.Continue();
            else if (const auto choices = story.CurrentChoices(); !choices.empty())
                story.ChooseChoiceIndex(turn % static_cast<int>(choices.size()));
            else
                break;
        }
    } catch (const StoryError&) {
    }
    return 0;
}
