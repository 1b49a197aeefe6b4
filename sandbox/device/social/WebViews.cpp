#include "sandbox/device/social/WebViews.h"

#include "engine/base/Encoding.h"
#include "engine/base/Guid.h"
#include "engine/base/Text.h"
#include "engine/ports/Clipboard.h"
#include "engine/ports/JavaProxy.h"
#include "engine/ports/Web.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Workers.h"
#include "sandbox/device/Device.h"

#include <nlohmann/json.hpp>

namespace Sandbox {

namespace {

using namespace Veltrix::Platform::SocialWebview;
using Json = nlohmann::json;

constexpr const char* MANAGED_API = "com.veltrixlabs.platform.socialwebview.ManagedApi";
constexpr const char* RESOLVE = "window.__TOLLAK_INTEROP_RESOLVER__.resolve('";
constexpr const char* REJECT = "window.__TOLLAK_INTEROP_RESOLVER__.reject('";

Routine After(float seconds, Callback<> completion)
{
    co_await WaitSeconds(seconds);
    completion();
}

} // namespace

struct WebViewLoads {
    static Routine Fetch(std::weak_ptr<WebView> view, std::string url)
    {
        const WebResponse response = co_await Web::Send(WebRequest::Get(url));
        if (const std::shared_ptr<WebView> live = view.lock(); live && !live->m_isDestroyed)
            live->OnPageLoaded(url, response.status, response.IsSuccess() ? "" : response.error);
    }
};

void WebView::Load(const std::string& url)
{
    m_loaded.push_back(url);
    WebViewLoads::Fetch(weak_from_this(), url).Start();
}

void WebView::OnPageLoaded(const std::string& url, int status, const std::string& error)
{
    if (status != 200) {
        PageErrored(*this, std::to_string(status), error.empty() ? "The page could not be shown" : error);
        return;
    }
    m_url = url;
    PageFinished(*this, status, url);
}

void WebView::Show(bool, Edge, float duration, Callback<> completion)
{
    m_isAnimating = true;
    After(duration, Unowned([view = weak_from_this(), completion] {
              if (const auto live = view.lock()) {
                  live->m_isAnimating = false;
                  live->m_isVisible = true;
              }
              completion();
          }))
        .Start();
}

void WebView::Hide(bool, Edge, float duration, Callback<> completion)
{
    m_isAnimating = true;
    After(duration, Unowned([view = weak_from_this(), completion] {
              if (const auto live = view.lock()) {
                  live->m_isAnimating = false;
                  live->m_isVisible = false;
              }
              completion();
          }))
        .Start();
}

void WebView::EvaluateJavaScript(const std::string& script, Callback<void(const std::optional<Payload>&)> completion)
{
    m_scripts.push_back(script);
    // The page's resolver reads its promise id and the rest as the value, as the application's script does.
    for (const auto& [prefix, isResolved] : {std::pair{RESOLVE, true}, std::pair{REJECT, false}}) {
        const std::string_view text(script);
        if (!text.starts_with(prefix))
            continue;
        const std::string_view rest = text.substr(std::string_view(prefix).size());
        const size_t end = rest.find('\'');
        if (end == std::string_view::npos || !rest.ends_with(")"))
            break;
        std::string value(rest.substr(end + 1, rest.size() - end - 2));
        if (value.starts_with(", "))
            value.erase(0, 2);
        m_answers[std::string(rest.substr(0, end))] = {isResolved, value};
    }
    completion(Payload{"0", ""});
}

void WebView::Send(const std::vector<std::pair<std::string, std::string>>& arguments)
{
    std::string url = "pagebridge://interop";
    for (size_t i = 0; i < arguments.size(); ++i)
        url += (i == 0 ? "?" : "&") + Encoding::EscapeUrl(arguments[i].first) + "="
               + Encoding::EscapeUrl(arguments[i].second);
    RawMessageReceived(*this, url);
}

std::string WebView::Ask(std::string action, std::vector<std::pair<std::string, std::string>> arguments)
{
    const std::string promiseId = "tollak-async-interop-" + Text::ToLower(Guid::New(m_random).ToString());
    arguments.insert(arguments.begin(), {"action", std::move(action)});
    arguments.emplace_back("promiseId", promiseId);
    Send(arguments);
    return promiseId;
}

std::optional<WebView::Answer> WebView::AnswerTo(const std::string& promiseId) const
{
    const auto found = m_answers.find(promiseId);
    return found == m_answers.end() ? std::nullopt : std::optional(found->second);
}

void WebView::Navigate(const std::string& route)
{
    Send({{"action", "locationChange"}, {"url", route}});
}

void WebView::PressBack()
{
    if (!ShouldClose || ShouldClose(*this))
        Destroy();
}

void WebView::FollowLinkTo(const std::string& url)
{
    m_url = url;
    PageFinished(*this, 200, url);
}

/// What the Android class shares with its answers. Guarded by `mutex`.
struct WebViews::State {
    mutable std::mutex mutex;
    DevicePermissions* permissions = nullptr;
    std::vector<std::string> requests;

    static std::string PermissionOf(const std::string& type)
    {
        return type == "Notifications" ? std::string(NOTIFICATIONS) : std::string(DevicePermissions::FINE_LOCATION);
    }

    /// As the phone does, from a thread of its own.
    static void Respond(JavaObject receiver, std::string name, int32_t id, bool isGranted)
    {
        Workers::Run([receiver, name, id, isGranted, busy = BusyScope()] {
            receiver.Call("receiveNativeMessage", std::string("Response"), name, id,
                          Json{{"PermissionStatus", isGranted ? "Granted" : "Denied"}}.dump());
        });
    }

    void OnMessage(const JavaObject& receiver, const std::string& mode, const std::string& name, int32_t id,
                   const std::string& contents)
    {
        {
            const std::scoped_lock lock(mutex);
            requests.push_back(name);
        }
        const Json request = Json::parse(contents, nullptr, false);
        const std::string type = request.is_object() ? request.value("PermissionType", "") : "";
        if (mode == "OneWayRequest" && name == "CopyToClipboard" && request.is_object()) {
            Ports::Get<IClipboard>().SetText(request.value("ContentToCopy", ""));
        } else if (mode == "TwoWayRequest" && name == "HasPermission") {
            Respond(receiver, name, id, permissions->IsGranted(PermissionOf(type)));
        } else if (mode == "TwoWayRequest" && name == "RequestPermission") {
            permissions->Request(PermissionOf(type), Unowned([receiver, name, id](bool isGranted) {
                                     Respond(receiver, name, id, isGranted);
                                 }));
        }
    }
};

WebViews::WebViews(JavaClasses& java, DevicePermissions& permissions)
    : m_state(std::make_shared<State>())
{
    m_state->permissions = &permissions;
    java.Define(MANAGED_API).Method(JavaObject::CONSTRUCTOR, Unowned([state = m_state] {
                                        const auto receiver = std::make_shared<JavaObject>();
                                        return JavaProxy(MANAGED_API)
                                            .Method("start",
                                                    Unowned([receiver](JavaObject messageReceiver, JavaObject) {
                                                        *receiver = std::move(messageReceiver);
                                                    }))
                                            .Method("receiveMessage",
                                                    Unowned([state, receiver](const std::string& mode,
                                                                              const std::string& name, int32_t id,
                                                                              const std::string& contents) {
                                                        state->OnMessage(*receiver, mode, name, id, contents);
                                                    }))
                                            .ToObject();
                                    }));
}

std::shared_ptr<ISocialWebView> WebViews::Create(const Ref<Transform>&)
{
    return m_views.emplace_back(std::make_shared<WebView>());
}

std::shared_ptr<WebView> WebViews::Current() const
{
    for (auto it = m_views.rbegin(); it != m_views.rend(); ++it) {
        if (!(*it)->IsDestroyed())
            return *it;
    }
    return nullptr;
}

std::vector<std::string> WebViews::NativeRequests() const
{
    const std::scoped_lock lock(m_state->mutex);
    return m_state->requests;
}

namespace {
const Device::Extension WEB_VIEWS([](Device& device) {
    device.Add<WebViews, ISocialWebViewFactory>(device.Java(), device.Permissions());
});
} // namespace

} // namespace Sandbox
