# Sourced by ./play and ./check: the Debian packages that they need, and the way they install them.

GAME_PACKAGES=(
    ca-certificates ccache cmake g++ mold ninja-build pkgconf
    python3 python3-cairo python3-yaml fonts-wqy-microhei
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
    libbox2d-dev libcli11-dev libcpp-httplib-dev libcurl4-openssl-dev libfreetype-dev libglm-dev libjpeg-dev libmd-dev
    libpng-dev libpugixml-dev libsqlite3-dev rapidjson-dev zlib1g-dev
)
TEST_PACKAGES=(clang-format pyflakes3 libbenchmark-dev libgmock-dev libgtest-dev xauth xdotool xvfb)

install_missing() {
    # Elsewhere than on Debian and its kin, CMake names whatever is missing.
    command -v dpkg-query >/dev/null || return 0
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" >/dev/null
}
