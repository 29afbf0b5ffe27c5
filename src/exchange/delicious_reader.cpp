#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"

namespace Catalogue {

bool isDeliciousLibrary(QByteArrayView) {
    return false;
}

MovieImport::Sheet readDeliciousLibrary(QByteArrayView) {
    return Builder("Delicious Library").fail(noCollection());
}

}  // namespace Catalogue
