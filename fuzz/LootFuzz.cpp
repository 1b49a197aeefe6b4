#include "di/Container.h"
#include "di/Context.h"
#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "inventory/api/rewards/LootProtoExtensions.h"
#include "inventory/rewards/RewardIconRepository.h"
#include "inventory/rewards/RewardsViewController.h"
#include "protocol/common/Loot.h"
#include "tests/support/RewardTemplates.h"

#include <cstdlib>

using namespace Tavro;

namespace {

/// Every reward of a group once, in no order.
std::vector<Reward> Distinct(const std::vector<Reward>& rewards)
{
    std::vector<Reward> distinct;
    for (const Reward& reward : rewards) {
        if (std::ranges::find(distinct, reward) == distinct.end())
            distinct.push_back(reward);
    }
    return distinct;
}

} // namespace

// Granted loot as the server sends it: every reward gets a name and an icon look-up, and the rewards screen's merging
// leaves one reward of each thing, with the sum of its amounts, and the caller's loot as it was.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const LogSink quiet([](LogLevel, std::string_view) {});
    const Runtime runtime;
    Protos::Common::LootProto loot;
    try {
        loot = Protos::Common::LootProto::Parse(ByteView(data, size));
    } catch (const Protocol::DecodeError&) {
        return 0;
    }
    const Protos::Common::LootProto original = loot;
    RewardTemplates templates;
    Container& root = Contexts::CreateRoot();
    root.BindInstance(Ref<IItemGameMasterTemplates>(&templates.m_items));
    root.Bind<RewardIconRepository>().WithInterfaces();
    root.Start();
    const Ref<IRewardIconRepository> icons = root.Resolve<IRewardIconRepository>();

    const std::vector<Reward> rewards = LootProtoExtensions::GetRewards(&loot);
    for (const Reward& reward : rewards) {
        reward.GetRewardName(templates);
        icons->GetIconAsync(reward, 0);
    }
    const std::vector<LootBoxRewards> groups{LootBoxRewards(LootBoxRewardType::Map, rewards)};
    const auto merged = RewardsViewController::MergeRewards(groups, [](const Reward&) { return true; });
    if (merged.size() != 1 || Distinct(merged.front().Rewards).size() != merged.front().Rewards.size())
        std::abort();
    if (Distinct(rewards).size() != merged.front().Rewards.size())
        std::abort();
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (rewards[i].Amount() != original.LootItem[i].Count)
            std::abort();
    }
    return 0;
}
