#ifndef LIMITETAILLE_H
#define LIMITETAILLE_H

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>

// A full disk in process: for its lifetime, no file of this process may grow
// past `octets`; a write beyond comes back short (EFBIG), SIGXFSZ being
// ignored. The former limit and signal come back with its end. A limit that
// cannot be laid stops the test executable (qFatal): a write that then
// succeeded would prove nothing. Unix only; a child under a limit of its own
// is Enfant's.
class LimiteTaille
{
public:
    explicit LimiteTaille(rlim_t octets)
    {
        if (getrlimit(RLIMIT_FSIZE, &avant) != 0)
            qFatal("LimiteTaille: getrlimit failed");
        signalAvant = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = avant;
        limite.rlim_cur = octets;
        if (setrlimit(RLIMIT_FSIZE, &limite) != 0)
            qFatal("LimiteTaille: setrlimit failed");
    }
    ~LimiteTaille()
    {
        setrlimit(RLIMIT_FSIZE, &avant);
        std::signal(SIGXFSZ, signalAvant);
    }
    LimiteTaille(const LimiteTaille&) = delete;
    LimiteTaille& operator=(const LimiteTaille&) = delete;

private:
    rlimit avant{};
    void (*signalAvant)(int) = nullptr;
};
#endif

#endif
