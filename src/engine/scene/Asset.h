#pragma once

#include "engine/object/Ref.h"

#include <string>

namespace Engine {

/// Something that scene objects use and that is in no scene: a mesh, a material, authored settings.
/// The engine owns it until it is destroyed, or unloaded as unused.
class Asset : public virtual Object {
public:
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    std::string m_name;
};

namespace Assets {

Asset& Adopt(std::unique_ptr<Asset> asset);
/// Ends the asset now; Destroy does this too.
void Release(Asset& asset);
/// Ends the assets that no Ref points to, and tells how many.
int UnloadUnused();
size_t Count();
void ReleaseAll();

} // namespace Assets

template <class T, class... Args>
Ref<T> CreateAsset(Args&&... args)
{
    auto asset = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> created = asset.get();
    Assets::Adopt(std::move(asset));
    return created;
}

} // namespace Engine
