# The whole client, played to the map by the journeys' own steps.

file(GLOB map_frame_driver CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/sandbox/journeys/driver/*.cpp)
target_sources(corvane_bench PRIVATE ${map_frame_driver} ${PROJECT_SOURCE_DIR}/sandbox/journeys/FirstLaunch.cpp
                                     ${PROJECT_SOURCE_DIR}/sandbox/journeys/BoostCores.cpp)
add_dependencies(corvane_bench corvane_sandbox_plugin)
