# Copies the starter data folder SOURCE to DESTINATION unless DESTINATION exists.
if(NOT DEFINED SOURCE OR NOT DEFINED DESTINATION)
  message(FATAL_ERROR "SOURCE et DESTINATION sont requis")
endif()
if(EXISTS "${DESTINATION}")
  return()
endif()
file(COPY "${SOURCE}/" DESTINATION "${DESTINATION}")
message(STATUS "Données de départ posées dans ${DESTINATION}")
