#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"

namespace Catalogue {

bool isTellico(QByteArrayView) {
    return false;
}

MovieImport::Sheet readTellico(QByteArrayView) {
    return Builder("Tellico").fail(noCollection());
}

}  // namespace Catalogue
