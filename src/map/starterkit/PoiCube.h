/*
 * Turns a call of the reflected click method into an event that other code can subscribe to.
 */
#pragma once

#include "engine/object/Event.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

/// A marker that can be clicked.
class PoiCube final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PoiCube>& type);

    void OnClicked() { clicked(); }

    Engine::Event<> clicked;
};
