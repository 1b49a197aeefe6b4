#pragma once

#include "account/api/signin/IEmbeddedWebView.h"
#include "engine/scene/Component.h"

namespace Tavro {

/// The embedded web view that belongs to a screen's object. A device without one shows nothing.
class WebViewObject final : public Component {
public:
    static void Describe(TypeBuilder<WebViewObject>& type);

    void Init(bool transparent, const std::string& userAgent, EmbeddedWebViewCallbacks callbacks);
    void LoadURL(const std::string& url);
    void SetVisibility(bool isVisible);
    bool GetVisibility() const;

private:
    void OnDestroy() override;

    std::unique_ptr<IEmbeddedWebView> m_webView;
};

} // namespace Tavro
