#!/usr/bin/env bash
# Installs whatever the build needs and this Debian 12 machine lacks.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    ca-certificates ccache clang-19 clang-format-19 cmake git libclang-rt-19-dev llvm-19 mold ninja-build
    pkg-config python3
    flatbuffers-compiler libcurl4-openssl-dev libflatbuffers-dev libfmt-dev libfreetype-dev libglm-dev libicu-dev libprotobuf-dev libprotoc-dev
    libpugixml-dev libs2-dev libsqlite3-dev libssl-dev libzxing-dev nlohmann-json3-dev protobuf-compiler zlib1g-dev
    fonts-dejavu-core libcli11-dev libcpp-httplib-dev libpng-dev libsdl2-dev
    libbenchmark-dev libgmock-dev libgtest-dev libsigc++-3.0-dev
)

# Node runs the ink compiler that builds the stories; a machine may have it from elsewhere than Debian.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Installs the npm package into the folder, at the version that the folder's package-lock.json pins.
install_pinned() {
    local folder=$1 package=$2 pinned installed
    pinned=$(node -p "require('./$folder/package.json').dependencies['$package']")
    installed=$(node -p "require('./$folder/node_modules/$package/package.json').version" 2>/dev/null || true)
    if [[ $installed != "$pinned" ]]; then
        echo "Installing $package $pinned into $folder"
        npm ci --prefix "$folder" --no-audit --no-fund --loglevel=error
    fi
}

install_pinned tools/ink inkjs                  # the ink compiler
install_pinned tools/tiles @mapbox/mvt-fixtures # the real city under the map
