#pragma once

#include "engine/base/Error.h"
#include "engine/reflect/Type.h"

namespace Di {

class Container;

/// A binding is missing, ambiguous or empty. Names the type, the consumer and the chain that led there.
struct BindingError : Error {
    using Error::Error;
};

/// What is asked of a container, besides the type.
struct Query {
    std::string_view id;
    InjectSource source = InjectSource::Any;
    const Type* consumer = nullptr; ///< Who asks; a binding that is only for some answers only those.
};

/// One row of an installer. A Binder fills it in.
struct Binding {
    /// Gives the object or value. A source that makes an object hands it to the container before injecting it.
    using Source = std::function<Supplied(Container&, Binding&)>;

    const Type* type = nullptr;
    const Type* ownClass = nullptr;     ///< The exact class of the instance or template, if there is one.
    std::vector<const Type*> contracts; ///< The types it answers to; the interfaces join when it is indexed.
    std::vector<const Type*> consumers; ///< Empty for all.
    std::string id;
    Source source;
    Ref<Object> instance;

    bool isInstance = false;
    bool withInterfaces = false;
    bool isSingle = true;
    bool isEager = false;
    bool isCopied = false;

    Supplied made; ///< The single object or value, once it exists.
    int depth = 0; ///< The calls of the source that are under way.
};

} // namespace Di
