# The browser page's build (emscripten, WebGL2), configured by scripts/web.sh with
# -DHOOPSHOT_WEB_PREFIX=<the libraries scripts/web-deps.sh built from Debian's sources>.
if(NOT HOOPSHOT_WEB_PREFIX OR NOT EXISTS "${HOOPSHOT_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "HOOPSHOT_WEB_PREFIX must name the libraries scripts/web-deps.sh builds")
endif()
set(prefix "${HOOPSHOT_WEB_PREFIX}")

# C++ exceptions are caught (the content and command-line readers rely on it).
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

add_library(hoopshot_web_libraries INTERFACE)
target_include_directories(hoopshot_web_libraries SYSTEM INTERFACE
  "${prefix}/include" "${prefix}/include/bullet")
if(EXISTS "${prefix}/flags.cmake")
  include("${prefix}/flags.cmake")  # the libraries' own compile definitions (HOOPSHOT_WEB_DEFINITIONS)
  target_compile_definitions(hoopshot_web_libraries INTERFACE ${HOOPSHOT_WEB_DEFINITIONS})
endif()
foreach(lib SDL2_ttf harfbuzz freetype SDL2_mixer SDL2 BulletDynamics BulletCollision LinearMath sqlite3)
  target_link_libraries(hoopshot_web_libraries INTERFACE "${prefix}/lib/lib${lib}.a")
endforeach()

set(PLATFORM_LIBRARIES hoopshot_web_libraries)
set(CLI11_LIBRARY "")
set(STB_INCLUDE_DIR "${prefix}/include/stb")
# Where the page's packed files appear in its own file system.
set(FONT_DIR /fonts)
set(SOURCE_CONTENT_DIR /content)
set(HOOPSHOT_WEB_FONTS /usr/share/fonts/truetype/dejavu)

function(hoopshot_add_web_page)
  add_executable(hoopshot src/app/main_web.cpp)
  set_target_properties(hoopshot PROPERTIES SUFFIX ".html")
  target_link_libraries(hoopshot PRIVATE hoopshot_app)
  set(shell "${CMAKE_SOURCE_DIR}/web/shell.html")
  target_link_options(hoopshot PRIVATE
    -sENVIRONMENT=web
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
    --preload-file "${CMAKE_SOURCE_DIR}/content/game.json@/content/game.json"
    --preload-file "${HOOPSHOT_WEB_FONTS}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
    --preload-file "${HOOPSHOT_WEB_FONTS}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf"
    --shell-file "${shell}")
  set_property(TARGET hoopshot APPEND PROPERTY LINK_DEPENDS "${shell}" "${CMAKE_SOURCE_DIR}/content/game.json")
endfunction()
