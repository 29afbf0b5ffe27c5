#include "widgets/copy_channel.h"

#include "platform/copy_message.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <memory>

CopyChannel::CopyChannel(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            take(socket);
        }
    });
}

bool CopyChannel::listen(const QString& path) {
    QLocalServer::removeServer(path);
    return server_->listen(path);
}

// Each connection gets its own buffer and deadline; a message refused, too slow or cut off
// closes it without an answer.
void CopyChannel::take(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(kTimeoutMs, socket, [socket] { socket->abort(); });
    auto bytes = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, bytes] {
        bytes->append(socket->read(CopyMessage::kMaxBytes + 1 - bytes->size()));
        const CopyMessage::Parsed message = CopyMessage::parse(*bytes);
        switch (message.status) {
            case CopyMessage::Status::Incomplete:
                return;
            case CopyMessage::Status::Refused:
                socket->abort();
                return;
            case CopyMessage::Status::Complete:
                socket->write(CopyMessage::kTaken.data(), CopyMessage::kTaken.size());
                socket->flush();
                socket->disconnectFromServer();
                // Handled from the event loop, out of this socket's signal: opening a file
                // may ask the user things.
                QMetaObject::invokeMethod(
                    this, [this, paths = message.paths] { Q_EMIT received(paths); },
                    Qt::QueuedConnection);
                return;
        }
    });
}

bool CopyChannel::handOver(const QString& path, const QStringList& files, int timeoutMs) {
    const std::optional<QByteArray> message = CopyMessage::format(files);
    if (!message) {
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs)) {
        return false;
    }
    socket.write(*message);
    socket.waitForBytesWritten(timeoutMs);
    QByteArray answer;
    while (answer.size() < CopyMessage::kTaken.size()) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(timeoutMs)) {
            return false;
        }
        answer.append(socket.read(CopyMessage::kTaken.size() - answer.size()));
    }
    return answer == CopyMessage::kTaken;
}
