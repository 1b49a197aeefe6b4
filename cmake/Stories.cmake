# Stories are written as ink source and compiled here by the ink package's compiler, as a game's content pipeline
# would. scripts/setup.sh installs the pinned package into tools/ink.

option(CORVANE_REQUIRE_STORIES "Fail to configure, rather than skip the stories' tests, without node and the ink package" OFF)
find_program(CORVANE_NODE node)
set(CORVANE_INKJS ${PROJECT_SOURCE_DIR}/tools/ink/node_modules/inkjs)
set(CORVANE_INK_COMPILER ${CORVANE_INKJS}/bin/inkjs-compiler.js)
if(CORVANE_NODE AND EXISTS ${CORVANE_INK_COMPILER})
    set(CORVANE_STORIES ON)
else()
    set(CORVANE_STORIES OFF)
    if(NOT CORVANE_NODE)
        set(missing "node")
    else()
        set(missing "the ink compiler ${CORVANE_INK_COMPILER}")
    endif()
    if(CORVANE_REQUIRE_STORIES)
        set(level FATAL_ERROR)
    else()
        set(level WARNING)
    endif()
    message(${level} "Stories are not compiled, and their tests are skipped: ${missing} is missing. "
        "scripts/setup.sh installs it.")
endif()

# corvane_stories(<target> FROM <folder> TO <folder> ENDING <ending>)
#
# Compiles every <folder>/**/<name>.ink to <to>/**/<name><ending>, when the target is built.
function(corvane_stories target)
    cmake_parse_arguments(arg "" "FROM;TO;ENDING" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${arg_FROM} ${arg_FROM}/*.ink)
    set(outputs)
    if(CORVANE_STORIES)
        foreach(source IN LISTS sources)
            string(REGEX REPLACE "\\.ink$" "${arg_ENDING}" output ${arg_TO}/${source})
            get_filename_component(folder ${output} DIRECTORY)
            add_custom_command(OUTPUT ${output}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                COMMAND ${CORVANE_NODE} ${CORVANE_INK_COMPILER} -o ${output} ${arg_FROM}/${source}
                DEPENDS ${arg_FROM}/${source}
                COMMENT "Compiling the story ${source}")
            list(APPEND outputs ${output})
        endforeach()
    endif()
    add_custom_target(${target} DEPENDS ${outputs})
endfunction()
