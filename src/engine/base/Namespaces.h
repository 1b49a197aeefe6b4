#pragma once

// The engine layer and the container are the vocabulary of all other code, so their names need no
// qualification there. A namespace's own names hide them: Tavro::SceneManager is not ambiguous.

namespace Engine {
}
namespace Di {
using namespace Engine;
}

namespace Tarrow {
using namespace Di;
}
namespace Nerin {
using namespace Di;
}
namespace Veltrix {
using namespace Di;
}
namespace Tavro {
using namespace Di;
}
namespace Sandbox {
using namespace Di;
}
