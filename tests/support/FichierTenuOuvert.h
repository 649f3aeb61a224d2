#ifndef FICHIERTENUOUVERT_H
#define FICHIERTENUOUVERT_H

#include <QString>

// A file held open the way another program holds it on Windows (a
// spreadsheet or an editor with the catalogue open): without sharing, so
// that, as long as it is held, no one else may open it to read or write it,
// nor replace, rename or remove it. Linux has no such lock: there the object
// holds nothing and tient() is false, so that a test knows the case cannot
// be made.
class FichierTenuOuvert
{
public:
    explicit FichierTenuOuvert(const QString& chemin);
    ~FichierTenuOuvert();
    FichierTenuOuvert(const FichierTenuOuvert&) = delete;
    FichierTenuOuvert& operator=(const FichierTenuOuvert&) = delete;

    bool tient() const;
    // Closes the file, as the other program does when the user quits it.
    void relacher();

private:
    void* poignee = nullptr;
};

#endif
