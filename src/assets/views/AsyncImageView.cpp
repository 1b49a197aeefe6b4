/*
 * Puts sprites into a UI image, either directly or after a load, and keeps the image transparent
 * while there is nothing to show. A request passes NeedsImage, then BeginLoad, then
 * ShowWhenLoaded, which ends in SetImage. A request counter and the key of the sprite on show tie
 * these steps together.
 */
#include "assets/views/AsyncImageView.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"

namespace Tavro {

void AsyncImageView::Describe(TypeBuilder<AsyncImageView>& type)
{
    type.Field<&AsyncImageView::m_useOverrideSprite>()
        .Field<&AsyncImageView::m_image>()
        .Field<&AsyncImageView::m_activeColor>();
}

Color AsyncImageView::GetColor() const
{
    return m_image ? m_image->GetColor() : Color::White();
}

void AsyncImageView::SetColor(Color color)
{
    // The tint is kept for the sprite still loading, which would otherwise come back untinted.
    m_activeColor = color;
    // An alpha of zero means hidden, and setting the colour would make the image visible again;
    // SetImage applies the kept tint later.
    if (m_image && m_image->GetColor().a > 0)
        m_image->SetColor(color);
}

void AsyncImageView::SetImage(Ref<Sprite> sprite)
{
    if (!m_image) {
        LogError("[Missing Reference] Missing UI Image component. Unable to set sprite ({})",
                 sprite ? sprite->Name() : "");
        return;
    }
    // Makes the ticket of any load still under way stale, so that it cannot replace this sprite.
    ++m_updateImageTaskID;
    m_currentID.reset();
    m_hasLoadedSprite = bool(sprite);
    m_image->SetColor(m_activeColor);
    if (m_useOverrideSprite)
        m_image->SetOverrideSprite(std::move(sprite));
    else
        m_image->SetSprite(std::move(sprite));
}

void AsyncImageView::HideImage()
{
    // Without a key, the next request for the same ID is not taken for one already showing.
    m_currentID.reset();
    if (m_image)
        m_image->SetAlpha(0);
}

void AsyncImageView::OnEnable()
{
    UIView::OnEnable();
    if (!m_hasLoadedSprite)
        HideImage();
}

std::string AsyncImageView::NameOf(const Object& archive)
{
    const auto* asset = dynamic_cast<const Asset*>(&archive);
    const std::string& type = TypeOf(archive).Name();
    return asset ? fmt::format("{} ({})", asset->Name(), type) : type;
}

bool AsyncImageView::NeedsImage(int key) const
{
    if (!m_image) {
        LogError("Failed setting image for {}: Image component is null",
                 TypeOf(static_cast<const Object&>(*this)).Name());
        return false;
    }
    // A sprite goes with its bundle, and must then be loaded again.
    const bool isShowing = bool(m_useOverrideSprite ? m_image->OverrideSprite() : m_image->GetSprite());
    return m_currentID != key || !isShowing;
}

bool AsyncImageView::BeginLoad(bool hasArchive, std::string_view idText)
{
    // Counted even when the archive is null, so that an older load cannot fill the image after
    // this request has failed.
    ++m_updateImageTaskID;
    HideImage();
    if (!hasArchive)
        LogError(" [Invalid Operation] AssetArchive is NULL when loading image: {0}", idText);
    return hasArchive;
}

Task<> AsyncImageView::ShowWhenLoaded(Task<Ref<Sprite>> load, int key, std::string idText, std::string archiveName)
{
    // Read before the wait. If request 1 finishes after request 2 has raised the counter to 2, its
    // ticket 1 no longer matches and its sprite is dropped.
    const uint32_t ticket = m_updateImageTaskID;
    const Ref<Sprite> sprite = co_await load;
    if (!sprite) {
        LogError("[Missing Assets] This is no image of ID: {} at asset archive {}. Please check if you have the "
                 "correct ID registered on the corresponding asset archive scriptable object.",
                 idText, archiveName);
    } else if (ticket == m_updateImageTaskID) {
        SetImage(sprite);
        // Has to follow SetImage, which clears the key.
        m_currentID = key;
    }
}

} // namespace Tavro
