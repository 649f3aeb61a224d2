# Checks that the core library stays free of widgets: no file of it may
# include a header of Qt Widgets or Qt Print Support (<QMessageBox>,
# <QtWidgets/QDialog>, <QPrinter>...), nor a header of the window library
# ("app/MaFenetre.h"...). Run by the build (target verifier_couches) before
# the core library is compiled, and again whenever one of its files changes;
# a file that breaks the rule fails the build with its name and line.
#
# Run as: cmake -DLISTES=<file> -DTEMOIN=<file> -P VerifierCouches.cmake
# where LISTES sets BRUMELLE_COUCHE_COEUR (the core's files, absolute paths),
# BRUMELLE_COUCHE_FENETRE (the window library's headers, relative to the
# source folder) and BRUMELLE_MODULES_INTERDITS (the include folders of the
# forbidden Qt modules). TEMOIN is touched when every file passes.
cmake_minimum_required(VERSION 3.16)
include("${LISTES}")

set(interdits)
foreach(dossier IN LISTS BRUMELLE_MODULES_INTERDITS)
  get_filename_component(module "${dossier}" NAME)
  list(APPEND interdits "${module}")
  file(GLOB entetes RELATIVE "${dossier}" "${dossier}/*")
  list(APPEND interdits ${entetes})
  foreach(entete IN LISTS entetes)
    list(APPEND interdits "${module}/${entete}")
  endforeach()
endforeach()
list(APPEND interdits ${BRUMELLE_COUCHE_FENETRE})

set(fautes)
foreach(fichier IN LISTS BRUMELLE_COUCHE_COEUR)
  file(STRINGS "${fichier}" lignes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(ligne IN LISTS lignes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" inclus "${ligne}")
    if(inclus IN_LIST interdits)
      list(APPEND fautes "${fichier}: #include ${inclus}")
    endif()
  endforeach()
endforeach()

if(fautes)
  list(JOIN fautes "\n  " texte)
  message(FATAL_ERROR "The core library (brumelle_coeur) must not include a widget, printing or "
                      "window-library header; move what needs one to the window library:\n  ${texte}")
endif()
file(TOUCH "${TEMOIN}")
