#pragma once

#include "engine/scene/Asset.h"

namespace Engine {

/// The contents of a content file that is not JSON.
class TextAsset final : public Asset {
public:
    static void Describe(TypeBuilder<TextAsset>& type);

    std::string text;
};

} // namespace Engine
