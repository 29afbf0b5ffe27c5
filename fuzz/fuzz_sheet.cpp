// libFuzzer target for the spreadsheet reader (.xlsx and .ods): any bytes give rows within
// the bounds, or a one-line message, and never a crash or a hang.
//
// An input that starts as a zip archive is read as the file. Any other input is wrapped
// into a file first, so that the XML is fuzzed behind a valid archive (the archive's
// checksums would turn away almost every change made inside a zipped part): after an "S",
// as the sheet of a workbook that has shared texts and date styles; else as the content of
// an .ods document.
// Seed corpus: fuzz/seeds/fuzz_sheet.

#include "exchange/sheet_reader.h"
#include "exchange/zip_memory.h"

#include <minizip/zip.h>

#include <cstdint>
#include <cstdlib>

namespace {

// A zip archive of the parts, stored without compression.
QByteArray zipOf(const QList<QPair<const char*, QByteArray>>& parts) {
    ZipMemoryFile file;
    zlib_filefunc64_def functions = zipMemoryFunctions(file);
    zipFile zip = zipOpen2_64("memory", APPEND_STATUS_CREATE, nullptr, &functions);
    for (const auto& [name, data] : parts) {
        zip_fileinfo info = {};
        if (zipOpenNewFileInZip64(zip, name, &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0) !=
                ZIP_OK ||
            zipWriteInFileInZip(zip, data.constData(), unsigned(data.size())) != ZIP_OK ||
            zipCloseFileInZip(zip) != ZIP_OK) {
            std::abort();
        }
    }
    zipClose(zip, nullptr);
    return file.bytes;
}

QByteArray workbookAround(const QByteArray& sheet) {
    return zipOf({
        {"[Content_Types].xml", "<Types/>"},
        {"xl/workbook.xml",
         "<workbook xmlns:r=\"r\"><workbookPr date1904=\"0\"/><sheets><sheet r:id=\"s\"/>"
         "</sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id=\"s\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"t\" Type=\"x/sharedStrings\" Target=\"sharedStrings.xml\"/>"
         "</Relationships>"},
        {"xl/sharedStrings.xml",
         "<sst><si><t>a</t></si><si><r><t>b</t></r><rPh><t>c</t></rPh></si><si><t>_x0041_</t>"
         "</si></sst>"},
        {"xl/styles.xml",
         "<styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"d/m/yy\"/></numFmts>"
         "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/></cellXfs>"
         "</styleSheet>"},
        {"xl/worksheets/sheet1.xml", sheet},
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QByteArray file = input;
    if (!SheetFile::looksLikeZip(input)) {
        file = input.startsWith('S')
                   ? workbookAround(input.sliced(1))
                   : zipOf({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                            {"content.xml", input}});
    }
    qint64 cells = 0;
    const QString message = SheetFile::readRows(file, [&](Csv::Record& r) {
        cells += r.fields.size();
        if (r.line < 1 || r.line > SheetFile::kMaxRows || r.fields.isEmpty() ||
            r.fields.size() > SheetFile::kMaxColumns || r.fields.last().isEmpty() ||
            !r.fault.isEmpty() || cells > SheetFile::kMaxCells) {
            std::abort();
        }
        return true;
    });
    if (message.contains(QLatin1Char('\n'))) {
        std::abort();
    }
    return 0;
}
