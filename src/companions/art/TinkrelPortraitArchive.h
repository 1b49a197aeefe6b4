/*
 * Gives screens a companion's portrait by its model key, through three layers.
 * TinkrelPortraitArchive does the loading, TinkrelSizedPortraitArchive fixes the size at compile
 * time so that it can serve as a plain keyed archive, and TinkrelPortraitImageView hands such an
 * archive to the asynchronous image view. A call to SetImage thus passes through the sized
 * archive's GetAsync to GetIconAsync and on to Load.
 */
#pragma once

#include "assets/api/archives/IAssetArchive.h"
#include "assets/views/AsyncImageView.h"
#include "companions/api/TinkrelTypes.h"
#include "protocol/tinkrel/TinkrelCommonFwd.h"
#include "robots/art/CharacterPrefabArchives.h"

namespace Engine {
class Sprite;
}

namespace Tavro {

class ITinkrelSettings;
struct TinkrelAssetData;

/// Each companion's portrait, small unless asked otherwise: from the shared sheet when its asset data names one,
/// else from its own portrait bundle; the default portrait for a companion without asset data.
class TinkrelPortraitArchive final : public CharacterAssetContextBase,
                                     public IAsyncAssetArchive<Protos::Tinkrel::Tinkrel, Engine::Sprite> {
public:
    static constexpr std::string_view AssetBundlePortraitSuffix = "portrait";
    // The one bundle searched for sprite sheets; a companion's asset data names the sheet inside
    // it.
    static constexpr const char* SpriteSheetBundle = "characters/tinkrels/tk_default";

    static void Describe(TypeBuilder<TinkrelPortraitArchive>& type);

    Task<Ref<Engine::Sprite>> GetAsync(Protos::Tinkrel::Tinkrel tinkrel) override;
    Task<Ref<Engine::Sprite>> GetLargePortraitAsync(Protos::Tinkrel::Tinkrel tinkrel);
    Task<Ref<Engine::Sprite>> GetIconAsync(Protos::Tinkrel::Tinkrel tinkrel, TinkrelPortraitType type);
    static std::string CreatePortraitBundleName(const TinkrelAssetData& assetData);

protected:
    BundleNames GetUpdatedBundles() override;
    Task<AssetList<>> GetSubAssetsOfTypeAsync(Protos::Tinkrel::Tinkrel, const Type&) override;

private:
    // Static, with the archive passed by value, so the suspended coroutine holds its own Ref
    // instead of a bare this pointer.
    static Task<Ref<Engine::Sprite>> Load(Ref<TinkrelPortraitArchive> archive, Protos::Tinkrel::Tinkrel tinkrel,
                                          TinkrelPortraitType type);

    // Supplies the default portrait when a companion has no asset data or its own bundle yields no
    // sprite.
    Ref<ITinkrelSettings> m_tinkrelSettings;
};

/// The portrait archive's pictures of one size.
template <TinkrelPortraitType Size>
class TinkrelSizedPortraitArchive final : public IAsyncAssetArchive<Protos::Tinkrel::Tinkrel, Engine::Sprite> {
public:
    TinkrelSizedPortraitArchive() { RegisterType<TinkrelSizedPortraitArchive>(); }
    static void Describe(TypeBuilder<TinkrelSizedPortraitArchive>& type)
    {
        type.Inject(&TinkrelSizedPortraitArchive::m_portraits);
    }

    Task<Ref<Engine::Sprite>> GetAsync(Protos::Tinkrel::Tinkrel tinkrel) override
    {
        // Size is the template argument, so callers that know just GetAsync still get the right
        // picture.
        return m_portraits->GetIconAsync(tinkrel, Size);
    }

private:
    Ref<TinkrelPortraitArchive> m_portraits;
};

using TinkrelLargePortraitArchive = TinkrelSizedPortraitArchive<TinkrelPortraitType::Large>;
using TinkrelSmallPortraitArchive = TinkrelSizedPortraitArchive<TinkrelPortraitType::Small>;

/// A companion's portrait of one size in a screen, by its model key.
template <class TArchive>
class TinkrelPortraitImageView : public AsyncImageView {
public:
    TinkrelPortraitImageView() { RegisterType<TinkrelPortraitImageView>(); }
    static void Describe(TypeBuilder<TinkrelPortraitImageView>& type)
    {
        // Optional, so m_archive may still be null when SetImage passes it on.
        type.Inject(&TinkrelPortraitImageView::m_archive, Optional);
    }

    using AsyncImageView::SetImage;
    // The using declaration above keeps the base class's SetImage overloads visible, which this
    // one would otherwise hide.
    void SetImage(Protos::Tinkrel::Tinkrel tinkrel) { SetImageAsync<Protos::Tinkrel::Tinkrel>(m_archive, tinkrel); }

private:
    Ref<TArchive> m_archive;
};

// A named, non-template class for the large size; the archive injection is described by its
// template base.
class TinkrelLargePortraitImageView final : public TinkrelPortraitImageView<TinkrelLargePortraitArchive> {
public:
    static void Describe(TypeBuilder<TinkrelLargePortraitImageView>& type) { type.NoMembers(); }
};

class TinkrelSmallPortraitImageView final : public TinkrelPortraitImageView<TinkrelSmallPortraitArchive> {
public:
    static void Describe(TypeBuilder<TinkrelSmallPortraitImageView>& type) { type.NoMembers(); }
};

} // namespace Tavro
