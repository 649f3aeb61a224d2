#ifndef PROGRESSIONCOPIE_H
#define PROGRESSIONCOPIE_H

#include <QString>

class QProgressDialog;
class QWidget;

// The progress window of a folder copy. It appears only when the copy has
// lasted, or promises to last, longer than `delai` milliseconds, so a small
// data folder is copied without any window; it closes when the last file is
// done. It has no cancel button: a copy stopped half-way would leave the
// destination half old, half new.
class ProgressionCopie
{
public:
    static constexpr int delaiParDefaut = 500;

    ProgressionCopie(QWidget* parent, const QString& texte, int delai = delaiParDefaut);
    ~ProgressionCopie();
    ProgressionCopie(const ProgressionCopie&) = delete;
    ProgressionCopie& operator=(const ProgressionCopie&) = delete;

    // `fait` files handled out of `total`: fed by the copy as it goes.
    void avancer(int fait, int total);

    QProgressDialog* dialogue() const;

private:
    QProgressDialog* progression;
};

#endif
