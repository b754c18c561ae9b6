/*
 * Keeps one running instance per user and executable. claim first connects to a local socket named
 * by the key. If a server answers, it sends the arguments through QDataStream as a QStringList and
 * marks this instance as the second. Otherwise it listens under the key, and receive turns each
 * complete incoming message into activationRequested.
 */
#include "app/instanceguard.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace tallyvane::gui {

namespace {
constexpr int kConnectMs = 1000;
}

SingleInstanceGuard::SingleInstanceGuard(QObject* parent) : QObject(parent) {
    setObjectName("OneInstance");
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

QString SingleInstanceGuard::keyFor(const QString& executableFileName, const QString& user) {
    // Local socket names become file names on some systems: keep them short and plain.
    const QByteArray digest = QCryptographicHash::hash(
        (user + QLatin1Char('\n') + executableFileName).toUtf8(), QCryptographicHash::Sha256);
    // The name is "tallyvane-" followed by the first 24 hex digits (12 bytes) of the SHA-256 of
    // user, newline and executable name, so any characters in them stay out of the socket name.
    return QStringLiteral("tallyvane-") + QString::fromLatin1(digest.toHex().left(24));
}

QString SingleInstanceGuard::defaultKey() {
    return keyForExecutable(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

QString SingleInstanceGuard::keyForExecutable(const QString& exe) {
    // USER is set on Unix-like systems and USERNAME on Windows; the home path is added to
    // whichever is found.
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) {
        user = qEnvironmentVariable("USERNAME");
    }
    return keyFor(exe, user + QLatin1Char('@') + QDir::homePath());
}

bool SingleInstanceGuard::claim(const QString& key, const QStringList& arguments) {
    QLocalSocket socket;
    socket.connectToServer(key);
    // Waits at most 1000 ms. A live instance answers within that time; no answer counts as no
    // instance.
    if (socket.waitForConnected(kConnectMs)) {
        QByteArray message;
        QDataStream out(&message, QIODevice::WriteOnly);
        out << arguments;
        socket.write(message);
        socket.waitForBytesWritten(kConnectMs);
        socket.disconnectFromServer();
        // The disconnect can complete at once, and then there is nothing left to wait for.
        if (socket.state() != QLocalSocket::UnconnectedState) {
            socket.waitForDisconnected(kConnectMs);
        }
        second_ = true;
        return false;
    }
    // Nobody answers: a name left behind by an instance that did not end cleanly is
    // taken over.
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Listening fails while a socket left by an ended instance still holds the name; removeServer
    // clears it before the second attempt.
    if (!server_->listen(key)) {
        QLocalServer::removeServer(key);
        server_->listen(key);
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstanceGuard::receive);
    return true;
}

void SingleInstanceGuard::receive() {
    while (QLocalSocket* client = server_->nextPendingConnection()) {
        // The message is read on disconnect: the sender disconnects only after writing, so readAll
        // then holds all of it.
        connect(client, &QLocalSocket::disconnected, this, [this, client] {
            QStringList arguments;
            QDataStream in(client->readAll());
            in >> arguments;
            client->deleteLater();
            emit activationRequested(arguments);
        });
        // A client that disconnected before being taken from the queue will not signal again, so
        // the signal is raised by hand.
        if (client->state() == QLocalSocket::UnconnectedState) {
            // Already gone: its message is complete.
            emit client->disconnected();
        }
    }
}

} // namespace tallyvane::gui
