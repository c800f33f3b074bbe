/*
 * Runs the loopback HTTPS server's listener as a QTcpServer moved onto a QThread of its own, so
 * sockets, timers and handshakes all live on that thread. Each accepted connection becomes a
 * server-mode QSslSocket that buffers decrypted bytes until a blank line ends the request head,
 * parses the head, records the request and answers by the route for its target. The routes and the
 * recorded requests are the only state shared with the test thread, guarded by m_mutex;
 * waitForRequests sleeps on m_arrived, which is woken each time a request is recorded. start()
 * moves Core to the new thread and listens there; the destructor undoes this on that thread before
 * stopping it.
 */
#include "loopbackhttpsserver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

namespace {

struct Route {
    // pieceBytes and intervalMs matter only for SlowChunked; a Stall route records the request and
    // writes nothing back.
    enum Kind { Body, SlowChunked, Stall } kind = Body;
    int status = 200;
    QByteArray body;
    QList<LoopbackHttpsServer::Header> headers;
    int pieceBytes = 0;
    int intervalMs = 0;
};

// Longest request head accepted; a longer one closes the connection.
constexpr int kMaxHeadBytes = 16384;

// Only the text after the code in the status line; an unlisted code such as 418 gets "Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

// Lives on the server thread: the listener, the connections and their timers.
class LoopbackHttpsServer::Core : public QTcpServer
{
public:
    explicit Core(const ServerIdentity &identity) : m_identity(identity) {}

    // Shared with the test thread, under m_mutex.
    mutable QMutex m_mutex;
    mutable QWaitCondition m_arrived;
    QHash<QByteArray, Route> m_routes;
    QList<Request> m_requests;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_identity.certificate);
        socket->setPrivateKey(m_identity.key);
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        // Shared pointers keep the head buffer and the answered flag alive across the many
        // readyRead calls of one connection; they go when the socket and its lambda go.
        auto head = std::make_shared<QByteArray>();
        auto answered = std::make_shared<bool>(false);
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, head, answered] {
            const QByteArray data = socket->readAll();
            // One request per connection: later bytes are ignored.
            if (*answered)
                return;
            head->append(data);
            // The head ends at the first blank line; any bytes after it, such as a request body,
            // are never parsed.
            const int end = head->indexOf("\r\n\r\n");
            if (end < 0) {
                if (head->size() > kMaxHeadBytes)
                    socket->abort();
                return;
            }
            *answered = true;
            answer(socket, parse(head->left(end)));
        });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        // A client that rejects the certificate aborts the handshake.
        connect(socket, &QSslSocket::errorOccurred, socket,
                [socket](QAbstractSocket::SocketError) { socket->deleteLater(); });
        // readyRead fires with decrypted data only after this handshake succeeds.
        socket->startServerEncryption();
    }

private:
    Request parse(const QByteArray &head)
    {
        // Splitting on '\n' and trimming handles CRLF lines; "GET /a?b=1 HTTP/1.1" gives method
        // "GET" and target "/a?b=1", and a line with no colon past its first character is not kept
        // as a header.
        const QList<QByteArray> lines = head.split('\n');
        Request request;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers << Header(lines[i].left(colon).trimmed(),
                                          lines[i].mid(colon + 1).trimmed());
        }
        return request;
    }

    void answer(QSslSocket *socket, const Request &request)
    {
        Route route;
        {
            // Recording, waking and the route lookup happen under one lock so a waiter sees the
            // request as soon as it wakes; the route is copied out so writing needs no lock.
            QMutexLocker lock(&m_mutex);
            m_requests << request;
            m_arrived.wakeAll();
            route =
                m_routes.value(request.target, Route{Route::Body, 404, "Not Found\n", {}, 0, 0});
        }
        switch (route.kind) {
        case Route::Stall:
            return;
        case Route::Body: {
            QByteArray out = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' +
                             reasonPhrase(route.status) + "\r\n";
            out += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
            for (const Header &header : route.headers)
                out += header.first + ": " + header.second + "\r\n";
            out += "Connection: close\r\n\r\n" + route.body;
            socket->write(out);
            // Disconnects only after the bytes already written have been sent.
            socket->disconnectFromHost();
            return;
        }
        case Route::SlowChunked:
            socket->write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n"
                          "Connection: close\r\n\r\n");
            sendPieces(socket, route);
            return;
        }
    }

    // One piece now and the rest on a timer owned by the socket, so that a
    // client going away stops it.
    void sendPieces(QSslSocket *socket, const Route &route)
    {
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<int>(0);
        auto step = [socket, timer, sent, route] {
            // qMax keeps a pieceBytes of 0 from stalling; a 10-byte body with pieceBytes 4 goes as
            // chunks "4", "4", "2" (sizes in hex), then the closing "0" chunk, and an empty body
            // closes on the first step.
            const QByteArray piece = route.body.mid(*sent, qMax(1, route.pieceBytes));
            *sent += piece.size();
            if (!piece.isEmpty())
                socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
            if (*sent >= route.body.size()) {
                timer->stop();
                socket->write("0\r\n\r\n");
                socket->disconnectFromHost();
            }
        };
        // The timer is a child of the socket and uses it as context, so a deleted socket stops the
        // pieces.
        connect(timer, &QTimer::timeout, socket, step);
        timer->start(route.intervalMs);
        // The first piece goes out at once; the rest follow every intervalMs.
        step();
    }

    const ServerIdentity m_identity;
};

LoopbackHttpsServer::LoopbackHttpsServer(const ServerIdentity &identity)
    : m_core(new Core(identity))
{}

LoopbackHttpsServer::~LoopbackHttpsServer()
{
    QThread *thread = m_core->thread();
    // When start() never ran, Core is still on this thread and there is no server thread to stop.
    if (thread != QThread::currentThread()) {
        Core *core = m_core.get();
        // Closes the listener and every connection on the server's thread.
        QMetaObject::invokeMethod(
            core,
            [core] {
                core->close();
                // The connections are Core's direct children; their piece timers are their
                // children and go with them.
                qDeleteAll(core->findChildren<QSslSocket *>(QString(), Qt::FindDirectChildrenOnly));
                // Core then belongs to the application's thread rather than to the thread deleted
                // below, before the unique_ptr deletes it.
                core->moveToThread(QCoreApplication::instance()
                                       ? QCoreApplication::instance()->thread()
                                       : nullptr);
            },
            Qt::BlockingQueuedConnection);
        thread->quit();
        thread->wait();
        delete thread;
    }
}

bool LoopbackHttpsServer::start()
{
    auto *thread = new QThread();
    m_core->moveToThread(thread);
    thread->start();
    bool listening = false;
    Core *core = m_core.get();
    // The lambda runs on the server thread while start() blocks, so writing listening by reference
    // is done before it is read; port 0 lets the system pick a free port.
    QMetaObject::invokeMethod(
        core, [core, &listening] { listening = core->listen(QHostAddress::LocalHost, 0); },
        Qt::BlockingQueuedConnection);
    return listening;
}

quint16 LoopbackHttpsServer::port() const
{
    // QTcpServer gives 0 while not listening.
    return m_core->serverPort();
}

QString LoopbackHttpsServer::url(const QString &target) const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(port()).arg(target);
}

void LoopbackHttpsServer::serveBody(const QString &target, int status, const QByteArray &body,
                                    const QList<Header> &headers)
{
    QMutexLocker lock(&m_core->m_mutex);
    // Targets are matched byte for byte against the raw request target, query included; a later
    // call for the same target replaces the earlier route.
    m_core->m_routes.insert(target.toUtf8(), Route{Route::Body, status, body, headers, 0, 0});
}

void LoopbackHttpsServer::serveSlowChunked(const QString &target, const QByteArray &body,
                                           int pieceBytes, int intervalMs)
{
    QMutexLocker lock(&m_core->m_mutex);
    m_core->m_routes.insert(target.toUtf8(),
                            Route{Route::SlowChunked, 200, body, {}, pieceBytes, intervalMs});
}

void LoopbackHttpsServer::serveStall(const QString &target)
{
    QMutexLocker lock(&m_core->m_mutex);
    m_core->m_routes.insert(target.toUtf8(), Route{Route::Stall, 0, {}, {}, 0, 0});
}

QList<LoopbackHttpsServer::Request> LoopbackHttpsServer::requests() const
{
    QMutexLocker lock(&m_core->m_mutex);
    return m_core->m_requests;
}

bool LoopbackHttpsServer::waitForRequests(int count, int timeoutMs) const
{
    // One deadline covers all the waits, so several wakeups cannot stretch the total past
    // timeoutMs; on timeout the count is checked once more.
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&m_core->m_mutex);
    while (m_core->m_requests.size() < count) {
        if (!m_core->m_arrived.wait(&m_core->m_mutex, deadline))
            return m_core->m_requests.size() >= count;
    }
    return true;
}

quint16 unusedLoopbackPort()
{
    QTcpServer probe;
    // If listening fails, serverPort() gives 0 and that is returned.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
