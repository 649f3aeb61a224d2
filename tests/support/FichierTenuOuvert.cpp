/*
 * Keeps a Windows handle from construction until relacher or the destructor closes it; a null
 * handle means that nothing is held.
 */
#include "support/FichierTenuOuvert.h"

#include <QDir>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

FichierTenuOuvert::FichierTenuOuvert(const QString& chemin)
{
#ifdef Q_OS_WIN
    const std::wstring nom = QDir::toNativeSeparators(chemin).toStdWString();
    HANDLE h = CreateFileW(nom.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // INVALID_HANDLE_VALUE is not null, so storing it would make tient() true after a failed open.
    if (h != INVALID_HANDLE_VALUE)
        poignee = h;
#else
    Q_UNUSED(chemin);
#endif
}

FichierTenuOuvert::~FichierTenuOuvert()
{
    relacher();
}

bool FichierTenuOuvert::tient() const
{
    return poignee != nullptr;
}

void FichierTenuOuvert::relacher()
{
#ifdef Q_OS_WIN
    if (poignee)
        CloseHandle(static_cast<HANDLE>(poignee));
#endif
    poignee = nullptr;
}
