# The libraries the Windows build links, cross-built with MinGW-w64 from
# Debian's own sources and cached outside any clone, keyed by their versions
# and the compiler's, so each is built once per machine:
#   ${XDG_CACHE_HOME:-$HOME/.cache}/glossmith/
# Sourced by scripts/test-windows and scripts/build-windows; needs $root.

. "$root/scripts/lib/debian-source.sh"

glossmith_cache="${XDG_CACHE_HOME:-$HOME/.cache}/glossmith"
mingw_toolchain="$root/cmake/mingw-w64-x86_64.cmake"

installed_version() { dpkg-query -W -f='${Version}' "$1"; }
# A binary-only rebuild (+b1) has the source version without that suffix.
source_version() { installed_version "$1" | sed -E 's/\+b[0-9]+$//'; }
cache_key() { echo "${1//[^A-Za-z0-9.]/_}"; }
# What is built with the toolchain file changes when its flags do.
toolchain_key() { sha256sum "$mingw_toolchain" | cut -c1-8; }

# The pkg-config file of library $2 installed under prefix $1: its
# description, version, compiler flags and linker flags, which may name
# ${includedir} and ${libdir}.
write_pkg_config() {
  mkdir -p "$1/lib/pkgconfig"
  cat >"$1/lib/pkgconfig/$2.pc" <<PC
prefix=$1
includedir=\${prefix}/include
libdir=\${prefix}/lib

Name: $2
Description: $3
Version: $4
Cflags: $5
Libs: $6
PC
}

# RE2 and GoogleTest for Windows; prints the prefix. A subshell with -e of
# its own: it runs inside $(...), which would not stop at a failed step.
windows_libraries() (
  set -e
  local key prefix work jobs
  key="re2-$(cache_key "$(installed_version libre2-dev)")-gtest-$(cache_key "$(installed_version googletest)")"
  key="$key-mingw-posix-$(cache_key "$(installed_version g++-mingw-w64-x86-64-posix)")-$(toolchain_key)"
  prefix="$glossmith_cache/$key"
  if [ -f "$prefix/.done" ]; then
    echo "$prefix"
    return
  fi
  work="$prefix.work"
  jobs="$(nproc)"
  rm -rf "$work" "$prefix"
  mkdir -p "$work"
  echo "== RE2 $(installed_version libre2-dev) for Windows: cross-building Debian's source package" >&2
  fetch_debian_source "$work" "re2=$(source_version libre2-dev)" "$work/re2" >&2
  # The source package leaves out the generated tables; Debian makes them
  # from its own Unicode data, and so do we.
  (cd "$work/re2" &&
    perl re2/make_perl_groups.pl >re2/perl_groups.cc &&
    python3 re2/make_unicode_casefold.py >re2/unicode_casefold.cc &&
    python3 re2/make_unicode_groups.py >re2/unicode_groups.cc)
  cmake -S "$work/re2" -B "$work/build-re2" -DCMAKE_TOOLCHAIN_FILE="$mingw_toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DRE2_BUILD_TESTING=OFF >/dev/null
  cmake --build "$work/build-re2" -j"$jobs" >/dev/null
  cmake --install "$work/build-re2" >/dev/null
  # RE2's CMake install has no pkg-config file; the project asks pkg-config.
  write_pkg_config "$prefix" re2 "RE2 regular expressions, cross-built for Windows" \
    "$(installed_version libre2-dev)" '-I${includedir}' '-L${libdir} -lre2'
  echo "== GoogleTest for Windows: cross-building /usr/src/googletest" >&2
  cmake -S /usr/src/googletest -B "$work/build-googletest" -DCMAKE_TOOLCHAIN_FILE="$mingw_toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF >/dev/null
  cmake --build "$work/build-googletest" -j"$jobs" >/dev/null
  cmake --install "$work/build-googletest" >/dev/null
  touch "$prefix/.done"
  rm -rf "$work"
  echo "$prefix"
)

# Hunspell for Windows: the library's source files from Debian's source
# package, built static (HUNSPELL_STATIC) by cmake/hunspell, under its
# MPL-1.1 terms; prints the prefix. Cached apart from RE2 and GoogleTest, so
# neither is rebuilt for it.
windows_hunspell() (
  set -e
  local key prefix work
  key="hunspell-$(cache_key "$(installed_version libhunspell-dev)")"
  key="$key-mingw-posix-$(cache_key "$(installed_version g++-mingw-w64-x86-64-posix)")-$(toolchain_key)"
  key="$key-$(sha256sum "$root/cmake/hunspell/CMakeLists.txt" | cut -c1-8)"
  prefix="$glossmith_cache/$key"
  if [ -f "$prefix/.done" ]; then
    echo "$prefix"
    return
  fi
  work="$prefix.work"
  rm -rf "$work" "$prefix"
  mkdir -p "$work"
  echo "== Hunspell $(installed_version libhunspell-dev) for Windows: cross-building Debian's source package" >&2
  fetch_debian_source "$work" "hunspell=$(source_version libhunspell-dev)" "$work/hunspell" >&2
  cmake -S "$root/cmake/hunspell" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$mingw_toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DHUNSPELL_SOURCE_DIR="$work/hunspell" >/dev/null
  cmake --build "$work/build" -j"$(nproc)" >/dev/null
  cmake --install "$work/build" >/dev/null
  write_pkg_config "$prefix" hunspell "Hunspell spelling library, cross-built for Windows" \
    "$(installed_version libhunspell-dev)" '-I${includedir}/hunspell -DHUNSPELL_STATIC' '-L${libdir} -lhunspell-1.7'
  touch "$prefix/.done"
  rm -rf "$work"
  echo "$prefix"
)

# Qt for Windows (scripts/build-qt-windows); prints the prefix.
windows_qt() {
  "$root/scripts/build-qt-windows"
}

# Configures a Windows build of Glossmith, window included, in $1; further
# arguments go to CMake.
configure_windows_build() {
  local build="$1" libraries qt
  shift
  libraries="$(windows_libraries);$(windows_hunspell)"
  qt="$(windows_qt)"
  # A build folder made with other libraries (or other flags, which name
  # other prefixes) starts afresh: CMake keeps what it found and the flags
  # it began with.
  if [ "$(cat "$build/.windows-prefixes" 2>/dev/null)" != "$libraries;$qt" ]; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
  fi
  # Qt's tools (moc, uic, rcc) run on this machine: Debian's own, same version.
  # -O2 as in the Linux build.
  cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$mingw_toolchain" \
    -DCMAKE_PREFIX_PATH="$libraries;$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DGLOSSMITH_GUI=ON "$@" >/dev/null
  echo "$libraries;$qt" >"$build/.windows-prefixes"
}

windows_packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools
  googletest libre2-dev libhunspell-dev dpkg-dev unicode-data perl python3 python3-six ninja-build
  qt6-base-dev qt6-base-dev-tools)
