#pragma once

#include "ui/kit/UIView.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Tavro {

/// The line between two boost-core sockets: lit while the path is active.
class BotItemSlotConnectedPathView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<BotItemSlotConnectedPathView>& type);

    void SetIsActive(bool isActive);

private:
    Ref<Sprite> m_activeSprite;
    Ref<Sprite> m_inactiveSprite;
    Ref<Image> m_image;
};

} // namespace Tavro
