#pragma once

#include "engine/content/Content.h"
#include "robots/models/CharacterFactory.h"

namespace Tavro {

/// Models come from bundles in the game; here one small robot is made in place, which is all a map character asks.
class InPlaceCharacterFactory final : public CharacterFactory {
public:
    Task<Ref<CharacterModel>> Create(Protos::Common::Character, Ref<Transform> parent) override
    {
        co_return m_container->Instantiate(Content::Parse<CharacterModel>(MODEL), parent);
    }

    static void Describe(TypeBuilder<InPlaceCharacterFactory>& type)
    {
        type.Inject(&InPlaceCharacterFactory::m_container);
    }

private:
    static constexpr std::string_view MODEL = R"({"CharacterModel": {"m_animator": "."}, "Animator": {},
        "MeshRenderer": {"primitive": "Cube"}})";
    Ref<Container> m_container;
};

/// An enemy on the map as content authors it, with its unknown look and debris.
inline constexpr std::string_view MAP_CHARACTER = R"({"MapCharacter": {"m_mapUnknownProxyAnimController": "Unknown",
    "m_debrisAnimator": "Debris", "m_selectableCollider": ".", "m_despawnAnimSeconds": 5},
    "BoxCollider": {"isTrigger": true},
    "children": {"Unknown": {"MapUnknownAnimationController": {}, "MeshRenderer": {"primitive": "Sphere"}},
                 "Debris": {"Animator": {}, "MeshRenderer": {"primitive": "Cylinder"}}}})";

} // namespace Tavro
