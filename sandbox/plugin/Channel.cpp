/*
 * Carries sign-ins, batches of calls and polls for news to a server over HTTP, and hands what
 * comes back to event callbacks, the entity scene and each batch's own reply callback. SignIn, Add
 * and AskForNews only note what is wanted; Pump does the sending, and returns the time at which it
 * next has something to do. An empty m_session means signed out: batches then wait and polls stop.
 * Replies can be held back until a due time, so sending and answering are separate steps.
 */
#include "sandbox/plugin/Channel.h"

#include "engine/base/Text.h"
#include "engine/ports/Web.h"
#include "sandbox/device/Device.h"
#include "sandbox/server/PluginPaths.h"

namespace Sandbox::Plugin {

using Auth = NativeChannelAuthEvent;

namespace {

constexpr Duration POLL_PERIOD = Duration::FromMilliseconds(250);
constexpr Duration TOKEN_RETRY_DELAY = Duration::FromSeconds(1);
/// In real time, for a server that hangs.
constexpr Duration LONGEST_TRANSFER = Duration::FromSeconds(20);

RpcStatus StatusAfter(Auth refusal)
{
    switch (refusal) {
    case Auth::AccessDenied:
        return RpcStatus::AccessDenied;
    case Auth::AccessSuspended:
        return RpcStatus::AccessSuspended;
    default:
        return RpcStatus::UnauthorizedError;
    }
}

int32_t SizeOf(const auto& list)
{
    return static_cast<int32_t>(list.size());
}

} // namespace

Channel::Channel(const ClientEvents& events, EntityScene& scene, PluginProbe& probe)
    : m_events(events)
    , m_scene(scene)
    , m_probe(probe)
{
}

void Channel::SetServer(const std::string& hostPort)
{
    m_origin = "https://" + hostPort.substr(0, hostPort.find('/'));
}

void Channel::SignIn(Wire::SignInRequest request)
{
    m_signIn = std::move(request);
    // The new request makes a planned question for a token needless.
    m_askForTokenAt.reset();
}

void Channel::Terminate(Duration now)
{
    m_signIn.reset();
    m_signInAnswer.reset();
    m_askForTokenAt.reset();
    // What one player asked for must not go out under the next one's session.
    if (std::exchange(m_wasAuthorized, false)) {
        // Runs while the session is still set, so answers already due are delivered and waiting
        // batches get a last attempt; what remains fails with m_endStatus. If no session was
        // opened since the last Terminate, the batches are kept for the first one.
        m_batches.remove_if([&](OpenBatch& batch) { return PumpBatch(batch, now); });
        FailAll(m_endStatus);
    }
    m_session.clear();
    m_endStatus = RpcStatus::CancelledRequest;
}

void Channel::Add(Batch batch)
{
    m_batches.push_back({std::move(batch)});
}

void Channel::AskForNews(bool wantsAllEntities)
{
    // Zero makes the poll due at the next pump. The wish for all entities adds up over calls and
    // lasts until an exchange is accepted.
    m_nextPoll = {};
    m_wantsAllEntities |= wantsAllEntities;
}

void Channel::ReleaseHeldReplies()
{
    // Only moves the due times; the replies themselves go out at the next pump.
    if (m_signInAnswer)
        m_signInAnswer->due = {};
    for (OpenBatch& batch : m_batches) {
        if (batch.answer)
            batch.answer->due = {};
    }
}

void Channel::FailAll(RpcStatus status)
{
    // The list is emptied before the callbacks run, so a batch that one of them adds is not failed
    // along with the old ones.
    for (const OpenBatch& batch : std::exchange(m_batches, {}))
        Reply(batch, status);
}

Duration Channel::Pump(Duration now)
{
    PumpSignIn(now);
    m_batches.remove_if([&](OpenBatch& batch) { return PumpBatch(batch, now); });
    // Each exchange moves m_nextPoll on, so a batch sent just above has already fetched the news
    // and takes the place of this poll.
    if (!m_session.empty() && now >= m_nextPoll)
        Exchange({}, now);
    return NextDue();
}

// Parses the reply at once but stamps it with the time at which it may be used: a hold of 1.5 at
// 10 s gives a due time of 11.5 s, and no header gives 10 s. A failed transfer or an unreadable
// body leaves the reply empty, which callers must check.
template <class ReplyMessage>
Channel::Answer<ReplyMessage> Channel::Post(const char* path, Protocol::MessageView message, Duration now)
{
    WebRequest request = WebRequest::Post(m_origin + path, "application/protobuf", message.ToBytes());
    request.headers.emplace_back("User-Agent", m_userAgent);
    request.timeout = LONGEST_TRANSFER;
    const WebResponse response = Web::Fetch(std::move(request));

    const double holdSeconds = Text::Parse<double>(response.Header(Device::HOLD_HEADER).value_or("")).value_or(0);
    Answer<ReplyMessage> answer{.due = now + Duration::FromSeconds(holdSeconds)};
    try {
        if (response.IsSuccess())
            answer.reply = ReplyMessage::Parse(response.body);
        else
            m_probe.Log("Channel", Quarnix::LogLevel::Info, fmt::format("{} failed: {}", path, response.error));
    } catch (const Protocol::DecodeError&) {
        m_probe.Log("Channel", Quarnix::LogLevel::Info, fmt::format("The reply of {} is unreadable", path));
    }
    return answer;
}

void Channel::PumpSignIn(Duration now)
{
    if (m_askForTokenAt && now >= *m_askForTokenAt) {
        m_askForTokenAt.reset();
        // A handler that calls SignIn from here has its request sent by the next statement, in the
        // same pump.
        Raise(Auth::AuthTokenRequested);
    }
    if (const auto request = std::exchange(m_signIn, std::nullopt))
        m_signInAnswer = Post<Wire::SignInReply>(PluginPaths::SIGN_IN, *request, now);
    if (!m_signInAnswer || now < m_signInAnswer->due)
        return;

    const auto reply = std::exchange(m_signInAnswer, std::nullopt)->reply;
    // No usable reply counts as a failed token request, so a new token is asked for one second
    // later.
    const Auth outcome = reply ? static_cast<Auth>(reply->Outcome) : Auth::AuthTokenRequestFailed;
    m_session = reply ? reply->Session : "";
    m_wasAuthorized |= !m_session.empty();
    m_nextPoll = now;
    if (outcome == Auth::AuthTokenRequestFailed)
        m_askForTokenAt = now + TOKEN_RETRY_DELAY;
    // Comes last, so that a handler calling back into the channel finds the session and the retry
    // time already settled.
    Raise(outcome);
}

// Returns true once the batch has been replied to and can be removed. The deadline starts at the
// first attempt, not at Add: sent at 5 s with a timeout of 30 s, it ends at 35 s, however many
// retries follow. A batch that never had a session to go out under has no deadline.
bool Channel::PumpBatch(OpenBatch& batch, Duration now)
{
    if (!batch.answer && !m_session.empty() && now >= batch.nextAttempt && (!batch.deadline || now < *batch.deadline)) {
        batch.deadline = batch.deadline.value_or(now + batch.timeout);
        // The actions are copied, since a failed attempt has to send them again.
        auto answer = Exchange(batch.actions, now);
        if (!answer.reply)
            batch.nextAttempt = now + batch.retryDelay;
        else if (answer.reply->Refusal == 0)
            batch.answer = std::move(answer);
    }

    if (batch.answer && now >= batch.answer->due)
        Reply(batch, static_cast<RpcStatus>(batch.answer->reply->Status), batch.answer->reply->Payloads);
    else if (batch.deadline && now >= *batch.deadline)
        Reply(batch, RpcStatus::NoRetriesError);
    else
        return false;
    return true;
}

Channel::Answer<Wire::ExchangeReply> Channel::Exchange(std::vector<Wire::Action> actions, Duration now)
{
    // Must be read before the actions are moved into the request.
    const bool isPoll = actions.empty();
    Wire::ExchangeRequest request{
        .Session = m_session, .Actions = std::move(actions), .WantsAllEntities = m_wantsAllEntities};
    if (m_position)
        request.Position = *m_position;
    auto answer = Post<Wire::ExchangeReply>(PluginPaths::EXCHANGE, request, now);
    // Set after a failure too, so a server that does not answer is not polled at every pump.
    m_nextPoll = now + POLL_PERIOD;
    m_probe.NoteExchange(isPoll, m_nextPoll);
    if (!answer.reply)
        return answer;

    if (const auto refusal = static_cast<Auth>(answer.reply->Refusal); refusal != Auth::Undefined) {
        m_session.clear();
        m_endStatus = StatusAfter(refusal);
        Raise(refusal);
    } else {
        m_wantsAllEntities = false;
        // News is delivered at once, even when the batch's own reply is held back.
        Deliver(*answer.reply);
    }
    return answer;
}

void Channel::Deliver(Wire::ExchangeReply& news)
{
    if (news.MapSettings) {
        const Bytes& values = news.MapSettings->Values;
        m_events.clientSettingsUpdated(MarshallableClientSettingsUpdatedEventParams{values.data(), SizeOf(values)});
    }
    std::vector<MarshallableDownstreamAction> pushes;
    // The pushes point into the payloads of the news instead of copying them, so the loop needs a
    // reference, and the pointers hold only as long as the news does.
    for (const Wire::Action& push : news.Pushes)
        pushes.push_back({push.Method, push.Id, push.Payload.data(), SizeOf(push.Payload)});
    if (!pushes.empty())
        m_events.downstreamAction(MarshallableDownstreamActionEventParams{pushes.data(), SizeOf(pushes)});
    if (news.WantsSync)
        m_events.syncRequested(0);
    m_scene.Receive(std::move(news.Entities));
}

void Channel::Reply(const OpenBatch& batch, RpcStatus status, std::span<const Bytes> payloads)
{
    std::vector<MarshallableByteArray> arrays;
    for (const Bytes& payload : payloads)
        arrays.push_back({payload.data(), SizeOf(payload)});
    m_probe.CloseBatch(batch.rpcId);
    batch.onReply(MarshallableRpcResponseEventParams{batch.rpcId, status, arrays.data(), SizeOf(arrays)});
}

void Channel::Raise(Auth event)
{
    m_events.channelAuth(MarshallableChannelAuthEventParams{event});
}

Duration Channel::NextDue() const
{
    const bool hasSession = !m_session.empty();
    Duration due = std::min(m_askForTokenAt.value_or(Duration::Max()), hasSession ? m_nextPoll : Duration::Max());
    if (m_signInAnswer)
        due = std::min(due, m_signInAnswer->due);
    for (const OpenBatch& batch : m_batches) {
        due = std::min(due, batch.deadline.value_or(Duration::Max()));
        // Without a session an unanswered batch adds only its deadline. Its next attempt may lie
        // in the past, and would ask for pumps that could send nothing.
        if (batch.answer || hasSession)
            due = std::min(due, batch.answer ? batch.answer->due : batch.nextAttempt);
    }
    return due;
}

} // namespace Sandbox::Plugin
