# Packs bundles/ whenever the sandbox is built, and tells the sandbox where its content is. The top folder includes
# this file after the sandbox's: ninja starts the jobs that are ready in the order of their folders, and the packing,
# which the sandbox's sources wait for, would otherwise start only once every source of the game had started.

set(authored ${CMAKE_CURRENT_LIST_DIR})
set(packed ${PROJECT_BINARY_DIR}/bundles/android)

add_executable(bundlepack ${PROJECT_SOURCE_DIR}/tools/bundlepack/Main.cpp)
corvane_configure(bundlepack)
target_link_libraries(bundlepack PRIVATE corvane::engine)

# Stories join the bundles of their folders once compiled.
set(stories ${PROJECT_BINARY_DIR}/stories)
corvane_stories(corvane_sandbox_stories FROM ${authored}/stories TO ${stories} ENDING .txt)

# It always runs, so that removed files are noticed too, and rewrites only the bundles that changed.
add_custom_target(corvane_bundles bundlepack ${authored}/bundles ${packed} android ${stories}
    COMMENT "Packing bundles")
add_dependencies(corvane_bundles corvane_sandbox_stories)
add_dependencies(corvane_sandbox corvane_bundles)

set_property(SOURCE ${authored}/Authored.cpp DIRECTORY ${PROJECT_SOURCE_DIR}/sandbox
    PROPERTY COMPILE_DEFINITIONS BUILT_IN_FOLDER="${authored}/builtin" BUNDLE_FOLDER="${packed}")
set(CORVANE_SANDBOX_STORIES ${stories})
