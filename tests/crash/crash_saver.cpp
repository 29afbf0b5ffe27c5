// Saves a 10000-movie collection over a file the way Save As does, again and again, until
// it is killed, switching between the new collection and the old one so every save changes
// the file. usage: crash_saver <file>
#include "collection.h"
#include "database/database_writer.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        return 2;
    }
    MovieTable table;
    fillCollection(table, 2);
    const QByteArray newBytes = databaseImage(table).bytes;
    fillCollection(table, 1);
    const QByteArray oldBytes = databaseImage(table).bytes;
    const QString path = QString::fromLocal8Bit(argv[1]);
    std::puts("saving");
    std::fflush(stdout);
    for (;;) {
        saveDatabaseFile(path, newBytes);
        saveDatabaseFile(path, oldBytes);
    }
}
