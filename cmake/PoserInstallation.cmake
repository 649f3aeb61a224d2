# Run by `cmake --install` (and by CPack) after the program is installed; the
# install code before it sets BRUMELLE_SOURCE, BRUMELLE_CONSTRUCTION and
# BRUMELLE_ENTREE_BUREAU.
#
# The starter data folder and PARAM.INI are laid only where the folder has
# none yet: installing again over a portable folder in use never replaces the
# user's catalogues, pictures or options.
set(brumelle_installe "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
if(EXISTS "${brumelle_installe}/ressources")
  message(STATUS "Kept: ${brumelle_installe}/ressources (already there)")
else()
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}" TYPE DIRECTORY
       FILES "${BRUMELLE_SOURCE}/donnees/ressources" PATTERN ".gitkeep" EXCLUDE)
endif()
if(EXISTS "${brumelle_installe}/PARAM.INI")
  message(STATUS "Kept: ${brumelle_installe}/PARAM.INI (already there)")
else()
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}" TYPE FILE
       FILES "${BRUMELLE_SOURCE}/resources/PARAM.INI")
endif()

# The desktop entry names the installed program by its full path.
if(BRUMELLE_ENTREE_BUREAU)
  include("${BRUMELLE_SOURCE}/cmake/EntreeBureau.cmake")
  brumelle_ecrire_entree_bureau("${BRUMELLE_SOURCE}/resources/brumelle.desktop.in"
                                "${BRUMELLE_CONSTRUCTION}/installation/brumelle.desktop"
                                "${CMAKE_INSTALL_PREFIX}")
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}" TYPE PROGRAM
       FILES "${BRUMELLE_CONSTRUCTION}/installation/brumelle.desktop")
endif()
