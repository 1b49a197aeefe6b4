/*
 * Holds the platform chat service for the whole process, sends the request that creates a public
 * chat group, and routes chat diagnostics into the engine's log. The service and its handler are
 * shared state built on first request, so each manager hands out the same one, while the
 * initialized flag belongs to the single instance. The context given to the error and response
 * loggers is dropped, so it does not reach the log.
 */
#include "social/chat/ChatManager.h"

#include "core/api/plugin/PluginSingleton.h"
#include "core/api/rpc/IRPCManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessWide.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "platform/chat/ChatLog.h"
#include "platform/chat/ChatRpcHandler.h"
#include "platform/chat/ChatRpcService.h"
#include "protocol/Protos.h"
#include "protocol/chat/ChatRpc.h"
#include "protocol/core/Rpc.h"
#include "social/chat/ChatExtensions.h"

namespace Tavro::VeltrixChat {

namespace {

namespace PlatformChat = Veltrix::Platform::Chat;
using Protos::Chat::CreatePublicChatGroupOutProto;

/// The platform chat of the whole run: made once, never replaced.
struct SharedChat {
    // Declared before the service, which is built with a raw pointer to it: members are destroyed
    // in reverse order, so the service goes first.
    std::unique_ptr<PlatformChat::ChatRpcHandler> handler;
    std::unique_ptr<PlatformChat::ChatRpcService> service;
};

ProcessWide<SharedChat> s_chat;

std::string Frame()
{
    return fmt::format("[{}]", Time::FrameCount());
}

} // namespace

void ChatManager::Describe(TypeBuilder<ChatManager>& type)
{
    // CreatPublicChatChannel sends through this member, so injection has to come before its first
    // call.
    type.Inject(&ChatManager::m_rpcManager);
}

void ChatManager::InitializeChat()
{
    if (m_chatInitialized)
        return;
    // LogHandler is static, so the plugin's log lines do not depend on this instance staying
    // alive.
    PlatformChat::VeltrixChatPlugin::Initialize(
        {.LogHandler = &ChatManager::LogHandler, .DefaultLogLevel = LogLevel::Verbose});
    m_chatInitialized = true;
}

Ref<IChatRpcService> ChatManager::ChatRpcService()
{
    SharedChat& chat = *s_chat;
    if (!chat.service) {
        // The handler has to exist first, as the service takes its pointer.
        chat.handler = std::make_unique<PlatformChat::ChatRpcHandler>(PluginSingleton::Get());
        chat.service = std::make_unique<PlatformChat::ChatRpcService>(chat.handler.get());
    }
    return chat.service.get();
}

void ChatManager::CreatPublicChatChannel(const std::string& chatGroupId,
                                         Callback<void(const std::optional<std::string>&)> resultCallback)
{
    // An empty id is answered within this call, and no request is sent.
    if (chatGroupId.empty()) {
        resultCallback(std::nullopt);
        return;
    }
    LogInfo("CreatPublicChatChannel '{}'", chatGroupId);
    m_rpcManager->Send<Protos::Method::CREATE_PUBLIC_CHAT_GROUP>(
        {.GroupId = Sanitized(chatGroupId)},
        {this, [chatGroupId, resultCallback](const CreatePublicChatGroupOutProto& reply) {
             LogInfo("CreatPublicChatChannel Response '{}': {}", chatGroupId, reply.Result);
             // Any other result is logged, and the callback still runs with the reply's group id.
             if (reply.Result != CreatePublicChatGroupOutProto::Types::Result::SUCCESS)
                 Engine::LogError("Failed to creat new chat group '{}': {}", chatGroupId, reply.Result);
             resultCallback(reply.GroupId);
         }});
}

void ChatManager::Log(const std::string& msg, std::string_view context, LogLevel level)
{
    LogHandler(level, fmt::format("{} {} {}", Frame(), context, msg));
}

void ChatManager::LogError(const std::string& method, const std::string& code, std::string_view)
{
    LogWarning("{} {} ErrorCode: {}", Frame(), method, code);
}

void ChatManager::LogErrorCode(const std::string& method, std::optional<ChatProtos::ChatErrorCode_Code> code,
                               std::string_view)
{
    // An absent code is written as empty text.
    LogWarning("{} {} ErrorCode: {}", Frame(), method, code ? EnumName(*code) : std::string());
}

void ChatManager::LogResponse(const std::string& method, std::string_view)
{
    // A fixed text takes the place of the response body.
    LogWarning("{} {}\r\n<b><<<RESP</b> {}", Frame(), method, VeltrixChatExtensions::SERIALIZE_DISABLED);
}

void ChatManager::LogHandler(LogLevel level, const std::string& message)
{
    const std::string line = fmt::format("{} [CV-PLATFORM-CHAT] {} {}", Frame(), level, message);
    // Fatal shares the error level, and a level not named in these branches, such as Verbose, is
    // written as Info.
    if (level == LogLevel::Fatal || level == LogLevel::Error)
        WriteLog(Engine::LogLevel::Error, line);
    else if (level == LogLevel::Warning)
        WriteLog(Engine::LogLevel::Warning, line);
    else
        WriteLog(Engine::LogLevel::Info, line);
}

} // namespace Tavro::VeltrixChat
