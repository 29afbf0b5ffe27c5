/*
 * Holds the folded words that map a file's headers to fields and its cell texts to media. folded
 * makes the common key: headerName and isAverageRating compare a key with the tables exactly as
 * given, so callers fold the header first, while readMedium folds its text itself. The medium
 * table is built once from a fixed word list and the media's own names and codes, and the latter
 * are marked as the program's own.
 */
#include "exchange/import_rules.h"

#include "model/medium.h"

#include <QHash>
#include <algorithm>

namespace MovieImport {

// ASCII text skips normalisation and only takes lower case and collapsed blanks.
QString folded(QStringView text) {
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        return text.toString().toLower().simplified();
    }
    // Decomposition splits an accented letter into the letter and a non-spacing mark, and the mark
    // is dropped, so "Datenträger" becomes "datentrager", the form the tables hold.
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing) {
            out += c;
        }
    }
    // Case folding also matches letters beyond ASCII, and simplified trims and collapses inner
    // blanks to one space, so "Release   Year" becomes "release year".
    return out.toCaseFolded().simplified();
}

namespace {

// clang-format off
constexpr HeaderName kHeaderNames[] = {
    // Reelkeep's own and the usual English names, site exports among them.
    {"no.", Field::Number, 0}, {"no", Field::Number, 0}, {"nr.", Field::Number, 1},
    {"nr", Field::Number, 1}, {"#", Field::Number, 1},
    {"format", Field::Medium, 0}, {"medium", Field::Medium, 0}, {"media", Field::Medium, 0},
    {"media type", Field::Medium, 1}, {"datentrager", Field::Medium, 1},
    {"trager", Field::Medium, 1}, {"support", Field::Medium, 1}, {"formato", Field::Medium, 1},
    {"supporto", Field::Medium, 1}, {"medio", Field::Medium, 1}, {"drager", Field::Medium, 1},
    {"formaat", Field::Medium, 1}, {"medietyp", Field::Medium, 1}, {"tallenne", Field::Medium, 1},
    {"formaatti", Field::Medium, 1},
    {"name", Field::Name, 0}, {"title", Field::Name, 0}, {"movie", Field::Name, 1},
    {"film", Field::Name, 1}, {"movie title", Field::Name, 0}, {"film title", Field::Name, 0},
    {"original title", Field::Name, 2}, {"titel", Field::Name, 0}, {"filmtitel", Field::Name, 0},
    {"originaltitel", Field::Name, 2}, {"titre", Field::Name, 0}, {"nom", Field::Name, 1},
    {"titre original", Field::Name, 2}, {"titulo", Field::Name, 0}, {"nombre", Field::Name, 1},
    {"titulo original", Field::Name, 2}, {"titolo", Field::Name, 0}, {"nome", Field::Name, 1},
    {"titolo originale", Field::Name, 2}, {"naam", Field::Name, 1},
    {"originele titel", Field::Name, 2}, {"namn", Field::Name, 1},
    {"originaltitel", Field::Name, 2}, {"nimi", Field::Name, 0}, {"nimike", Field::Name, 0},
    {"elokuva", Field::Name, 1}, {"alkuperainen nimi", Field::Name, 2},
    {"year", Field::Year, 0}, {"release year", Field::Year, 0}, {"year released", Field::Year, 0},
    {"jahr", Field::Year, 0}, {"erscheinungsjahr", Field::Year, 0},
    {"produktionsjahr", Field::Year, 0}, {"annee", Field::Year, 0},
    {"annee de sortie", Field::Year, 0}, {"ano", Field::Year, 0}, {"ano de estreno", Field::Year, 0},
    {"anno", Field::Year, 0}, {"anno di uscita", Field::Year, 0}, {"jaar", Field::Year, 0},
    {"ar", Field::Year, 0}, {"utgivningsar", Field::Year, 0}, {"vuosi", Field::Year, 0},
    {"julkaisuvuosi", Field::Year, 0}, {"valmistumisvuosi", Field::Year, 0},
    {"release date", Field::Year, 2}, {"released", Field::Year, 2},
    {"date released", Field::Year, 2}, {"erscheinungsdatum", Field::Year, 2},
    {"veroffentlichungsdatum", Field::Year, 2}, {"date de sortie", Field::Year, 2},
    {"sortie", Field::Year, 2}, {"fecha de estreno", Field::Year, 2},
    {"fecha de lanzamiento", Field::Year, 2}, {"estreno", Field::Year, 2},
    {"data di uscita", Field::Year, 2}, {"uscita", Field::Year, 2},
    {"releasedatum", Field::Year, 2}, {"premiere", Field::Year, 2},
    {"utgivningsdatum", Field::Year, 2}, {"premiar", Field::Year, 2},
    {"julkaisupaiva", Field::Year, 2}, {"ensi-ilta", Field::Year, 2},
    {"region", Field::Region, 0}, {"reg.", Field::Region, 0}, {"region code", Field::Region, 0},
    {"regionalcode", Field::Region, 0}, {"regionscode", Field::Region, 0},
    {"code region", Field::Region, 0}, {"zone", Field::Region, 1}, {"regione", Field::Region, 0},
    {"regio", Field::Region, 0}, {"regiocode", Field::Region, 0}, {"regionkod", Field::Region, 0},
    {"alue", Field::Region, 0}, {"aluekoodi", Field::Region, 0},
    {"genre", Field::Genre, 0}, {"genres", Field::Genre, 0}, {"genre(s)", Field::Genre, 0},
    {"category", Field::Genre, 1}, {"categories", Field::Genre, 1}, {"kategorie", Field::Genre, 1},
    {"categorie", Field::Genre, 1}, {"genero", Field::Genre, 0}, {"generos", Field::Genre, 0},
    {"genere", Field::Genre, 0}, {"generi", Field::Genre, 0}, {"genrer", Field::Genre, 0},
    {"lajityyppi", Field::Genre, 0}, {"tyylilaji", Field::Genre, 0},
    {"rating", Field::Rating, 0}, {"your rating", Field::Rating, 0},
    {"my rating", Field::Rating, 0}, {"stars", Field::Rating, 1}, {"bewertung", Field::Rating, 0},
    {"meine bewertung", Field::Rating, 0}, {"sterne", Field::Rating, 1},
    {"ma note", Field::Rating, 0}, {"evaluation", Field::Rating, 1},
    {"valoracion", Field::Rating, 0}, {"mi valoracion", Field::Rating, 0},
    {"puntuacion", Field::Rating, 0}, {"mi puntuacion", Field::Rating, 0},
    {"voto", Field::Rating, 0}, {"il mio voto", Field::Rating, 0},
    {"valutazione", Field::Rating, 0}, {"beoordeling", Field::Rating, 0},
    {"mijn beoordeling", Field::Rating, 0}, {"waardering", Field::Rating, 0},
    {"betyg", Field::Rating, 0}, {"mitt betyg", Field::Rating, 0},
    {"arvosana", Field::Rating, 0}, {"oma arvosana", Field::Rating, 0},
    {"arvio", Field::Rating, 1}, {"tahdet", Field::Rating, 1},
    {"comment", Field::Comment, 0}, {"comments", Field::Comment, 0}, {"notes", Field::Comment, 0},
    {"review", Field::Comment, 1}, {"my review", Field::Comment, 1},
    {"description", Field::Comment, 2}, {"kommentar", Field::Comment, 0},
    {"kommentare", Field::Comment, 0}, {"bemerkung", Field::Comment, 0},
    {"bemerkungen", Field::Comment, 0}, {"notiz", Field::Comment, 0},
    {"notizen", Field::Comment, 0}, {"beschreibung", Field::Comment, 2},
    {"commentaire", Field::Comment, 0}, {"commentaires", Field::Comment, 0},
    {"remarque", Field::Comment, 0}, {"remarques", Field::Comment, 0},
    {"critique", Field::Comment, 1}, {"comentario", Field::Comment, 0},
    {"comentarios", Field::Comment, 0}, {"notas", Field::Comment, 0},
    {"descripcion", Field::Comment, 2}, {"resena", Field::Comment, 1},
    {"commento", Field::Comment, 0}, {"commenti", Field::Comment, 0},
    {"descrizione", Field::Comment, 2}, {"recensione", Field::Comment, 1},
    {"opmerking", Field::Comment, 0}, {"opmerkingen", Field::Comment, 0},
    {"notities", Field::Comment, 0}, {"beschrijving", Field::Comment, 2},
    {"recensie", Field::Comment, 1}, {"kommentarer", Field::Comment, 0},
    {"anteckningar", Field::Comment, 0}, {"beskrivning", Field::Comment, 2},
    {"recension", Field::Comment, 1}, {"kommentti", Field::Comment, 0},
    {"kommentit", Field::Comment, 0}, {"huomautus", Field::Comment, 0},
    {"huomautukset", Field::Comment, 0}, {"muistiinpanot", Field::Comment, 0},
    {"kuvaus", Field::Comment, 2}, {"arvostelu", Field::Comment, 1},
};

// A header naming an average is refused as a rating, while a plain "rating" maps to Field::Rating
// through kHeaderNames.
constexpr const char* kAverageRatings[] = {
    "imdb rating", "average rating", "avg rating", "average", "community rating",
    "tmdb rating", "metascore", "rotten tomatoes", "durchschnittsbewertung", "note moyenne",
    "valoracion media", "voto medio", "gemiddelde beoordeling", "snittbetyg", "keskiarvo",
};
// clang-format on

}  // namespace

// A linear scan in table order on the whole folded key, so the first matching entry is the one
// returned. For example, "original title" gives Name with rank 2, which loses to a "title" column
// of rank 0.
std::optional<HeaderName> headerName(const QString& key) {
    for (const HeaderName& h : kHeaderNames) {
        if (key == QLatin1String(h.name)) {
            return h;
        }
    }
    return std::nullopt;
}

// Only a whole-key match counts: "average rating" is caught, but "average rating (10)" is not.
bool isAverageRating(const QString& key) {
    for (const char* name : kAverageRatings) {
        if (key == QLatin1String(name)) {
            return true;
        }
    }
    return false;
}

// Media, by the words people and programs use for them, folded.

namespace {

// A folded word and the medium code it stands for, before any mark of the program's own.
struct MediumWord {
    const char* word;
    qint16 code;
};

// clang-format off
constexpr MediumWord kMediumWords[] = {
    {"dvd", kFormatDvd}, {"dvd-r", kFormatDvd}, {"dvd video", kFormatDvd},
    {"ld", kFormatLd}, {"laserdisc", kFormatLd}, {"laser disc", kFormatLd},
    {"vhs", kFormatVhs}, {"video", kFormatVhs}, {"videotape", kFormatVhs},
    {"vhs copy", kFormatVhsCopy}, {"vhs-copy", kFormatVhsCopy}, {"vhsc", kFormatVhsCopy},
    {"vhs kopie", kFormatVhsCopy},
    {"divx", kFormatDivx}, {"xvid", kFormatDivx}, {"file", kFormatDivx},
    {"digital", kFormatDivx}, {"digital copy", kFormatDivx}, {"download", kFormatDivx},
    {"video file", kFormatDivx}, {"avi", kFormatDivx}, {"mkv", kFormatDivx},
    {"mp4", kFormatDivx}, {"m4v", kFormatDivx}, {"mov", kFormatDivx}, {"wmv", kFormatDivx},
    {"mpg", kFormatDivx}, {"mpeg", kFormatDivx}, {"webm", kFormatDivx}, {"ogm", kFormatDivx},
    {"flv", kFormatDivx}, {"ts", kFormatDivx}, {"datei", kFormatDivx}, {"fichier", kFormatDivx},
    {"archivo", kFormatDivx}, {"tiedosto", kFormatDivx},
    {"vcd", kFormatVcd}, {"video cd", kFormatVcd}, {"svcd", kFormatVcd},
    {"other", kFormatOther}, {"others", kFormatOther}, {"other cd", kFormatOther},
    {"tv", kFormatTv}, {"tv recording", kFormatTv}, {"tv-aufnahme", kFormatTv},
    {"tv aufnahme", kFormatTv}, {"recorded", kFormatTv}, {"recording", kFormatTv},
};
// clang-format on

// Every word a medium is known by, folded, with its medium and whether it is Reelkeep's
// own: its code, or a name its windows, its page or its CSV give the medium.
const QHash<QString, MediumReading>& mediumWords() {
    // The function-local static is built on the first call only, and the language runs that
    // initialisation once even across threads.
    static const QHash<QString, MediumReading> words = [] {
        QHash<QString, MediumReading> table;
        for (const MediumWord& w : kMediumWords) {
            // Every listed word starts out as not the program's own. insert replaces, so a later
            // insertion of the same key overrides this one.
            table.insert(QLatin1String(w.word), {w.code, false});
        }
        // Names of its own that earlier exports and other windows used.
        for (const char* own : {"vhs-copy", "vhsc", "other cd", "others", "tv recording"}) {
            // operator[] would add a default entry for a word missing from kMediumWords, so each
            // of these must stay listed above to keep its code.
            table[QLatin1String(own)].own = true;
        }
        // These are inserted last, so a media name equal to a word above overrides it, taking the
        // medium's code and the own mark. The names are folded like the lookups, so capitals and
        // accents still match.
        for (const Medium& m : kMedia) {
            for (const char* name : {m.spokenName, m.optionCaption, m.pageHeading}) {
                table.insert(folded(QString::fromLatin1(name)), {m.code, true});
            }
            // The bare code as text, so a cell holding the numeric code reads as that medium.
            table.insert(QString::number(m.code), {m.code, true});
        }
        return table;
    }();
    return words;
}

}  // namespace

MediumReading readMedium(const QString& text) {
    // The text is folded as the keys are. A word that is not found reads as kFormatOther and not
    // own. "MKV", for example, folds to "mkv", which the word list gives kFormatDivx.
    return mediumWords().value(folded(text), MediumReading{kFormatOther, false});
}

QString quoted(QStringView value) {
    // A value longer than 60 characters keeps its first 60 and an ellipsis inside the quotes, so a
    // note's line stays short.
    constexpr qsizetype kLongest = 60;
    if (value.size() > kLongest) {
        return QLatin1Char('\'') + value.first(kLongest) + QChar(0x2026) + QLatin1Char('\'');
    }
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

}  // namespace MovieImport
