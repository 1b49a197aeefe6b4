#pragma once

#include "engine/base/ProcessWide.h"
#include "ui/kit/layout/UILayoutProperty.h"

#include <optional>

namespace Nerin {

class UILayoutAnimation;

/// One member of an animation.
class UIAnimatedMember : public std::enable_shared_from_this<UIAnimatedMember> {
public:
    virtual ~UIAnimatedMember() = default;

    /// The definition has ended.
    virtual void Start() {}
    /// It leaves its animation.
    virtual void Remove() {}
    virtual void Animate(float lerpValue) = 0;

    float Delay = 0;
    float Duration = 0;
};

/// A member that drives a layout property. Members are pooled by value type.
template <class T>
class UIAnimatedProperty final : public UIAnimatedMember {
public:
    static std::shared_ptr<UIAnimatedProperty> Bind(UILayoutProperty<T>& property, UILayoutAnimation& animation)
    {
        std::shared_ptr<UIAnimatedProperty> member;
        if (s_reusePool->empty()) {
            member = std::make_shared<UIAnimatedProperty>();
        } else {
            member = std::move(s_reusePool->back());
            s_reusePool->pop_back();
        }
        member->Property = property.shared_from_this();
        member->Animation = &animation;
        member->StartValue = property.Value();
        property.AnimatedProperty = member.get();
        return member;
    }

    ~UIAnimatedProperty() override { Unbind(); }

    void Start() override
    {
        EndValue = Property->Value();
        Write(StartValue);
    }

    void Remove() override
    {
        Unbind();
        s_reusePool->push_back(std::static_pointer_cast<UIAnimatedProperty>(shared_from_this()));
    }

    void Animate(float lerpValue) override
    {
        if (Property && EndValue)
            Write(Property->Lerp(StartValue, *EndValue, lerpValue));
    }

    std::shared_ptr<UILayoutProperty<T>> Property;
    UILayoutAnimation* Animation = nullptr;
    T StartValue{};
    std::optional<T> EndValue; ///< Known once the definition has ended.

private:
    /// Past the property's SetValue, or a definition under way would record it.
    void Write(T value) const { Property->Setter(value); }

    void Unbind()
    {
        if (Property)
            Property->AnimatedProperty = nullptr;
        Property = nullptr;
        Animation = nullptr;
        EndValue.reset();
    }

    static inline ProcessWide<std::vector<std::shared_ptr<UIAnimatedProperty>>> s_reusePool;
};

/// A member that hands the eased progress to a function.
class UIAnimatedCustomProperty final : public UIAnimatedMember {
public:
    explicit UIAnimatedCustomProperty(Callback<void(float)> customAnim)
        : m_customAnim(std::move(customAnim))
    {
    }

    void Animate(float lerpValue) override { m_customAnim(lerpValue); }

private:
    Callback<void(float)> m_customAnim;
};

} // namespace Nerin
