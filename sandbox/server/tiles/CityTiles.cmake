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
