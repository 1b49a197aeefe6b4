#pragma once

#include "engine/base/Namespaces.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class Texture;
}

namespace Tavro {

/// One article of the news feed. Its texts are localization keys; its pictures arrive after it, one by one.
class INewsArticle {
public:
    virtual ~INewsArticle() = default;

    virtual const std::string& ID() const = 0;
    virtual bool Read() const = 0;
    virtual const std::string& HeaderStringTemplateID() const = 0;
    virtual const std::string& SubHeaderStringTemplateID() const = 0;
    virtual const std::string& BodyStringTemplateID() const = 0;
    virtual const std::vector<std::string>& ImageURLs() const = 0;
    /// One for each address; empty until its picture has arrived.
    virtual const std::vector<Ref<Engine::Texture>>& Images() const = 0;
    virtual bool IsBountyBoard() const = 0;
};

using NewsArticlePtr = std::shared_ptr<INewsArticle>;

} // namespace Tavro
