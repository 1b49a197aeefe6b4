#pragma once

#include "engine/base/Random.h"
#include "platform/social/web/SocialWebView.h"
#include "sandbox/device/DevicePermissions.h"
#include "sandbox/device/JavaClasses.h"

#include <map>
#include <string_view>
#include <vector>

namespace Sandbox {

/// What a page shows as text: its title, and its body's text block by block, headings marked.
struct WebPageText {
    struct Block {
        std::string text;
        bool isHeading = false;
    };

    /// Reads the page's title and the text of its body; scripts, styles and the rest of its head show nothing.
    static WebPageText Read(std::string_view html);

    std::string title;
    std::vector<Block> blocks;
};

/// One embedded web view of the phone. It loads its page from the web for real and draws it plainly, over everything
/// the game draws: a bar with the page's title and address, and the page's text. The page's own logic is played by
/// the run, which sends the page's bridge messages and reads the scripts the client evaluates in it.
class WebView final : public Veltrix::Platform::SocialWebview::ISocialWebView,
                      public std::enable_shared_from_this<WebView> {
public:
    using Options = Veltrix::Platform::SocialWebview::WebViewOptions;
    using Payload = Veltrix::Platform::SocialWebview::WebViewPayload;
    using Edge = Veltrix::Platform::SocialWebview::WebViewEdge;

    /// How the page answered one of its own requests: a resolve or a rejection, with its value's text.
    struct Answer {
        bool isResolved = false;
        std::string value;
    };

    explicit WebView(Ref<Transform> parent)
        : m_parent(std::move(parent))
    {
    }

    void Configure(const Options& options) override { m_options = options; }
    void Load(const std::string& url) override;
    std::string Url() const override { return m_url; }
    void Show(bool fade, Edge edge, float duration, Callback<> completion) override;
    void Hide(bool fade, Edge edge, float duration, Callback<> completion) override;
    void EvaluateJavaScript(const std::string& script,
                            Callback<void(const std::optional<Payload>&)> completion) override;
    void Destroy() override;

    // The page, as the run plays it.

    /// Sends a bridge message "pagebridge://interop?…" with these arguments, encoded as a page would.
    void Send(const std::vector<std::pair<std::string, std::string>>& arguments);
    /// Sends a request that the page awaits, and gives its promise id.
    std::string Ask(std::string action, std::vector<std::pair<std::string, std::string>> arguments = {});
    /// The answer to a request, once the client has given one.
    std::optional<Answer> AnswerTo(const std::string& promiseId) const;
    /// The page navigates inside itself, and reports its route.
    void Navigate(const std::string& route);
    /// The player swipes the view away, or presses back.
    void PressBack();
    /// A page of another site, reached by a link.
    void FollowLinkTo(const std::string& url);

    const Options& GetOptions() const { return m_options; }
    bool IsVisible() const { return m_isVisible; }
    bool IsDestroyed() const { return m_isDestroyed; }
    bool IsAnimating() const { return m_isAnimating; }
    /// Every address loaded, and every script evaluated, oldest first.
    const std::vector<std::string>& Loaded() const { return m_loaded; }
    const std::vector<std::string>& Scripts() const { return m_scripts; }
    /// What the view draws; none before the first page.
    const Ref<SceneObject>& Drawing() const { return m_drawing; }

private:
    void OnPageLoaded(const std::string& url, int status, const std::string& error, std::string_view page);
    /// Draws the page shown now, where the last one stood.
    void Draw(const WebPageText& page);
    /// Places the drawing between off its edge (0) and over the rectangle (1).
    void Place(float shown, bool fade, Edge edge);

    Ref<Transform> m_parent;
    Ref<SceneObject> m_drawing;
    Options m_options;
    std::string m_url;
    std::vector<std::string> m_loaded;
    std::vector<std::string> m_scripts;
    std::map<std::string, Answer> m_answers;
    Random m_random{5};
    bool m_isVisible = false;
    bool m_isAnimating = false;
    bool m_isDestroyed = false;

    friend struct WebViewRoutines;
};

/// The phone's embedded web views, and the web view module's Android class (clipboard and permission prompts).
/// `device.Get<WebViews>()`.
class WebViews final : public Veltrix::Platform::SocialWebview::ISocialWebViewFactory {
public:
    static constexpr std::string_view NOTIFICATIONS = "android.permission.POST_NOTIFICATIONS";

    WebViews(JavaClasses& java, DevicePermissions& permissions);

    std::shared_ptr<Veltrix::Platform::SocialWebview::ISocialWebView> Create(const Ref<Transform>& parent) override;

    /// The newest view that is not destroyed; null if none.
    std::shared_ptr<WebView> Current() const;
    int Created() const { return static_cast<int>(m_views.size()); }
    /// The names of the Android class's requests, oldest first.
    std::vector<std::string> NativeRequests() const;

    struct State;

private:
    std::vector<std::shared_ptr<WebView>> m_views;
    std::shared_ptr<State> m_state;
};

} // namespace Sandbox
