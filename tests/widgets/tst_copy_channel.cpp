// The channel between copies of the program over a real local socket: a later copy's files
// reach the listening one and are answered, a socket file left by a killed copy does not
// stop the next one from listening, and a message that is refused, cut off or never ends
// reaches nobody. The sending side blocks, as a copy about to end does, so it runs on a
// thread of its own while the listener's event loop turns.

#include "platform/copy_message.h"
#include "widgets/copy_channel.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <future>

namespace {

// Runs the hand-over on another thread while this one serves the listener.
bool handOverServed(const QString& path, const QStringList& files, int timeoutMs = 3000) {
    std::future<bool> sent = std::async(
        std::launch::async, [&] { return CopyChannel::handOver(path, files, timeoutMs); });
    while (sent.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return sent.get();
}

// A socket file as a killed copy leaves it: bound, then its process gone.
void leaveStaleSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), name.size());
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(path));
}

// A channel listening in a runtime folder of its own, with what it received.
struct Listener {
    QTemporaryDir runtime;
    const QString path = runtime.filePath(QStringLiteral("reelkeep-running.socket"));
    CopyChannel channel;
    QSignalSpy received{&channel, &CopyChannel::received};

    bool listen() { return channel.listen(path); }
};

}  // namespace

class TstCopyChannel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filesReachTheListener_data();
    void filesReachTheListener();
    void staleSocketDoesNotBlock();
    void socketIsPrivateToTheUser();
    void nobodyListening();
    void badMessagesReachNobody_data();
    void badMessagesReachNobody();
};

void TstCopyChannel::filesReachTheListener_data() {
    QTest::addColumn<QStringList>("files");
    QTest::newRow("a file") << QStringList{QStringLiteral("/home/u/movies.kvr")};
    QTest::newRow("none: come to the front") << QStringList{};
    QTest::newRow("several, any script")
        << QStringList{QStringLiteral("/tmp/a.kvr"), QStringLiteral("/tmp/фильмы list.csv")};
}

void TstCopyChannel::filesReachTheListener() {
    QFETCH(QStringList, files);
    Listener listener;
    QVERIFY(listener.listen());
    QVERIFY(handOverServed(listener.path, files));
    QTRY_COMPARE(listener.received.size(), 1);
    QCOMPARE(listener.received[0][0].toStringList(), files);
}

void TstCopyChannel::staleSocketDoesNotBlock() {
    Listener listener;
    leaveStaleSocket(listener.path);
    QVERIFY(listener.listen());
    QVERIFY(handOverServed(listener.path, {QStringLiteral("/tmp/a.kvr")}));
    QTRY_COMPARE(listener.received.size(), 1);
}

void TstCopyChannel::socketIsPrivateToTheUser() {
    Listener listener;
    QVERIFY(listener.listen());
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(listener.path).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0077, 0u);
}

void TstCopyChannel::nobodyListening() {
    QTemporaryDir runtime;
    const QString path = runtime.filePath(QStringLiteral("reelkeep-running.socket"));
    QVERIFY(!CopyChannel::handOver(path, {QStringLiteral("/tmp/a.kvr")}));
    leaveStaleSocket(path);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!CopyChannel::handOver(path, {QStringLiteral("/tmp/a.kvr")}));
    // A dead socket refuses at once: the second copy does not wait out the timeout.
    QVERIFY(timer.elapsed() < CopyChannel::kTimeoutMs);
}

void TstCopyChannel::badMessagesReachNobody_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("closeAfterSending");
    const QByteArray head = CopyMessage::kMagic.toByteArray() + '\n';
    QTest::newRow("no magic") << QByteArray("/tmp/a.kvr\n\n") << false;
    QTest::newRow("a relative path") << head + "a.kvr\n\n" << false;
    QTest::newRow("endless line") << head + '/' + QByteArray(CopyMessage::kMaxBytes, 'a') << false;
    QTest::newRow("cut off") << head + "/tmp/a.kvr\n" << true;
    QTest::newRow("never ends") << head + "/tmp/a.kvr\n" << false;
}

// The listener gives no answer and closes the connection; the next copy is served as ever.
void TstCopyChannel::badMessagesReachNobody() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, closeAfterSending);
    Listener listener;
    QVERIFY(listener.listen());
    QLocalSocket socket;
    socket.connectToServer(listener.path);
    QVERIFY(socket.waitForConnected(1000));
    socket.write(bytes);
    QVERIFY(socket.waitForBytesWritten(1000) || socket.bytesToWrite() == 0);
    if (closeAfterSending) {
        socket.disconnectFromServer();
    } else {
        // Closed by the listener: at once when refused, after its timeout when it never ends.
        QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState,
                                  CopyChannel::kTimeoutMs + 2000);
        QCOMPARE(socket.readAll(), QByteArray());
    }
    QTest::qWait(100);
    QCOMPARE(listener.received.size(), 0);
    QVERIFY(handOverServed(listener.path, {QStringLiteral("/tmp/b.kvr")}));
    QTRY_COMPARE(listener.received.size(), 1);
}

QTEST_MAIN(TstCopyChannel)
#include "tst_copy_channel.moc"
