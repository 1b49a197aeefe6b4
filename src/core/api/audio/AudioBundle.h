#pragma once

#include "engine/object/Ref.h"

namespace Engine {
class AudioClip;
}

namespace Tavro {

class AssetBundle;

/// A loaded bundle with its audio clips.
struct AudioBundle {
    std::shared_ptr<Tavro::AssetBundle> AssetBundle;
    std::vector<Ref<AudioClip>> AudioClips;
};

} // namespace Tavro
