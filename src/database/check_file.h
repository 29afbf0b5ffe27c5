#pragma once

#include <QString>

// -1 when a file of that name exists, else 0; asked before a file is overwritten. Every
// existing entry that is not a folder counts, names beginning with a dot included, so no
// file is replaced without the question.
qint16 CheckFile(const QString& name);
