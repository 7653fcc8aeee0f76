/*
 * A thread started by the constructor sleeps on a condition variable until the destructor sets the
 * end flag or the time runs out. After a time-out it sweeps the folders, with a pause of 50 ms
 * between sweeps, until that flag is set. The destructor joins it, so the thread never outlives
 * the object.
 */
#include "GardeTubes.h"

#include <QDirIterator>
#include <QFile>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The thread is the last member declared, so the lock, the signal and the flags it uses exist
// before it starts.
GardeTubes::GardeTubes(const QStringList &dossiers, int secondes)
    : m_dossiers(dossiers)
    , m_fil([this, secondes] { surveiller(secondes); })
{
}

GardeTubes::~GardeTubes()
{
    {
        std::lock_guard<std::mutex> v(m_verrou);
        m_fin = true;
    }
    m_signal.notify_all();
    m_fil.join();
}

void GardeTubes::surveiller(int secondes)
{
    std::unique_lock<std::mutex> v(m_verrou);
    if (m_signal.wait_for(v, std::chrono::seconds(secondes), [this] { return m_fin; }))
        return;
    m_expiree = true;
    while (!m_fin) {
        for (const QString &d : std::as_const(m_dossiers)) {
            QDirIterator it(
                d, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QByteArray c = QFile::encodeName(it.next());
                struct stat st;
                if (::lstat(c.constData(), &st) != 0 || !S_ISFIFO(st.st_mode))
                    continue;
                // Succeeds only while a reader waits there; it then reads an end of file.
                const int fd = ::open(c.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
            }
        }
        m_signal.wait_for(v, std::chrono::milliseconds(50), [this] { return m_fin; });
    }
}
