#pragma once

#include "foundation/promises/Promise.h"

#include <functional>
#include <memory>
#include <vector>

namespace Veltrix::Platform::CrossGameSocial::Internal::PromiseHelper {

using FutureFactory = std::function<Promises::Future<>()>;

/// Calls each factory once the future of the one before has succeeded; the first failure fails the whole and calls
/// no further factory. The list's count is read again after each step.
Promises::Future<> AllSequentially(std::shared_ptr<std::vector<FutureFactory>> promiseFactories);

} // namespace Veltrix::Platform::CrossGameSocial::Internal::PromiseHelper
