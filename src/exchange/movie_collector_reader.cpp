#include "exchange/catalogue.h"
#include "exchange/catalogue_readers.h"

namespace Catalogue {

bool isMovieCollector(QByteArrayView) {
    return false;
}

MovieImport::Sheet readMovieCollector(QByteArrayView) {
    return Builder("Movie Collector").fail(noCollection());
}

}  // namespace Catalogue
