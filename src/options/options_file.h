#pragma once

#include "model/display_options.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

// The options file: fourteen 16-bit values on one line, read from and written to
// "Options.INI" in the current folder at the moment of each read or write.

inline constexpr char kOptionsFileName[] = "Options.INI";

// Reads sets of fourteen values until the end; the last complete set counts, and no
// characters at all give fourteen zeros. Throws RuntimeError: "Input past end of file"
// (62) for a set cut short, "Overflow" (6) for a value outside 16 bits, "Type mismatch"
// (13) for a value that is not an optional minus and digits.
OptionValues readOptions(QByteArrayView bytes);

// The same read from a device open for reading, in small pieces: memory stays bounded
// whatever the size, and the read stops at the first character that makes it fail.
// A device that fails to read throws RuntimeError too (57, or the number its errno gives).
OptionValues readOptions(QIODevice& device);

// Reads the file; a file that cannot be opened throws RuntimeError too: 53 when there is
// none, 75 when the name is a folder or anything else that is not an ordinary file (a pipe
// would wait for a writer for ever) or a file that may not be read. A file above
// kOwnFileMostBytes is moved aside unread and counts as none (53, its description saying
// where it went).
OptionValues readOptionsFile(const QString& path = QLatin1String(kOptionsFileName));

// The line "Save Options" writes: eleven flags as "1," or "0,", then the three colour
// values in print zones, then CR LF.
QByteArray fullWriteLine(const OptionValues& values);

// The line start-up writes after a failed read: flags 1 to 11 as "1," or "0,", then the
// colour white, "255,255,255", whatever the bars hold (a first page with black on black
// would be unreadable), then CR LF.
inline constexpr qint16 kDefaultColour = 255;
QByteArray defaultWriteLine(const OptionValues& values);

// Writes the file atomically; throws RuntimeError when that fails.
void writeOptionsFile(QByteArrayView line, const QString& path = QLatin1String(kOptionsFileName));

// True when the three colour values lie from 0 to 255.
bool colourInRange(const OptionValues& values);
