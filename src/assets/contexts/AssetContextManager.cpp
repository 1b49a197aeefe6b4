/*
 * Keeps the set of active asset contexts in step with the game state and opens and closes their
 * bundles to match. Contexts arrive through Subscribe, which stores the states they are bound to.
 * A state change compares the contexts of the old and new state, plans the bundle work, unloads
 * first, then loads and ends in CompleteSwitch with the ready signal. Besides that, one context
 * can be activated or deactivated on its own, with its own list of awaited bundles. Both paths
 * share m_activatedContexts, and a bundle stays open as long as a remaining active context lists
 * it.
 */
#include "assets/contexts/AssetContextManager.h"

#include "account/api/ftue/IFTUEState.h"
#include "assets/api/bundles/AssetBundle.h"
#include "assets/api/bundles/IAssetBundleManager.h"
#include "assets/contexts/AssetContextScopeBypass.h"
#include "assets/contexts/BuiltInAssetContexts.h"
#include "assets/delivery/AssetBundleDeliveryConfig.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBus.h"

#include <algorithm>

namespace Tavro {

namespace {

using ContextList = std::vector<Ref<IAssetContext>>;
using ContextSet = std::unordered_set<Ref<IAssetContext>>;

constexpr std::string_view MSG_HEADER = "[<color=yellow>AssetContextManager</color>]";
constexpr std::string_view SCENE_BUNDLE_MARK = "scenes/";
constexpr std::string_view LIST_ITEM_COLOR = "orange";
// Combined flags for HasAny, so being in one of these states is enough to match.
constexpr GameState FTUE_STATES = GameState::FTUEIntro | GameState::FTUEMap | GameState::DownloadingFTUEAssets;

// A Ref can turn null while it is still a key in the maps, so lists taken from them pass through
// here before they are dereferenced.
ContextList Living(ContextList contexts)
{
    std::erase_if(contexts, [](const Ref<IAssetContext>& context) { return !context; });
    return contexts;
}

// The sort reads the class of each context, so the list must hold no null. Contexts of the same
// class keep their relative order.
ContextList ByClassName(ContextList contexts)
{
    std::ranges::stable_sort(contexts, {}, [](const Ref<Object>& context) { return TypeOf(*context).Name(); });
    return contexts;
}

// Keeps the order of the first list, and with it the order of subscribing or activating.
ContextList Without(ContextList contexts, const ContextList& excluded)
{
    const ContextSet set(excluded.begin(), excluded.end());
    std::erase_if(contexts, [&](const Ref<IAssetContext>& context) { return set.contains(context); });
    return contexts;
}

void AddBundlesOf(const ContextList& contexts, BundleNameSet& names)
{
    for (const Ref<IAssetContext>& context : contexts) {
        const BundleNames& own = context->AssetBundleNames();
        names.insert(own.begin(), own.end());
    }
}

/// Each item on a line of its own, or "none".
std::string ListLines(const BundleNames& items)
{
    if (items.empty())
        return "none\n";
    std::string lines;
    for (const std::string& item : items)
        lines += fmt::format("<color={0}>{1}</color>\n", LIST_ITEM_COLOR, item);
    return lines;
}

BundleNames ClassNames(const ContextList& contexts)
{
    BundleNames names;
    // Unlike ByClassName this accepts null entries, since the logged lists come from the caller
    // unfiltered.
    for (const Ref<IAssetContext>& context : contexts)
        names.push_back(context ? TypeOf(static_cast<const Object&>(*context)).Name() : "(gone)");
    return names;
}

} // namespace

void AssetContextManager::Describe(TypeBuilder<AssetContextManager>& type)
{
    type.Inject(&AssetContextManager::m_signalBus)
        .Inject(&AssetContextManager::m_assetBundleManager)
        .Inject(&AssetContextManager::m_alwaysLoadedAssetContext)
        .Inject(&AssetContextManager::m_ftueAssetContext)
        .Inject(&AssetContextManager::m_assetContextScopeBypass)
        .Inject(&AssetContextManager::m_assetBundleDeliveryConfig)
        .Inject(&AssetContextManager::m_ftue)
        .AfterInject(&AssetContextManager::PostConstruct);
}

void AssetContextManager::PostConstruct()
{
    Subscribe(*m_alwaysLoadedAssetContext);
    Subscribe(*m_ftueAssetContext);
}

// Unsubscribe also deactivates, so a built-in context that is still active gets its
// OnContextDeactivated call here.
void AssetContextManager::Dispose()
{
    Unsubscribe(*m_alwaysLoadedAssetContext);
    Unsubscribe(*m_ftueAssetContext);
}

ContextList AssetContextManager::ActivatedContexts() const
{
    return ByClassName(LivingActiveContexts());
}

ContextList AssetContextManager::SubscribedContexts() const
{
    return ByClassName(Living(m_contextBindings.Keys()));
}

void AssetContextManager::Subscribe(IAssetContext& assetContext)
{
    const GameState scope = assetContext.Scope();
    // Subscribing again adds states to those already bound instead of replacing them. A context
    // without a scope gets no entry, so no state change brings it in by itself.
    if (scope != GameState::None)
        m_contextBindings[assetContext] |= scope;
    if (assetContext.ActivateImmediately() && HasAny(scope, m_currentScope))
        ActivateSingleContext(assetContext);
}

void AssetContextManager::Unsubscribe(IAssetContext& assetContext)
{
    m_contextBindings.erase(Ref(&assetContext));
    // Dropping the entry cancels an activation under way: when its loads complete,
    // FinishSingleActivation finds nothing and returns.
    m_awaitedBundles.erase(Ref(&assetContext));
    DeactivateSingleContext(assetContext);
}

// Passes the request on if the bundle is already loaded, its name contains the scene mark, or an
// active context lists it. Otherwise the handler gets null at once and no load starts.
void AssetContextManager::RequestBundleWithinContext(const std::string& assetBundleName,
                                                     LoadedAssetBundleHandler onComplete)
{
    const auto listsIt = [&](const auto& context) {
        return std::ranges::count(context->AssetBundleNames(), assetBundleName) > 0;
    };
    if (m_assetBundleManager->IsAssetBundleLoaded(assetBundleName)
        || assetBundleName.find(SCENE_BUNDLE_MARK) != std::string::npos
        || std::ranges::any_of(LivingActiveContexts(), listsIt))
        m_assetBundleManager->LoadAssetBundle(assetBundleName, std::move(onComplete));
    else
        onComplete(nullptr);
}

void AssetContextManager::RequestUnloadBundleWithinContext(const std::string& assetBundleName,
                                                           UnloadedAssetBundleHandler onComplete, bool forceUnload,
                                                           const BundleNames& exceptedBundles)
{
    // The caller's exceptions are joined by the bundles of all active contexts, so a request from
    // one user does not close what a context still needs.
    BundleNameSet toRemainLoaded(exceptedBundles.begin(), exceptedBundles.end());
    AddBundlesOf(LivingActiveContexts(), toRemainLoaded);
    m_assetBundleManager->UnloadAssetBundle(assetBundleName, std::move(onComplete), forceUnload, toRemainLoaded);
}

void AssetContextManager::OnSignalFired(const BaseAssetBundlesDidDownloadSignal&)
{
    // During the FTUE states the always-loaded context is held back, and GetUpdatingContexts
    // likewise leaves it out while the FTUE is active.
    if (!HasAny(m_currentScope, FTUE_STATES))
        ActivateSingleContext(*m_alwaysLoadedAssetContext);
}

void AssetContextManager::OnSignalFired(const FTUEAssetBundlesDidDownloadSignal&)
{
    ActivateSingleContext(*m_ftueAssetContext);
}

/// On-demand and deferred bundles are opened by whoever needs them, and no context waits for them.
bool AssetContextManager::IsBundleLoadedOrConfiguredForOnDemand(const std::string& bundleName) const
{
    // An empty name counts as loaded, so a blank entry in a context's list holds nothing up.
    if (bundleName.empty() || m_assetBundleManager->IsAssetBundleLoaded(bundleName))
        return true;
    const DeliveryConfig* config = m_assetBundleDeliveryConfig->TryGetBundleDeliveryConfig(bundleName);
    return config
           && (config->LoadingMode() == AssetLoadingMode::OnDemand
               || config->DeliveryMode() == AssetBundleDeliveryMode::Deferred);
}

// Works on a copy, because AssetBundleNames returns the context's own list. Names that are
// reported unavailable are dropped, so no load is requested for them.
BundleNames AssetContextManager::BundlesToLoadFor(IAssetContext& context) const
{
    BundleNames names = context.AssetBundleNames();
    std::erase_if(names, [this](const std::string& name) {
        return !m_assetBundleManager->IsAssetBundleAvailable(name) || IsBundleLoadedOrConfiguredForOnDemand(name);
    });
    return names;
}

ContextList AssetContextManager::LivingActiveContexts() const
{
    return Living(m_activatedContexts.Keys());
}

ContextList AssetContextManager::ContextsBoundTo(GameState scope) const
{
    ContextList contexts;
    for (const auto& [context, states] : m_contextBindings) {
        if (context && HasAny(states, scope))
            contexts.push_back(context);
    }
    return contexts;
}

// The context is entered as active before its callback runs, so code called from there already
// finds it active. The callback gets a copy of the names because a context may rebuild its own
// list whenever it is asked for it.
void AssetContextManager::Activate(IAssetContext& context)
{
    m_activatedContexts.try_emplace(context);
    context.OnContextActivated(BundleNames(context.AssetBundleNames()));
}

void AssetContextManager::LogAssetBundleChanges(const ContextList& deactivating, const ContextList& activating,
                                                const BundleNames& bundlesToUnload,
                                                const BundleNames& bundlesToLoad) const
{
    LogInfo("{} ----------\nChange Asset Context {} => {}\nDEACTIVATE:\n{}\nACTIVATE:\n{}", MSG_HEADER, m_previousScope,
            m_currentScope, ListLines(ClassNames(deactivating)), ListLines(ClassNames(activating)));
    LogInfo("{} UNLOAD BUNDLES:\n{}\nLOAD BUNDLES:\n{}\n----------", MSG_HEADER, ListLines(bundlesToUnload),
            ListLines(bundlesToLoad));
}

// One context on its own.

void AssetContextManager::ActivateSingleContext(IAssetContext& assetContext)
{
    const Ref<IAssetContext> context = assetContext;
    // Before the initial required bundles are downloaded the call has no effect and is not
    // remembered; the download signals trigger it again for the built-in contexts.
    if (!m_assetBundleManager->HasDownloadedInitialRequiredBundles() || IsActive(context))
        return;
    const BundleNames toLoad = BundlesToLoadFor(assetContext);
    // Must be stored before the first load starts, since FinishSingleActivation ignores contexts
    // without an entry. A context that does not require all its bundles gets an empty list, so the
    // first load to complete activates it, and the later ones find no entry.
    m_awaitedBundles[context] = assetContext.RequiresAllBundlesLoaded() ? toLoad : BundleNames();
    if (toLoad.empty())
        FinishSingleActivation(context);
    for (const std::string& name : toLoad) {
        m_assetBundleManager->LoadAssetBundle(name, {this, [this, context](std::shared_ptr<AssetBundle> bundle) {
                                                         m_signalBus->Fire(AssetBundleDidLoadSignal{std::move(bundle)});
                                                         FinishSingleActivation(context);
                                                     }});
    }
}

void AssetContextManager::FinishSingleActivation(const Ref<IAssetContext>& context)
{
    const auto awaited = m_awaitedBundles.find(context);
    if (awaited == m_awaitedBundles.end())
        return;
    BundleNames& names = awaited->second;
    // Only the end of the list is tested, yet the order of loading does not matter. With a, b, c
    // awaited, c arriving first removes c; a arriving next removes nothing, because b is still at
    // the end; b then removes both b and a.
    while (!names.empty() && IsBundleLoadedOrConfiguredForOnDemand(names.back()))
        names.pop_back();
    if (!names.empty())
        return;
    m_awaitedBundles.erase(awaited);
    // While the loads ran, the context may have gone or a state switch may have activated it.
    if (!context || IsActive(context))
        return;
    Activate(*context);
    m_signalBus->Fire(ActivateSingleAssetContextSignal{m_currentScope, context});
}

void AssetContextManager::DeactivateSingleContext(IAssetContext& context)
{
    // Returning here for a context that is not active keeps the callback and the signal from
    // coming without a matching activation. The erase must also come before the bundles of the
    // active contexts are gathered, or the context would count as a user of its own bundles.
    if (m_activatedContexts.erase(Ref(&context)) == 0)
        return;
    BundleNames unloaded;
    if (m_assetBundleManager) { // At the end of a run it goes first, and takes all bundles with it.
        BundleNameSet stillNeeded;
        AddBundlesOf(LivingActiveContexts(), stillNeeded);
        unloaded = context.AssetBundleNames();
        // If this context lists a and b and another active one lists b, only a is unloaded and
        // reported.
        std::erase_if(unloaded, [&](const std::string& name) { return stillNeeded.contains(name); });
    }
    for (const std::string& name : unloaded)
        m_assetBundleManager->UnloadAssetBundle(name, {});
    context.OnContextDeactivated(unloaded);
    m_signalBus->Fire(DeactivateSingleAssetContextSignal{m_currentScope, context});
}

// The switch from one game state to the next.

void AssetContextManager::OnSignalFired(const GameStateWillChangeSignal& signal)
{
    m_signalBus->Fire(AssetContextsWillSwitchSignal{signal.PreviousState, signal.CurrentState});
    // The same pair of states again plans no work, but the ready signal below is still sent to
    // whoever waits for it.
    const bool isRepeat = signal.CurrentState == m_currentScope && signal.PreviousState == m_previousScope;
    m_previousScope = signal.PreviousState;
    m_currentScope = signal.CurrentState;

    const Change change =
        isRepeat || m_assetContextScopeBypass->Contains(m_currentScope) ? Change() : GetUpdatingContexts();
    if (change.deactivating.empty() && change.activating.empty())
        m_signalBus->Fire(AssetContextsReadySignal{m_previousScope, m_currentScope});
    else
        UpdateContexts(change);
}

// Leaving are the contexts of the previous state plus all other active ones, less those that the
// new state also has. If A and B are active, B and C are bound to the new state, then A is
// deactivated, C is activated and B is left alone. The deactivating list may also hold contexts of
// the previous state that were not active.
AssetContextManager::Change AssetContextManager::GetUpdatingContexts() const
{
    const Contexts active = LivingActiveContexts();
    const Contexts entering = ContextsBoundTo(m_currentScope);
    Contexts leaving = ContextsBoundTo(m_previousScope);
    std::ranges::copy(Without(active, leaving), std::back_inserter(leaving));

    Change change{.deactivating = Without(leaving, entering), .activating = Without(entering, active)};
    // While the FTUE is active, its context stays active across state changes and the
    // always-loaded one is not brought in.
    if (m_ftue->FTUEIsActive()) {
        if (IsActive(m_ftueAssetContext))
            std::erase(change.deactivating, m_ftueAssetContext);
        std::erase(change.activating, m_alwaysLoadedAssetContext);
    }
    return change;
}

AssetContextManager::Work AssetContextManager::PlanWork(const Change& change) const
{
    Work work;
    const Contexts active = LivingActiveContexts();
    // Names needed by contexts that stay or enter are collected first, because the unload list
    // below is checked against them.
    AddBundlesOf(Without(active, change.deactivating), work.toRemainLoaded);
    AddBundlesOf(change.activating, work.toRemainLoaded);

    // Active contexts too get what they have come to lack.
    Contexts loading = change.activating;
    std::ranges::copy_if(active, std::back_inserter(loading), [this](const Ref<IAssetContext>& context) {
        return context->RequiresAllBundlesLoaded() || !m_ftue->FTUEIsActive();
    });
    // Shared by the load and the unload list, so a bundle that several contexts list is planned
    // once.
    BundleNameSet planned;
    for (const Ref<IAssetContext>& context : loading) {
        for (std::string& name : BundlesToLoadFor(*context)) {
            if (planned.insert(name).second)
                work.toLoad.push_back(std::move(name));
        }
    }

    for (const Ref<IAssetContext>& context : change.deactivating) {
        // A context of the previous state that was not active has no bundles of its own to give
        // back.
        if (!IsActive(context))
            continue;
        for (const std::string& name : context->AssetBundleNames()) {
            if (m_assetBundleManager->IsAssetBundleLoaded(name) && !work.toRemainLoaded.contains(name)
                && planned.insert(name).second)
                work.toUnload.push_back(name);
        }
    }
    return work;
}

void AssetContextManager::UpdateContexts(const Change& change)
{
    const Work work = PlanWork(change);
    // All names are entered before work starts, so a load that completes at once cannot end the
    // switch while others are still to be requested.
    m_processingBundles = BundleNameSet(work.toLoad.begin(), work.toLoad.end());
    m_processingBundles.insert(work.toUnload.begin(), work.toUnload.end());
    m_bundlesTotalToProcessCount = m_processingBundles.size();
    // OnContextDeactivated may lead to another switch that runs through this method and raises the
    // count. The outer call then stops below and leaves the progress state and the ready signal to
    // the newer switch.
    const uint32_t thisSwitch = ++m_switchCount;

    for (const std::string& name : work.toUnload) {
        m_assetBundleManager->UnloadAssetBundle(name, {}, false, work.toRemainLoaded);
        // An unload counts as processed as soon as it is requested; only loads are waited for.
        m_processingBundles.erase(name);
    }
    // While none of their bundles goes, the leaving contexts stay active.
    if (!work.toUnload.empty())
        HandleContextDeactivation(change.deactivating);
    if (thisSwitch != m_switchCount)
        return;
    // A switch that only unloads completes here, once, after the leaving contexts are released: the scene change
    // waits on its ready signal, which must not come twice.
    if (work.toLoad.empty())
        return CompleteSwitch();

    SendProgress(0, work.toLoad.size());
    for (const std::string& name : work.toLoad)
        m_assetBundleManager->LoadAssetBundle(name,
                                              {this, [this, name](auto bundle) { OnLoadedBundle(name, bundle); }});
}

// Counts how often active contexts list each bundle, then subtracts as contexts leave, and tells
// each which bundles nobody lists any more. If two leaving contexts share a bundle, its count goes
// from 2 to 1 to 0 and the second one reports it. The counting must come before the erasing, and a
// context that was not active subtracts nothing.
void AssetContextManager::HandleContextDeactivation(const Contexts& deactivating)
{
    std::unordered_map<std::string, int> listings;
    for (const Ref<IAssetContext>& context : LivingActiveContexts()) {
        for (const std::string& name : context->AssetBundleNames())
            ++listings[name];
    }
    for (const Ref<IAssetContext>& context : deactivating) {
        if (!context)
            continue;
        const int ownListing = static_cast<int>(m_activatedContexts.erase(context));
        BundleNames released;
        // A name that the context lists twice is reported once.
        for (BundleNameSet seen; const std::string& name : context->AssetBundleNames()) {
            if ((listings[name] -= ownListing) <= 0 && seen.insert(name).second)
                released.push_back(name);
        }
        context->OnContextDeactivated(released);
    }
}

/// A load that failed counts as processed too, or the switch would never end.
void AssetContextManager::OnLoadedBundle(const std::string& name, const std::shared_ptr<AssetBundle>& bundle)
{
    const bool isLoaded = bundle && bundle->IsValid();
    if (isLoaded)
        m_signalBus->Fire(AssetBundleDidLoadSignal{bundle});
    // The total includes the unloads: with two unloads and three loads, the first successful load
    // reports 3 of 5. A load outside the current switch erases nothing and sends no progress.
    if (m_processingBundles.erase(name) > 0 && isLoaded)
        SendProgress(m_bundlesTotalToProcessCount - m_processingBundles.size(), m_bundlesTotalToProcessCount);
    CheckForCompletedBundleProcessing();
}

void AssetContextManager::SendProgress(size_t iteration, size_t count)
{
    // The count must not be zero, as the fraction divides by it. UpdateContexts returns before its
    // call when there is nothing to load.
    m_signalBus->Fire(AssetContextsSwitchingUpdateSignal{static_cast<int32_t>(iteration), static_cast<int32_t>(count),
                                                         static_cast<float>(iteration) / static_cast<float>(count)});
}

void AssetContextManager::CheckForCompletedBundleProcessing()
{
    // The total is zero once a switch has completed, so a late load cannot send the ready signal
    // again.
    if (m_bundlesTotalToProcessCount > 0 && m_processingBundles.empty())
        CompleteSwitch();
}

void AssetContextManager::CompleteSwitch()
{
    m_bundlesTotalToProcessCount = 0;
    const auto isReady = [this](const std::string& name) { return IsBundleLoadedOrConfiguredForOnDemand(name); };
    // The bound contexts are looked up afresh, so one that subscribed during the loads is
    // included. One that requires all its bundles stays inactive if a load failed, but the switch
    // still ends.
    for (const Ref<IAssetContext>& context : ContextsBoundTo(m_currentScope)) {
        if (context && !IsActive(context)
            && (!context->RequiresAllBundlesLoaded() || std::ranges::all_of(context->AssetBundleNames(), isReady)))
            Activate(*context);
    }
    // Sent after the activations, so a listener finds the new contexts already active.
    m_signalBus->Fire(AssetContextsReadySignal{m_previousScope, m_currentScope});
}

} // namespace Tavro
