/*
 * Imitates the Android side of the contacts module: the client constructs a Java object, starts it
 * with a receiver, then sends it messages. Each message is noted and matched by mode and name;
 * two-way requests are answered as JSON through the receiver from a worker job. The Java objects,
 * the jobs and the public getters meet in one shared State, whose mutex guards the data that a run
 * sets up or inspects. Contacts are handed out only while the read permission is granted.
 */
#include "sandbox/device/social/PhoneContacts.h"

#include "engine/runtime/Workers.h"
#include "sandbox/device/Device.h"

#include <nlohmann/json.hpp>

namespace Sandbox {

namespace {

using Json = nlohmann::json;

constexpr const char* MANAGED_API = "com.veltrixlabs.platform.crossgamesocial.ManagedApi";
constexpr int DEFAULT_ANDROID_VERSION = 33;

} // namespace

/// What the Android objects share with their worker jobs. Guarded by `mutex`.
struct PhoneContacts::State {
    // Mutable so that const readers can lock it. It is not recursive: a method that locks must not
    // be called while the lock is held.
    mutable std::mutex mutex;
    // Not owned; the permissions object must outlive the Java objects that use this state.
    DevicePermissions* permissions = nullptr;
    std::vector<Contact> contacts;
    std::vector<Sms> sentSms;
    int androidVersion = DEFAULT_ANDROID_VERSION;
    int settingsOpened = 0;
    int starts = 0;
    std::vector<std::pair<std::string, int32_t>> requests;

    /// Answers a two-way request from a worker, as the phone's own threads do.
    static void Respond(JavaObject receiver, std::string name, int32_t id, std::string json)
    {
        // The job may run after the caller has returned, so it holds its own copies of all it
        // needs.
        Workers::Run([receiver, name, id, json, busy = BusyScope()] {
            receiver.Call("receiveNativeMessage", std::string("Response"), name, id, json);
        });
    }

    Json ContactList() const
    {
        // Takes the lock itself, so callers must have released it. The lock covers the whole loop,
        // so SetContacts cannot swap the list halfway through.
        const std::scoped_lock lock(mutex);
        Json list = Json::array();
        for (const Contact& contact : contacts) {
            list.push_back({{"DisplayName", contact.displayName},
                            {"Emails", contact.emails},
                            {"PhoneNumbers", contact.phoneNumbers}});
        }
        return {{"ContactList", list}};
    }

    /// Called by the client on its main thread.
    void OnMessage(const JavaObject& receiver, const std::string& mode, const std::string& name, int32_t id,
                   const std::string& contents);
};

void PhoneContacts::State::OnMessage(const JavaObject& receiver, const std::string& mode, const std::string& name,
                                     int32_t id, const std::string& contents)
{
    {
        // The inner scope releases the lock before the branches below, some of which take it again
        // and would otherwise deadlock.
        const std::scoped_lock lock(mutex);
        requests.emplace_back(name, id);
    }
    // Mode and name must both fit. A message that matches no branch is still in `requests` but
    // gets no answer.
    const bool isTwoWay = mode == "TwoWayRequest";
    if (isTwoWay && name == "GetAndroidVersion") {
        const std::scoped_lock lock(mutex);
        Respond(receiver, name, id, Json{{"AndroidVersion", androidVersion}}.dump());
    } else if (isTwoWay && name == "HasReadContactPermission") {
        Respond(receiver, name, id, Json{{"PermissionGranted", permissions->IsGranted(READ_CONTACTS)}}.dump());
    } else if (isTwoWay && name == "RequestReadContactPermission") {
        // The answer waits for the permission callback, so the id is captured to pair the late
        // response with its request.
        permissions->Request(READ_CONTACTS, Unowned([receiver, name, id](bool isGranted) {
                                 Respond(receiver, name, id, Json{{"PermissionGranted", isGranted}}.dump());
                             }));
    } else if (isTwoWay && name == "GetContactList") {
        // The address book is read only once the player has allowed it, as on the phone.
        const Json list = permissions->IsGranted(READ_CONTACTS) ? ContactList() : Json{{"ContactList", Json::array()}};
        Respond(receiver, name, id, list.dump());
    } else if (mode == "OneWayRequest" && name == "OpenAppSettings") {
        const std::scoped_lock lock(mutex);
        ++settingsOpened;
    } else if (mode == "OneWayRequest" && name == "SendSms") {
        // With exceptions turned off, malformed text yields a discarded value that is not an
        // object, and no SMS is noted. A missing key becomes an empty string.
        const Json request = Json::parse(contents, nullptr, false);
        const std::scoped_lock lock(mutex);
        if (request.is_object())
            sentSms.push_back({request.value("SmsAddress", ""), request.value("SmsBody", "")});
    }
}

PhoneContacts::PhoneContacts(JavaClasses& java, DevicePermissions& permissions)
    : m_state(std::make_shared<State>())
{
    m_state->permissions = &permissions;
    // Each constructed Java object gets a receiver of its own, while all share the one state. The
    // lambdas hold that state by shared pointer, so it lives on as long as they do.
    java.Define(MANAGED_API).Method(JavaObject::CONSTRUCTOR, Unowned([state = m_state] {
                                        const auto receiver = std::make_shared<JavaObject>();
                                        return JavaProxy(MANAGED_API)
                                            .Method("start",
                                                    Unowned([state, receiver](JavaObject messageReceiver, JavaObject) {
                                                        *receiver = std::move(messageReceiver);
                                                        const std::scoped_lock lock(state->mutex);
                                                        ++state->starts;
                                                    }))
                                            .Method("receiveMessage",
                                                    Unowned([state, receiver](const std::string& mode,
                                                                              const std::string& name, int32_t id,
                                                                              const std::string& contents) {
                                                        // Uses the receiver that `start` stored, so the
                                                        // client has to call `start` before it sends
                                                        // requests that want an answer.
                                                        state->OnMessage(*receiver, mode, name, id, contents);
                                                    }))
                                            .ToObject();
                                    }));
}

void PhoneContacts::SetContacts(std::vector<Contact> contacts)
{
    const std::scoped_lock lock(m_state->mutex);
    // Takes effect from the next GetContactList; an answer already built keeps the old contacts.
    m_state->contacts = std::move(contacts);
}

void PhoneContacts::SetAndroidVersion(int version)
{
    const std::scoped_lock lock(m_state->mutex);
    m_state->androidVersion = version;
}

std::vector<PhoneContacts::Sms> PhoneContacts::SentSms() const
{
    const std::scoped_lock lock(m_state->mutex);
    // Returns a copy made under the lock, as a reference would be read after the lock is gone.
    return m_state->sentSms;
}

int PhoneContacts::SettingsOpened() const
{
    const std::scoped_lock lock(m_state->mutex);
    return m_state->settingsOpened;
}

int PhoneContacts::Starts() const
{
    const std::scoped_lock lock(m_state->mutex);
    return m_state->starts;
}

std::vector<std::pair<std::string, int32_t>> PhoneContacts::Requests() const
{
    const std::scoped_lock lock(m_state->mutex);
    return m_state->requests;
}

namespace {
const Device::Extension PHONE_CONTACTS([](Device& device) {
    device.Add<PhoneContacts>(device.Java(), device.Permissions());
});
} // namespace

} // namespace Sandbox
