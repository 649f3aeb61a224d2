# Run by CPack once the folder is laid in its staging place, before packing:
# the desktop entry names the program where the archive is meant to be
# unpacked, /opt/<archive name> (`sudo tar -xzf <archive> -C /opt`).
include("${CPACK_BRUMELLE_SOURCE}/cmake/EntreeBureau.cmake")
brumelle_ecrire_entree_bureau("${CPACK_BRUMELLE_SOURCE}/resources/brumelle.desktop.in"
                              "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/brumelle.desktop"
                              "/opt/${CPACK_PACKAGE_FILE_NAME}")
