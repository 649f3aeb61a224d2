# Writes the Linux desktop entry of a Brumelle folder: MODELE (the template
# resources/brumelle.desktop.in) becomes FICHIER, whose Exec and Icon lines
# name the program and the icon in DOSSIER, the folder's final place.
function(brumelle_ecrire_entree_bureau modele fichier dossier)
  # Exec: one argument between double quotes, where ", `, $ and \ take a
  # backslash and % is doubled; then, as in every value of the file, each
  # backslash is doubled.
  set(exec "${dossier}/Brumelle")
  string(REPLACE [[\]] [[\\]] exec "${exec}")
  string(REPLACE [["]] [[\"]] exec "${exec}")
  string(REPLACE [[`]] [[\`]] exec "${exec}")
  string(REPLACE [[$]] [[\$]] exec "${exec}")
  string(REPLACE [[%]] [[%%]] exec "${exec}")
  string(REPLACE [[\]] [[\\]] exec "${exec}")
  set(BRUMELLE_EXEC "\"${exec}\"")
  string(REPLACE [[\]] [[\\]] BRUMELLE_ICONE "${dossier}/brumelle.png")
  configure_file("${modele}" "${fichier}" @ONLY)
  # Executable, as file managers want of a desktop entry they are to launch.
  if(NOT CMAKE_VERSION VERSION_LESS 3.19)
    file(CHMOD "${fichier}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                        WORLD_READ WORLD_EXECUTE)
  endif()
endfunction()
