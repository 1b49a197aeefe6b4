/*
 * Publishes moment templates over the bus and checks what the system service offers, finds and
 * starts. A service that has seen no update answers differently from one updated with an empty
 * set. Being offered is also narrower than being found: a disabled moment is left out of the list
 * but can still be looked up and started.
 */
#include "ar/moments/ARMomentSystemService.h"
#include "ar/moments/ClientArMomentTemplates.h"
#include "protocol/armoment/ArMoment.h"
#include "tests/core/rpc/TestGameStates.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

using Protos::ArMoment::ArMoment;

class ARMomentSystemTest : public SignalTest {
protected:
    ARMomentSystemTest()
    {
        GetContainer().Install<ARMomentSystemInstaller>();
        GetContainer().Bind<TestGameStates>().WithInterfaces().AsOwnClass();
        Declare<GameMasterTemplateDidUpdateSignal<IClientArMomentTemplates>>();
        StartContainer();
    }

    void Publish(std::initializer_list<std::pair<const char*, bool>> moments)
    {
        // Entries are added to one set that lives as long as the fixture, so a later call extends
        // or updates the earlier ones and does not replace the set.
        for (const auto& [id, enabled] : moments)
            m_templates.AddOrUpdateTemplate(id, {.AssetBundleName = "armoments/test", .Enabled = enabled});
        Bus().Fire(GameMasterTemplateDidUpdateSignal<IClientArMomentTemplates>{.Template = &m_templates});
    }

    static IARMomentSystemService& Service() { return *Resolve<IARMomentSystemService>(); }

    ClientArMomentTemplates m_templates;
};

TEST_F(ARMomentSystemTest, OffersEnabledAndTestMomentsOnceTemplatesArrive)
{
    // No value means that no update has come yet, and a warning is logged. After an empty update
    // the same call gives an empty list instead.
    EXPECT_EQ(Service().GetDefinitions(), std::nullopt);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "have not been updated yet"), 1);

    Publish({});
    ASSERT_TRUE(Service().GetDefinitions().has_value());
    EXPECT_TRUE(Service().GetDefinitions()->empty()) << "initialised, with nothing to offer";

    Publish({{"AR_MOMENT_IRISA_BASIC", true}, {"AR_MOMENT_ALDRIC_BASIC", false}, {"AR_MOMENT_TEST", false}});
    std::vector<std::string> offered;
    // Held in a local so that the list outlives the loop that walks it.
    const auto definitions = Service().GetDefinitions();
    for (const ARMomentDefinition& definition : definitions.value())
        offered.push_back(definition.PrettyName);
    // Of the three published, Irisa's is enabled and Aldric's is not, so it drops out. The test
    // moment is disabled too, yet is offered all the same.
    EXPECT_THAT(offered, testing::ElementsAre("IRISA_BASIC", "TEST"));
    EXPECT_NE(Service().TryGetDefinition(ArMoment::AR_MOMENT_ALDRIC_BASIC), nullptr) << "disabled, yet found";
    EXPECT_THROW(m_templates.AddOrUpdateTemplate("AR_MOMENT_NONE", {}), ArgumentError);
}

TEST_F(ARMomentSystemTest, StartingAMomentKeepsItAndAsksForTheMomentsState)
{
    Publish({{"AR_MOMENT_ALDRIC_BASIC", false}});
    // A failed attempt must leave no active moment behind, which is checked before the successful
    // one.
    EXPECT_FALSE(Service().TryInitializeARMoment(ArMoment::AR_MOMENT_IRISA_BASIC));
    EXPECT_EQ(TakeLog(LogLevel::Warning, "No definition found for AR_MOMENT_IRISA_BASIC"), 1);
    EXPECT_FALSE(Service().ActiveDefinition());

    // Published as disabled above, so this also shows that starting does not ask for the enabled
    // flag.
    EXPECT_TRUE(Service().TryInitializeARMoment(ArMoment::AR_MOMENT_ALDRIC_BASIC));
    EXPECT_EQ(Resolve<TestGameStates>()->state, GameState::ARMoment);
    ASSERT_TRUE(Service().ActiveDefinition());
    EXPECT_EQ(Service().ActiveDefinition()->Template.TemplateId, ArMoment::AR_MOMENT_ALDRIC_BASIC);
    EXPECT_EQ(TakeLog(LogLevel::Info, "Selected \"ALDRIC_BASIC\". Changing scene for ARMoment..."), 1);
}

} // namespace
} // namespace Tavro
