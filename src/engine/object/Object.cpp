/*
 * Ends objects' lifetimes and delays the freeing of retired ones. EndLifetime marks the shared
 * block dead and stops the object's fibers; the block itself stays until its last holder lets go.
 * Retire ends the lifetime at once and queues the object for FreeRetired.
 */
#include "engine/object/Object.h"

#include "engine/base/Error.h"
#include "engine/base/ProcessWide.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/routine/Fiber.h"

namespace Engine {

namespace {
ProcessWide<std::vector<std::unique_ptr<Object>>> s_retired;
}

void Lifetime::Release() noexcept
{
    if (m_block->holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete m_block;
}

Object::Object()
{
    m_lifetime.m_block = new Lifetime::Block;
}

Object::Object(const Object&)
    : Object()
{
}

Object::~Object()
{
    EndLifetime();
}

void Object::EndLifetime()
{
    m_lifetime.m_block->isAlive.store(false, std::memory_order_relaxed);
    Detail::Fiber::StopAll(m_lifetime.m_block->fibers);
}

bool Object::IsReferenced() const
{
    // One holder is the object's own lifetime.
    return m_lifetime.m_block->holders.load(std::memory_order_relaxed) > 1;
}

void Retire(std::unique_ptr<Object> object)
{
    if (!object)
        return;
    object->EndLifetime();
    s_retired->push_back(std::move(object));
}

void Detail::FreeRetired()
{
    // Clearing a swapped-out list lets destructors add to the fresh one without disturbing the
    // walk.
    while (!s_retired->empty())
        std::exchange(*s_retired, {}).clear(); // A destructor may retire more.
}

void Detail::ThrowNullReference(const std::type_info& pointerType, bool wasDestroyed)
{
    std::string name = TypeOf(pointerType).Name();
    // The type passed is T*, so the trailing star is cut.
    name.pop_back();
    throw NullReferenceError("A reference to {} was used {}", name,
                             wasDestroyed ? "after its destruction" : "while empty");
}

} // namespace Engine
