#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "sandbox/content/Authored.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Sandbox {
namespace {

bool IsTurning(const Json& image)
{
    const Json* direction = image.Find("fillDirection");
    return direction && direction->IsString()
           && (direction->AsString() == "Clockwise" || direction->AsString() == "CounterClockwise");
}

/// The objects of a template, at any depth, whose plain image turns with its fill but has no picture to cut.
void FindSquareTurningFills(const Json& value, const std::string& path, std::vector<std::string>& found)
{
    if (value.IsArray()) {
        for (size_t index = 0; index < value.AsArray().size(); ++index)
            FindSquareTurningFills(value.AsArray()[index], path + "/" + std::to_string(index), found);
        return;
    }
    if (!value.IsObject())
        return;
    if (const Json* image = value.Find("Image");
        image && image->IsObject() && IsTurning(*image) && !image->Find("sprite"))
        found.push_back(path);
    for (const auto& [name, member] : value.AsObject())
        FindSquareTurningFills(member, path + "/" + name, found);
}

TEST(TurningFills, EveryTurningFillHasARoundShapeOrAPicture)
{
    // A plain image cut by a turning fill is a square: a ring or a timer drawn with it shows square wedges that
    // stick out of the round frame it sits in.
    const Files::Path content = Authored::TextFolder().parent_path();
    std::vector<std::string> found;
    size_t turning = 0;
    for (const Files::Path& folder : {content / "builtin", content / "bundles"}) {
        for (const Files::Path& file : Files::ListRecursively(folder)) {
            if (file.extension() != ".json")
                continue;
            const std::string text = Files::ReadText(file);
            if (text.find("Clockwise") == std::string::npos)
                continue;
            ++turning;
            FindSquareTurningFills(Json::Parse(text), file.lexically_relative(content).string(), found);
        }
    }
    EXPECT_GT(turning, 0u);
    EXPECT_THAT(found, testing::IsEmpty());
}

} // namespace
} // namespace Sandbox
