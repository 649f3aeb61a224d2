# Toolchain for 64-bit Windows from Linux, with mingw-w64 (Debian's
# g++-mingw-w64-x86-64-posix: the "posix" thread model, which std::thread and
# Qt's own build use) and a Qt built for Windows with the same compiler
# (scripts/construire-qt-windows.sh). Used by scripts/windows.sh:
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/ChaineWindows.cmake \
#         -DBRUMELLE_QT_WINDOWS=$HOME/.cache/brumelle/qt5-win64-accessible
#
# BRUMELLE_QT_WINDOWS (cache variable or environment variable) names the Qt
# prefix; its bin/ holds Qt's DLLs and the Linux-hosted moc, rcc and uic.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(brumelle_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${brumelle_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${brumelle_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${brumelle_mingw}-windres)

if(NOT BRUMELLE_QT_WINDOWS)
  if(DEFINED ENV{BRUMELLE_QT_WINDOWS})
    set(BRUMELLE_QT_WINDOWS "$ENV{BRUMELLE_QT_WINDOWS}")
  else()
    set(BRUMELLE_QT_WINDOWS "$ENV{HOME}/.cache/brumelle/qt5-win64-accessible")
  endif()
endif()
set(BRUMELLE_QT_WINDOWS "${BRUMELLE_QT_WINDOWS}" CACHE PATH "Qt 5.15 construit pour Windows (mingw-w64)")
# The toolchain file is read again by each try_compile: the variable goes
# along.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BRUMELLE_QT_WINDOWS)

# Libraries and headers come from the mingw sysroot and from that Qt only;
# programs (moc, rcc, the packers) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${brumelle_mingw} "${BRUMELLE_QT_WINDOWS}")
set(CMAKE_PREFIX_PATH "${BRUMELLE_QT_WINDOWS}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

