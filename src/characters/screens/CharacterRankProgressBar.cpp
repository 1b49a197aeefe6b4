/*
 * Draws a robot's progress along a bar with one marker for each rank. Initialize lays out the
 * markers and starts loading their badges, while Refresh moves the bar and rebuilds the markers
 * only if the number of ranks has changed. Ranks count from 1 and bar positions from 0, so values
 * are shifted by one on the way to the bar.
 */
#include "characters/screens/CharacterRankProgressBar.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "assets/archives/IconArchives.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "ui/kit/UITextView.h"
#include "ui/progress/ProgressBarUIView.h"

#include <numeric>

namespace Tavro {

void CharacterRankProgressBar::Describe(TypeBuilder<CharacterRankProgressBar>& type)
{
    using Self = CharacterRankProgressBar;
    type.Field<&Self::m_progressBar>()
        .Field<&Self::m_currentLevelText>(Optional)
        .Inject(&Self::m_playerProgressionManager)
        .Inject(&Self::m_rankIconAssetArchive, Optional);
}

void CharacterRankProgressBar::Initialize(Protos::Common::Character character)
{
    m_character = character;
    const int32_t maxRank = m_playerProgressionManager->TryGetMaxRank(character).value_or(0);
    // The clamp matters because a negative count cast to size_t would ask for an enormous vector.
    // For 5 ranks the markers are 0 to 4 and the bar's maximum is 4.
    std::vector<int> markers(size_t(std::max(maxRank, 0)));
    std::iota(markers.begin(), markers.end(), 0);
    m_progressBar->SetManualMarkers(std::move(markers));
    m_progressBar->SetMaxValue(float(maxRank - 1));
    m_maxRank = maxRank;
    ShowLevel();
    // Must follow SetManualMarkers, which supplies the markers walked here. The first marker, at
    // position 0, gets the badge of rank 1.
    for (int32_t rank = 1; const Ref<Nerin::UIView>& marker : m_progressBar->Markers())
        ShowRankIcon(marker, rank++);
}

void CharacterRankProgressBar::Refresh()
{
    // Initialize also ends up in ShowLevel, so this path returns without calling it again.
    if (m_playerProgressionManager->TryGetMaxRank(m_character).value_or(0) != m_maxRank)
        return Initialize(m_character);
    ShowLevel();
}

void CharacterRankProgressBar::ShowLevel()
{
    // Without progression info the label keeps its earlier text, while the bar below is still set.
    if (m_currentLevelText && m_playerProgressionManager->TryGetProgressionInfo(m_character))
        m_currentLevelText->SetText(
            Localized(LevelTextID, {std::to_string(m_playerProgressionManager->GetCurrentLevel(m_character))}));
    float preciseRank = 0;
    m_playerProgressionManager->TryGetPreciseRank(m_character, preciseRank); // the bar shows the rank, found or not
    // A precise rank of 2.5 becomes 1.5, halfway between the markers of ranks 2 and 3.
    m_progressBar->Set(preciseRank - 1);
}

// The marker is taken by value so that the coroutine holds its own Ref while the icon loads.
Task<> CharacterRankProgressBar::ShowRankIcon(Ref<Nerin::UIView> marker, int32_t rank)
{
    if (!m_rankIconAssetArchive)
        co_return;
    const Ref<Sprite> icon = co_await m_rankIconAssetArchive->GetAsync(rank);
    if (!icon || !marker || !m_progressBar)
        co_return;
    if (const Ref<Image> image = marker->GetComponentInChildren<Image>())
        image->SetSprite(icon);
}

} // namespace Tavro
