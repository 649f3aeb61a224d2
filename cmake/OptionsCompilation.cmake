# The compile and link options of everything Brumelle builds, on one INTERFACE
# target that the core library, the window library and every executable link:
#
#   warnings           -Wall -Wextra -Wpedantic (MSVC: /W4, sources in UTF-8)
#   BRUMELLE_WERROR    warnings become errors (CI)
#   BRUMELLE_SANITIZE  AddressSanitizer and UndefinedBehaviorSanitizer
#   BRUMELLE_FUZZ      libFuzzer's coverage and both sanitizers (Clang only)
#   Qt's strict mode   no silent conversions between QByteArray, char* and
#                      QString, nor from QString to QUrl; no narrowing
#                      conversion between a signal's and a slot's arguments;
#                      no Q_FOREACH
#
# Nothing is set globally: a target that does not link brumelle_options is
# built with the compiler's defaults.
add_library(brumelle_options INTERFACE)

if(MSVC)
  target_compile_options(brumelle_options INTERFACE /utf-8 /W4 $<$<BOOL:${BRUMELLE_WERROR}>:/WX>)
else()
  target_compile_options(brumelle_options INTERFACE -Wall -Wextra -Wpedantic
                         $<$<BOOL:${BRUMELLE_WERROR}>:-Werror>)
endif()

if(BRUMELLE_SANITIZE)
  if(MSVC)
    message(FATAL_ERROR "BRUMELLE_SANITIZE n'est prévu que pour GCC et Clang")
  endif()
  target_compile_options(brumelle_options INTERFACE
                         -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(brumelle_options INTERFACE -fsanitize=address,undefined)
endif()

if(BRUMELLE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "BRUMELLE_FUZZ demande Clang (libFuzzer) : CXX=clang++")
  endif()
  # Everything is instrumented for libFuzzer's coverage and for both
  # sanitizers; any report stops the run as a finding.
  target_compile_options(brumelle_options INTERFACE
                         -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                         -fno-omit-frame-pointer)
  target_link_options(brumelle_options INTERFACE -fsanitize=address,undefined)
endif()

target_compile_definitions(brumelle_options INTERFACE
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_CAST_TO_ASCII
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_FOREACH
  BRUMELLE_VERSION="${PROJECT_VERSION}")
