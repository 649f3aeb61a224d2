# Installation: `cmake --install` lays a complete portable folder at the
# install prefix, and CPack makes an archive of it (`cpack`, in the build).
#
#   Brumelle (Brumelle.exe)   the program
#   ressources/               starter data: catalogues and pictures
#   PARAM.INI                 default options
#   brumelle.png              the icon
#   brumelle.desktop          Linux desktop entry naming the two above
#   LICENSE
#   on Windows: Qt's DLLs and plugins (when windeployqt is found beside Qt),
#   translations/qtbase_fr.qm, the compiler's runtime DLLs
#
# Where the folder can be written, the program keeps its data in it; where it
# cannot (a system-wide install), each user's data goes to the user's own
# folder, seeded from the installed starter data (app/Emplacements.h).

install(TARGETS Brumelle RUNTIME DESTINATION .)
install(FILES resources/brumelle.png LICENSE DESTINATION .)

if(UNIX AND NOT APPLE)
  set(BRUMELLE_ENTREE_BUREAU ON)
else()
  set(BRUMELLE_ENTREE_BUREAU OFF)
endif()
install(CODE "
  set(BRUMELLE_SOURCE \"${CMAKE_CURRENT_SOURCE_DIR}\")
  set(BRUMELLE_CONSTRUCTION \"${CMAKE_CURRENT_BINARY_DIR}\")
  set(BRUMELLE_ENTREE_BUREAU ${BRUMELLE_ENTREE_BUREAU})")
install(SCRIPT cmake/PoserInstallation.cmake)

if(WIN32)
  # Qt's DLLs and plugins (platforms, imageformats with qjpeg, printsupport,
  # styles) beside the program, then the French translation of Qt's own
  # dialogs where the program looks for it, translations/qtbase_fr.qm
  # (app/TraductionQt.cpp): windeployqt's own translations are combined
  # qt_<language>.qm files, which the program does not load.
  get_target_property(brumelle_qmake Qt5::qmake IMPORTED_LOCATION)
  get_filename_component(brumelle_bin_qt "${brumelle_qmake}" DIRECTORY)
  find_program(BRUMELLE_WINDEPLOYQT windeployqt HINTS "${brumelle_bin_qt}")
  if(BRUMELLE_WINDEPLOYQT)
    install(CODE "
      execute_process(COMMAND \"${BRUMELLE_WINDEPLOYQT}\" --no-compiler-runtime --no-translations
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/Brumelle.exe\"
                      RESULT_VARIABLE brumelle_resultat)
      if(NOT brumelle_resultat EQUAL 0)
        message(FATAL_ERROR \"windeployqt a échoué (\${brumelle_resultat})\")
      endif()")
    install(FILES "${brumelle_bin_qt}/../translations/qtbase_fr.qm" DESTINATION translations OPTIONAL)
  else()
    message(STATUS "windeployqt not found beside Qt: the installed folder will lack Qt's DLLs")
  endif()
  # The compiler's runtime DLLs, so that the folder runs on a machine without
  # the Visual C++ redistributable.
  set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION .)
  include(InstallRequiredSystemLibraries)
endif()

# The archive: Brumelle-<version>-<system>.tar.gz (.zip on Windows), holding
# the folder above under the same name.
set(CPACK_PACKAGE_NAME Brumelle)
set(CPACK_PACKAGE_VENDOR Brumelle)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Étiquettes de mélange pour e-liquide")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_CURRENT_SOURCE_DIR}/LICENSE")
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR TGZ)
endif()
set(CPACK_SOURCE_GENERATOR "")
# The program without its debugging symbols, as `cmake --install --strip`.
set(CPACK_STRIP_FILES ON)
if(BRUMELLE_ENTREE_BUREAU)
  # The archive is packed from a staging folder: its desktop entry is
  # rewritten for the place it is meant to be unpacked to, /opt.
  set(CPACK_BRUMELLE_SOURCE "${CMAKE_CURRENT_SOURCE_DIR}")
  set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_SOURCE_DIR}/cmake/EntreeBureauArchive.cmake")
endif()
include(CPack)
