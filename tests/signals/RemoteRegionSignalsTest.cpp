#include "map/api/regions/geodes/MapGeodeData.h"
#include "map/regions/remote/RemoteRegionInstaller.h"
#include "sandbox/content/Authored.h"
#include "signals/MapSignals.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

/// A far region's map, with the installer that content gives it, below a root that declares the map's signals as
/// the player's map does.
class RemoteRegionSignalsTest : public SignalTest {
protected:
    RemoteRegionSignalsTest()
    {
        Sandbox::Authored::Mount();
        m_bundles = Sandbox::Authored::OpenAllBundles();
        for (const Ref<BundleArchive>& bundle : m_bundles) {
            if (const auto installer =
                    bundle->FindFile("RemoteRegion") ? bundle->Load<RemoteRegionInstaller>("RemoteRegion") : nullptr) {
                installer->InstallBindings(m_region);
                m_installed = true;
            }
        }
    }

    /// Fired on the far region's bus: true if its own listener heard it, and whether the root's did.
    template <class Signal>
    std::pair<bool, bool> FireInTheRegion()
    {
        std::vector<Signal>& root = Record<Signal>();
        std::vector<Signal>& region = m_region.Create<SignalRecorder<Signal>>()->signals;
        m_region.Resolve<SignalBus>()->Fire(Signal{});
        return {region.size() == 1, root.size() == 1};
    }

    template <class... Signals>
    void ExpectToStayInTheRegion()
    {
        (
            [&] {
                SCOPED_TRACE(SignalType::Of<Signals>().Name());
                EXPECT_EQ(FireInTheRegion<Signals>(), std::pair(true, false));
            }(),
            ...);
    }

    std::vector<Ref<BundleArchive>> m_bundles;
    bool m_installed = false;
    Container m_region{Ref(&GetContainer())};
};

TEST_F(RemoteRegionSignalsTest, AFarRegionsMapEventsNeverReachThePlayersMap)
{
    ASSERT_TRUE(m_installed);
    ExpectToStayInTheRegion<MapRegionWillUpdateSignal, MapRegionDidUpdateSignal, WorldOffsetDidUpdateSignal,
                            MapViewDidUpdateSignal, DidSelectPOISignal, DidSelectGeodeSignal,
                            DidSelectMapCharacterSignal, VivurDidSelectSignal, LocalStoryNpcDidSelectSignal>();

    // What the far region does not declare goes on up, and is heard where it is declared.
    std::vector<PlayerSpeedLimitStatusDidChangeSignal>& root = Record<PlayerSpeedLimitStatusDidChangeSignal>();
    m_region.Resolve<SignalBus>()->Fire(PlayerSpeedLimitStatusDidChangeSignal{.IsOverSpeedLimit = true});
    ASSERT_EQ(root.size(), 1u);
    EXPECT_TRUE(root[0].IsOverSpeedLimit);
}

} // namespace
} // namespace Tavro
