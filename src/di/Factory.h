#pragma once

#include "di/Container.h"

namespace Di {

template <class Signature>
class IFactory;

/// Makes things for a consumer that need not know how. A feature names its own,
/// `class GeodeFactory : public IFactory<Ref<Geode>(GeodeData)> {};`, and binds a class derived from that.
template <class Result, class... Args>
class IFactory<Result(Args...)> : public virtual Object {
public:
    using Signature = Result(Args...);

    virtual Result Create(Args... args) = 0;
};

/// Serves a factory with a function of the container and the factory's arguments.
template <class Factory, class Function, class Signature = typename Factory::Signature>
class FunctionFactory;

template <class Factory, class Function, class Result, class... Args>
class FunctionFactory<Factory, Function, Result(Args...)> final : public Factory {
public:
    FunctionFactory(Container& container, Function function)
        : m_container(container)
        , m_function(std::move(function))
    {
    }

    Result Create(Args... args) override { return m_function(*m_container, std::forward<Args>(args)...); }

private:
    Ref<Container> m_container;
    Function m_function;
};

/// For a factory that is too small for a class.
template <class Factory, class Function>
Binder<Factory> BindFactory(Container& container, Function function)
{
    return container.Bind<Factory>().From(
        [function](Container& owner) { return std::make_unique<FunctionFactory<Factory, Function>>(owner, function); });
}

} // namespace Di
