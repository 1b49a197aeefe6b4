# The baseline: protoc's own classes for the measured schemas and their imports, under the package Stock.

set(pending
    common/CorvaneInventory platform/GameMasterRpc platform/Inventory settings/ClientGameMasterTemplates Options)
set(stock_root ${CMAKE_CURRENT_BINARY_DIR}/stock_schemas)
set(stock_stems)
while(pending)
    list(POP_FRONT pending stem)
    if(stem IN_LIST stock_stems)
        continue()
    endif()
    list(APPEND stock_stems ${stem})

    set(schema ${PROJECT_SOURCE_DIR}/src/protocol/${stem}.proto)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${schema})
    file(READ ${schema} text)
    string(REGEX MATCHALL "import \"protocol/[^.]+" imports "${text}")
    list(TRANSFORM imports REPLACE "import \"protocol/" "")
    list(APPEND pending ${imports})

    string(REPLACE "import \"protocol/" "import \"stock/" text "${text}")
    string(REPLACE "\npackage " "\npackage Stock." text "${text}")
    string(REGEX REPLACE " \\.([A-Z])" " .Stock.\\1" text "${text}")
    file(CONFIGURE OUTPUT ${stock_root}/stock/${stem}.proto CONTENT "${text}" @ONLY)
endwhile()

list(TRANSFORM stock_stems PREPEND ${stock_root}/stock/)
list(TRANSFORM stock_stems APPEND .proto OUTPUT_VARIABLE stock_schemas)
list(TRANSFORM stock_stems APPEND .pb.h OUTPUT_VARIABLE stock_headers)
list(TRANSFORM stock_stems APPEND .pb.cc OUTPUT_VARIABLE stock_sources)
add_custom_command(OUTPUT ${stock_headers} ${stock_sources}
    COMMAND protobuf::protoc -I ${stock_root} -I ${Protobuf_INCLUDE_DIR} --cpp_out=${stock_root} ${stock_schemas}
    DEPENDS ${stock_schemas}
    COMMENT "Generating protoc's own classes"
    VERBATIM)

add_library(stock_messages STATIC ${stock_headers} ${stock_sources})
target_include_directories(stock_messages SYSTEM PUBLIC ${stock_root})
target_compile_options(stock_messages PRIVATE -w)
target_link_libraries(stock_messages PUBLIC protobuf::libprotobuf)

target_sources(corvane_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/protocol/RandomFiller.cpp)
target_link_libraries(corvane_bench PRIVATE stock_messages)
