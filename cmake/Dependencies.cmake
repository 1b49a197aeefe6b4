# Every library comes from Debian 12; scripts/setup.sh installs them.

find_package(PkgConfig REQUIRED)

find_package(CURL REQUIRED)
find_package(FlatBuffers REQUIRED)
find_program(FLATC flatc REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Protobuf REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(ZXing REQUIRED)
# S2 cells of the map's regions; Debian ships it without a CMake package.
find_library(S2_LIBRARY s2 REQUIRED)
find_path(S2_INCLUDE_DIR s2/s2cell_id.h REQUIRED)
add_library(S2::s2 UNKNOWN IMPORTED)
set_target_properties(S2::s2 PROPERTIES IMPORTED_LOCATION ${S2_LIBRARY} INTERFACE_INCLUDE_DIRECTORIES ${S2_INCLUDE_DIR})

# The UI's typeface, unless the host names another.
find_file(CORVANE_REGULAR_FONT DejaVuSans.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/dejavu REQUIRED)
find_file(CORVANE_BOLD_FONT DejaVuSans-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/dejavu REQUIRED)

# The sandbox and the host.
find_package(CLI11 REQUIRED)
find_package(PNG REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)

# Tests and benchmarks.
find_package(benchmark REQUIRED)
find_package(GTest REQUIRED)
