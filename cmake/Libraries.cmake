# Every library comes from the Debian packages of scripts/packages.txt.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(SndFile REQUIRED IMPORTED_TARGET sndfile)

find_package(assimp REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(PNG REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(utf8cpp REQUIRED)

find_file(TAVEK_FALLBACK_FONT VL-PGothic-Regular.ttf PATH_SUFFIXES share/fonts/truetype/vlgothic REQUIRED)
