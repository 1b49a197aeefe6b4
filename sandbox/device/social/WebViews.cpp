/*
 * Shows web pages inside the game without a browser: a page is fetched, reduced to a title and
 * text blocks, and drawn with the engine's own UI. Loads and slides run as routines that hold the
 * view weakly and stop when it is gone. Script is not run; messages from the page are raised by a
 * run through Send and Ask, and the application's replies are picked out of the scripts it asks to
 * evaluate. A separate Java class answers the native requests for clipboard and permissions,
 * sharing a mutex-guarded state with its worker jobs.
 */
#include "sandbox/device/social/WebViews.h"

#include "engine/base/Encoding.h"
#include "engine/base/Guid.h"
#include "engine/base/Text.h"
#include "engine/ports/Clipboard.h"
#include "engine/ports/JavaProxy.h"
#include "engine/ports/Web.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Workers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/draw/Image.h"
#include "engine/ui/layout/ListLayout.h"
#include "engine/ui/text/Label.h"
#include "sandbox/device/Device.h"

#include <cctype>

#include <nlohmann/json.hpp>

namespace Sandbox {

namespace {

using namespace Veltrix::Platform::SocialWebview;
using Json = nlohmann::json;

constexpr const char* MANAGED_API = "com.veltrixlabs.platform.socialwebview.ManagedApi";
// EvaluateJavaScript compares the start of a script with these two prefixes character by
// character, so other spacing or quotes would leave the promise unanswered.
constexpr const char* RESOLVE = "window.__TOLLAK_INTEROP_RESOLVER__.resolve('";
constexpr const char* REJECT = "window.__TOLLAK_INTEROP_RESOLVER__.reject('";

/// Above every canvas of the game: the phone draws its web view over the game's whole picture.
constexpr int PAGE_ORDER = 1000;
constexpr float BAR_HEIGHT = 76;
constexpr float MARGIN = 20;
constexpr Color SHEET_COLOR{0.96f, 0.97f, 0.98f};
constexpr Color BAR_COLOR{0.87f, 0.9f, 0.94f};
constexpr Color INK_COLOR{0.11f, 0.14f, 0.2f};
constexpr Color FAINT_INK_COLOR{0.36f, 0.4f, 0.47f};

std::string DecodeEntities(std::string_view text)
{
    // The ampersand comes last on purpose: "&amp;lt;" must end as "&lt;". Decoded first, it would
    // turn into "&lt;" and then wrongly into "<".
    static constexpr std::pair<std::string_view, std::string_view> ENTITIES[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}};
    std::string decoded(text);
    for (const auto& [entity, character] : ENTITIES)
        decoded = Text::Replace(decoded, entity, character);
    return decoded;
}

/// The text with each run of white space as one blank, and none at its ends.
std::string Collapsed(std::string_view text)
{
    std::string collapsed;
    for (const char character : text) {
        // The cast matters, because isspace is undefined for negative values and bytes of UTF-8
        // text can be negative as char.
        const bool isSpace = std::isspace(static_cast<unsigned char>(character)) != 0;
        // White space is added only after a visible character, so leading blanks vanish and " a \n
        // b " ends as "a b" once the trailing blank is trimmed.
        if (!isSpace)
            collapsed += character;
        else if (!collapsed.empty() && collapsed.back() != ' ')
            collapsed += ' ';
    }
    return Text::TrimEnd(collapsed);
}

Ref<Label> AddLabel(Transform& parent, std::string name, std::string text, float size, bool isBold, Color color)
{
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    RectTransform::Of(*object);
    const Ref<Label> label = object->AddComponent<Label>();
    // The page's text is the page's, shown as it reads, whatever marks it holds.
    label->SetReadsMarkup(false);
    label->SetText(std::move(text));
    label->SetFontSize(size);
    label->SetBold(isBold);
    label->SetColor(color);
    label->SetAlignment(Alignment::TopLeft);
    return label;
}

} // namespace

// Walks the page as alternating runs of text and tags. Only the latest tag is remembered, not the
// nesting: in "<h1>A <b>B</b> C</h1>" just A becomes a heading, while B and C become plain blocks.
// Malformed pages do not fail; reading ends where a tag is left open.
WebPageText WebPageText::Read(std::string_view html)
{
    WebPageText page;
    std::string openTag;
    bool isInHead = false;
    size_t at = 0;
    while (at < html.size()) {
        const size_t tagStart = html.find('<', at);
        // When no tag follows, tagStart is npos and the length is far too large, which substr cuts
        // to the rest of the page.
        const std::string text = Collapsed(DecodeEntities(html.substr(at, tagStart - at)));
        if (!text.empty()) {
            // The title is tested first because it normally sits inside the head, whose other text
            // is skipped. A heading is a two-character tag of h and a digit, so "h2" counts and
            // "hr" does not.
            if (openTag == "title")
                page.title = text;
            else if (!isInHead && openTag != "script" && openTag != "style")
                page.blocks.push_back({text, openTag.size() == 2 && openTag[0] == 'h' && std::isdigit(openTag[1])});
        }
        if (tagStart == std::string_view::npos)
            break;
        const size_t tagEnd = html.find('>', tagStart);
        if (tagEnd == std::string_view::npos)
            break;
        const std::string_view tag = html.substr(tagStart + 1, tagEnd - tagStart - 1);
        const bool isClosing = tag.starts_with('/');
        // The search for the name's end starts at 1, so the slash of a closing tag is not taken
        // for it. "h1 class=x", "/h1" and "br/" give "h1", "h1" and "br".
        const std::string name =
            Text::ToLower(tag.substr(isClosing ? 1 : 0, tag.find_first_of(" \t\r\n/>", 1) - (isClosing ? 1 : 0)));
        if (name == "head")
            isInHead = !isClosing;
        // A closing tag leaves no open tag, so the text after it is plain until the next one
        // opens.
        openTag = isClosing ? std::string() : name;
        at = tagEnd + 1;
    }
    return page;
}

/// What runs over frames for a view: its loads and its slides. A view that is gone ends them.
struct WebViewRoutines {
    static Routine Fetch(std::weak_ptr<WebView> view, std::string url)
    {
        // The parameters are taken by value because the routine outlives the call that started it.
        // The view is locked only after the wait, so a pending load does not keep it alive.
        const WebResponse response = co_await Web::Send(WebRequest::Get(url));
        if (const std::shared_ptr<WebView> live = view.lock(); live && !live->m_isDestroyed)
            live->OnPageLoaded(url, response.status, response.IsSuccess() ? "" : response.error, AsText(response.body));
    }

    /// Slides the drawing in from an edge or out to it over the duration, fading it with the slide when asked.
    static Routine Slide(std::weak_ptr<WebView> view, bool isIn, bool fade, WebViewEdge edge, float duration,
                         Callback<> completion)
    {
        // The first step is placed at once, before any frame passes. At 0.25 of a 0.5 second
        // slide, progress is 0.5; a slide out passes on the remainder. A duration of zero counts
        // as finished, which also avoids the division.
        for (float elapsed = 0;; elapsed += Time::DeltaTime()) {
            const float progress = duration > 0 ? Math::Clamp01(elapsed / duration) : 1;
            if (!Step(view, isIn ? progress : 1 - progress, fade, edge) || progress >= 1)
                break;
            co_await NextFrame();
        }
        // Reached when the slide ends and also when the view was destroyed midway. The drawing is
        // switched off only after sliding out, so it stays visible during the movement.
        if (const std::shared_ptr<WebView> live = view.lock()) {
            live->m_isAnimating = false;
            live->m_isVisible = isIn;
            if (live->m_drawing && !isIn)
                live->m_drawing->SetActive(false);
        }
        // Runs even if the view has gone, so whoever waits for the slide is not left waiting.
        completion();
    }

    // Places the view for one frame; false tells the slide to end because the view is gone or
    // destroyed.
    static bool Step(const std::weak_ptr<WebView>& view, float shown, bool fade, WebViewEdge edge)
    {
        const std::shared_ptr<WebView> live = view.lock();
        if (!live || live->m_isDestroyed)
            return false;
        live->Place(shown, fade, edge);
        return true;
    }
};

// The address is noted before the request is sent, so failed loads are listed too. weak_from_this
// needs the view to be owned by a shared pointer, as WebViews::Create arranges.
void WebView::Load(const std::string& url)
{
    m_loaded.push_back(url);
    WebViewRoutines::Fetch(weak_from_this(), url).Start();
}

void WebView::OnPageLoaded(const std::string& url, int status, const std::string& error, std::string_view page)
{
    // Only 200 counts as loaded; another status, even a successful one such as 204, raises
    // PageErrored and leaves the page shown and its address as they were.
    if (status != 200) {
        PageErrored(*this, std::to_string(status), error.empty() ? "The page could not be shown" : error);
        return;
    }
    // Set before Draw, which takes the address line from it.
    m_url = url;
    Draw(WebPageText::Read(page));
    PageFinished(*this, status, url);
}

void WebView::Draw(const WebPageText& page)
{
    // The new drawing replaces the member at once, but the old one is kept until the end, where
    // its position, alpha and visibility are copied.
    const Ref<SceneObject> old = std::exchange(m_drawing, SceneObject::Create("Web page", m_parent));
    m_drawing->AddComponent<Canvas>()->SetSortingOrder(PAGE_ORDER);
    Transform& root = m_drawing->GetTransform();

    // Place and the next Draw look this child up by its name, so the name must stay the same in
    // all three spots. The sheet is what slides and fades; the canvas above it stays still.
    const Ref<SceneObject> sheet = SceneObject::Create("Sheet", root);
    RectTransform::Of(*sheet);
    sheet->AddComponent<CanvasGroup>();
    // The game's own input blocker, under the page, takes the touches that the page would.
    const auto paint = [](SceneObject& object, Color color) {
        const Ref<Image> image = object.AddComponent<Image>();
        image->SetColor(color);
        image->SetBlocksInput(false);
    };
    paint(*sheet, SHEET_COLOR);

    const Ref<SceneObject> bar = SceneObject::Create("Bar", sheet->GetTransform());
    RectTransform& barRect = RectTransform::Of(*bar);
    // Anchored along the whole top edge and reaching 76 units down from it.
    barRect.SetAnchors({0, 1}, {1, 1});
    barRect.SetOffsets({0, -BAR_HEIGHT}, {0, 0});
    paint(*bar, BAR_COLOR);
    bar->AddComponent<ListLayout>()->SetPadding({MARGIN, 14, MARGIN, 10});
    // The address without its query: that carries the page's sign-in, which nobody looking on should read.
    const std::string address = m_url.substr(0, m_url.find_first_of("?#"));
    // A page without a title shows its address on both lines.
    for (const Ref<Label>& line :
         {AddLabel(bar->GetTransform(), "Title", page.title.empty() ? address : page.title, 18, true, INK_COLOR),
          AddLabel(bar->GetTransform(), "Address", address, 13, false, FAINT_INK_COLOR)})
        line->SetElides(true);

    const Ref<SceneObject> body = SceneObject::Create("Body", sheet->GetTransform());
    // Leaves 20 units free at the sides and the bottom, and 96 at the top: the bar's 76 plus the
    // margin.
    RectTransform::Of(*body).SetOffsets({MARGIN, MARGIN}, {-MARGIN, -BAR_HEIGHT - MARGIN});
    const Ref<ListLayout> column = body->AddComponent<ListLayout>();
    column->SetSpacing(12);
    column->SetChildAlignment(Alignment::TopLeft);
    for (const WebPageText::Block& block : page.blocks)
        AddLabel(body->GetTransform(), block.isHeading ? "Heading" : "Text", block.text, block.isHeading ? 26 : 18,
                 block.isHeading, block.isHeading ? INK_COLOR : FAINT_INK_COLOR);

    if (old) {
        // A page reached from the one shown stands where that one stood.
        const Ref<Transform> oldSheet = old->GetTransform().Find("Sheet");
        if (oldSheet) {
            RectTransform::Of(*sheet).SetAnchoredPosition(RectTransform::Of(*oldSheet).AnchoredPosition());
            sheet->GetComponent<CanvasGroup>()->SetAlpha(oldSheet->GetComponent<CanvasGroup>()->Alpha());
        }
        // A page loaded while the view is hidden stays hidden, and one loaded while it is shown
        // stays visible.
        m_drawing->SetActive(old->IsActiveSelf());
        Engine::Destroy(old);
    } else {
        // The first page waits unseen until a slide places it.
        m_drawing->SetActive(false);
    }
}

// Sets the sheet for a share shown, from 0 (wholly off the edge) to 1 (in place). Before a page
// has been drawn there is nothing to move, and the call does nothing.
void WebView::Place(float shown, bool fade, Edge edge)
{
    if (!m_drawing)
        return;
    m_drawing->SetActive(true);
    const Ref<Transform> sheet = m_drawing->GetTransform().Find("Sheet");
    if (!sheet)
        return;
    RectTransform& rect = RectTransform::Of(*sheet);
    const Vector2 size = rect.Size();
    // The movement is eased but the fade below is linear. With 0.5 shown and a sheet 400 wide,
    // sliding at the right edge puts it 200 to the right.
    const float away = 1 - Math::SmoothStep(0, 1, shown);
    const Vector2 offset = edge == Edge::Right  ? Vector2{size.x * away, 0}
                           : edge == Edge::Left ? Vector2{-size.x * away, 0}
                           : edge == Edge::Top  ? Vector2{0, size.y * away}
                                                : Vector2{0, -size.y * away};
    rect.SetAnchoredPosition(offset);
    sheet->GetComponent<CanvasGroup>()->SetAlpha(fade ? shown : 1);
}

void WebView::Show(bool fade, Edge edge, float duration, Callback<> completion)
{
    // Set here, not in the routine, and cleared when the slide ends.
    m_isAnimating = true;
    WebViewRoutines::Slide(weak_from_this(), true, fade, edge, duration, std::move(completion)).Start();
}

void WebView::Hide(bool fade, Edge edge, float duration, Callback<> completion)
{
    m_isAnimating = true;
    WebViewRoutines::Slide(weak_from_this(), false, fade, edge, duration, std::move(completion)).Start();
}

void WebView::Destroy()
{
    // The flag ends running slides and makes late page loads drop their result; the view object
    // itself lives on for its holders.
    m_isDestroyed = true;
    if (m_drawing)
        Engine::Destroy(m_drawing);
}

void WebView::EvaluateJavaScript(const std::string& script, Callback<void(const std::optional<Payload>&)> completion)
{
    m_scripts.push_back(script);
    // The page's resolver reads its promise id and the rest as the value, as the application's script does.
    for (const auto& [prefix, isResolved] : {std::pair{RESOLVE, true}, std::pair{REJECT, false}}) {
        const std::string_view text(script);
        if (!text.starts_with(prefix))
            continue;
        // For "p1', 5)" the quote is at 2, the value starts out as ", 5" and loses its separator
        // to become "5". A resolver call without a value gives an empty string. A script that does
        // not end in ")" records no answer.
        const std::string_view rest = text.substr(std::string_view(prefix).size());
        const size_t end = rest.find('\'');
        if (end == std::string_view::npos || !rest.ends_with(")"))
            break;
        std::string value(rest.substr(end + 1, rest.size() - end - 2));
        if (value.starts_with(", "))
            value.erase(0, 2);
        m_answers[std::string(rest.substr(0, end))] = {isResolved, value};
    }
    // Completes at once with the same payload for each script, whether or not it held an answer.
    completion(Payload{"0", ""});
}

void WebView::Send(const std::vector<std::pair<std::string, std::string>>& arguments)
{
    std::string url = "pagebridge://interop";
    // Names and values are escaped, so an "&" or "=" inside a value cannot be read as the start of
    // another argument.
    for (size_t i = 0; i < arguments.size(); ++i)
        url += (i == 0 ? "?" : "&") + Encoding::EscapeUrl(arguments[i].first) + "="
               + Encoding::EscapeUrl(arguments[i].second);
    RawMessageReceived(*this, url);
}

std::string WebView::Ask(std::string action, std::vector<std::pair<std::string, std::string>> arguments)
{
    // A fresh id for each question; the caller passes it to AnswerTo. If the application replies
    // while handling the message, the answer is already stored when Ask returns.
    const std::string promiseId = "tollak-async-interop-" + Text::ToLower(Guid::New(m_random).ToString());
    arguments.insert(arguments.begin(), {"action", std::move(action)});
    arguments.emplace_back("promiseId", promiseId);
    Send(arguments);
    return promiseId;
}

std::optional<WebView::Answer> WebView::AnswerTo(const std::string& promiseId) const
{
    // Empty until the application has resolved or rejected that promise.
    const auto found = m_answers.find(promiseId);
    return found == m_answers.end() ? std::nullopt : std::optional(found->second);
}

void WebView::Navigate(const std::string& route)
{
    Send({{"action", "locationChange"}, {"url", route}});
}

void WebView::PressBack()
{
    // Without a handler the view closes; with one, the handler decides.
    if (!ShouldClose || ShouldClose(*this))
        Destroy();
}

// Acts out a finished navigation without a request: the page is drawn empty, headed by its
// address, and the url is not added to the loaded ones.
void WebView::FollowLinkTo(const std::string& url)
{
    m_url = url;
    Draw({});
    PageFinished(*this, 200, url);
}

/// What the Android class shares with its answers. Guarded by `mutex`.
struct WebViews::State {
    mutable std::mutex mutex;
    DevicePermissions* permissions = nullptr;
    std::vector<std::string> requests;

    static std::string PermissionOf(const std::string& type)
    {
        // A type other than "Notifications", even a missing one, is taken as location.
        return type == "Notifications" ? std::string(NOTIFICATIONS) : std::string(DevicePermissions::FINE_LOCATION);
    }

    /// As the phone does, from a thread of its own.
    static void Respond(JavaObject receiver, std::string name, int32_t id, bool isGranted)
    {
        // Copies go into the job because it may run after the Java call has returned.
        Workers::Run([receiver, name, id, isGranted, busy = BusyScope()] {
            receiver.Call("receiveNativeMessage", std::string("Response"), name, id,
                          Json{{"PermissionStatus", isGranted ? "Granted" : "Denied"}}.dump());
        });
    }

    void OnMessage(const JavaObject& receiver, const std::string& mode, const std::string& name, int32_t id,
                   const std::string& contents)
    {
        {
            // Guards only the list, and is released before the clipboard and permission calls
            // below.
            const std::scoped_lock lock(mutex);
            requests.push_back(name);
        }
        // Contents that are not JSON are discarded without an exception, leaving the type empty.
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
                                        // Each Java object has its own receiver, filled by `start`
                                        // and read by `receiveMessage`, so `start` has to come
                                        // first.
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

std::shared_ptr<ISocialWebView> WebViews::Create(const Ref<Transform>& parent)
{
    // The list shares ownership, so a run can still inspect a view that the game has let go.
    return m_views.emplace_back(std::make_shared<WebView>(parent));
}

std::shared_ptr<WebView> WebViews::Current() const
{
    // Searches from the newest view back, skipping destroyed ones; null when none is left.
    for (auto it = m_views.rbegin(); it != m_views.rend(); ++it) {
        if (!(*it)->IsDestroyed())
            return *it;
    }
    return nullptr;
}

std::vector<std::string> WebViews::NativeRequests() const
{
    // The copy is made under the lock, since requests may be added from another thread.
    const std::scoped_lock lock(m_state->mutex);
    return m_state->requests;
}

namespace {
const Device::Extension WEB_VIEWS([](Device& device) {
    device.Add<WebViews, ISocialWebViewFactory>(device.Java(), device.Permissions());
});
} // namespace

} // namespace Sandbox
