#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"

namespace Catalogue {

bool isGcstar(QByteArrayView) {
    return false;
}

MovieImport::Sheet readGcstar(QByteArrayView) {
    return Builder("GCstar").fail(noCollection());
}

}  // namespace Catalogue
