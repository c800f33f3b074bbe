/*
 * Starts a worker at most once and makes stop() a full hand-over point: it joins the thread, then
 * takes the lock the thread released last.
 */
#include "workerthread.h"

#include "threadsignals.h"

WorkerThread::~WorkerThread()
{
    stop();
}

void WorkerThread::start()
{
    // After stop() the thread never starts.
    if (m_stopped)
        return;
    // After the owner's own connections: the thread's last step.
    connect(
        this, &QThread::finished, this, [this] { const std::lock_guard<std::mutex> end(m_endLock); },
        Qt::DirectConnection);
    const TerminationSignalsBlocked blocked;
    QThread::start(QThread::InheritPriority);
}

void WorkerThread::stop()
{
    m_stopped = true;
    quit();
    wait();
    const std::lock_guard<std::mutex> ended(m_endLock);
}
