# corvane_messages(<target> ROOT <folder> SCHEMAS <file>... [WELL_KNOWN <name>...] [INDEX <source>])
#
# Generates the classes of the schemas, given relative to ROOT, and compiles them into the target. Each schema also
# gets <File>Fwd.h, which only declares its messages and enumerations. Whatever links the target can include them and
# is built after them. The schemas' descriptors go to <target>.descriptors in the build folder, for tests.
function(corvane_messages target)
    cmake_parse_arguments(arg "" "ROOT;INDEX" "SCHEMAS;WELL_KNOWN" ${ARGN})
    set(staging ${CMAKE_CURRENT_BINARY_DIR}/staging)
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
    set(descriptors ${PROJECT_BINARY_DIR}/${target}.descriptors)

    list(TRANSFORM arg_SCHEMAS PREPEND ${arg_ROOT}/ OUTPUT_VARIABLE inputs)
    list(TRANSFORM arg_SCHEMAS REPLACE "\\.proto$" "" OUTPUT_VARIABLE stems)
    foreach(name IN LISTS arg_WELL_KNOWN)
        string(TOLOWER ${name} file)
        list(APPEND arg_SCHEMAS google/protobuf/${file}.proto)
        list(APPEND stems protocol/${name})
    endforeach()
    list(TRANSFORM stems APPEND .h OUTPUT_VARIABLE headers)
    list(TRANSFORM stems APPEND Fwd.h OUTPUT_VARIABLE forwardHeaders)
    list(TRANSFORM stems APPEND .cpp OUTPUT_VARIABLE sources)
    set(outputs ${headers} ${forwardHeaders} ${sources} ${arg_INDEX})
    list(TRANSFORM outputs PREPEND ${generated}/)

    # Only the files whose text changed are replaced, so that a change to one schema rebuilds little.
    add_custom_command(OUTPUT ${outputs} ${descriptors}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${staging}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${staging}
        COMMAND protobuf::protoc -I ${arg_ROOT} -I ${PROJECT_SOURCE_DIR}/src -I ${Protobuf_INCLUDE_DIR}
            --plugin=protoc-gen-messages=$<TARGET_FILE:messagegen> --messages_out=${arg_INDEX}:${staging}
            --include_imports --descriptor_set_out=${descriptors} ${arg_SCHEMAS}
        COMMAND ${CMAKE_COMMAND} -DFROM=${staging} -DTO=${generated} -P ${PROJECT_SOURCE_DIR}/cmake/SyncFolder.cmake
        DEPENDS messagegen ${inputs}
        COMMENT "Generating the messages of ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE ${outputs})
    target_include_directories(${target} PUBLIC ${generated})
    set_source_files_properties(${outputs} PROPERTIES COMPILE_OPTIONS -Wno-invalid-offsetof)
    # For what reads the generated headers without compiling them, as the include check does.
    add_custom_target(${target}_headers DEPENDS ${outputs})
endfunction()
