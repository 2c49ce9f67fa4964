# All of these are Debian packages, which scripts/packages.sh installs. RapidJSON, glm and CLI11 are headers only.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(box2d REQUIRED)
find_package(Threads REQUIRED)
