# The long story of the runtime's tests, and what it takes to time the ink package's own runtime playing it.
add_dependencies(corvane_bench corvane_test_stories)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/StoryBench.cpp PROPERTY COMPILE_DEFINITIONS
    INK_BENCH_STORY="${PROJECT_BINARY_DIR}/tests/ink-stories/LongStory.json"
    INK_PEER_SCRIPT="${CMAKE_CURRENT_LIST_DIR}/peer-bench.js"
    INK_NODE="$<$<BOOL:${CORVANE_STORIES}>:${CORVANE_NODE}>"
    INK_PACKAGE="${CORVANE_INKJS}")
