# The browser build's dependencies: static libraries that scripts/web.sh built
# from Debian's sources into BLOCKSTEP_WEB_PREFIX, under the target names the
# native build gets from find_package.
set(BLOCKSTEP_WEB_PREFIX "" CACHE PATH "Static prefix of the browser build's dependencies (scripts/web.sh)")
if(NOT IS_DIRECTORY "${BLOCKSTEP_WEB_PREFIX}/lib")
  message(FATAL_ERROR "BLOCKSTEP_WEB_PREFIX '${BLOCKSTEP_WEB_PREFIX}' holds no lib/ folder: build it with scripts/web.sh")
endif()

# blockstep_web_library(<target> <library file name> [include folder] [linked targets...])
function(blockstep_web_library target file include)
  set(path "${BLOCKSTEP_WEB_PREFIX}/lib/${file}")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${path} is missing: rebuild the prefix with scripts/web.sh")
  endif()
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${path}"
    INTERFACE_INCLUDE_DIRECTORIES "${BLOCKSTEP_WEB_PREFIX}/include/${include}"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

blockstep_web_library(blockstep_web_z libz.a "")
blockstep_web_library(blockstep_web_png libpng16.a "" blockstep_web_z)
blockstep_web_library(blockstep_web_freetype libfreetype.a freetype2 blockstep_web_z)
blockstep_web_library(SDL2::SDL2 libSDL2.a SDL2)
blockstep_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2 SDL2::SDL2 blockstep_web_png)
blockstep_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2 SDL2::SDL2 blockstep_web_freetype)
blockstep_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2 SDL2::SDL2)
blockstep_web_library(box2d::box2d libbox2d.a "")
blockstep_web_library(SQLite::SQLite3 libsqlite3.a "")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${BLOCKSTEP_WEB_PREFIX}/include")

# emcc leaves C++ exceptions off unless asked, at compile and at link. Its
# libc++ knows coroutines only as std::experimental (base/Compat.h), which
# clang calls deprecated.
string(APPEND CMAKE_CXX_FLAGS " -fexceptions -Wno-deprecated-experimental-coroutine")
string(APPEND CMAKE_EXE_LINKER_FLAGS " -fexceptions")
