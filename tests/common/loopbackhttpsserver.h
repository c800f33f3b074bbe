// An HTTPS server on 127.0.0.1 for the update tests, running on a thread of
// its own so that it answers while the test thread blocks or waits.
//
// A QTcpServer hands each connection to a server-mode QSslSocket with the
// given identity. Each connection carries one request and is closed after
// the answer (Connection: close). Routes, by request target (path with its
// query, as sent):
//   serveBody         a status line, optional headers and a body with
//                     Content-Length
//   serveSlowChunked  200, chunked transfer without a length: the body in
//                     pieces, one piece every intervalMs
//   serveStall        reads the request and never answers; the connection
//                     stays open until the server stops
// Every other target answers "404 Not Found" with a short body. Routes may
// change while the server runs. The destructor closes every connection and
// stops the thread; nothing outlives it.
#pragma once

#include "testcertificates.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

class LoopbackHttpsServer
{
public:
    using Header = QPair<QByteArray, QByteArray>;
    struct Request {
        QByteArray method;
        QByteArray target;
        QList<Header> headers;
    };

    explicit LoopbackHttpsServer(const ServerIdentity &identity);
    ~LoopbackHttpsServer();
    LoopbackHttpsServer(const LoopbackHttpsServer &) = delete;
    LoopbackHttpsServer &operator=(const LoopbackHttpsServer &) = delete;

    // Listens on 127.0.0.1 at a free port; false when that failed.
    bool start();
    quint16 port() const;
    // "https://127.0.0.1:<port>" followed by target (which starts with "/").
    QString url(const QString &target) const;

    void serveBody(const QString &target, int status, const QByteArray &body,
                   const QList<Header> &headers = {});
    void serveSlowChunked(const QString &target, const QByteArray &body, int pieceBytes,
                          int intervalMs);
    void serveStall(const QString &target);

    // Requests received so far, in order of arrival.
    QList<Request> requests() const;
    // Waits at most timeoutMs until count requests have arrived.
    bool waitForRequests(int count, int timeoutMs) const;

    class Core;

private:
    std::unique_ptr<Core> m_core;
};

// A port on 127.0.0.1 where nothing listens (taken free, then released).
quint16 unusedLoopbackPort();
