# Read by CPack for each package it makes (CPACK_PROJECT_CONFIG_FILE): the
# Windows installer is named ...-setup.exe, beside the zip of the same name.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
endif()
