/*
 * Plays the phone's Google Play and Samsung stores by defining their two Java classes, so that the
 * game's purchase calls are answered from memory. Each object constructed from a class becomes a
 * session, and its messages are handled in worker jobs that share one mutex-guarded state. A
 * purchase first enters the unconsumed list and goes to the game as a redemption request; the
 * game's response then either consumes it or leaves it for a later resume. The lock is released
 * before a message goes to the game.
 */
#include "sandbox/device/store/PhoneStore.h"

#include "engine/runtime/Workers.h"
#include "sandbox/device/Device.h"
#include "sandbox/device/store/StoreReceipts.h"

#include <nlohmann/json.hpp>

namespace Sandbox {

namespace {

using Json = nlohmann::json;

constexpr const char* GOOGLE_CLASS = "com.veltrixlabs.platform.iap.googleplay.ManagedApi";
constexpr const char* SAMSUNG_CLASS = "com.veltrixlabs.platform.iap.samsung.ManagedApi";
constexpr int64_t MICROS = 1'000'000;

// Prices are in millionths of a dollar, so 4'990'000 is $4.99.
const std::vector<PhoneStore::Product> PRODUCTS = {
    {"rereviv.pack.100", "100 Rereviv", 990'000},
    {"rereviv.pack.550", "550 Rereviv", 4'990'000},
};

std::string Dollars(int64_t micros)
{
    // The remainder is cut to whole cents: 990'000 gives 0 dollars and 990'000 / 10'000 = 99, so
    // "$0.99". The :02 keeps a leading zero, as in "$1.05".
    return fmt::format("${}.{:02}", micros / MICROS, micros % MICROS / 10'000);
}

std::string Decimal(int64_t micros)
{
    return fmt::format("{}.{:02}", micros / MICROS, micros % MICROS / 10'000);
}

// Gives a pointer into the constant list, so it stays valid after the call; null for an id that is
// not on sale.
const PhoneStore::Product* FindProduct(const std::string& id)
{
    const auto found = std::ranges::find(PRODUCTS, id, &PhoneStore::Product::id);
    return found == PRODUCTS.end() ? nullptr : &*found;
}

} // namespace

/// What both stores share with their worker jobs. Guarded by `mutex`.
struct PhoneStore::State {
    struct Purchase {
        Flavour flavour;
        std::string orderId;
        std::string skuId;
        std::string payload;
        /// The game's request to answer once the receipt is settled; 0 when the game asked for none.
        int32_t purchaseRequestId = 0;
    };

    /// One store object that the game made.
    struct Session {
        Flavour flavour;
        // Empty until the game calls "start"; until then Live passes over the session and Send
        // drops its messages.
        JavaObject receiver;
        bool isDisposed = false;
    };

    mutable std::mutex mutex;
    std::vector<std::shared_ptr<Session>> sessions;
    // Paid but not yet redeemed. An entry stays here while its redemption is under way, and leaves
    // when the game reports success.
    std::vector<Purchase> unconsumed;
    /// Store request id of a redemption to the purchase it settles.
    std::map<int32_t, Purchase> redeeming;
    int consumed = 0;
    // Both stores draw from this one counter, so a Google order "GPA.3300-0001" may be followed by
    // a Samsung order "SPA-0002".
    int nextOrder = 1;
    // Numbers the store's own requests to the game, apart from the ids that the game gives to its
    // requests.
    int nextRequestId = 1;
    bool declineNext = false;
    bool listingFails = false;
    std::string samsungMode;

    /// Sends on the session's receiver; call without the lock held.
    void Send(const std::shared_ptr<Session>& session, const std::string& mode, const std::string& name, int32_t id,
              const std::string& json)
    {
        JavaObject receiver;
        {
            // The receiver is copied under the lock and called after it. The mutex is not
            // recursive, so a call back into the store on this thread, such as "dispose", would
            // otherwise lock it twice.
            const std::scoped_lock lock(mutex);
            if (session && !session->isDisposed)
                receiver = session->receiver;
        }
        if (receiver)
            receiver.Call("receiveNativeMessage", mode, name, id, json);
    }

    // Gives the newest started, undisposed session of this store, or null. Takes no lock itself,
    // so call it with the lock held.
    std::shared_ptr<Session> Live(Flavour flavour) const
    {
        for (auto it = sessions.rbegin(); it != sessions.rend(); ++it) {
            if ((*it)->flavour == flavour && !(*it)->isDisposed && (*it)->receiver)
                return *it;
        }
        return nullptr;
    }

    Json ReceiptOf(const Purchase& purchase) const
    {
        if (purchase.flavour == Flavour::GooglePlay) {
            // The receipt is turned to text once, and that same text is both signed and sent;
            // writing it out again separately could break the match with its signature.
            const std::string receipt = Json{
                {"orderId", purchase.orderId},
                {"productId", purchase.skuId},
                {"developerPayload",
                 purchase.payload}}.dump();
            return {
                {"Receipt", receipt}, {"ReceiptSignature", StoreReceipts::Sign(receipt)}, {"SkuId", purchase.skuId}};
        }
        // Samsung's signature sits inside the data and covers just the order and product, for
        // example "SPA-0002/rereviv.pack.100". The developer payload is not part of this receipt.
        const std::string data = Json{{"orderId", purchase.orderId},
                                      {"productId", purchase.skuId},
                                      {"signature", StoreReceipts::Sign(purchase.orderId + "/" + purchase.skuId)}}
                                     .dump();
        return {{"PurchaseData", data}, {"PurchaseId", purchase.orderId}, {"SkuId", purchase.skuId}};
    }

    /// Asks the game to redeem the purchase. Call with the lock held; gives the message to send.
    std::tuple<int32_t, std::string> Redeem(const Purchase& purchase)
    {
        const int32_t id = nextRequestId++;
        redeeming[id] = purchase;
        return {id, ReceiptOf(purchase).dump()};
    }

    void OnMessage(const std::shared_ptr<Session>& session, const std::string& mode, const std::string& name,
                   int32_t id, const std::string& json);
    void OnGetSkuInfo(const std::shared_ptr<Session>& session, int32_t id, const Json& request);
    void OnPurchaseItem(const std::shared_ptr<Session>& session, int32_t id, const Json& request);
    void OnRedeemed(const std::shared_ptr<Session>& session, int32_t id, const Json& response);
    void OfferUnconsumed(const std::shared_ptr<Session>& session);
};

void PhoneStore::State::OnMessage(const std::shared_ptr<Session>& session, const std::string& mode,
                                  const std::string& name, int32_t id, const std::string& json)
{
    // Empty text becomes an empty object, so that the handlers' lookups fall back to their
    // defaults.
    const Json contents = json.empty() ? Json::object() : Json::parse(json, nullptr, false);
    if (mode == "TwoWayRequest" && name == "GetSkuInfo")
        OnGetSkuInfo(session, id, contents);
    else if (mode == "TwoWayRequest" && name == "PurchaseItem")
        OnPurchaseItem(session, id, contents);
    else if (mode == "Response" && name == "RedeemPurchase")
        OnRedeemed(session, id, contents);
    else if (mode == "OneWayRequest" && name == "OnResume")
        OfferUnconsumed(session);
    else if (mode == "OneWayRequest" && name == "Start") {
        const std::scoped_lock lock(mutex);
        samsungMode = contents.value("OperationMode", "");
    }
}

void PhoneStore::State::OnGetSkuInfo(const std::shared_ptr<Session>& session, int32_t id, const Json& request)
{
    std::vector<std::string> ids;
    // The two stores name their products differently: Google Play sends objects that each hold a
    // "SkuId", Samsung sends plain strings.
    if (session->flavour == Flavour::GooglePlay) {
        for (const Json& sku : request.value("SkuDataList", Json::array()))
            ids.push_back(sku.value("SkuId", ""));
    } else {
        for (const Json& sku : request.value("SkuIds", Json::array()))
            ids.push_back(sku.get<std::string>());
    }
    bool fails = false;
    {
        const std::scoped_lock lock(mutex);
        fails = listingFails;
    }
    // A failing listing still gets a response, with no items and "Succeeded" false, so the game's
    // request does not stay open.
    if (fails)
        ids.clear();
    Json items = Json::array();
    for (const std::string& skuId : ids) {
        const Product* product = FindProduct(skuId);
        if (!product)
            continue;
        Json item{{"ItemId", product->id},
                  {"Title", product->title},
                  {"Description", "A pack of Rereviv"},
                  {"FormattedPrice", Dollars(product->priceMicros)},
                  {"CurrencyCode", "USD"},
                  {"IsSubscription", false}};
        // For a price of 990'000, Google Play gets the text "990000" and Samsung gets "0.99".
        if (session->flavour == Flavour::GooglePlay) {
            item["PriceE6"] = std::to_string(product->priceMicros);
            item["SubscriptionPeriod"] = "";
        } else {
            item["Price"] = Decimal(product->priceMicros);
        }
        items.push_back(std::move(item));
    }
    Send(session, "Response", "GetSkuInfo", id, Json{{"Items", items}, {"Succeeded", !fails}}.dump());
}

void PhoneStore::State::OnPurchaseItem(const std::shared_ptr<Session>& session, int32_t id, const Json& request)
{
    const std::string skuId = request.value("SkuId", "");
    std::string refusal;
    std::tuple<int32_t, std::string> redemption;
    {
        const std::scoped_lock lock(mutex);
        // The order of the checks matters: an unknown product is refused before the decline flag
        // is read, so the flag stays set for the next purchase of a known product. The exchange
        // clears it, so one call declines one payment.
        if (!FindProduct(skuId))
            refusal = "SkuNotAvailable";
        else if (std::exchange(declineNext, false))
            refusal = "Failure";
        else if (session->flavour == Flavour::Samsung && samsungMode == "TestFailure")
            refusal = "Failure";
        if (refusal.empty()) {
            const std::string prefix = session->flavour == Flavour::GooglePlay ? "GPA.3300-" : "SPA-";
            const Purchase purchase{session->flavour, fmt::format("{}{:04}", prefix, nextOrder++), skuId,
                                    request.value("DeveloperPayload", ""), id};
            // Recorded and marked as being redeemed under one lock. Otherwise a resume handled in
            // between could offer the same purchase a second time.
            unconsumed.push_back(purchase);
            redemption = Redeem(purchase);
        }
    }
    if (!refusal.empty())
        return Send(session, "Response", "PurchaseItem", id, Json{{"PurchaseResult", refusal}}.dump());
    // The purchase request itself is not answered yet; OnRedeemed does that, using the request id
    // kept in the purchase.
    Send(session, "TwoWayRequest", "RedeemPurchase", std::get<0>(redemption), std::get<1>(redemption));
}

void PhoneStore::State::OnRedeemed(const std::shared_ptr<Session>& session, int32_t id, const Json& response)
{
    int32_t purchaseRequestId = 0;
    const bool succeeded = response.value("Succeeded", false);
    {
        const std::scoped_lock lock(mutex);
        const auto found = redeeming.find(id);
        // An id that is unknown or was already answered is ignored, so a repeated response does
        // not count a purchase twice.
        if (found == redeeming.end())
            return;
        // Copied because the erase below destroys the map's entry, while the order id is still
        // needed.
        const Purchase purchase = found->second;
        redeeming.erase(found);
        purchaseRequestId = purchase.purchaseRequestId;
        if (succeeded) {
            std::erase_if(unconsumed, [&](const Purchase& each) { return each.orderId == purchase.orderId; });
            ++consumed;
        } else {
            // Kept for the next resume, which no longer answers a purchase request.
            for (Purchase& each : unconsumed) {
                if (each.orderId == purchase.orderId)
                    each.purchaseRequestId = 0;
            }
        }
    }
    // Zero means that no purchase request is waiting, as for a purchase made outside the game or
    // one offered again after a failed redemption.
    if (purchaseRequestId != 0) {
        Send(session, "Response", "PurchaseItem", purchaseRequestId,
             Json{{"PurchaseResult", succeeded ? "Success" : "PurchaseDeferred"}}.dump());
    }
}

void PhoneStore::State::OfferUnconsumed(const std::shared_ptr<Session>& session)
{
    std::vector<std::tuple<int32_t, std::string>> redemptions;
    {
        const std::scoped_lock lock(mutex);
        for (const Purchase& purchase : unconsumed) {
            // Skips a purchase whose redemption still awaits its response, so two resumes in a row
            // do not send it twice. A failed redemption has left the map by then, so its purchase
            // is offered again under a new id.
            const bool isOffered = std::ranges::any_of(
                redeeming, [&](const auto& entry) { return entry.second.orderId == purchase.orderId; });
            if (purchase.flavour == session->flavour && !isOffered)
                redemptions.push_back(Redeem(purchase));
        }
    }
    for (const auto& [id, json] : redemptions)
        Send(session, "TwoWayRequest", "RedeemPurchase", id, json);
}

PhoneStore::PhoneStore(JavaClasses& java)
    : m_state(std::make_shared<State>())
{
    for (const Flavour flavour : {Flavour::GooglePlay, Flavour::Samsung}) {
        const char* className = flavour == Flavour::GooglePlay ? GOOGLE_CLASS : SAMSUNG_CLASS;
        java.Define(className).Method(
            JavaObject::CONSTRUCTOR, Unowned([state = m_state, flavour, className] {
                const auto session = std::make_shared<State::Session>(State::Session{flavour, {}});
                {
                    const std::scoped_lock lock(state->mutex);
                    state->sessions.push_back(session);
                }
                return JavaProxy(className)
                    .Method("start", Unowned([state, session](JavaObject receiver, JavaObject) {
                                const std::scoped_lock lock(state->mutex);
                                session->receiver = std::move(receiver);
                            }))
                    .Method("receiveMessage", Unowned([state, session](const std::string& mode, const std::string& name,
                                                                       int32_t id, const std::string& json) {
                                // The job captures its own copies of the strings, since the
                                // parameters are references that may be gone when it runs.
                                Workers::Run([state, session, mode, name, id, json, busy = BusyScope()] {
                                    state->OnMessage(session, mode, name, id, json);
                                });
                            }))
                    .Method("dispose", Unowned([state, session] {
                                const std::scoped_lock lock(state->mutex);
                                // The session stays in the list; the flag makes Live pass over it
                                // and Send drop what is still addressed to it.
                                session->isDisposed = true;
                            }))
                    .ToObject();
            }));
    }
}

void PhoneStore::DeclineNextPayment()
{
    const std::scoped_lock lock(m_state->mutex);
    m_state->declineNext = true;
}

void PhoneStore::SetListingFails(bool fails)
{
    const std::scoped_lock lock(m_state->mutex);
    m_state->listingFails = fails;
}

// The product id is not checked against the list, and request id 0 means that redeeming this
// purchase answers no purchase request.
void PhoneStore::CompleteOutsideTheGame(Flavour flavour, const std::string& skuId)
{
    std::shared_ptr<State::Session> session;
    std::tuple<int32_t, std::string> redemption;
    {
        const std::scoped_lock lock(m_state->mutex);
        const std::string prefix = flavour == Flavour::GooglePlay ? "GPA.3300-" : "SPA-";
        const State::Purchase purchase{flavour, fmt::format("{}{:04}", prefix, m_state->nextOrder++), skuId, "", 0};
        m_state->unconsumed.push_back(purchase);
        // Looked up under the same lock that adds the purchase, so a resume cannot offer it before
        // it is marked as being redeemed.
        session = m_state->Live(flavour);
        if (!session)
            return; // Offered when the game next resumes with this store.
        redemption = m_state->Redeem(purchase);
    }
    m_state->Send(session, "TwoWayRequest", "RedeemPurchase", std::get<0>(redemption), std::get<1>(redemption));
}

int PhoneStore::UnconsumedPurchases() const
{
    const std::scoped_lock lock(m_state->mutex);
    return static_cast<int>(m_state->unconsumed.size());
}

int PhoneStore::ConsumedPurchases() const
{
    const std::scoped_lock lock(m_state->mutex);
    return m_state->consumed;
}

std::string PhoneStore::SamsungOperationMode() const
{
    const std::scoped_lock lock(m_state->mutex);
    return m_state->samsungMode;
}

namespace {
// Constructed at static initialization; its function adds the store to a device and passes the
// Java classes in which the constructor defines both stores.
const Device::Extension PHONE_STORE([](Device& device) { device.Add<PhoneStore>(device.Java()); });
} // namespace

} // namespace Sandbox
