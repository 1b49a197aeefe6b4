#pragma once

#include "engine/scene/Component.h"
#include "platform/chat/IChatRpcService.h"
#include "platform/plugin/native/NativeRecords.h"

#include <optional>

namespace Tavro {

class IRPCManager;

namespace VeltrixChat {

namespace ChatProtos = ::Veltrix::Chat::Protos;
using Quarnix::LogLevel;
using Veltrix::Platform::Chat::IChatRpcService;

/// Starts the platform chat, holds the client's one chat service, creates public chat groups through the game server,
/// and writes the chat's diagnostics.
class ChatManager final : public Component {
public:
    static void Describe(TypeBuilder<ChatManager>& type);

    /// Once per instance.
    void InitializeChat();
    /// The one chat service of the run, made on first use over the platform plugin.
    static Ref<IChatRpcService> ChatRpcService();

    /// The callback gets the group id of the server's reply; none for an empty id, and none at all when the request
    /// fails in transport.
    void CreatPublicChatChannel(const std::string& chatGroupId,
                                Callback<void(const std::optional<std::string>&)> resultCallback);

    // Every line begins with the frame number. `context` names who writes.
    static void Log(const std::string& msg, std::string_view context = {}, LogLevel level = LogLevel::Info);
    static void LogError(const std::string& method, const std::string& code, std::string_view context = {});
    static void LogErrorCode(const std::string& method, std::optional<ChatProtos::ChatErrorCode_Code> code,
                             std::string_view context = {});
    static void LogResponse(const std::string& method, std::string_view context = {});
    /// What the platform chat module logs comes here.
    static void LogHandler(LogLevel level, const std::string& message);

private:
    Ref<IRPCManager> m_rpcManager;
    bool m_chatInitialized = false;
};

} // namespace VeltrixChat
} // namespace Tavro
