/*
 * Runs a polling thread that, once the delay has passed, keeps trying to open the pipe for writing
 * until the destructor stops it. Two atomic flags link the threads: one ends the loop, the other
 * records that a reader was let go.
 */
#include "support/DebloqueurTube.h"

#include <QFile>

#include <chrono>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

DebloqueurTube::DebloqueurTube(const QString& tube, int secondes)
{
#ifdef Q_OS_UNIX
    if (tube.isEmpty())
        return;
    const QByteArray chemin = QFile::encodeName(tube);
    fil = std::thread([this, chemin, secondes] {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(secondes);
        while (!fini) {
            if (std::chrono::steady_clock::now() > limite) {
                // Succeeds only while a reader has the pipe open.
                const int fd = ::open(chemin.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    debloque = true;
                    ::close(fd);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
#else
    Q_UNUSED(tube);
    Q_UNUSED(secondes);
#endif
}

DebloqueurTube::~DebloqueurTube()
{
    // Set before the join, which would otherwise wait forever on a loop that nothing ends.
    fini = true;
    if (fil.joinable())
        fil.join();
}

bool DebloqueurTube::aDuDebloquer() const
{
    return debloque;
}
