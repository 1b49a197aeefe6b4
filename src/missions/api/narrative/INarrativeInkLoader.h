#pragma once

#include "engine/object/Object.h"
#include "engine/routine/Task.h"

#include <memory>
#include <string>

namespace Tavro {

namespace Ink {
class Story;
}

/// Loads a thread's compiled story from the content bundle named after its template.
class INarrativeInkLoader : public virtual Object {
public:
    /// None when no bundle holds the template or its text cannot be loaded. Throws ArgumentError on an empty id,
    /// and StoryFormatError on a script that cannot be read.
    virtual Task<std::shared_ptr<Ink::Story>> LoadStoryAsync(std::string templateId) = 0;
};

} // namespace Tavro
