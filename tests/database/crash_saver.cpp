// Saves a 10000-movie collection over a file the way Save As does, again and again, until
// it is killed, switching between the new collection and the old one so every save changes
// the file. usage: crash_saver <file>
#include "crash_collection.h"
#include "database/database_writer.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        return 2;
    }
    static MovieTable newTable;
    static MovieTable oldTable;
    fillCollection(newTable, 2);
    fillCollection(oldTable, 1);
    const QString path = QString::fromLocal8Bit(argv[1]);
    std::puts("saving");
    std::fflush(stdout);
    for (;;) {
        saveDatabaseFile(path, newTable);
        saveDatabaseFile(path, oldTable);
    }
}
