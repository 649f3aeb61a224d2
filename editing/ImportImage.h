#ifndef IMPORTIMAGE_H
#define IMPORTIMAGE_H

#include <QString>

#include <functional>

// Import of a flavour picture into the picture folder, without any widget:
// the question and the error box belong to the caller.
namespace ImportImage {

struct Resultat
{
    // The picture path the flavour uses from now on: a file of the picture
    // folder, or its default picture "eliquid.png" when nothing readable came.
    QString cheminImage;
    // The imported file could not be read: the caller tells the user.
    bool illisible = false;
    // The chosen file could not be put into the picture folder (a missing or
    // read-only folder, a folder of that name, a full disk): the folder is as
    // it was, `cheminImage` is empty, and the caller tells the user and keeps
    // the picture it had.
    bool copieImpossible = false;
};

// The file name `nom` as the picture folder gets it: every control
// character (line break, tab...) becomes a blank, a run of them one blank,
// except at the start or end of the name, before the dot of its extension or
// beside a blank already there, where it goes. A name left with nothing
// before its extension is called "image". The catalogue keeps a picture's
// name on one line, so a line break in it would break the link at the next
// save.
QString nomPropre(const QString& nom);

// Copies the file `cheminChoisi` into `dossierImages` (ending with "/") under
// its own file name, made clean by nomPropre. When a file of that name is
// already there, `remplacer` is asked whether the chosen file takes its place;
// otherwise the existing file is kept and used. A file that the picture
// loader refuses at the size the preview shows gives the default picture and
// `illisible`. A picture is recognised by its content, so a PNG named ".jpg"
// is kept as it is, and a file that cannot be read is not tried again under
// another name: a file already called like it with ".png" is never used nor
// touched.
//
// A chosen path that is not a file (a folder, a device, a named pipe) is
// unreadable, and nothing is copied. A copy that fails leaves the folder as
// it was, a picture moved aside for the replacement back in its place, and
// gives `copieImpossible`.
//
// Nothing that the import did not create is ever deleted: a picture already in
// the folder (kept, or chosen from the folder itself) stays whatever the
// outcome, and a picture replaced on request comes back in place when the
// import ends up not using the file that replaced it.
Resultat importer(const QString& cheminChoisi, const QString& dossierImages,
                  const std::function<bool()>& remplacer);

} // namespace ImportImage

#endif
