/*
 * Builds a label whose text is the input, then asks for its caret, plain text and link and builds
 * a draw list; nothing is compared, so only a crash or an escaping exception ends the run badly.
 */
#include "engine/base/Bytes.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/draw/DrawList.h"
#include "engine/ui/text/Label.h"

using namespace Engine;

// Marked-up text comes with translations, and from other players in chat.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Runtime runtime;
    const auto object = SceneObject::Create("Text");
    object->AddComponent<Canvas>();
    const auto label = object->AddComponent<Label>();
    label->SetText(std::string(AsText({data, size})));
    // The low bits of the length choose the layout: 5 bytes give eliding, no wrapping and a
    // minimum font size of 12.
    label->SetElides(size & 1);
    label->SetWraps(size & 2);
    label->SetMinFontSize(size & 4 ? 12 : 0);
    label->SetCaret(label->CaretIndexAt({270, 480}));

    label->PlainText();
    label->LinkAt({270, 480});
    DrawList().Build();
    return 0;
}
