# The feature stories of the runtime's tests, compiled like the sandbox's, and what the differential test needs to
# play them with the ink package's own runtime.
set(feature_stories ${PROJECT_BINARY_DIR}/tests/ink-stories)
corvane_stories(corvane_test_stories FROM ${CMAKE_CURRENT_LIST_DIR}/stories TO ${feature_stories} ENDING .json)
add_dependencies(missions_tests corvane_test_stories corvane_sandbox_stories)
target_compile_definitions(missions_tests PRIVATE
    INK_FEATURE_SOURCES="${CMAKE_CURRENT_LIST_DIR}/stories"
    INK_FEATURE_STORIES="${feature_stories}"
    INK_SANDBOX_STORIES="${CORVANE_SANDBOX_STORIES}"
    INK_PLAYER_SCRIPT="${CMAKE_CURRENT_LIST_DIR}/play.js"
    INK_NODE="$<$<BOOL:${CORVANE_STORIES}>:${CORVANE_NODE}>"
    INK_PACKAGE="${CORVANE_INKJS}")
