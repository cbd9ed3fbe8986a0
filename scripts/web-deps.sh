#!/usr/bin/env bash
# Builds, once, the static libraries the browser page links, with emscripten, from Debian's source
# packages of the very versions the desktop build links (Debian 12): SDL2 (its own emscripten back
# end, no threads; the game mixes its own synthesized sounds on SDL's audio callback), SDL2_ttf
# with FreeType and HarfBuzz, Bullet's LinearMath, BulletCollision and BulletDynamics, and SQLite. The header-only libraries (nlohmann-json, CLI11, glm, stb) are copied
# from the installed Debian -dev packages, so that the browser build never looks in /usr/include.
# No emscripten port is used: ports download at build time.
#
# The result is a prefix (include/, lib/, lib/pkgconfig/, flags.cmake) in the cache folder
# ${HOOPSHOT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/hoopshot-web}, named after a hash of the
# versions, the emscripten version and this script. A second run finds it and only prints its path.
# The last line of standard output is the prefix:
#     prefix=$(scripts/web-deps.sh | tail -1)
# Progress goes to standard error.
#
# Environment: JOBS=N limits the parallel compile jobs (default: every core). HOOPSHOT_WEB_APT_SOURCES
# names a sources list of deb-src lines to fetch the sources from (default: the deb-src twins of the
# system's bookworm entries). HOST_CC is the compiler for SQLite's own generator tools (default cc).
set -euo pipefail
script="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/$(basename "${BASH_SOURCE[0]}")"
checkout="$(cd "$(dirname "$script")/.." && pwd)"
check_source="$checkout/cmake/web/prefix-check.cpp"

log() { printf 'web-deps: %s\n' "$*" >&2; }
die() { log "error: $*"; exit 1; }

# The Debian source packages, as "name=version".
sources=(
  libsdl2=2.26.5+dfsg-1
  libsdl2-ttf=2.20.1+dfsg-2
  freetype=2.12.1+dfsg-5+deb12u4
  harfbuzz=6.0.0+dfsg-3
  bullet=3.24+dfsg-2
  sqlite3=3.40.1-2+deb12u2
)
# The header-only libraries, as "package:folder under /usr/include".
header_trees=(nlohmann-json3-dev:nlohmann libcli11-dev:CLI libglm-dev:glm libstb-dev:stb)

opt_flags=(-O2 -DNDEBUG)
opt="${opt_flags[*]}"
# SQLite as Debian configures it where that changes what SQL or the file sees, but single-threaded
# and without loadable extensions (a page has no dlopen). WAL stays available.
sqlite_defs=(
  -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_SECURE_DELETE -DSQLITE_USE_URI=1
  -DSQLITE_LIKE_DOESNT_MATCH_BLOBS -DSQLITE_MAX_SCHEMA_RETRY=25 -DSQLITE_MAX_VARIABLE_NUMBER=250000
)

# --- tools ---------------------------------------------------------------------------------------
tools=(cmake ninja-build python3 tcl dpkg-dev xz-utils emscripten gcc libc6-dev make)
for entry in "${header_trees[@]}"; do tools+=("${entry%%:*}"); done
"$checkout/scripts/install-packages.sh" "${tools[@]}"

jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
cache="${HOOPSHOT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/hoopshot-web}"
mkdir -p "$cache"
cache="$(cd "$cache" && pwd)"

# Bullet's precision must be the desktop's: Debian's bullet.pc is the single-precision build (its
# double-precision twin is bullet-float64). Follow the installed one where there is one.
bullet_double=OFF
if bullet_pc=$(pkg-config --cflags bullet 2>/dev/null); then
  case " $bullet_pc " in *" -DBT_USE_DOUBLE_PRECISION "*) bullet_double=ON ;; esac
fi
definitions=()
[ "$bullet_double" = ON ] && definitions+=(BT_USE_DOUBLE_PRECISION)
def_flags=""
for d in "${definitions[@]}"; do def_flags+=" -D$d"; done

header_versions=()
for entry in "${header_trees[@]}"; do
  header_versions+=("${entry%%:*}=$(dpkg-query -W -f='${Version}' "${entry%%:*}")")
done
key=$({
  printf '%s\n' "${sources[@]}" "${header_versions[@]}" "bullet double precision: $bullet_double"
  emcc --version | head -1
  emcc -v 2>&1 | grep -m1 'clang version' || true
  cat "$script" "$check_source"
} | sha256sum | cut -c1-16)
final="$cache/prefix-$key"

if [ -f "$final/.complete" ]; then
  echo "$final"
  exit 0
fi

# One build at a time per cache: a second run waits for the first, then finds its prefix.
exec 9>"$cache/lock"
if ! flock -n 9; then
  log "another build holds $cache/lock; waiting"
  flock 9
fi
if [ -f "$final/.complete" ]; then
  echo "$final"
  exit 0
fi
# Under the lock nothing else builds: any build folder left is a killed run's.
rm -rf "$cache"/build-* "$cache"/failed-*.log "$final"

started=$SECONDS
work="$(mktemp -d "$cache/build-$key.XXXXXX")"
stage="$work/prefix"
logs="$work/logs"
mkdir -p "$stage/include" "$stage/lib/pkgconfig" "$logs" "$work/src" "$work/build"
background=""
cleanup() {
  if [ -n "$background" ] && kill -0 "$background" 2>/dev/null; then
    kill -- "-$background" 2>/dev/null || true
    wait "$background" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Runs "$@" with its output in logs/<name>.log; on failure shows the log's end and keeps a copy.
# Not under "if": there bash would ignore set -e inside the function and go on past a failure.
step() {
  local name="$1" rc
  shift
  set +e
  (
    set -e
    "$@"
  ) >"$logs/$name.log" 2>&1
  rc=$?
  set -e
  if ((rc != 0)); then
    cp "$logs/$name.log" "$cache/failed-$name.log"
    tail -n 40 "$logs/$name.log" >&2
    die "$name failed; the whole log is $cache/failed-$name.log"
  fi
}

# --- sources ---------------------------------------------------------------------------------------
downloads="$cache/downloads"
mkdir -p "$downloads"

version_of() { # source package name -> its version
  local s
  for s in "${sources[@]}"; do [ "${s%%=*}" = "$1" ] && echo "${s#*=}" && return; done
  die "no version for $1"
}
upstream_of() { # version -> the upstream part: no epoch, no Debian revision
  local v="${1#*:}"
  echo "${v%-*}"
}
dsc_of() { # name=version -> the .dsc file name (the version without its epoch)
  local name="${1%%=*}" version="${1#*=}"
  echo "${name}_${version#*:}.dsc"
}
have_all_files() { # whether the .dsc and every file it lists are in downloads/
  local dsc="$downloads/$1" f
  [ -f "$dsc" ] || return 1
  while read -r f; do
    [ -f "$downloads/$f" ] || return 1
  done < <(awk '/^Files:/ {on = 1; next} /^[^ ]/ {on = 0} on {print $3}' "$dsc")
}

fetch_sources() {
  local apt="$cache/apt" list
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
  list="$apt/sources.list"
  if [ -n "${HOOPSHOT_WEB_APT_SOURCES:-}" ]; then
    cp "$HOOPSHOT_WEB_APT_SOURCES" "$list"
  else
    # The deb-src twins of the system's bookworm entries, same mirrors and keyrings.
    {
      for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk '
          function flush(   n, m, i, j, u, s, opt) {
            if (types ~ /(^|[ \t])deb([ \t]|$)/ && enabled != "no") {
              n = split(uris, u, /[ \t]+/); m = split(suites, s, /[ \t]+/)
              opt = (signed != "") ? "[signed-by=" signed "] " : ""
              for (i = 1; i <= n; i++) for (j = 1; j <= m; j++)
                if (u[i] != "" && s[j] ~ /^bookworm/) print "deb-src " opt u[i] " " s[j] " " comps
            }
            types = uris = suites = comps = signed = enabled = ""
          }
          /^[ \t]*#/ { next }
          /^[ \t]*$/ { flush(); next }
          {
            key = tolower($1); sub(/:$/, "", key); val = $0; sub(/^[^:]*:[ \t]*/, "", val)
            if (key == "types") types = val; else if (key == "uris") uris = val
            else if (key == "suites") suites = val; else if (key == "components") comps = val
            else if (key == "signed-by") signed = val; else if (key == "enabled") enabled = tolower(val)
          }
          END { flush() }' "$f"
      done
      for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        awk '$1 == "deb" { $1 = "deb-src"; for (i = 2; i <= NF; i++) if ($i !~ /^\[/ && $i !~ /=/) break;
                           if ($(i + 1) ~ /^bookworm/) print }' "$f"
      done
    } | sort -u >"$list"
  fi
  [ -s "$list" ] || die "no bookworm apt source to fetch the sources from; name a deb-src list in HOOPSHOT_WEB_APT_SOURCES"

  local aptopts=(-o "Dir::Etc::sourcelist=$list" -o Dir::Etc::sourceparts=/dev/null
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
  # Root would hand the downloads to the _apt user, who cannot write into a home folder.
  [ "$(id -u)" -eq 0 ] && aptopts+=(-o APT::Sandbox::User=root)
  apt-get "${aptopts[@]}" update
  (cd "$downloads" && apt-get "${aptopts[@]}" source --download-only "${sources[@]}")
}

need_fetch=0
for s in "${sources[@]}"; do have_all_files "$(dsc_of "$s")" || need_fetch=1; done
if ((need_fetch)); then
  log "fetching the source packages"
  step fetch fetch_sources
fi

# Unpacked with Debian's patches applied; dpkg-source checks every file against the .dsc.
declare -A srcdir
for s in "${sources[@]}"; do
  srcdir[${s%%=*}]="$work/src/${s%%=*}-$(upstream_of "${s#*=}")"
done
unpack() {
  local s
  for s in "${sources[@]}"; do
    dpkg-source --no-copy -x "$downloads/$(dsc_of "$s")" "${srcdir[${s%%=*}]}"
  done
}
step unpack unpack

# --- builds ------------------------------------------------------------------------------------
cmake_common=(-G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release
  "-DCMAKE_C_FLAGS_RELEASE=$opt" "-DCMAKE_CXX_FLAGS_RELEASE=$opt"
  "-DCMAKE_INSTALL_PREFIX=$stage" "-DCMAKE_FIND_ROOT_PATH=$stage" -DCMAKE_INSTALL_LIBDIR=lib
  -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)

configure() { # name, cmake options...
  local name="$1"
  shift
  emcmake cmake -S "${srcdir[$name]}" -B "$work/build/$name" "${cmake_common[@]}" "$@"
}

build_sdl2() {
  # No threads: a page built without -pthread has none, and nothing of the game needs SDL's.
  # HIDAPI reaches USB devices, which a page cannot; joysticks come from the Gamepad API.
  configure libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
    -DSDL_PTHREADS=OFF -DSDL_HIDAPI=OFF -DSDL_CCACHE=OFF -DSDL_AUDIO=ON -DSDL_VIDEO=ON \
    -DSDL_OPENGLES=ON
  cmake --build "$work/build/libsdl2" -j "$jobs"
  cmake --install "$work/build/libsdl2"
}

build_freetype() {
  # FreeType's own copy of zlib still reads compressed fonts; the other helpers are not needed
  # for the game's TrueType fonts (and HarfBuzz is built on top of FreeType, not under it).
  configure freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  cmake --build "$work/build/freetype" -j "$jobs"
  cmake --install "$work/build/freetype"
}

build_harfbuzz() {
  # With FreeType (SDL2_ttf shapes through hb-ft), without glib, ICU, cairo or the subsetter.
  # Threads stay out: finding them would compile HarfBuzz with -pthread.
  configure harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_Threads=ON
  cmake --build "$work/build/harfbuzz" -j "$jobs" --target harfbuzz
  cmake --install "$work/build/harfbuzz"
}

build_bullet() {
  local b="$work/build/bullet" part
  configure bullet -DUSE_DOUBLE_PRECISION="$bullet_double" -DBUILD_BULLET3=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF \
    -DUSE_GRAPHICAL_BENCHMARK=OFF -DUSE_GLUT=OFF -DINSTALL_LIBS=ON
  cmake --build "$b" -j "$jobs" --target LinearMath BulletCollision BulletDynamics
  # Installs only the three parts built, headers in include/bullet/ as Debian has them.
  for part in LinearMath BulletCollision BulletDynamics; do
    cmake -DCMAKE_INSTALL_PREFIX="$stage" -P "$b/src/$part/cmake_install.cmake"
  done
  install -m 644 "${srcdir[bullet]}"/src/btBulletCollisionCommon.h \
    "${srcdir[bullet]}"/src/btBulletDynamicsCommon.h "$stage/include/bullet/"
  local version
  version="$(upstream_of "$(version_of bullet)")"
  cat >"$stage/lib/pkgconfig/bullet.pc" <<EOF
prefix=\${pcfiledir}/../..
libdir=\${prefix}/lib
includedir=\${prefix}/include/bullet

Name: bullet
Description: Bullet Continuous Collision Detection and Physics Library (LinearMath, BulletCollision, BulletDynamics)
Version: ${version%%+*}
Libs: -L\${libdir} -lBulletDynamics -lBulletCollision -lLinearMath
Cflags: -I\${includedir}${def_flags}
EOF
}

build_sqlite() {
  # Debian's source is SQLite's full tree: its own tools (built for this machine) make the
  # single-file amalgamation, which emcc then compiles.
  local b="$work/build/sqlite3" version
  version="$(upstream_of "$(version_of sqlite3)")"
  mkdir -p "$b"
  (cd "$b" && CC="${HOST_CC:-cc}" CFLAGS=-O1 "${srcdir[sqlite3]}/configure" --disable-tcl \
    --disable-readline --disable-load-extension && make sqlite3.c)
  emcc "${opt_flags[@]}" "${sqlite_defs[@]}" -c "$b/sqlite3.c" -o "$b/sqlite3.o"
  emar rcs "$stage/lib/libsqlite3.a" "$b/sqlite3.o"
  install -m 644 "$b/sqlite3.h" "$b/sqlite3ext.h" "$stage/include/"
  cat >"$stage/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=\${pcfiledir}/../..
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SQLite
Description: SQL database engine (single-threaded, no loadable extensions)
Version: $version
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
EOF
}

# SDL2_ttf writes a .pc file only for shared libraries. This names the archive by path: emcc reads
# -lSDL2_ttf as a request for its downloaded port.
write_sdl_pc() { # name, version, description, private requirements
  cat >"$stage/lib/pkgconfig/$1.pc" <<EOF
prefix=\${pcfiledir}/../..
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $3
Version: $2
Requires: sdl2${4:+
Requires.private: $4}
Libs: \${libdir}/lib$1.a
Cflags: -I\${includedir}/SDL2
EOF
}

build_sdl2_ttf() {
  configure libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON
  cmake --build "$work/build/libsdl2-ttf" -j "$jobs"
  cmake --install "$work/build/libsdl2-ttf"
  write_sdl_pc SDL2_ttf "$(upstream_of "$(version_of libsdl2-ttf)" | sed 's/+.*//')" \
    "TrueType font rendering for SDL2, shaped with HarfBuzz" "freetype2 harfbuzz"
}

copy_headers() {
  local entry dir
  for entry in "${header_trees[@]}"; do
    dir="/usr/include/${entry#*:}"
    [ -d "$dir" ] || die "$dir is missing (package ${entry%%:*})"
    cp -a "$dir" "$stage/include/"
  done
}

timed() { # name, function: runs it as a step and logs how long it took
  local t=$SECONDS
  step "$1" "$2"
  log "$1 done in $((SECONDS - t))s"
}

log "building into $final with $jobs jobs"
# SDL2's configure runs some hundred checks one after the other; the other libraries build
# meanwhile. Its own process group lets a failed or killed run stop it with all its children.
set -m
(timed SDL2 build_sdl2) &
background=$!
set +m
timed FreeType build_freetype
timed HarfBuzz build_harfbuzz
timed Bullet build_bullet
timed SQLite build_sqlite
step headers copy_headers
wait "$background" || exit 1
background=""
timed SDL2_ttf build_sdl2_ttf

# --- the finished prefix -------------------------------------------------------------------------
# In link order.
libs=(SDL2_ttf harfbuzz freetype SDL2main SDL2 BulletDynamics BulletCollision LinearMath sqlite3)
archives=()
for lib in "${libs[@]}"; do
  [ -f "$stage/lib/lib$lib.a" ] || die "lib$lib.a was not built"
  archives+=("$stage/lib/lib$lib.a")
done
rm -rf "$stage/share/doc" "$stage/share/licenses"
# The installed configuration files name the folder they were installed into: the final one.
{ grep -rlIF "$stage" "$stage" || true; } | while read -r f; do sed -i "s|$stage|$final|g" "$f"; done

# Links cmake/web/prefix-check.cpp against the new prefix, as a page links, and runs it under node.
self_check() {
  local out="$work/check"
  mkdir -p "$out"
  em++ -std=c++20 -O1 -I"$stage/include" -I"$stage/include/bullet" "${definitions[@]/#/-D}" \
    "$check_source" \
    -o "$out/check.js" "${archives[@]}" -sUSE_WEBGL2=1 -sFULL_ES3=0 -sMAX_WEBGL_VERSION=2 \
    -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0
  node "$out/check.js"
}
timed check self_check
{
  echo "# The libraries of the browser page, built by scripts/web-deps.sh from Debian's sources:"
  printf '#   %s\n' "${sources[@]}"
  cat <<'EOF'
# include() it from an emscripten build; every path is relative to this file.
get_filename_component(HOOPSHOT_WEB_PREFIX "${CMAKE_CURRENT_LIST_DIR}" ABSOLUTE)
set(HOOPSHOT_WEB_INCLUDE_DIRS
  "${HOOPSHOT_WEB_PREFIX}/include" "${HOOPSHOT_WEB_PREFIX}/include/SDL2"
  "${HOOPSHOT_WEB_PREFIX}/include/bullet")
set(HOOPSHOT_WEB_STB_INCLUDE_DIR "${HOOPSHOT_WEB_PREFIX}/include/stb")
EOF
  echo "# What code including these headers must be compiled with (Bullet's precision)."
  echo "set(HOOPSHOT_WEB_DEFINITIONS ${definitions[*]})"
  echo "# In link order, by path (emcc reads -lSDL2_ttf as a request for its downloaded port)."
  echo "set(HOOPSHOT_WEB_LIBRARIES"
  for lib in "${libs[@]}"; do echo "  \"\${HOOPSHOT_WEB_PREFIX}/lib/lib$lib.a\""; done
  echo ")"
  cat <<'EOF'
if(NOT TARGET HoopshotWeb::Libraries)
  add_library(HoopshotWeb::Libraries INTERFACE IMPORTED)
  set_target_properties(HoopshotWeb::Libraries PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${HOOPSHOT_WEB_INCLUDE_DIRS};${HOOPSHOT_WEB_STB_INCLUDE_DIR}"
    INTERFACE_COMPILE_DEFINITIONS "${HOOPSHOT_WEB_DEFINITIONS}"
    INTERFACE_LINK_LIBRARIES "${HOOPSHOT_WEB_LIBRARIES}")
endif()
EOF
} >"$stage/flags.cmake"
{
  printf '%s\n' "${sources[@]}" "${header_versions[@]}"
  emcc --version | head -1
} >"$stage/versions.txt"
touch "$stage/.complete"
mv -T "$stage" "$final"

cflags="-I$final/include -I$final/include/SDL2 -I$final/include/bullet -I$final/include/stb$def_flags"
log "done in $((SECONDS - started))s"
log "compile with: $cflags"
log "link with:    $(printf " $final/lib/lib%s.a" "${libs[@]}" | cut -c2-)"
echo "$final"
