/*
 * Tests the HTML page builder directly, without a window. htmlPage returns the whole page as
 * bytes, and writeHtmlPage writes the same bytes to any QIODevice. Whole pages are compared with
 * the fixture files; single entries are cut out with bodyLines, so each detail flag, group heading
 * and total can be checked alone. The helpers colourText, PadLeft and htmlText get their own
 * tables of cases, and htmlText turns text into Windows-1252 bytes or numeric references. A device
 * that stops accepting bytes must surface as a RuntimeError carrying the device I/O error.
 */
#include "html_export/html_page.h"
#include "html_export/pad_left.h"
#include "html_fixture_table.h"
#include "model/movie_table.h"
#include "platform/runtime_error.h"

#include "failing_device.h"
#include "movie_tables.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

// Needed so HtmlOptions can be a column type in the QTest data tables below.
Q_DECLARE_METATYPE(HtmlOptions)

namespace {

// qFatal stops the whole run when a fixture is missing, rather than comparing a page against empty
// bytes.
QByteArray readFixture(const QString& name) {
    QFile file(QStringLiteral(REELKEEP_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("missing fixture %s", qPrintable(name));
    }
    return file.readAll();
}

// Year and format are narrowed to qint16 for the table. The genre is always Western, which the
// pages never show.
int add(MovieTable& t, const QString& name, int year, int format, const QString& region,
        const QString& rating, const QString& comment) {
    return tables::append(t, {name, static_cast<qint16>(year), static_cast<qint16>(format), region,
                              rating, comment, QStringLiteral("Western")});
}

MovieTable fixtureTable() {
    MovieTable t;
    for (const HtmlFixtureMovie& m : htmlFixtureMovies()) {
        add(t, m.name, m.year, m.format, m.region, m.rating, m.comment);
    }
    return t;
}

// Field order as used here: layout flag, the four detail flags (year, region, rating, comment),
// then red, green and blue.
HtmlOptions allDetails(bool grouped, int r, int g, int b) {
    return {grouped, true, true, true, true, r, g, b};
}

// The lines between the table's opening line and its closing line, without line ends.
QList<QByteArray> bodyLines(const QByteArray& page) {
    // Page lines end in CR LF, so splitting on LF and chopping one byte leaves bare lines. The
    // empty piece after the last LF stays empty under chop.
    QList<QByteArray> lines = page.split('\n');
    QList<QByteArray> body;
    bool inside = false;
    for (QByteArray line : lines) {
        line.chop(1);  // the CR
        if (line.startsWith("<center><table")) {
            inside = true;
        } else if (line == "</center></table>" || line == "</table></center>") {
            break;
        } else if (inside) {
            body.append(line);
        }
    }
    return body;
}

}  // namespace

class TestHtmlPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wholePageMatchesFixture_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::newRow("grouped by format") << "html_grouped.html" << true << 5 << 160 << 255;
        QTest::newRow("table") << "html_table.html" << false << 255 << 128 << 10;
    }
    void wholePageMatchesFixture() {
        QFETCH(QString, fixture);
        QFETCH(bool, grouped);
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        const MovieTable t = fixtureTable();
        const HtmlOptions options = allDetails(grouped, r, g, b);
        const QByteArray expected = readFixture(fixture);
        // Both entry points must give identical bytes: the returned page and the one written into
        // a QBuffer.
        QCOMPARE(htmlPage(t, options), expected);

        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        writeHtmlPage(buffer, t, options);
        QCOMPARE(buffer.data(), expected);
    }

    // One movie, one detail at a time: what stands between the name and the entry's end.
    void eachDetailFlag_data() {
        QTest::addColumn<HtmlOptions>("options");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<int>("year");
        QTest::addColumn<QList<QByteArray>>("body");
        // Pieces around the details: g0 and g1 frame a grouped entry, and t0 opens a table row.
        const QByteArray g0 = "<b>Heat</b>";
        const QByteArray g1 = "<br> <BR>Total: 1 ";
        const QByteArray t0 = "<tr><td width=\"70%\"><b>Heat</b></td><td width=\"25%\">";
        auto grouped = [&](const QByteArray& details) {
            return QList<QByteArray>{"<hr>", "DVD", "<hr><br>", g0 + details + g1};
        };
        auto table = [&](const QByteArray& details) {
            return QList<QByteArray>{t0, details + "</td>", "</tr>"};
        };
        const QString c = QStringLiteral("good");
        auto opts = [](bool y, bool rg, bool rt, bool cm) {
            return HtmlOptions{false, y, rg, rt, cm, 0, 0, 0};
        };
        struct Case {
            const char* name;
            HtmlOptions o;
            QString comment;
            int year;
            QByteArray groupedDetails;
            QByteArray tableDetails;
        };
        // Grouped entries put the comment before the rating, tables the rating before it. A
        // comment of "-" or "" is left out, but " " is shown as "[ ]". Year 1000 is still printed
        // when the year is on. Worked example: "all" grouped gives "<b>Heat</b> (1995) (R0) [good]
        // [2]" before g1.
        const Case cases[] = {
            {"none", opts(false, false, false, false), c, 1995, "", ""},
            {"year", opts(true, false, false, false), c, 1995, " (1995) ", " (1995) "},
            {"year 1000 (none given)", opts(true, false, false, false), c, 1000, " (1000) ",
             " (1000) "},
            {"region", opts(false, true, false, false), c, 1995, "(R0) ", "(R0) "},
            {"rating", opts(false, false, true, false), c, 1995, "[2]", "[2]  "},
            {"comment", opts(false, false, false, true), c, 1995, "[good]  ", "[good]"},
            {"comment \"-\"", opts(false, false, false, true), QStringLiteral("-"), 1995, "", ""},
            {"comment empty", opts(false, false, false, true), QString(), 1995, "", ""},
            {"comment one blank", opts(false, false, false, true), QStringLiteral(" "), 1995,
             "[ ]  ", "[ ]"},
            {"all", opts(true, true, true, true), c, 1995, " (1995) (R0) [good]  [2]",
             " (1995) (R0) [2]  [good]"},
            {"all, comment \"-\"", opts(true, true, true, true), QStringLiteral("-"), 1995,
             " (1995) (R0) [2]", " (1995) (R0) [2]  "},
        };
        // Each case runs twice: the grouped copy only turns on the layout flag. Format 1 puts Heat
        // under the DVD heading.
        for (const Case& k : cases) {
            HtmlOptions g = k.o;
            g.htmlFormat = true;
            QTest::addRow("grouped, %s", k.name)
                << g << k.comment << k.year << grouped(k.groupedDetails);
            QTest::addRow("table, %s", k.name)
                << k.o << k.comment << k.year << table(k.tableDetails);
        }
    }
    void eachDetailFlag() {
        QFETCH(HtmlOptions, options);
        QFETCH(QString, comment);
        QFETCH(int, year);
        QFETCH(QList<QByteArray>, body);
        MovieTable t;
        add(t, QStringLiteral("Heat"), year, 1, QStringLiteral("R0"), QStringLiteral("2"), comment);
        QCOMPARE(bodyLines(htmlPage(t, options)), body);
    }

    void groupsAndTotals_data() {
        QTest::addColumn<QList<int>>("formats");
        QTest::addColumn<QList<QByteArray>>("body");
        QTest::addColumn<QByteArray>("total");
        // Observed in these rows: a DVD group opens with "<hr>", and every other group with "
        // <br><hr>". Code 9 has no group yet counts in the final total, so 9 and 2 give one LD
        // entry and "Total: 2".
        QTest::newRow("only others: opened by <br><hr>")
            << QList<int>{7, 7}
            << QList<QByteArray>{" <br><hr>", "Others", "<hr><br>",
                                 "<b>A</b><br><b>B</b><br> <BR>Total: 2 "}
            << QByteArray(" <BR><HR> <BR> <BR>Total: 2 Movies.");
        QTest::newRow("only TV") << QList<int>{8}
                                 << QList<QByteArray>{" <br><hr>", "TV", "<hr><br>",
                                                      "<b>A</b><br> <BR>Total: 1 "}
                                 << QByteArray(" <BR><HR> <BR> <BR>Total: 1 Movies.");
        QTest::newRow("TV before Others, in table order within a group")
            << QList<int>{7, 8, 7, 1}
            << QList<QByteArray>{"<hr>",      "DVD",
                                 "<hr><br>",  "<b>D</b><br> <BR>Total: 1 ",
                                 " <br><hr>", "TV",
                                 "<hr><br>",  "<b>B</b><br> <BR>Total: 1 ",
                                 " <br><hr>", "Others",
                                 "<hr><br>",  "<b>A</b><br><b>C</b><br> <BR>Total: 2 "}
            << QByteArray(" <BR><HR> <BR> <BR>Total: 4 Movies.");
        QTest::newRow("code 9 in no group but in the total")
            << QList<int>{9, 2}
            << QList<QByteArray>{" <br><hr>", "LD", "<hr><br>", "<b>B</b><br> <BR>Total: 1 "}
            << QByteArray(" <BR><HR> <BR> <BR>Total: 2 Movies.");
    }
    void groupsAndTotals() {
        QFETCH(QList<int>, formats);
        QFETCH(QList<QByteArray>, body);
        QFETCH(QByteArray, total);
        MovieTable t;
        char name = 'A';
        // Names run A, B, C… in table order, which the expected groups use to show entries keep
        // table order within a group.
        for (int f : formats) {
            add(t, QString(QLatin1Char(name++)), 1000, f, QStringLiteral("?"), QStringLiteral("-"),
                QString());
        }
        const QByteArray page = htmlPage(t, HtmlOptions{true, false, false, false, false, 0, 0, 0});
        QCOMPARE(bodyLines(page), body);
        // On failure the message shows the page's last 80 bytes, where the total line is.
        QVERIFY2(page.endsWith(QByteArray(total + "\r\n</BODY>\r\n</HTML>\r\n")),
                 page.right(80).constData());
    }

    // Two upper-case hex digits per channel, zero-filled, in red, green, blue order: 15 and 16
    // give "0F" and "10".
    void colourText_data() {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("text");
        QTest::newRow("black") << 0 << 0 << 0 << "#000000";
        QTest::newRow("upper-case letters") << 255 << 128 << 10 << "#FF800A";
        QTest::newRow("one digit filled with 0") << 5 << 160 << 255 << "#05A0FF";
        QTest::newRow("red, green, blue in order") << 1 << 2 << 3 << "#010203";
        QTest::newRow("15 and 16") << 15 << 16 << 0 << "#0F1000";
    }
    void colourText() {
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(QString, text);
        // The :: reaches the free function hidden by this slot's own name.
        QCOMPARE(::colourText(r, g, b), text);
        MovieTable t;
        add(t, QStringLiteral("A"), 1000, 1, QStringLiteral("?"), QStringLiteral("-"), QString());
        const QByteArray body =
            "\r\n<BODY BGCOLOR=\"" + text.toLatin1() + "\" text=\"#000000\">\r\n";
        QVERIFY(
            htmlPage(t, HtmlOptions{false, false, false, false, false, r, g, b}).contains(body));
    }

    // The whole fill is prepended until the length is reached, so "ab" overshoots: "7" becomes
    // "ab7" (3 characters), then "abab7" (5). A length of zero or less, or an empty fill, returns
    // the value unchanged.
    void padLeft_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("result");
        QTest::newRow("7 to 2 with 0") << "7" << 2 << "0"
                                       << "07";
        QTest::newRow("FF long enough") << "FF" << 2 << "0"
                                        << "FF";
        QTest::newRow("three characters unchanged") << "ABC" << 2 << "0"
                                                    << "ABC";
        QTest::newRow("empty text filled") << "" << 2 << "0"
                                           << "00";
        QTest::newRow("filled again and again") << "7" << 5 << "0"
                                                << "00007";
        QTest::newRow("a longer fill may overshoot") << "7" << 4 << "ab"
                                                     << "abab7";
        QTest::newRow("length 0") << "7" << 0 << "0"
                                  << "7";
        QTest::newRow("negative length") << "7" << -3 << "0"
                                         << "7";
        QTest::newRow("empty fill returns the text") << "7" << 3 << ""
                                                     << "7";
    }
    void padLeft() {
        QFETCH(QString, value);
        QFETCH(int, length);
        QFETCH(QString, fill);
        QFETCH(QString, result);
        const qint16 minimum = static_cast<qint16>(length);
        QCOMPARE(PadLeft(value, minimum, fill), result);
        // Shows the call leaves the passed minimum length as it was.
        QCOMPARE(minimum, static_cast<qint16>(length));
    }
    void padLeftTakesANumberAsItsText() {
        const qint16 two = 2;
        const QString zero = QStringLiteral("0");
        QCOMPARE(PadLeft(7, two, zero), QStringLiteral("07"));
        // "-7" is already two characters long, so no fill is added, and none is put after the
        // minus sign.
        QCOMPARE(PadLeft(-7, two, zero), QStringLiteral("-7"));
        QCOMPARE(PadLeft(123, two, zero), QStringLiteral("123"));
    }

    // "&" is replaced first, so existing entities become literal text. Characters that
    // Windows-1252 holds become single bytes, including 0x80 to 0x9F and the five bytes it leaves
    // undefined. Everything else becomes one upper-case &#x reference per code point, a surrogate
    // pair counting as one.
    void htmlText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << "Alien 2" << QByteArray("Alien 2");
        QTest::newRow("ampersand") << "Tom & Jerry" << QByteArray("Tom &amp; Jerry");
        QTest::newRow("less and greater") << "<b>x</b>" << QByteArray("&lt;b&gt;x&lt;/b&gt;");
        QTest::newRow("double quote") << "say \"hi\"" << QByteArray("say &quot;hi&quot;");
        QTest::newRow("ampersand first: an entity stays text")
            << "&lt;&amp;&#x263A;" << QByteArray("&amp;lt;&amp;amp;&amp;#x263A;");
        QTest::newRow("single quote unchanged") << "Director's" << QByteArray("Director's");
        QTest::newRow("Latin-1") << "Am\u00e9lie \u00a0\u00ff" << QByteArray("Am\xe9lie \xa0\xff");
        QTest::newRow("Windows-1252 80-9F")
            << "\u20ac\u201c\u2122\u0178" << QByteArray("\x80\x93\x99\x9f");
        QTest::newRow("undefined bytes kept")
            << "\u0081\u008d\u008f\u0090\u009d" << QByteArray("\x81\x8d\x8f\x90\x9d");
        QTest::newRow("BMP character") << "\u263a" << QByteArray("&#x263A;");
        QTest::newRow("Greek, upper-case hex") << "\u03a9\u03c9" << QByteArray("&#x3A9;&#x3C9;");
        QTest::newRow("one per code point") << "\u2603\u2603" << QByteArray("&#x2603;&#x2603;");
        QTest::newRow("surrogate pair is one code point")
            << QString::fromUcs4(U"a\U0001F600b") << QByteArray("a&#x1F600;b");
        QTest::newRow("replacement character") << "\ufffd" << QByteArray("&#xFFFD;");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("&#xD800;");
        QTest::newRow("control characters pass") << "a\tb" << QByteArray("a\tb");
        QTest::newRow("mixed") << "A&B<\u263a>\"\u00e9\""
                               << QByteArray("A&amp;B&lt;&#x263A;&gt;&quot;\xe9&quot;");
    }
    void htmlText() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // The :: reaches the free function hidden by this slot's own name.
        QCOMPARE(::htmlText(text), bytes);
    }

    // Every text taken from the table is data, never markup, on both pages.
    void everyTableTextEscaped_data() {
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<int>("column");
        for (bool grouped : {true, false}) {
            for (int column = 0; column < 4; ++column) {
                static const char* names[] = {"name", "region", "rating", "comment"};
                QTest::addRow("%s, %s", grouped ? "grouped" : "table", names[column])
                    << grouped << column;
            }
        }
    }
    void everyTableTextEscaped() {
        QFETCH(bool, grouped);
        QFETCH(int, column);
        const QString hostile = QStringLiteral("<i>&\"\u263a\"</i>");
        const QByteArray escaped = "&lt;i&gt;&amp;&quot;&#x263A;&quot;&lt;/i&gt;";
        QString texts[] = {QStringLiteral("N"), QStringLiteral("R"), QStringLiteral("5"),
                           QStringLiteral("C")};
        texts[column] = hostile;
        MovieTable t;
        add(t, texts[0], 2000, 1, texts[1], texts[2], texts[3]);
        const QByteArray page = htmlPage(t, HtmlOptions{grouped, true, true, true, true, 0, 0, 0});
        QVERIFY2(page.contains(escaped), page.constData());
        QVERIFY(!page.contains("<i>"));
    }

    // Texts far longer than the page's first size estimate, each character escaped.
    void longTextsWholePage() {
        MovieTable t;
        // Each name escapes to 3000 × 5 + 3000 × 8 = 39000 bytes, repeated on three rows.
        const QString name = QString(3000, QLatin1Char('&')) + QString(3000, QChar(0x263A));
        QByteArray escaped;
        for (int k = 0; k < 3000; ++k) {
            escaped += "&amp;";
        }
        for (int k = 0; k < 3000; ++k) {
            escaped += "&#x263A;";
        }
        for (int i = 0; i < 3; ++i) {
            add(t, name, 1000, 1, QStringLiteral("?"), QStringLiteral("-"), QString());
        }
        QByteArray expected =
            "<HTML>\r\n<HEAD>\r\n<TITLE>Leffat</TITLE>\r\n<STYLE>TD {FONT-SIZE: 11px; COLOR: "
            "#000055; "
            "FONT-FAMILY: Verdana, Geneva, Helvetica, Arial}TD.head {    FONT-WEIGHT: bold; "
            "FONT-SIZE: "
            "14px; COLOR: #8e7941; FONT-FAMILY: Verdana, Geneva, Helvetica, "
            "Arial}</STYLE>\r\n</HEAD>\r\n"
            "<BODY BGCOLOR=\"#000000\" text=\"#000000\">\r\n"
            "<center><table width=\"95%\" border=1 cellspacing=0 cellpadding=1>\r\n";
        for (int i = 0; i < 3; ++i) {
            expected += "<tr><td width=\"70%\"><b>" + escaped +
                        "</b></td><td width=\"25%\">\r\n</td>\r\n</tr>\r\n";
        }
        expected += "</table></center>\r\n <BR><HR> <BR>Total: 3 Movies.\r\n</BODY>\r\n</HTML>\r\n";
        // HtmlOptions{} gives the table layout with no details and a black background, as the
        // expected page spells out.
        QCOMPARE(htmlPage(t, HtmlOptions{}), expected);
    }

    void deviceFailureIsReported() {
        MovieTable t;
        add(t, QStringLiteral("A"), 2000, 1, QStringLiteral("R2"), QStringLiteral("4"), QString());
        // The final check shows the device kept exactly the page's first 100 bytes before the
        // failure.
        FailingDevice device(100);
        try {
            writeHtmlPage(device, t, HtmlOptions{});
            // Reached only if writeHtmlPage returned normally, which the test treats as a failure.
            QFAIL("no failure");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), kErrDeviceIO);
            // The same description the save command shows when its write fails.
            QCOMPARE(e.description(), QStringLiteral("Device I/O error"));
        }
        QCOMPARE(device.written, htmlPage(t, HtmlOptions{}).left(100));
    }
};

QTEST_APPLESS_MAIN(TestHtmlPage)
#include "tst_html_page.moc"
