# How targets are declared. Sources are found by folder, so a new file needs no change here.

# corvane_sources(<variable> <folder>... [EXCLUDE <regex>])
function(corvane_sources variable)
    cmake_parse_arguments(arg "" "EXCLUDE" "" ${ARGN})
    list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    if(arg_EXCLUDE)
        list(FILTER files EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

set(CORVANE_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/Empty.cpp)
file(CONFIGURE OUTPUT ${CORVANE_EMPTY_SOURCE} CONTENT "")

add_library(corvane_pch OBJECT ${CORVANE_EMPTY_SOURCE})
target_precompile_headers(corvane_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
target_link_libraries(corvane_pch PRIVATE fmt::fmt)

add_library(corvane_engine_pch OBJECT ${CORVANE_EMPTY_SOURCE})
target_precompile_headers(corvane_engine_pch PRIVATE
    ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h ${PROJECT_SOURCE_DIR}/cmake/PrecompiledEngine.h)
target_include_directories(corvane_engine_pch PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(corvane_engine_pch PRIVATE fmt::fmt)

# Gives a target the project's include roots and precompiled header, which above the engine holds the engine's most
# included headers too.
function(corvane_configure target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PRIVATE fmt::fmt)
    if(target STREQUAL corvane_engine)
        target_precompile_headers(${target} REUSE_FROM corvane_pch)
    else()
        target_precompile_headers(${target} REUSE_FROM corvane_engine_pch)
    endif()
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

# corvane_layer(<name> SOURCES <file>... [ABOVE <layer>...] [USES <library>...])
#
# One layer of libcorvane; others link it as corvane::<name>. With sanitizers each layer is a shared
# library of its own, which keeps relinking short. The release build joins them into one.
function(corvane_layer name)
    cmake_parse_arguments(arg "" "" "SOURCES;ABOVE;USES" ${ARGN})
    set(target corvane_${name})
    list(TRANSFORM arg_ABOVE PREPEND corvane_)
    if(CORVANE_SANITIZE)
        add_library(${target} SHARED ${CORVANE_EMPTY_SOURCE} ${arg_SOURCES})
        add_library(corvane::${name} ALIAS ${target})
    else()
        add_library(${target} OBJECT ${CORVANE_EMPTY_SOURCE} ${arg_SOURCES})
        target_link_libraries(corvane PRIVATE ${target})
        target_include_directories(corvane INTERFACE $<TARGET_PROPERTY:${target},INTERFACE_INCLUDE_DIRECTORIES>)
        add_library(corvane::${name} ALIAS corvane)
    endif()
    corvane_configure(${target})
    target_link_libraries(${target} PUBLIC ${arg_ABOVE} PRIVATE ${arg_USES})
endfunction()

# corvane_face(<folder> [FACES <folder>...] [BODIES <body>...])
#
# A game folder's face, the layer of its <folder>/api/ sources, over the layers below the game (the list below_game),
# the faces of the folders named and the bodies of the tiers below it named (a feature's records may localize through
# the base). Adds itself to the list faces, which the bodies stand on.
macro(corvane_face folder)
    cmake_parse_arguments(face "" "" "FACES;BODIES" ${ARGN})
    list(TRANSFORM face_FACES APPEND _api)
    corvane_sources(${folder}_api_sources ${folder}/api)
    corvane_layer(${folder}_api SOURCES ${${folder}_api_sources} ABOVE ${below_game} ${face_FACES} ${face_BODIES}
        USES nlohmann_json::nlohmann_json S2::s2)
    list(APPEND faces ${folder}_api)
endmacro()

# corvane_body(<name> [FOLDERS <folder>...] [FACES <face>...] [ABOVE <body>...])
#
# A body of the game: the sources of its folders (by default the folder of its name) without their faces, over the
# faces named (by default every face in the list faces), the layers below the game (the list below_game) and the
# bodies named.
macro(corvane_body name)
    cmake_parse_arguments(body "" "" "FOLDERS;FACES;ABOVE" ${ARGN})
    if(NOT body_FOLDERS)
        set(body_FOLDERS ${name})
    endif()
    if(NOT body_FACES)
        set(body_FACES ${faces})
    endif()
    corvane_sources(${name}_body_sources ${body_FOLDERS} EXCLUDE "${not_a_body}")
    corvane_layer(${name} SOURCES ${${name}_body_sources} ABOVE ${below_game} ${body_FACES} ${body_ABOVE}
        USES nlohmann_json::nlohmann_json OpenSSL::Crypto pugixml::pugixml S2::s2 ZXing::ZXing)
endmacro()

if(NOT CORVANE_SANITIZE)
    add_library(corvane SHARED ${CORVANE_EMPTY_SOURCE})
endif()

# Reads every .cmake file below the current folder: there an area adds what its own sources need.
function(corvane_include_additions)
    file(GLOB_RECURSE additions CONFIGURE_DEPENDS *.cmake)
    foreach(addition IN LISTS additions)
        include(${addition})
    endforeach()
endfunction()
