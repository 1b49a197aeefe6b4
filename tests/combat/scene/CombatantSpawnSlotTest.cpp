/*
 * Parses one scene with five spawn slots, turns the authoring marks on and sorts the debug lines
 * of a frame by the slot they belong to. A line is matched to its nearest slot, then counted as a
 * facing ray or a piece of the sphere, and its colour is remembered in that slot's Marks. The
 * totals are compared only after the last line is sorted.
 */
#include "combat/combatants/CombatantSpawnSlot.h"
#include "engine/content/Content.h"
#include "engine/debug/DebugLines.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <optional>

namespace Tavro {
namespace {

using CombatantSpawnSlotTest = EngineTest;

// "Background" leaves m_slotType out, so the component's default has to draw a colour of its own
// as well.
constexpr std::string_view SLOTS = R"({"children": {
    "None": {"CombatantSpawnSlot": {"m_slotType": "None"}},
    "Player": {"position": [3, 0, 0], "rotation": [0, 90, 0], "CombatantSpawnSlot": {"m_slotType": "Player"}},
    "NPC": {"position": [6, 0, 0], "CombatantSpawnSlot": {"m_slotType": "NPC"}},
    "Background": {"position": [9, 0, 0], "CombatantSpawnSlot": {}},
    "BackgroundIntro": {"position": [12, 2, -1], "rotation": [-90, 0, 0],
                        "CombatantSpawnSlot": {"m_slotType": "BackgroundIntro"}}}})";

struct Marks {
    Vector3 position;
    Vector3 facing;
    int rays = 0;
    int wires = 0;
    std::optional<Color> color;
};

// For authoring, each slot marks where it stands and where it faces, in a colour of its type's own.
TEST_F(CombatantSpawnSlotTest, EachSlotMarksItsFacingAndASphereInItsTypesColour)
{
    Instantiate(Content::Parse<SceneObject>(SLOTS));
    RunFrames();
    EXPECT_EQ(Engine::DebugLines::OfThisFrame().size(), 0U) << "play draws no marks";
    Engine::DebugLines::ShowAuthoringMarks(true);
    RunFrames();

    // The facings follow the rotations in SLOTS: 90 about y turns forward to right, -90 about x
    // turns it up.
    std::vector<Marks> slots = {{{0, 0, 0}, Vector3::Forward()},
                                {{3, 0, 0}, Vector3::Right()},
                                {{6, 0, 0}, Vector3::Forward()},
                                {{9, 0, 0}, Vector3::Forward()},
                                {{12, 2, -1}, Vector3::Up()}};
    constexpr float EPSILON = 1e-4f;
    for (const Engine::DebugLine& line : Engine::DebugLines::OfThisFrame()) {
        EXPECT_EQ(line.view, Engine::LineView::Gizmos) << "only the authoring view shows them";
        // Slots stand at least 3 apart and no expected mark reaches further than 1 from its slot,
        // so the nearest one is the owner.
        const auto slot = std::ranges::min_element(
            slots, {}, [&](const Marks& marks) { return Distance(line.from, marks.position); });
        if (Distance(line.from, slot->position) < EPSILON && Distance(line.to, slot->position + slot->facing) < EPSILON)
            ++slot->rays;
        else if (std::abs(Distance(line.from, slot->position) - 0.5f) < EPSILON
                 && std::abs(Distance(line.to, slot->position) - 0.5f) < EPSILON)
            ++slot->wires;
        else
            ADD_FAILURE() << "a line off the marks of the slot at x = " << slot->position.x;
        // The first line of a slot is compared with itself, later ones with the line before.
        EXPECT_EQ(slot->color.value_or(line.color), line.color) << "one colour a slot";
        slot->color = line.color;
    }

    for (size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "the slot at x = " << slots[i].position.x);
        EXPECT_EQ(slots[i].rays, 1);
        EXPECT_EQ(slots[i].wires, 3 * 21) << "three closed circles of twenty segments";
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(slots[i].color, slots[j].color) << "each type has a colour of its own";
    }
}

} // namespace
} // namespace Tavro
