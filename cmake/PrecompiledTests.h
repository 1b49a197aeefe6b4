#pragma once

// The fixtures that a large share of the client's suites build on, with the client's and the sandbox's headers that
// they pull in, parsed once for all the suites above the lowest layers. The target corvane_test_headers compiles them
// without it, so that they are still warned about.
#include "tests/support/ContainerTest.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SandboxTest.h"
#include "tests/support/SignalTest.h"
