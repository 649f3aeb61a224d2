#ifndef APPAREILDEFAILLANT_H
#define APPAREILDEFAILLANT_H

#include <QByteArray>
#include <QIODevice>

// A device in memory that takes the first `limite` bytes written to it and
// refuses the rest, as a disk that fills up does: the write that crosses the
// limit takes what fits and reports it, the next ones fail. Read from, it
// gives `contenu` up to `limite` bytes, then fails. It lets a test make any
// write or read fail at any byte, in process.
class AppareilDefaillant : public QIODevice
{
public:
    explicit AppareilDefaillant(qint64 limite, const QByteArray& contenu = {});

    // What the device took.
    const QByteArray& ecrits() const { return recus; }

protected:
    qint64 readData(char* donnees, qint64 taille) override;
    qint64 writeData(const char* donnees, qint64 taille) override;

private:
    qint64 limite;
    QByteArray contenu;
    qint64 lus = 0;
    QByteArray recus;
};

#endif
