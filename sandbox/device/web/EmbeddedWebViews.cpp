/*
 * Stands in for the phone's web views by recording requests: each view writes its addresses and
 * visibility into the EmbeddedWebViews that made it, where they can still be read after the view
 * is gone.
 */
#include "sandbox/device/web/EmbeddedWebViews.h"

#include "sandbox/device/Device.h"

namespace Sandbox {

namespace {

class EmbeddedWebView final : public Tavro::IEmbeddedWebView {
public:
    explicit EmbeddedWebView(EmbeddedWebViews& views)
        : m_views(views)
    {
    }
    ~EmbeddedWebView() override { m_views.isVisible = false; }

    void LoadURL(const std::string& url) override { m_views.loaded.push_back(url); }
    void SetVisibility(bool isVisible) override { m_views.isVisible = isVisible; }
    bool IsVisible() const override { return m_views.isVisible; }

private:
    // Not owned: the EmbeddedWebViews must outlive the views it makes, since even their destructor
    // writes through this reference.
    EmbeddedWebViews& m_views;
};

const Device::Extension WEB_VIEWS([](Device& device) { device.Add<EmbeddedWebViews, Tavro::IEmbeddedWebViews>(); });

} // namespace

std::unique_ptr<Tavro::IEmbeddedWebView> EmbeddedWebViews::Create(bool, const std::string&,
                                                                  Tavro::EmbeddedWebViewCallbacks)
{
    ++created;
    isVisible = false;
    return std::make_unique<EmbeddedWebView>(*this);
}

} // namespace Sandbox
