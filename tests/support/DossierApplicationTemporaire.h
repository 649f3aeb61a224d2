#ifndef DOSSIERAPPLICATIONTEMPORAIRE_H
#define DOSSIERAPPLICATIONTEMPORAIRE_H

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// The bytes of the default PARAM.INI: the program's embedded one, which it
// copies where the file is missing.
extern const QByteArray parametresParDefaut;

// A throw-away application folder: the program's paths point into it for the
// lifetime of the object, and back to the real folder afterwards. Tests never
// touch the build's own data folder.
class DossierApplicationTemporaire
{
public:
    // With `avecParametres`, a default PARAM.INI is written, so that start-up
    // shows no "file not found" box; the data folders are always created.
    explicit DossierApplicationTemporaire(bool avecParametres = true);
    ~DossierApplicationTemporaire();

    QString chemin() const;                         // the application folder
    QString cheminDe(const QString& relatif) const; // a path inside it
    void ecrire(const QString& relatif, const QByteArray& contenu) const;
    QByteArray lire(const QString& relatif) const;

private:
    QTemporaryDir dossier;
};

#endif
