# Installation: `cmake --install` lays a complete portable folder at the
# install prefix, and CPack makes an archive of it (`cpack`, in the build).
# With BRUMELLE_INSTALLATION_SYSTEME, it lays the program in the system's own
# hierarchy instead, as the Debian package has it
# (cmake/InstallationSysteme.cmake).
#
#   Brumelle (Brumelle.exe)   the program
#   ressources/               starter data: catalogues and pictures
#   PARAM.INI                 default options
#   brumelle.png              the icon (Linux; on Windows it is in the .exe)
#   brumelle.desktop          Linux desktop entry naming the two above
#   LICENSE
#   on Windows: Qt's DLLs and plugins, translations/qtbase_fr.qm, the
#   compiler's runtime DLLs
#
# Where the folder can be written, the program keeps its data in it; where it
# cannot (a system-wide install), each user's data goes to the user's own
# folder, seeded from the installed starter data (app/Emplacements.h).

option(BRUMELLE_INSTALLATION_SYSTEME
       "Installer dans la hiérarchie du système (lib/brumelle, bin, share), comme le paquet Debian, au lieu d'un dossier portable"
       OFF)
if(BRUMELLE_INSTALLATION_SYSTEME)
  include(cmake/InstallationSysteme.cmake)
  return()
endif()

install(TARGETS Brumelle RUNTIME DESTINATION .)
install(FILES LICENSE DESTINATION .)
if(NOT WIN32)
  # On Windows the icon is in the executable (resources/brumelle.rc.in).
  install(FILES resources/brumelle.png DESTINATION .)
endif()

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
  # Qt's DLLs and plugins (cmake/DeploiementWindows.cmake) beside the
  # program, then the French translation of Qt's own dialogs where the
  # program looks for it, translations/qtbase_fr.qm (app/TraductionQt.cpp).
  # With a Qt installed on Windows, windeployqt lays the DLLs and plugins;
  # its own translations are combined qt_<language>.qm files, which the
  # program does not load. A Qt built for Windows on Linux has no
  # windeployqt: the files are named here.
  set(BRUMELLE_WINDEPLOYQT "")
  if(NOT CMAKE_CROSSCOMPILING)
    get_target_property(brumelle_qmake Qt5::qmake IMPORTED_LOCATION)
    get_filename_component(brumelle_bin_qt "${brumelle_qmake}" DIRECTORY)
    find_program(BRUMELLE_WINDEPLOYQT windeployqt HINTS "${brumelle_bin_qt}")
  endif()
  if(BRUMELLE_WINDEPLOYQT)
    install(CODE "
      execute_process(COMMAND \"${BRUMELLE_WINDEPLOYQT}\" --no-compiler-runtime --no-translations
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/Brumelle.exe\"
                      RESULT_VARIABLE brumelle_resultat)
      if(NOT brumelle_resultat EQUAL 0)
        message(FATAL_ERROR \"windeployqt a échoué (\${brumelle_resultat})\")
      endif()")
  else()
    install(FILES ${BRUMELLE_DLL_QT} DESTINATION .)
    foreach(plugin IN LISTS BRUMELLE_PLUGINS_PROGRAMME)
      get_filename_component(dossier_plugin "${plugin}" DIRECTORY)
      install(FILES "${BRUMELLE_PLUGINS_QT}/${plugin}" DESTINATION "${dossier_plugin}")
    endforeach()
  endif()
  if(BRUMELLE_TRADUCTION_QT)
    install(FILES "${BRUMELLE_TRADUCTION_QT}" DESTINATION translations)
  else()
    message(WARNING "qtbase_fr.qm introuvable : les boutons des dialogues de Qt resteront en anglais")
  endif()
  # The compiler's runtime DLLs, so that the folder runs on a machine without
  # them: MinGW's named here, MSVC's found by InstallRequiredSystemLibraries.
  install(FILES ${BRUMELLE_DLL_EXECUTION} DESTINATION .)
  if(BRUMELLE_DLL_EXECUTION AND CMAKE_STRIP)
    # MinGW's runtime DLLs come with their debugging symbols (libstdc++:
    # 24 MB, 2 MB without): stripped with the program (`--strip`, CPack).
    foreach(dll IN LISTS BRUMELLE_DLL_EXECUTION)
      get_filename_component(nom_dll "${dll}" NAME)
      install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
          execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
                                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${nom_dll}\")
        endif()")
    endforeach()
  endif()
  set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION .)
  include(InstallRequiredSystemLibraries)
endif()

# The archive: Brumelle-<version>-<system>.tar.gz, holding the folder above
# under the same name. On Windows, Brumelle-<version>-win64.zip, the same
# portable folder, and Brumelle-<version>-win64-setup.exe, an installer made
# with NSIS from the same files (cmake/InstallateurWindows.cmake).
set(CPACK_PACKAGE_NAME Brumelle)
set(CPACK_PACKAGE_VENDOR Brumelle)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Étiquettes de mélange pour e-liquide")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_CURRENT_SOURCE_DIR}/LICENSE")
if(WIN32)
  set(CPACK_GENERATOR ZIP NSIS)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    # CPack says win64 for MSVC only.
    set(CPACK_SYSTEM_NAME win64)
  endif()
  include(cmake/InstallateurWindows.cmake)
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
