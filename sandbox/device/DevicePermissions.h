#pragma once

#include "engine/ports/IPermissions.h"
#include "engine/routine/Task.h"
#include "engine/runtime/Runtime.h"

#include <deque>
#include <map>

namespace Sandbox {

class DeviceStorage;

/// The phone's permissions, and a player who answers their dialogs one at a time. Grants last between runs.
class DevicePermissions final : public IPermissions, public virtual Object {
public:
    static constexpr std::string_view CAMERA = "android.permission.CAMERA";
    static constexpr std::string_view FINE_LOCATION = "android.permission.ACCESS_FINE_LOCATION";

    enum class Answer {
        Grant,
        Deny,
        None, ///< The dialog stays open until another answer is set.
    };

    DevicePermissions(Runtime& runtime, DeviceStorage& storage);

    bool IsGranted(std::string_view name) const override;
    void Request(std::string_view name) override { Request(name, {}); }
    /// For SDKs, which are told the answer once the focus is back.
    void Request(std::string_view name, Callback<void(bool)> onAnswered);

    /// As Android has it: after one refusal, but not after two.
    bool ShouldShowRationale(std::string_view name) const { return Refusals(name) == 1; }

    /// As in the system's settings, with no dialog.
    void SetGranted(std::string_view name, bool isGranted);
    /// How the player answers this permission's dialogs from now on. At first all are granted.
    void SetAnswer(std::string_view name, Answer answer) { m_answers[std::string(name)] = answer; }
    /// The permissions whose dialogs have been shown, oldest first.
    const std::vector<std::string>& ShownDialogs() const { return m_shownDialogs; }

private:
    struct Dialog {
        std::string permission;
        Callback<void(bool)> onAnswered;
    };

    Task<> ShowDialogs();
    int64_t Refusals(std::string_view name) const;

    Runtime& m_runtime;
    DeviceStorage& m_storage;
    std::map<std::string, Answer> m_answers;
    std::deque<Dialog> m_waiting;
    std::vector<std::string> m_shownDialogs;
    Task<> m_showing;
};

} // namespace Sandbox
