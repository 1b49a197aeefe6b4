/*
 * Wraps the platform's embedded web view so that a screen can use it without asking whether the
 * device has one. Init has to come first: until it has created a view, loading and showing do
 * nothing and GetVisibility gives false.
 */
#include "account/signin/WebViewObject.h"

#include "engine/base/Log.h"
#include "engine/ports/Ports.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void WebViewObject::Describe(TypeBuilder<WebViewObject>&) {}

void WebViewObject::Init(bool transparent, const std::string& userAgent, EmbeddedWebViewCallbacks callbacks)
{
    if (IEmbeddedWebViews* webViews = Ports::Find<IEmbeddedWebViews>())
        m_webView = webViews->Create(transparent, userAgent, std::move(callbacks));
    else
        LogWarning("This device has no embedded web view");
}

void WebViewObject::LoadURL(const std::string& url)
{
    if (m_webView)
        m_webView->LoadURL(url);
}

void WebViewObject::SetVisibility(bool isVisible)
{
    if (m_webView)
        m_webView->SetVisibility(isVisible);
}

bool WebViewObject::GetVisibility() const
{
    return m_webView && m_webView->IsVisible();
}

void WebViewObject::OnDestroy()
{
    // Frees the web view with the component; later calls meet the same null checks.
    m_webView.reset();
}

} // namespace Tavro
