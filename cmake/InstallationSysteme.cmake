# The program in the system's own hierarchy, under the install prefix (/usr
# in the Debian package: debian/rules), instead of a portable folder:
#
#   lib/brumelle/Brumelle                 the program
#   lib/brumelle/ressources/, PARAM.INI   the starter data
#   lib/brumelle/installation.txt         the installer's mark (see below)
#   bin/brumelle                          a link to the program
#   share/applications/brumelle.desktop   the menu entry
#   share/icons/hicolor/<n>x<n>/apps/brumelle.png
#   share/metainfo/fr.brumelle.Brumelle.metainfo.xml   for software centres
#   share/man/man1/brumelle.1             the manual page
#
# The mark makes the program keep each user's catalogues, pictures and
# options in the user's own folder, ~/.local/share/Brumelle
# ($XDG_DATA_HOME/Brumelle), seeded from lib/brumelle at the user's first
# start, as a copy laid by the Windows installer does: even root, who may
# write under /usr, gets a folder of its own (app/Emplacements.h). So what
# the package manager installs, replaces and removes is only its own files.
if(WIN32 OR APPLE)
  message(FATAL_ERROR "BRUMELLE_INSTALLATION_SYSTEME est prévu pour Linux")
endif()

set(brumelle_programme lib/brumelle)
install(TARGETS Brumelle RUNTIME DESTINATION ${brumelle_programme})
install(DIRECTORY donnees/ressources DESTINATION ${brumelle_programme} PATTERN .gitkeep EXCLUDE)
install(FILES resources/PARAM.INI DESTINATION ${brumelle_programme})
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/installation-systeme/installation.txt"
     "Brumelle installé dans le système.\n"
     "Les données de chaque utilisateur (catalogues, images, options) sont dans son dossier "
     "~/.local/share/Brumelle, que la mise à jour et la désinstallation ne touchent pas.\n")
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/installation-systeme/installation.txt"
        DESTINATION ${brumelle_programme})

# bin/brumelle: a relative link, so that the tree can be laid anywhere (a
# package's staging folder, DESTDIR).
install(CODE "
  set(brumelle_lien \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/brumelle\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  message(STATUS \"Installing: \${brumelle_lien} -> ../${brumelle_programme}/Brumelle\")
  file(CREATE_LINK \"../${brumelle_programme}/Brumelle\" \"\${brumelle_lien}\" SYMBOLIC)")

# The menu entry starts the program by its command and names the icon of the
# theme.
set(BRUMELLE_EXEC brumelle)
set(BRUMELLE_ICONE brumelle)
configure_file(resources/brumelle.desktop.in "${CMAKE_CURRENT_BINARY_DIR}/installation-systeme/brumelle.desktop" @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/installation-systeme/brumelle.desktop" DESTINATION share/applications)

# The icon in the sizes a desktop looks for (tools/dessiner_ressources draws
# them all).
install(FILES resources/brumelle.png DESTINATION share/icons/hicolor/48x48/apps)
foreach(cote IN ITEMS 16 22 24 32 64 128 256)
  install(FILES resources/icones/brumelle-${cote}.png DESTINATION share/icons/hicolor/${cote}x${cote}/apps
          RENAME brumelle.png)
endforeach()

install(FILES resources/fr.brumelle.Brumelle.metainfo.xml DESTINATION share/metainfo)
install(FILES resources/brumelle.1 DESTINATION share/man/man1)
