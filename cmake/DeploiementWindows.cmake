# What a Windows build needs beside its executables to run: Qt's DLLs and
# plugins, the compiler's runtime DLLs and Qt's French translation. Used by
# the installation (cmake/Installation.cmake) and, for a build made on Linux,
# by the tests run under Wine (tests/CMakeLists.txt). Sets:
#
#   BRUMELLE_DLL_QT            Qt5Core, Qt5Gui, Qt5Widgets, Qt5PrintSupport (.dll)
#   BRUMELLE_PLUGINS_QT        Qt's plugin folder
#   BRUMELLE_PLUGINS_PROGRAMME the plugins the program loads, relative to it:
#                              the Windows platform, the picture formats it
#                              reads (JPEG, GIF, ICO; PNG is built in), the
#                              Windows printers and the native style
#   BRUMELLE_DLL_EXECUTION     with MinGW, the compiler's runtime DLLs (with
#                              MSVC, InstallRequiredSystemLibraries finds them)
#   BRUMELLE_DOSSIERS_DLL      the folders of all those DLLs
#   BRUMELLE_TRADUCTION_QT     qtbase_fr.qm, or empty when none was found

get_target_property(brumelle_qtcore Qt5::Core IMPORTED_LOCATION_RELEASE)
if(NOT brumelle_qtcore)
  get_target_property(brumelle_qtcore Qt5::Core LOCATION)
endif()
get_filename_component(brumelle_bin_qt "${brumelle_qtcore}" DIRECTORY)
set(BRUMELLE_DLL_QT)
foreach(module Core Gui Widgets PrintSupport)
  get_target_property(dll Qt5::${module} IMPORTED_LOCATION_RELEASE)
  if(NOT dll)
    get_target_property(dll Qt5::${module} LOCATION)
  endif()
  list(APPEND BRUMELLE_DLL_QT "${dll}")
endforeach()

get_target_property(brumelle_plateforme Qt5::QWindowsIntegrationPlugin IMPORTED_LOCATION_RELEASE)
get_filename_component(brumelle_dossier_plateformes "${brumelle_plateforme}" DIRECTORY)
get_filename_component(BRUMELLE_PLUGINS_QT "${brumelle_dossier_plateformes}" DIRECTORY)
set(BRUMELLE_PLUGINS_PROGRAMME
    platforms/qwindows.dll
    imageformats/qjpeg.dll imageformats/qgif.dll imageformats/qico.dll
    printsupport/windowsprintersupport.dll
    styles/qwindowsvistastyle.dll)

set(BRUMELLE_DLL_EXECUTION)
set(BRUMELLE_DOSSIERS_DLL "${brumelle_bin_qt}")
if(MINGW)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE chemin OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(chemin "${chemin}" REALPATH)
    if(NOT EXISTS "${chemin}")
      message(FATAL_ERROR "${dll} introuvable auprès de ${CMAKE_CXX_COMPILER}")
    endif()
    list(APPEND BRUMELLE_DLL_EXECUTION "${chemin}")
    get_filename_component(dossier "${chemin}" DIRECTORY)
    list(APPEND BRUMELLE_DOSSIERS_DLL "${dossier}")
  endforeach()
  list(REMOVE_DUPLICATES BRUMELLE_DOSSIERS_DLL)
endif()

# Qt's own translations; a Qt built for Windows on Linux has none, and the
# Linux ones are the same files (Debian's qttranslations5-l10n).
find_file(BRUMELLE_TRADUCTION_QT qtbase_fr.qm
          HINTS "${brumelle_bin_qt}/../translations"
          PATHS /usr/share/qt5/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT BRUMELLE_TRADUCTION_QT)
  set(BRUMELLE_TRADUCTION_QT "")
endif()

# The build folder is laid out as an installed one for the translation: the
# program and the tests started there find it beside them.
if(BRUMELLE_TRADUCTION_QT)
  foreach(dossier "${CMAKE_BINARY_DIR}" "${CMAKE_BINARY_DIR}/tests")
    file(COPY "${BRUMELLE_TRADUCTION_QT}" DESTINATION "${dossier}/translations")
  endforeach()
endif()
