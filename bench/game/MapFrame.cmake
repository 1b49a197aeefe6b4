# The whole client, played by the journeys' own shared steps.

file(GLOB journey_steps CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/sandbox/journeys/driver/*.cpp
     ${PROJECT_SOURCE_DIR}/sandbox/journeys/*.cpp)
list(FILTER journey_steps EXCLUDE REGEX "[A-Za-z]Journey\\.cpp$")
target_sources(corvane_bench PRIVATE ${journey_steps})
add_dependencies(corvane_bench corvane_sandbox_plugin)
