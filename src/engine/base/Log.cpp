#include "engine/base/Log.h"

#include "engine/base/Enum.h"
#include "engine/reflect/Type.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Engine {

namespace {

struct Sinks {
    std::recursive_mutex mutex; // A sink may log.
    std::vector<const LogSink::Receiver*> receivers;
    size_t observerCount = 0;
};

Sinks& AllSinks()
{
    static auto* sinks = new Sinks; // Never destroyed: static destructors may still log.
    return *sinks;
}

} // namespace

LogSink::LogSink(Receiver receiver, Role role)
    : m_receiver(std::move(receiver))
    , m_role(role)
{
    const std::lock_guard lock(AllSinks().mutex);
    AllSinks().receivers.push_back(&m_receiver);
    AllSinks().observerCount += m_role == Role::Observer ? 1 : 0;
}

LogSink::~LogSink()
{
    const std::lock_guard lock(AllSinks().mutex);
    std::erase(AllSinks().receivers, &m_receiver);
    AllSinks().observerCount -= m_role == Role::Observer ? 1 : 0;
}

void WriteLog(LogLevel level, std::string_view message)
{
    Sinks& sinks = AllSinks();
    const std::lock_guard lock(sinks.mutex);
    if (sinks.receivers.size() == sinks.observerCount)
        fmt::print(stderr, "[{}] {}\n", level, message);
    for (size_t i = 0; i < sinks.receivers.size(); ++i)
        (*sinks.receivers[i])(level, message);
}

void LogException(const std::exception& error)
{
    WriteLog(LogLevel::Exception, fmt::format("{}: {}", TypeOf(typeid(error)).Name(), error.what()));
}

} // namespace Engine
