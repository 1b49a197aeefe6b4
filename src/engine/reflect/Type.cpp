#include "engine/reflect/Type.h"

#include "engine/base/Error.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <ranges>
#include <unordered_map>

namespace Engine {

struct Type::Data {
    const std::type_info* info = nullptr;
    std::string name;
    std::string fullName;
    void (*describe)(Description&) = nullptr;
    Object* (*create)() = nullptr;

    std::once_flag lineageOnce, partsOnce, descriptionOnce;
    std::vector<const Type*> lineage;
    std::vector<Part> parts;
    Description description;
};

namespace {

struct Registry {
    std::mutex mutex;
    // By address: classes of one name in two unnamed namespaces would compare equal by name.
    std::unordered_map<const std::type_info*, std::unique_ptr<Type>> types;
    std::unordered_multimap<std::string_view, const Type*> registeredByName;
};

Registry& TheRegistry()
{
    static auto* registry = new Registry; // Never destroyed: statics hold references into it.
    return *registry;
}

std::string DottedName(const std::type_info& info)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : info.name();
    for (const auto& [from, to] :
         {std::pair<std::string_view, const char*>{"(anonymous namespace)::", ""}, {"::", "."}}) {
        for (size_t at = name.find(from); at != std::string::npos; at = name.find(from, at))
            name.replace(at, from.size(), to);
    }
    return name;
}

std::string_view LastName(std::string_view dotted)
{
    return dotted.substr(dotted.substr(0, dotted.find('<')).rfind('.') + 1);
}

/// Visits a class after its public bases, as the C++ ABI records them. Without an object, addresses are null.
template <class Visit>
void WalkBases(const std::type_info& info, const char* address, const Visit& visit)
{
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&info)) {
        WalkBases(*single->__base_type, address, visit);
    } else if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&info)) {
        for (const auto& base : std::span(&several->__base_info[0], several->__base_count)) {
            ptrdiff_t offset = base.__offset();
            if (address && base.__is_virtual_p()) // Then it tells where the virtual table holds the offset.
                offset = *reinterpret_cast<const ptrdiff_t*>(*reinterpret_cast<const char* const*>(address) + offset);
            if (base.__is_public_p())
                WalkBases(*base.__base_type, address ? address + offset : nullptr, visit);
        }
    }
    visit(TypeOf(info), address);
}

} // namespace

Type::Type(const std::type_info& info)
    : m_data(std::make_unique<Data>())
{
    m_data->info = &info;
    m_data->fullName = DottedName(info);
    m_data->name = LastName(m_data->fullName);
}

Type::~Type() = default;

const std::string& Type::Name() const
{
    return m_data->name;
}

const std::string& Type::FullName() const
{
    return m_data->fullName;
}

const std::type_info& Type::Info() const
{
    return *m_data->info;
}

std::span<const Type* const> Type::Lineage() const
{
    std::call_once(m_data->lineageOnce, [this] {
        WalkBases(Info(), nullptr, [&lineage = m_data->lineage](const Type& type, const char*) {
            if (std::ranges::find(lineage, &type) == lineage.end())
                lineage.push_back(&type);
        });
    });
    return m_data->lineage;
}

bool Type::IsA(const Type& base) const
{
    const auto lineage = Lineage();
    return std::ranges::find(lineage, &base) != lineage.end();
}

std::span<const Type::Part> Type::Parts(const void* complete) const
{
    std::call_once(m_data->partsOnce, [&] {
        const auto* start = static_cast<const char*>(complete);
        WalkBases(Info(), start, [&parts = m_data->parts, start](const Type& type, const char* address) {
            if (std::ranges::find(parts, &type, &Part::type) == parts.end())
                parts.push_back({&type, address - start});
        });
    });
    return m_data->parts;
}

const Description& Type::Describe() const
{
    if (m_data->describe)
        std::call_once(m_data->descriptionOnce, m_data->describe, m_data->description);
    return m_data->description;
}

const MethodInfo* Type::FindMethod(std::string_view name) const
{
    const auto lineage = Lineage();
    for (auto type = lineage.rbegin(); type != lineage.rend(); ++type) {
        const auto& methods = (*type)->Describe().methods;
        if (const auto found = std::ranges::find(methods, name, &MethodInfo::name); found != methods.end())
            return &*found;
    }
    return nullptr;
}

bool Type::CanCreate() const
{
    return m_data->create != nullptr;
}

std::unique_ptr<Object> Type::Create() const
{
    if (!CanCreate())
        throw NotSupportedError("{} is abstract, or has no Describe function or no default constructor", FullName());
    return std::unique_ptr<Object>(m_data->create());
}

void Type::Register(void (*describe)(Description&), Object* (*create)()) const
{
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    const auto [first, last] = registry.registeredByName.equal_range(Name());
    if (std::any_of(first, last, [this](const auto& entry) { return entry.second == this; }))
        return;
    m_data->describe = describe;
    m_data->create = create;
    registry.registeredByName.emplace(Name(), this);
}

const Type& TypeOf(const std::type_info& info)
{
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    auto& type = registry.types[&info];
    if (!type)
        type = std::make_unique<Type>(info);
    return *type;
}

const Type* FindType(std::string_view name)
{
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    const std::string ending = fmt::format(".{}", name);
    std::vector<const Type*> matches;
    for (auto [entry, last] = registry.registeredByName.equal_range(LastName(name)); entry != last; ++entry) {
        if (entry->second->FullName() == name)
            return entry->second;
        if (entry->second->FullName().ends_with(ending))
            matches.push_back(entry->second);
    }
    if (matches.size() > 1)
        throw ArgumentError("'{}' could be {} or {}", name, matches[0]->FullName(), matches[1]->FullName());
    return matches.empty() ? nullptr : matches[0];
}

std::vector<const Type*> RegisteredTypes()
{
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    std::vector<const Type*> types;
    for (const auto& [name, type] : registry.registeredByName)
        types.push_back(type);
    std::ranges::sort(types, {}, &Type::FullName);
    return types;
}

void* CastTo(const Object& object, const Type& type)
{
    void* complete = CompleteObject(object);
    for (const Type::Part& part : TypeOf(object).Parts(complete)) {
        if (part.type == &type)
            return part.In(complete);
    }
    return nullptr;
}

bool CallMethod(Object& object, std::string_view name, const Json& argument)
{
    void* complete = CompleteObject(object);
    const auto parts = TypeOf(object).Parts(complete);
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        for (const MethodInfo& method : part->type->Describe().methods) {
            if (method.name == name) {
                method.call(part->In(complete), argument);
                return true;
            }
        }
    }
    return false;
}

} // namespace Engine
