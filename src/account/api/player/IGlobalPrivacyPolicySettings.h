#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// The privacy policy counts as accepted only after this time.
class IGlobalPrivacyPolicySettings : public virtual Object {
public:
    virtual int64_t WorldwideMinTimestampMs() const = 0;
};

} // namespace Tavro
