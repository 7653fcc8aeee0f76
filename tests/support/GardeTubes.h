#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// A watch on a test that could hang in the open of a named pipe: once the
// time is up, it notes so and keeps opening for writing every pipe under its
// folders, so that the open waiting there returns and the test can fail
// instead of hanging. Armed from construction to destruction.
class GardeTubes
{
public:
    explicit GardeTubes(const QStringList &dossiers, int secondes = 10);
    ~GardeTubes();
    GardeTubes(const GardeTubes &) = delete;
    GardeTubes &operator=(const GardeTubes &) = delete;

    // The time ran out: something waited on a pipe (or was that slow).
    bool expiree() const { return m_expiree; }

private:
    void surveiller(int secondes);

    QStringList m_dossiers;
    std::atomic<bool> m_expiree { false };
    bool m_fin = false;
    std::mutex m_verrou;
    std::condition_variable m_signal;
    std::thread m_fil;
};
