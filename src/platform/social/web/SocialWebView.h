#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The embedded web view as the social web view module uses it. The phone supplies it as a port.

namespace Veltrix::Platform::SocialWebview {

/// A message that a page sends as an address: its scheme, its path and the arguments of its query.
struct WebViewMessage {
    /// None for text that is no absolute address.
    static std::optional<WebViewMessage> Parse(std::string_view url);

    /// The value of the first argument of that name; none if it is missing.
    const std::string* Argument(std::string_view name) const;

    std::string Scheme;
    std::string Path;
    std::vector<std::pair<std::string, std::string>> Args; ///< Decoded, in their order.
};

/// What a script evaluated in the page gave back.
struct WebViewPayload {
    std::string resultCode; ///< "0" for success.
    std::string data;
};

enum class WebViewEdge { Top, Left, Bottom, Right };

struct WebViewOptions {
    bool bouncesEnabled = true;
    bool calloutEnabled = true; ///< The long-press preview of links.
    bool openLinksInExternalBrowser = false;
    bool adjustContentInsets = true;   ///< False: the page's insets are never adjusted.
    Ref<Transform> referenceRectangle; ///< The view covers it.
};

/// One embedded web view over a screen rectangle. Events deliver the view that raised them first; all come on the
/// main thread.
class ISocialWebView : public virtual Object {
public:
    virtual void Configure(const WebViewOptions& options) = 0;
    /// The view encodes the address as need be.
    virtual void Load(const std::string& url) = 0;
    /// The address of the page shown now; empty before the first page.
    virtual std::string Url() const = 0;
    virtual void Show(bool fade, WebViewEdge edge, float duration, Callback<> completion) = 0;
    virtual void Hide(bool fade, WebViewEdge edge, float duration, Callback<> completion) = 0;
    /// The completion gets no payload when the page gave none.
    virtual void EvaluateJavaScript(const std::string& script,
                                    Callback<void(const std::optional<WebViewPayload>&)> completion) = 0;
    virtual void Destroy() = 0;

    Event<ISocialWebView&, int, const std::string&> PageFinished;               ///< Status code and address.
    Event<ISocialWebView&, const std::string&, const std::string&> PageErrored; ///< Error code and message.
    /// Whether the view may close itself on the device's back or close gesture; true when nobody answers.
    Callback<bool(ISocialWebView&)> ShouldClose;
    Event<ISocialWebView&, const WebViewMessage&> MessageReceived;
    Event<ISocialWebView&, const std::string&> RawMessageReceived;
    Event<ISocialWebView&> KeyboardDidShow;
    Event<ISocialWebView&> KeyboardDidHide;
    Event<ISocialWebView&> KeyboardWillShow;
    Event<ISocialWebView&> KeyboardWillHide;
};

/// Makes web views; the phone's port.
class ISocialWebViewFactory {
public:
    virtual ~ISocialWebViewFactory() = default;
    /// A view over the parent's rectangle, not yet loading anything.
    virtual std::shared_ptr<ISocialWebView> Create(const Ref<Transform>& parent) = 0;
};

} // namespace Veltrix::Platform::SocialWebview
