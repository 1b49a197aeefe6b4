# The raid lobby's frames, reached by the raid journeys' own steps.
target_sources(corvane_bench PRIVATE ${PROJECT_SOURCE_DIR}/sandbox/journeys/RaidSteps.cpp
                                     ${PROJECT_SOURCE_DIR}/sandbox/journeys/Combat.cpp)
