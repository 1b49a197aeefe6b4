#pragma once

#include "engine/object/Callback.h"

#include <memory>
#include <string>

namespace Tavro {

/// What the page in an embedded web view tells the game.
struct EmbeddedWebViewCallbacks {
    Callback<void(const std::string&)> OnJavaScriptMessage;
    Callback<void(const std::string&)> OnError;
    Callback<void(const std::string&)> OnLoaded;
    Callback<void(const std::string&)> OnStarted;
    Callback<void(const std::string&)> OnHooked;
};

/// A web page shown inside the game, over its screens.
class IEmbeddedWebView {
public:
    virtual ~IEmbeddedWebView() = default;

    virtual void LoadURL(const std::string& url) = 0;
    virtual void SetVisibility(bool isVisible) = 0;
    virtual bool IsVisible() const = 0;
};

/// The port through which the host opens embedded web views.
class IEmbeddedWebViews {
public:
    virtual ~IEmbeddedWebViews() = default;

    /// `userAgent` empty keeps the host's.
    virtual std::unique_ptr<IEmbeddedWebView> Create(bool transparent, const std::string& userAgent,
                                                     EmbeddedWebViewCallbacks callbacks) = 0;
};

} // namespace Tavro
