#include "platform/copy_message.h"

#include <QStringDecoder>

namespace CopyMessage {

namespace {

// Whether one line can be a path of the message, its line break left out.
bool carriable(QByteArrayView line) {
    return !line.isEmpty() && line.size() <= kMaxPathBytes && line.front() == '/' &&
           !line.contains('\n') && !line.contains('\0');
}

std::optional<QString> decodedPath(QByteArrayView line) {
    if (!carriable(line)) {
        return std::nullopt;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString path = utf8(line);
    if (utf8.hasError()) {
        return std::nullopt;
    }
    return path;
}

}  // namespace

std::optional<QByteArray> format(const QStringList& paths) {
    if (paths.size() > kMaxPaths) {
        return std::nullopt;
    }
    QByteArray message = kMagic.toByteArray();
    message.append('\n');
    for (const QString& path : paths) {
        const QByteArray line = path.toUtf8();
        if (!carriable(line)) {
            return std::nullopt;
        }
        message.append(line).append('\n');
    }
    message.append('\n');
    return message;
}

Parsed parse(QByteArrayView bytes) {
    const Parsed refused{Status::Refused, {}};
    const Parsed incomplete{Status::Incomplete, {}};
    if (bytes.size() > kMaxBytes) {
        return refused;
    }
    const qsizetype magicEnd = bytes.indexOf('\n');
    if (magicEnd < 0) {
        // A first line that cannot become the magic is refused before the rest arrives.
        return kMagic.startsWith(bytes) ? incomplete : refused;
    }
    if (bytes.first(magicEnd) != kMagic) {
        return refused;
    }
    QStringList paths;
    for (qsizetype start = magicEnd + 1;;) {
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) {
            // A partial line already longer than a path will never be one.
            return bytes.size() - start > kMaxPathBytes ? refused : incomplete;
        }
        const QByteArrayView line = bytes.sliced(start, end - start);
        if (line.isEmpty()) {
            return end + 1 == bytes.size() ? Parsed{Status::Complete, paths} : refused;
        }
        const std::optional<QString> path = decodedPath(line);
        if (!path || paths.size() == kMaxPaths) {
            return refused;
        }
        paths.append(*path);
        start = end + 1;
    }
}

}  // namespace CopyMessage
