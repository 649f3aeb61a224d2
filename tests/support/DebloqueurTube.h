#ifndef DEBLOQUEURTUBE_H
#define DEBLOQUEURTUBE_H

#include <QString>

#include <atomic>
#include <thread>

// Guards a test against a program that opens a named pipe and waits there
// for a writer: after a few seconds, a thread of its own opens the pipe's
// writing end and closes it at once, so that the reader gets an empty file
// and the test reports the fault instead of hanging. An empty path guards
// nothing.
class DebloqueurTube
{
public:
    explicit DebloqueurTube(const QString& tube, int secondes = 5);
    ~DebloqueurTube();
    DebloqueurTube(const DebloqueurTube&) = delete;
    DebloqueurTube& operator=(const DebloqueurTube&) = delete;

    // True when a reader was waiting on the pipe and had to be let go.
    bool aDuDebloquer() const;

private:
    std::atomic<bool> fini{false};
    std::atomic<bool> debloque{false};
    std::thread fil;
};

#endif
