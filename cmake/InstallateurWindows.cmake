# The Windows installer, Brumelle-<version>-win64-setup.exe, made by CPack's
# NSIS generator from the folder that `cmake --install` lays (makensis runs on
# Linux too: Debian's package nsis).
#
# It installs under "Program Files\Brumelle", adds a Start-menu entry with
# the program's icon and an uninstaller listed in "Apps & features" (with
# the icon and the version). Installing a newer version goes to the same
# folder and the same entry. The installer lays installation.txt beside the
# program: a copy installed so keeps each user's data in
# %LOCALAPPDATA%\Brumelle wherever it was installed (app/Emplacements.h), so
# the files the installer replaces and the uninstaller removes are only its
# own; the users' data is never touched. A folder that holds the data of a
# portable copy (unpacked from the zip) is refused as an installation folder.

set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/ConfigurationPaquets.cmake")

set(CPACK_PACKAGE_INSTALL_DIRECTORY Brumelle)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Brumelle)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Brumelle)
set(CPACK_NSIS_DISPLAY_NAME Brumelle)
set(CPACK_NSIS_UNINSTALL_NAME Desinstaller)
set(CPACK_PACKAGE_EXECUTABLES Brumelle Brumelle)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME Brumelle.exe)
set(CPACK_NSIS_MUI_ICON "${CMAKE_CURRENT_SOURCE_DIR}/resources/brumelle.ico")
set(CPACK_NSIS_MUI_UNIICON "${CMAKE_CURRENT_SOURCE_DIR}/resources/brumelle.ico")
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# A 64-bit installer, like the program: it runs wherever the program does, and
# under a Wine without its 32-bit part.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")

set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS [=[
  IfFileExists "$INSTDIR\ressources\*.*" 0 brumelle_dossier_libre
  IfFileExists "$INSTDIR\installation.txt" brumelle_dossier_libre
    MessageBox MB_OK|MB_ICONSTOP "Le dossier $INSTDIR contient les données d'un Brumelle portable (catalogues, images, options) : l'installation les remplacerait. Choisissez un autre dossier, ou déplacez d'abord ces données." /SD IDOK
    Abort
  brumelle_dossier_libre:
]=])
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [=[
  FileOpen $0 "$INSTDIR\installation.txt" w
  FileWrite $0 "Brumelle installé par son programme d'installation.$\r$\n"
  FileWrite $0 "Les données de chaque utilisateur (catalogues, images, options) sont dans son dossier %LOCALAPPDATA%\Brumelle, que la désinstallation ne touche pas.$\r$\n"
  FileClose $0
]=])
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [=[
  Delete "$INSTDIR\installation.txt"
]=])
