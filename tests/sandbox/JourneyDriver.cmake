# The journeys' log watch is tested on its own; the rest of their driver builds only into the host.
target_sources(sandbox_tests PRIVATE ${PROJECT_SOURCE_DIR}/sandbox/journeys/driver/LogWatch.cpp)
