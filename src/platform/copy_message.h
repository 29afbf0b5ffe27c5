#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <optional>

// What a second copy of the program tells the running one: the files it was started with,
// as a few lines of UTF-8. The first line names the message and its version, then one
// absolute path a line, then an empty line that ends it:
//
//   Reelkeep files 1
//   /home/user/movies.kvr
//   (empty line)
//
// No path at all asks the running copy only to come to the front. The receiver answers
// with kTaken once the message is whole. Anything else (another first line, a relative
// path, a line longer than a path can be, more paths than kMaxPaths, text that is not
// UTF-8, bytes after the end) is refused whole.
namespace CopyMessage {

inline constexpr QByteArrayView kMagic = "Reelkeep files 1";
inline constexpr QByteArrayView kTaken = "taken\n";
// A file manager starts the program once for each file; a few paths are plenty.
inline constexpr int kMaxPaths = 8;
// The longest path the system opens, in bytes.
inline constexpr int kMaxPathBytes = 4096;
// The longest message there is: the receiver reads no more than this.
inline constexpr qsizetype kMaxBytes = kMagic.size() + 1 + kMaxPaths * (kMaxPathBytes + 1) + 1;

enum class Status { Complete, Incomplete, Refused };

struct Parsed {
    Status status = Status::Incomplete;
    QStringList paths;
};

// The message for these paths; nothing when one cannot be carried (relative, too long, a
// line break in its name), or when there are more than kMaxPaths.
std::optional<QByteArray> format(const QStringList& paths);

// Reads what has arrived so far: Complete with the paths once the ending empty line has
// come, Incomplete while it may still come, Refused as soon as it cannot be a message.
Parsed parse(QByteArrayView bytes);

}  // namespace CopyMessage
