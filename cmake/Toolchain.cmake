# Language level, warnings, sanitizers, linker and compiler cache: the same for every target.

set(CORVANE_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize")
option(CORVANE_FUZZ "Instrument for libFuzzer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Executables are compiled with -fPIC too, so that they can share the precompiled header.
add_compile_options(-fPIC -pthread -fno-semantic-interposition -ffp-contract=off
    -Wall -Wextra -Werror -Wno-missing-field-initializers "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold -pthread)

if(CORVANE_SANITIZE)
    add_compile_options(-fsanitize=${CORVANE_SANITIZE} -fno-sanitize-recover=all -gline-tables-only
        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${CORVANE_SANITIZE})
endif()

if(CORVANE_FUZZ)
    add_compile_options(-O1 -fsanitize=fuzzer-no-link)
endif()

if(CORVANE_SANITIZE MATCHES "address|thread")
    # With the sanitizer's runtime shared, each layer can be linked with no symbol left undefined; its coverage
    # hooks, which the fuzzing build calls, have their defaults there too.
    string(REGEX MATCH "address|thread" runtime ${CORVANE_SANITIZE})
    string(REPLACE "address" "asan" runtime ${runtime})
    string(REPLACE "thread" "tsan" runtime ${runtime})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.${runtime}-${CMAKE_SYSTEM_PROCESSOR}.so
        OUTPUT_VARIABLE sanitizer_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    cmake_path(GET sanitizer_runtime PARENT_PATH sanitizer_folder)
    add_link_options(-shared-libsan LINKER:-rpath,${sanitizer_folder} LINKER:-z,defs)
elseif(NOT CORVANE_SANITIZE)
    add_link_options(LINKER:-z,defs)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
