#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// The bug reporter, as the settings open it.
class IBugReporterManager : public virtual Object {
public:
    /// Takes the screenshot and the logs and shows the report's form.
    virtual void TriggerBugReporter() = 0;
};

} // namespace Tavro
