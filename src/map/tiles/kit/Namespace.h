#pragma once

#include "engine/base/Namespaces.h"

// The map kit speaks the engine's vocabulary, like the rest of the client.
namespace VeltrixLabs {
using namespace Di;
}
