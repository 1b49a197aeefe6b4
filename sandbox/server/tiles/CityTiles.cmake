# The real cities under the map: survey tiles of the npm package @mapbox/mvt-fixtures, a folder for each city, which
# scripts/setup.sh installs into tools/tiles. The tile server reads the chosen city's from where the build found them.
set(CORVANE_CITY_SURVEYS ${PROJECT_SOURCE_DIR}/tools/tiles/node_modules/@mapbox/mvt-fixtures/real-world)
if(EXISTS ${CORVANE_CITY_SURVEYS}/sanfrancisco)
    set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/CityTile.cpp
        PROPERTIES COMPILE_DEFINITIONS "CORVANE_CITY_SURVEYS=\"${CORVANE_CITY_SURVEYS}\"")
else()
    message(WARNING "The map has no real city, and its tests are skipped: ${CORVANE_CITY_SURVEYS} is missing. "
        "scripts/setup.sh installs it.")
endif()

# A tile is drawn while the client that asked for it waits with its clock held, and a map asks for dozens: the tile
# server is optimised in every preset, as the host's drawing is, and therefore without the precompiled header.
file(GLOB tile_server_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
set_source_files_properties(${tile_server_sources} PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
