# The third-party libraries, all from the packages that scripts/setup lists.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)

pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(OpenAl REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Pango REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET zlib)

# Only its declarations: the web client opens the library itself, with the first request.
add_library(CurlHeaders INTERFACE)
target_include_directories(CurlHeaders SYSTEM INTERFACE ${Curl_INCLUDE_DIRS})

add_library(Sqlite INTERFACE)
target_link_libraries(Sqlite INTERFACE SQLiteCpp sqlite3)
