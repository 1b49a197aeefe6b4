/*
 * Checks that component references which content leaves out are filled with default views that
 * show, take taps and carry the field's name. Parsed content gets them once DefaultViews is
 * installed, and a component made in code gets them from an explicit call. What content does say,
 * an explicit null included, has to win over the defaults.
 */
#include "sandbox/content/DefaultViews.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/widgets/Button.h"
#include "tests/support/EngineTest.h"

namespace Sandbox {
namespace {

// Its next field is of its own type. Filling that too would go on without end, so the first test
// expects it to stay empty.
struct TestRow final : Component {
    static void Describe(TypeBuilder<TestRow>& type)
    {
        type.Field<&TestRow::buy>("m_buy").Field<&TestRow::next>("m_next");
    }

    Ref<Button> buy;
    Ref<TestRow> next;
};

// The names given here are the keys that content uses and the names of the views made for them. An
// Optional field is left empty.
struct TestScreen final : Component {
    static void Describe(TypeBuilder<TestScreen>& type)
    {
        type.Field<&TestScreen::title>("m_title")
            .Field<&TestScreen::close>("m_close")
            .Field<&TestScreen::row>("m_row")
            .Field<&TestScreen::rowPrefab>("m_rowPrefab")
            .Field<&TestScreen::hint>("m_hint", Optional);
    }

    Ref<Label> title;
    Ref<Button> close;
    Ref<TestRow> row;
    Ref<TestRow> rowPrefab;
    Ref<Label> hint;
};

using DefaultViewsTest = EngineTest;

TEST_F(DefaultViewsTest, AScreenWithNoLayoutCanBeSeenAndTapped)
{
    DefaultViews::Install();
    const auto screen =
        Instantiate(Content::Parse<TestScreen>(R"({"Canvas": {}, "RectTransform": {}, "TestScreen": {}})"));
    screen->title->SetText("Shop");
    int purchases = 0;
    screen->row->buy->Clicked += Unowned([&] { ++purchases; });
    RunFrames();

    const UiSurvey survey = UiSurvey::Take();
    EXPECT_EQ(survey.texts.at(0).text, "Shop");
    // The two are the close button and the row's buy button; the template's own button is not
    // among them.
    ASSERT_EQ(survey.widgets.size(), 2u);
    EXPECT_TRUE(survey.widgets[0].tapPoint);
    EXPECT_EQ(survey.widgets[1].caption, "m_buy");
    InputFeed::Tap(survey.widgets[1].tapPoint.value());
    RunFrames(3);
    EXPECT_EQ(purchases, 1);

    EXPECT_TRUE(screen->rowPrefab->buy->GetSceneObject().IsTemplate());
    EXPECT_FALSE(screen->hint || screen->row->next);
}

TEST_F(DefaultViewsTest, WhatContentSaysIsKept)
{
    DefaultViews::Install();
    // Has to be added before the parse, which makes the default buttons from it.
    Content::AddFile("defaults/Button.json", R"({"Button": {"interactable": false}})");
    // A null keeps m_row empty, whereas m_close, which is not mentioned, gets a default.
    const auto screen = Content::Parse<TestScreen>(R"({"name": "Shop", "RectTransform": {},
        "TestScreen": {"m_title": "Title", "m_row": null}, "children": {"Title": {"Label": {}}}})");

    EXPECT_EQ(screen->title->GetSceneObject().Path(), "Shop/Title");
    EXPECT_EQ(screen->close->GetSceneObject().Path(), "Shop/Default views/m_close");
    EXPECT_FALSE(screen->close->IsInteractable());
    EXPECT_FALSE(screen->row);
}

TEST_F(DefaultViewsTest, AComponentMadeInCodeGetsThemToo)
{
    const auto row = SceneObject::Create("Row")->AddComponent<TestRow>();
    // Nothing is installed in this test, so the call alone fills the row.
    DefaultViews::Supply(*row);
    EXPECT_TRUE(row->buy->IsActiveAndEnabled());
    EXPECT_EQ(row->buy->GetSceneObject().Path(), "Row/m_buy");
}

} // namespace
} // namespace Sandbox
