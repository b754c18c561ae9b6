#include "gui/app/singleinstanceguard.h"

#include "gui/system/foreground.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <memory>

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
    return QStringLiteral("tallyvane-") + QString::fromLatin1(digest.toHex().left(24));
}

QString SingleInstanceGuard::defaultKey() {
    return keyForExecutable(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

QString SingleInstanceGuard::keyForExecutable(const QString& exe) {
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) {
        user = qEnvironmentVariable("USERNAME");
    }
    return keyFor(exe, user + QLatin1Char('@') + QDir::homePath());
}

bool SingleInstanceGuard::claim(const QString& key, const QStringList& arguments) {
    QLocalSocket socket;
    socket.connectToServer(key);
    if (socket.waitForConnected(kConnectMs)) {
        // Before the running instance learns of this start, so that it may come forward.
        letPeerComeToFront(socket);
        QByteArray message;
        QDataStream out(&message, QIODevice::WriteOnly);
        out << arguments;
        socket.write(message);
        socket.waitForBytesWritten(kConnectMs);
        // The running instance hangs up once it has the whole message. Hanging up first
        // could drop what it has not read yet (so it does under Wine), so this side only
        // does that when no answer comes.
        if (socket.state() != QLocalSocket::UnconnectedState) {
            socket.waitForDisconnected(kConnectMs);
        }
        if (socket.state() != QLocalSocket::UnconnectedState) {
            socket.disconnectFromServer();
        }
        second_ = true;
        return false;
    }
    // Nobody answers: a name left behind by an instance that did not end cleanly is
    // taken over.
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(key)) {
        QLocalServer::removeServer(key);
        server_->listen(key);
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstanceGuard::receive);
    return true;
}

void SingleInstanceGuard::receive() {
    while (QLocalSocket* client = server_->nextPendingConnection()) {
        // The message is read as it arrives; once it is complete this side hangs up, which
        // tells the second instance that it may end.
        auto in = std::make_shared<QDataStream>(client);
        auto done = std::make_shared<bool>(false);
        const auto readMessage = [this, client, in, done] {
            if (*done) {
                return;
            }
            in->startTransaction();
            QStringList arguments;
            *in >> arguments;
            if (!in->commitTransaction()) {
                return;
            }
            *done = true;
            emit activationRequested(arguments);
            client->disconnectFromServer();
        };
        connect(client, &QLocalSocket::readyRead, this, readMessage);
        connect(client, &QLocalSocket::disconnected, this, [this, client, done, readMessage] {
            readMessage();
            if (!*done) {
                // Gone with an incomplete message: still a second start.
                *done = true;
                emit activationRequested({});
            }
            client->deleteLater();
        });
        if (client->bytesAvailable() > 0) {
            readMessage();
        }
        if (client->state() == QLocalSocket::UnconnectedState) {
            emit client->disconnected();
        }
    }
}

} // namespace tallyvane::gui
