#include "widgets/copy_channel.h"

#include "platform/copy_message.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <optional>

// The socket is the system's own AF_UNIX stream socket, watched by the event loop: Qt's
// network module would be loaded at every start of the program for these few lines.

namespace {

std::optional<sockaddr_un> addressOf(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (native.isEmpty() || static_cast<std::size_t>(native.size()) >= sizeof address.sun_path) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
    return address;
}

sockaddr* raw(sockaddr_un& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

// Only a process of this user may speak to the program.
bool sameUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

// Writes all of `bytes`; false when the other side went or the time ran out.
bool writeAll(int fd, QByteArrayView bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + done,
                                 static_cast<std::size_t>(bytes.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += n;
    }
    return true;
}

// One connection to the listener: its bytes so far, read as they come, and its deadline.
class Connection : public QObject {
public:
    Connection(int fd, CopyChannel& channel, std::function<void(const QStringList&)> received)
        : QObject(&channel),
          fd_(fd),
          notifier_(fd, QSocketNotifier::Read, this),
          received_(std::move(received)) {
        connect(&notifier_, &QSocketNotifier::activated, this, &Connection::read);
        QTimer::singleShot(CopyChannel::kTimeoutMs, this, &Connection::end);
    }

    ~Connection() override { ::close(fd_); }

private:
    void read() {
        char buffer[4096];
        for (;;) {
            const qsizetype room = CopyMessage::kMaxBytes + 1 - bytes_.size();
            const ssize_t n = ::recv(
                fd_, buffer, static_cast<std::size_t>(std::min<qsizetype>(room, sizeof buffer)),
                MSG_DONTWAIT);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                return;
            }
            if (n <= 0) {
                end();  // gone before the message was whole
                return;
            }
            bytes_.append(buffer, n);
            const CopyMessage::Parsed message = CopyMessage::parse(bytes_);
            switch (message.status) {
                case CopyMessage::Status::Incomplete:
                    continue;
                case CopyMessage::Status::Refused:
                    end();
                    return;
                case CopyMessage::Status::Complete:
                    writeAll(fd_, CopyMessage::kTaken);
                    // Handled from the event loop, out of this connection: opening a file
                    // may ask the user things.
                    QMetaObject::invokeMethod(
                        parent(), [take = received_, paths = message.paths] { take(paths); },
                        Qt::QueuedConnection);
                    end();
                    return;
            }
        }
    }

    void end() {
        notifier_.setEnabled(false);
        deleteLater();
    }

    int fd_;
    QSocketNotifier notifier_;
    QByteArray bytes_;
    std::function<void(const QStringList&)> received_;
};

}  // namespace

CopyChannel::CopyChannel(QObject* parent) : QObject(parent) {}

CopyChannel::~CopyChannel() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(QFile::encodeName(path_).constData());
    }
}

bool CopyChannel::listen(const QString& path) {
    std::optional<sockaddr_un> address = addressOf(path);
    if (!address || fd_ >= 0) {
        return false;
    }
    // Only the holder of the single-copy lock listens: a socket found here is a killed
    // copy's. Anything else by that name is left alone, and the bind below fails.
    struct stat found {};
    if (::lstat(address->sun_path, &found) == 0 && S_ISSOCK(found.st_mode)) {
        ::unlink(address->sun_path);
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    // Connecting needs write permission on the socket file: the user's alone. The runtime
    // folder is the user's too, and every peer is checked for being this user.
    if (::bind(fd, raw(*address), sizeof *address) != 0 || ::chmod(address->sun_path, 0600) != 0 ||
        ::listen(fd, CopyMessage::kMaxPaths) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    path_ = path;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        for (;;) {
            const int peer = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (peer < 0) {
                if (errno == EINTR || errno == ECONNABORTED) {
                    continue;
                }
                return;
            }
            if (!sameUser(peer)) {
                ::close(peer);
                continue;
            }
            new Connection(peer, *this,
                           [this](const QStringList& files) { Q_EMIT received(files); });
        }
    });
    return true;
}

bool CopyChannel::handOver(const QString& path, const QStringList& files, int timeoutMs) {
    const std::optional<QByteArray> message = CopyMessage::format(files);
    std::optional<sockaddr_un> address = addressOf(path);
    if (!message || !address) {
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // Every wait below, the connection's included, ends after timeoutMs.
    const timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    bool taken = false;
    if (::connect(fd, raw(*address), sizeof *address) == 0 && writeAll(fd, *message)) {
        QByteArray answer;
        char buffer[16];
        while (answer.size() < CopyMessage::kTaken.size()) {
            const ssize_t n =
                ::recv(fd, buffer,
                       static_cast<std::size_t>(CopyMessage::kTaken.size() - answer.size()), 0);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                break;
            }
            answer.append(buffer, n);
        }
        taken = answer == CopyMessage::kTaken;
    }
    ::close(fd);
    return taken;
}
