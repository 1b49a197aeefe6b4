#pragma once

#include "account/api/signin/IEmbeddedWebView.h"

#include <vector>

namespace Sandbox {

/// The phone's embedded web views: they remember what they were asked to show, and no page calls back.
/// `device.Get<EmbeddedWebViews>()`.
class EmbeddedWebViews final : public Tavro::IEmbeddedWebViews {
public:
    std::unique_ptr<Tavro::IEmbeddedWebView> Create(bool transparent, const std::string& userAgent,
                                                    Tavro::EmbeddedWebViewCallbacks callbacks) override;

    /// Every page address loaded, in order.
    std::vector<std::string> loaded;
    /// Whether the newest view is showing.
    bool isVisible = false;
    int created = 0;
};

} // namespace Sandbox
