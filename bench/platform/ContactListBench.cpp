#include "bench/support/Bounds.h"
#include "engine/content/Content.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "platform/social/onboarding/LocalizationManager.h"
#include "platform/social/screens/addressbook/ContactListScroller.h"

namespace Veltrix::Platform::CrossGameSocial::Internal {
namespace {

/// Every text is its key.
class KeysTable final : public ILocalizationManager {
public:
    void Initialize(const ServiceLocator&) override {}
    Ref<ILocaleService> LocaleService() const override { return nullptr; }
    Promises::Future<> WaitForInitialize() override { return {}; }
    std::string Localize(const std::string& key) const override { return key; }
    std::string LocalizeFormat(const std::string& key, const std::vector<Text::FormatArgument>&) const override
    {
        return key;
    }
    bool HasKey(const std::string&) const override { return true; }
};

constexpr const char* LABEL = R"({"RectTransform": {"size": [300, 30]}, "Label": {}, "UITextView": {}})";

/// The import screen's list on a phone's screen, with its row template.
std::string ListContent()
{
    return fmt::format(R"({{"Canvas": {{}}, "RectTransform": {{"size": [540, 960]}}, "RecyclingList": {{}},
        "Veltrix.Platform.CrossGameSocial.Internal.ContactListScroller": {{"m_recyclingList": ".",
            "m_contactCellViewPrefab": {{"RectTransform": {{"size": [540, 120]}},
                "Veltrix.Platform.CrossGameSocial.Internal.InvitableContactCellView": {{"m_nameText": "Name",
                    "m_contactMethodText": "Method", "m_inviteButtonText": "Invite", "m_newPlayerDot": "Dot",
                    "m_callingGameBadge": "Calling", "m_otherGameBadge": "Other", "m_nonPlayerBadge": "None",
                    "m_initialText": "Initial"}},
                "children": {{"Name": {0}, "Method": {0}, "Invite": {0}, "Initial": {0}, "Dot": {{}},
                    "Calling": {{}}, "Other": {{}}, "None": {{}}}}}}}}}})",
                       LABEL);
}

std::vector<InvitableContact> Contacts(int64_t count)
{
    std::vector<InvitableContact> contacts;
    for (int64_t i = 0; i < count; ++i) {
        const auto type = static_cast<ContactType>(1 + i % 3);
        contacts.push_back({.ContactId = fmt::format("+1555{0:06}", i),
                            .ContactMethod = i % 4 == 0 ? ContactMethod::Multiple : ContactMethod::Sms,
                            .ContactType = type,
                            .Name = fmt::format("Contact number {0:05} with a long family name", i),
                            .Emails = i % 4 == 0 ? std::vector<std::string>{fmt::format("c{0}@example.test", i)}
                                                 : std::vector<std::string>{},
                            .PhoneNumbers = {fmt::format("+1555{0:06}", i)}});
    }
    return contacts;
}

struct ContactList {
    ContactList()
    {
        locator.AddInstance<ILocalizationManager>(table);
        scroller = Instantiate(Content::Parse<ContactListScroller>(ListContent()));
        scroller->Initialize(locator, Unowned([](const InvitableContact&) {}), Unowned([](const InvitableContact&) {}),
                             nullptr);
        runtime.RunFrame();
    }

    /// The frames it takes, the one of the call included.
    int Load(std::vector<InvitableContact> contacts)
    {
        const auto rows = scroller->SetInvitableContacts(std::move(contacts));
        int frames = 1;
        for (; !rows.IsCompleted(); ++frames)
            runtime.RunFrame();
        rows.Dispose();
        return frames;
    }

    Runtime runtime;
    std::shared_ptr<KeysTable> table = std::make_shared<KeysTable>();
    ServiceLocator locator;
    Ref<ContactListScroller> scroller;
};

/// Every row's texts are made once, over frames of at most a hundred rows.
void ContactListLoad(benchmark::State& state)
{
    ContactList list;
    const std::vector<InvitableContact> contacts = Contacts(state.range());
    int frames = 0;
    for (auto _ : state)
        frames = list.Load(contacts);
    state.counters["rows_per_frame"] = double(state.range()) / frames;
    if (list.scroller->AllContacts().size() != size_t(state.range()))
        state.SkipWithError("Not every row was built");
}
BENCHMARK(ContactListLoad)->Arg(20)->Arg(200)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

/// A search over names, addresses and numbers, and the list shown again from its top.
void ContactListSearch(benchmark::State& state)
{
    ContactList list;
    list.Load(Contacts(state.range()));
    int64_t query = 0;
    for (auto _ : state) {
        list.scroller->SearchContacts(fmt::format("{0}", 100 + query++ % 900));
        list.runtime.RunFrame();
    }
}
BENCHMARK(ContactListSearch)->Arg(20)->Arg(200)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

/// The rows' views under the list, those kept aside for reuse included.
int64_t RowViews(const ContactList& list)
{
    return static_cast<int64_t>(list.scroller->GetComponentsInChildren<InvitableContactCellView>(true).size());
}

/// Scrolling recycles rows and computes no text. Eight rows fill the screen at the top; from the first step down, a
/// ninth shows in part, and after its view no other is made.
void ContactListScroll(benchmark::State& state)
{
    ContactList list;
    list.Load(Contacts(state.range()));
    RecyclingList& recycling = *list.scroller->List();
    recycling.SetScrollPosition(37);
    list.runtime.RunFrame();
    const int64_t views = RowViews(list);
    int64_t frame = 0;
    for (auto _ : state) {
        recycling.SetScrollPosition(float(frame++ % 400) * 37);
        list.runtime.RunFrame();
    }
    state.counters["rows_made"] = static_cast<double>(RowViews(list) - views);
}
BENCHMARK(ContactListScroll)->Arg(500)->Arg(5000);

const Bench::Bounds BOUNDS{
    Bench::FigureAtMost("ContactListLoad/5000", "rows_per_frame", 100),
    // The rows of 200 contacts fit one core's second cache level and those of 500 already do not: 5,000 read some
    // 140 lines a row from the third level, which all cores share, and cost 10.2 to 12.2 times what 500 do for 10
    // times the instructions, as the other cores' load has it. The growth is judged where both fit.
    Bench::RatioAtMost("ContactListLoad/200", "ContactListLoad/20", 12),
    Bench::RatioShown("ContactListLoad/5000", "ContactListLoad/500"),
    // A search reads every row's texts: over 5,000 rows, as for the load, they lie beyond the second cache level, and
    // the ratio swings with the other cores' load. Its growth too is judged where both fit.
    Bench::RatioAtMost("ContactListSearch/200", "ContactListSearch/20", 12),
    Bench::RatioShown("ContactListSearch/5000", "ContactListSearch/500"),
    Bench::RatioAtMost("ContactListScroll/5000", "ContactListScroll/500", 1.2),
    Bench::FigureAtMost("ContactListScroll/5000", "rows_made", 0),
};

} // namespace
} // namespace Veltrix::Platform::CrossGameSocial::Internal
