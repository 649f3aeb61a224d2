#ifndef TEXTESURDISQUE_H
#define TEXTESURDISQUE_H

#include <QByteArray>

// The bytes the program's text files (catalogues, PARAM.INI) hold on this
// platform for a text written with "\n" line ends, given in UTF-8: the files
// are written in text mode and in the locale's encoding. On Linux, with the
// UTF-8 locale of the tests, they are the same bytes. On Windows each "\n"
// becomes CR LF and the text is in the ANSI code page (Windows-1252 under
// the French locale the tests run in there). For texts that code page can
// hold: the tests of the encodings themselves give their bytes literally.
QByteArray texteSurDisque(const QByteArray& utf8);

#endif
