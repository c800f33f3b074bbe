// The QThread of one of the panel's workers (the device worker, the update
// thread). start() starts it with the termination signals blocked
// (threadsignals.h), as the panel's other threads of its own (the USB event
// thread, the settings writer); Qt's own threads start without. A program
// started from it still begins with the panel's starting signal state
// (ProgramProcess). stop() quits its event loop, waits for it and then
// takes a lock that the thread released as its very last step, after its
// finished() connections ran: so everything the thread did happens before
// what follows stop() in a way ThreadSanitizer sees too (QThread::wait()
// hands over inside Qt, which is not instrumented). Connect to finished()
// before start(). GUI thread only.
#pragma once

#include <QThread>

#include <mutex>

class WorkerThread : public QThread
{
public:
    using QThread::QThread;
    ~WorkerThread() override;

    void start();
    // Idempotent; the thread never starts again.
    void stop();

private:
    std::mutex m_endLock;
    bool m_stopped = false;
};
