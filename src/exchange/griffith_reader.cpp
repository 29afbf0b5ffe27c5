#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"

namespace Catalogue {

bool isGriffith(QByteArrayView) {
    return false;
}

MovieImport::Sheet readGriffith(QByteArrayView) {
    return Builder("Griffith").fail(noCollection());
}

}  // namespace Catalogue
