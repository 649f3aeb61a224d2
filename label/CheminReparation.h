#ifndef CHEMINREPARATION_H
#define CHEMINREPARATION_H

#include <QString>

// The name under which an unreadable flavour picture is tried again as a
// PNG: the path with the extension of its file name replaced by ".png"
// (".../fraise.jpg" gives ".../fraise.png"). A file name without any "."
// gets ".png" appended; a "." in a folder name is not an extension.
QString cheminReparation(const QString& chemin);

#endif
