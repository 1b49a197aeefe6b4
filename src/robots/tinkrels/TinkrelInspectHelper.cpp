/*
 * Prepares a companion's model for inspection and plays its timeline. ConfigureForInspect sets up
 * the animator first and then binds it to the timeline's tracks, so Inspect can later play the
 * result without any setup of its own.
 */
#include "robots/tinkrels/TinkrelInspectHelper.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "robots/models/CharacterModel.h"

namespace Tavro {

void TinkrelInspectHelper::Describe(TypeBuilder<TinkrelInspectHelper>& type)
{
    type.Field<&TinkrelInspectHelper::m_inspectAnimatorController>(Optional)
        .Field<&TinkrelInspectHelper::m_inspectTimeline>(Optional)
        .Field<&TinkrelInspectHelper::m_characterModel>()
        .Field<&TinkrelInspectHelper::m_playableDirector>(Optional)
        .Field<&TinkrelInspectHelper::m_animationTrackName>()
        .Method<&TinkrelInspectHelper::Inspect>();
}

void TinkrelInspectHelper::ConfigureForInspect(bool autoPlay)
{
    const Ref<Engine::Animator> animator = m_characterModel ? m_characterModel->Animator() : nullptr;
    if (animator) {
        if (m_inspectAnimatorController)
            animator->SetController(m_inspectAnimatorController);
        // Clears the offsets of both the animator and the model, so that neither shifts the
        // companion from its parent's origin.
        animator->GetTransform().SetLocalPosition({});
        m_characterModel->GetTransform().SetLocalPosition({});
    }
    if (!m_playableDirector)
        return;
    // The timeline must be set before the loop below, which reads its tracks from the player.
    m_playableDirector->SetAsset(m_inspectTimeline);
    if (!m_inspectTimeline) {
        LogWarning("No Inspect Timeline configured");
        return;
    }
    for (const Ref<Engine::TimelineTrack>& track : m_playableDirector->Tracks()) {
        // Every track with this name is bound, and the binding becomes null when the model has no
        // animator.
        if (track->name == m_animationTrackName)
            track->binding = animator;
    }
    if (autoPlay)
        m_playableDirector->Play();
}

void TinkrelInspectHelper::Inspect()
{
    if (m_playableDirector)
        m_playableDirector->Play();
}

} // namespace Tavro
