#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"

namespace Catalogue {

bool isDataCrow(QByteArrayView) {
    return false;
}

MovieImport::Sheet readDataCrow(QByteArrayView) {
    return Builder("Data Crow").fail(noCollection());
}

}  // namespace Catalogue
