# Registers each suite of a GoogleTest executable as one ctest test, run in a process of its own. A sanitized test
# executable takes about a second of the processor just to start, most of it in the loader, so a process for every
# case cost more than many suites' cases together. Run as a script (-P), it lists the suites once the executable is
# built and writes their tests.

if(CMAKE_SCRIPT_MODE_FILE)
    cmake_policy(SET CMP0057 NEW) # if(IN_LIST), which a script has only when it asks
    execute_process(COMMAND "${EXECUTABLE}" --gtest_list_tests WORKING_DIRECTORY "${WORKING_DIRECTORY}"
        OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 120)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${EXECUTABLE} could not list its tests (${result}):\n${listing}")
    endif()
    set(script "")
    string(REPLACE "\n" ";" lines "${listing}")
    string(REPLACE "," ";" costs "${COSTS}")
    string(REPLACE "," ";" splits "${SPLITS}")
    # add_test for one process that runs the cases that `filter` names.
    macro(add_suite_test name filter)
        string(APPEND script "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
            "set_tests_properties([==[${name}]==] PROPERTIES LABELS [==[${LABEL}]==] TIMEOUT ${TIMEOUT}"
            " WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]${cost})\n")
    endmacro()
    set(suite "")
    foreach(line IN LISTS lines)
        # A suite's line is its name and a dot, then perhaps a comment on its type parameter; its cases are indented,
        # each perhaps with a comment on its value parameter.
        if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( .*)?$")
            set(suite ${CMAKE_MATCH_1})
            if(suite MATCHES "^DISABLED_|/DISABLED_")
                set(suite "")
                continue()
            endif()
            set(cost "")
            foreach(entry IN LISTS costs)
                if(entry MATCHES "^${suite}=([0-9]+)$")
                    set(cost " COST ${CMAKE_MATCH_1}")
                endif()
            endforeach()
            if(NOT suite IN_LIST splits)
                add_suite_test("${PREFIX}.${suite}" "${suite}.*")
            endif()
        elseif(suite IN_LIST splits AND line MATCHES "^  ([A-Za-z_][A-Za-z0-9_/]*)( .*)?$")
            set(case ${CMAKE_MATCH_1})
            if(NOT case MATCHES "^DISABLED_")
                add_suite_test("${PREFIX}.${suite}.${case}" "${suite}.${case}")
            endif()
        endif()
    endforeach()
    file(WRITE "${OUTPUT}" "${script}")
    return()
endif()

set(CORVANE_SUITE_TESTS_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

# corvane_suite_tests(<target> LABEL <label> TIMEOUT <seconds> [COSTS <suite>=<seconds>...] [SPLIT <suite>...]): the
# suites of <target> become tests named <label>.<suite>, listed as soon as <target> links. A build folder that has not
# run its tests yet has no timings of its own, and ctest starts its tests in the order they are listed: a suite given a
# cost starts before those without, so that a long one does not start last and run alone at the end. A suite that is
# split, one whose cases each take longer than a process takes to start, becomes a test for each of its cases instead,
# <label>.<suite>.<case>, each with the suite's cost, so that they run side by side.
function(corvane_suite_tests target)
    cmake_parse_arguments(arg "" "LABEL;TIMEOUT" "COSTS;SPLIT" ${ARGN})
    set(suites ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
    string(JOIN "," costs ${arg_COSTS})
    string(JOIN "," splits ${arg_SPLIT})
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -D EXECUTABLE=$<TARGET_FILE:${target}> -D OUTPUT=${suites}
            -D WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR} -D PREFIX=${arg_LABEL} -D LABEL=${arg_LABEL}
            -D TIMEOUT=${arg_TIMEOUT} -D COSTS=${costs} -D SPLITS=${splits} -P ${CORVANE_SUITE_TESTS_SCRIPT}
        BYPRODUCTS ${suites}
        VERBATIM)
    set(include ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
    file(WRITE ${include} "if(EXISTS [==[${suites}]==])\n    include([==[${suites}]==])\n"
        "else()\n    add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()
