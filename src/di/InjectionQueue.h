#pragma once

#include "engine/object/Ref.h"

namespace Di {

class Container;

/// The objects that wait to be injected, each by one container. Whoever needs one first has it injected then,
/// so that an object's services are ready before its own AfterInject steps run, and none is injected twice.
namespace InjectionQueue {

/// Replaces an earlier entry for the object.
void Add(const Ref<Object>& object, Container& container);
void Remove(const Ref<Object>& object);
void InjectIfWaiting(const Ref<Object>& object);

} // namespace InjectionQueue

} // namespace Di
