#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"

namespace Catalogue {

bool isAntMovieCatalog(QByteArrayView) {
    return false;
}

MovieImport::Sheet readAntMovieCatalog(QByteArrayView) {
    return Builder("Ant Movie Catalog").fail(noCollection());
}

}  // namespace Catalogue
