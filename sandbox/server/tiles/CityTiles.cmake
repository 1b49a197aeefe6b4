# The real city under the map: survey tiles of the npm package @mapbox/mvt-fixtures, which scripts/setup.sh installs
# into tools/tiles. The tile server reads them from where the build found them.
set(CORVANE_CITY_TILES
    ${PROJECT_SOURCE_DIR}/tools/tiles/node_modules/@mapbox/mvt-fixtures/real-world/sanfrancisco)
if(EXISTS ${CORVANE_CITY_TILES})
    set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/CityTile.cpp
        PROPERTIES COMPILE_DEFINITIONS "CORVANE_CITY_TILES=\"${CORVANE_CITY_TILES}\"")
else()
    message(WARNING "The map has no real city, and its tests are skipped: ${CORVANE_CITY_TILES} is missing. "
        "scripts/setup.sh installs it.")
endif()
