# The browser page's build (emscripten, WebGL2), configured by scripts/web.sh with
# -DHOOPSHOT_WEB_PREFIX=<the libraries scripts/web-deps.sh built from Debian's sources>.
if(NOT HOOPSHOT_WEB_PREFIX OR NOT EXISTS "${HOOPSHOT_WEB_PREFIX}/flags.cmake")
  message(FATAL_ERROR "HOOPSHOT_WEB_PREFIX must name the libraries scripts/web-deps.sh builds")
endif()
# HoopshotWeb::Libraries: the libraries' headers, compile definitions and archives in link order.
include("${HOOPSHOT_WEB_PREFIX}/flags.cmake")

# C++ exceptions are caught (the content and command-line readers rely on it).
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

set(PLATFORM_LIBRARIES HoopshotWeb::Libraries)
set(CLI11_LIBRARY "")
set(STB_INCLUDE_DIR "${HOOPSHOT_WEB_STB_INCLUDE_DIR}")
# Where the page's packed files appear in its own file system.
set(FONT_DIR /fonts)
set(SOURCE_CONTENT_DIR /content)
set(HOOPSHOT_WEB_FONTS /usr/share/fonts/truetype/dejavu)

function(hoopshot_add_web_page)
  add_executable(hoopshot src/app/main_web.cpp)
  set_target_properties(hoopshot PROPERTIES SUFFIX ".html")
  target_link_libraries(hoopshot PRIVATE hoopshot_app)
  set(shell "${CMAKE_SOURCE_DIR}/web/shell.html")
  # SDL's page back end calls these helpers of emscripten's (its sound resumes on the first tap);
  # a file, since a '$' does not pass through the build tool's shell.
  set(helpers "${CMAKE_BINARY_DIR}/library-helpers.json")
  file(WRITE "${helpers}" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  target_link_options(hoopshot PRIVATE
    -sENVIRONMENT=web -sMINIFY_HTML=0
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${helpers}"
    "-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content/game.json@/content/game.json"
    "SHELL:--preload-file ${HOOPSHOT_WEB_FONTS}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
    "SHELL:--preload-file ${HOOPSHOT_WEB_FONTS}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf"
    "SHELL:--shell-file ${shell}")
  set_property(TARGET hoopshot APPEND PROPERTY LINK_DEPENDS "${shell}" "${CMAKE_SOURCE_DIR}/content/game.json")
endfunction()
