#pragma once

#include "assets/api/archives/IAssetArchive.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Color.h"
#include "foundation/tarrow/values/HashCode.h"
#include "ui/kit/UIView.h"

namespace Engine {
class Image;
}

namespace Tavro {

/// Shows a sprite that an archive has to load first, and is transparent meanwhile. The last request wins.
/// Features derive from AsyncImageViewBase, which adds the archives.
class AsyncImageView : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<AsyncImageView>& type);

    const Ref<Image>& GetImage() const { return m_image; }
    Color GetColor() const;
    /// The tint of this sprite and of those loaded after it.
    void SetColor(Color color);
    bool HasLoadedSprite() const { return m_hasLoadedSprite; }

    virtual void SetImage(Ref<Sprite> sprite);
    void HideImage();

    template <class TAssetID>
    void SetImageAsync(const std::type_identity_t<Ref<IAsyncAssetArchive<TAssetID, Sprite>>>& assetArchive,
                       const TAssetID& imageID)
    {
        const int key = GetID(imageID);
        if (!NeedsImage(key))
            return;
        const std::string idText = TextOf(imageID);
        if (BeginLoad(bool(assetArchive), idText))
            ShowWhenLoaded(assetArchive->GetAsync(imageID), key, idText, NameOf(*assetArchive));
    }

    /// Equal keys count as the same image.
    template <class TAssetID>
    static int GetID(const TAssetID& id)
    {
        return Tarrow::HashCode::Get(typeid(TAssetID).hash_code(), id);
    }

protected:
    void OnEnable() override;

private:
    template <class TAssetID>
    static std::string TextOf(const TAssetID& id)
    {
        if constexpr (requires { id.ToString(); })
            return id.ToString();
        else if constexpr (requires { id->ToString(); })
            return id->ToString();
        else if constexpr (fmt::is_formattable<TAssetID>::value)
            return fmt::format("{}", id);
        else
            return TypeOf<TAssetID>().Name();
    }
    static std::string NameOf(const Object& archive);

    bool NeedsImage(int key) const;
    bool BeginLoad(bool hasArchive, std::string_view idText);
    Task<> ShowWhenLoaded(Task<Ref<Sprite>> load, int key, std::string idText, std::string archiveName);

    bool m_useOverrideSprite = true;
    Ref<Image> m_image;
    Color m_activeColor = Color::White();
    uint32_t m_updateImageTaskID = 0; ///< Counts the requests; only the latest is applied.
    bool m_hasLoadedSprite = false;
    std::optional<int> m_currentID; ///< The key of what is showing.
};

} // namespace Tavro
