find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)

pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(HarfBuzz REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(Lz4 REQUIRED IMPORTED_TARGET liblz4)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(Unibreak REQUIRED IMPORTED_TARGET libunibreak)

find_file(STICKWORKS_FONT Mplus1-ExtraBold.otf PATH_SUFFIXES share/fonts/opentype/mplus REQUIRED
          DOC "M PLUS 1 ExtraBold, the font of every text")

# Set for every target alike, so that all of them can share one precompiled header.
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED MSGPACK_NO_BOOST _REENTRANT)
link_libraries(fmt::fmt glm::glm nlohmann_json::nlohmann_json)
