<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BarChart</name>
    <message>
        <source>1 movie</source>
        <translation>1 Film</translation>
    </message>
    <message>
        <source>%1 movies</source>
        <translation>%1 Filme</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No movies</source>
        <translation>Keine Filme</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>it is of format version %1, older than Reelkeep can read</source>
        <translation>sie hat die Formatversion %1, die älter ist, als Reelkeep lesen kann</translation>
    </message>
    <message>
        <source>books</source>
        <translation>Büchern</translation>
    </message>
    <message>
        <source>music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>comics</source>
        <translation>Comics</translation>
    </message>
    <message>
        <source>wines</source>
        <translation>Weinen</translation>
    </message>
    <message>
        <source>coins</source>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>stamps</source>
        <translation>Briefmarken</translation>
    </message>
    <message>
        <source>cards</source>
        <translation>Sammelkarten</translation>
    </message>
    <message>
        <source>video games</source>
        <translation>Videospielen</translation>
    </message>
    <message>
        <source>board games</source>
        <translation>Brettspielen</translation>
    </message>
    <message>
        <source>TV series</source>
        <translation>Fernsehserien</translation>
    </message>
    <message>
        <source>TV episodes</source>
        <translation>Fernsehfolgen</translation>
    </message>
    <message>
        <source>model cars</source>
        <translation>Modellautos</translation>
    </message>
    <message>
        <source>periodicals</source>
        <translation>Zeitschriften</translation>
    </message>
    <message>
        <source>smart cards</source>
        <translation>Chipkarten</translation>
    </message>
    <message>
        <source>software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>references</source>
        <translation>Literaturangaben</translation>
    </message>
    <message>
        <source>files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>items of another kind</source>
        <translation>Dingen einer anderen Art</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>This %1 file holds a collection of %2, not movies.</source>
        <translation>Diese %1-Datei enthält eine Sammlung von %2, nicht von Filmen.</translation>
    </message>
    <message>
        <source>This %1 file holds a collection of its own kind (%2), not movies.</source>
        <translation>Diese %1-Datei enthält eine Sammlung eigener Art (%2), nicht von Filmen.</translation>
    </message>
    <message>
        <source>This %1 file is of format version %2, newer than Reelkeep can read.</source>
        <translation>Diese %1-Datei hat die Formatversion %2, die neuer ist, als Reelkeep lesen kann.</translation>
    </message>
    <message>
        <source>This %1 file cannot be read: %2.</source>
        <translation>Diese %1-Datei kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>it holds no collection</source>
        <translation>sie enthält keine Sammlung</translation>
    </message>
    <message>
        <source>a record runs past the end of the file</source>
        <translation>ein Eintrag reicht über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>it unpacks to more than %1 MB</source>
        <translation>entpackt ist sie größer als %1 MB</translation>
    </message>
    <message>
        <source>regions written as the pick list writes them (&apos;Region 2&apos; as &apos;R2&apos;)</source>
        <translation>Regionen so geschrieben, wie die Auswahlliste sie schreibt (&apos;Region 2&apos; als &apos;R2&apos;)</translation>
    </message>
    <message>
        <source>ratings on a scale of 0 to 10 halved</source>
        <translation>Bewertungen auf einer Skala von 0 bis 10 halbiert</translation>
    </message>
    <message>
        <source>ratings on a scale of 0 to 100 divided by 20</source>
        <translation>Bewertungen auf einer Skala von 0 bis 100 durch 20 geteilt</translation>
    </message>
    <message>
        <source>ratings on a scale of 0 to %1 brought to 5 stars</source>
        <translation>Bewertungen auf einer Skala von 0 bis %1 auf 5 Sterne umgerechnet</translation>
    </message>
    <message>
        <source>it holds more than %1 movies, and a collection holds %2 at most</source>
        <translation>sie enthält mehr als %1 Filme, und eine Sammlung fasst höchstens %2</translation>
    </message>
    <message>
        <source>pictures of %1 left behind</source>
        <translation>Bilder von %1 nicht übernommen</translation>
    </message>
    <message>
        <source>seen marks of %1 left behind</source>
        <translation>Gesehen-Markierungen von %1 nicht übernommen</translation>
    </message>
    <message>
        <source>%1 lent: to %2; the loans are left behind</source>
        <translation>%1 verliehen: an %2; die Ausleihen werden nicht übernommen</translation>
    </message>
    <message>
        <source>fields of your own of %1 left behind: %2</source>
        <translation>eigene Felder von %1 nicht übernommen: %2</translation>
    </message>
    <message>
        <source>values Reelkeep has no field for, left behind: %1</source>
        <translation>Werte, für die Reelkeep kein Feld hat, nicht übernommen: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Running time</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Certification</source>
        <translation>Altersfreigabe</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Tonspuren</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Loaned</source>
        <translation>Verliehen</translation>
    </message>
    <message>
        <source>Store rating</source>
        <translation>Händlerbewertung</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Ausstattung</translation>
    </message>
    <message>
        <source>Shelf</source>
        <translation>Regal</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Loan history</source>
        <translation>Ausleihverlauf</translation>
    </message>
    <message>
        <source>Video format</source>
        <translation>Videoformat</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Press rating</source>
        <translation>Pressebewertung</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Online rating</source>
        <translation>Online-Bewertung</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Erscheinungsdatum</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Kauf</translation>
    </message>
    <message>
        <source>Viewing date</source>
        <translation>Ansehdatum</translation>
    </message>
    <message>
        <source>Other regions</source>
        <translation>Weitere Regionen</translation>
    </message>
    <message>
        <source>Crew</source>
        <translation>Stab</translation>
    </message>
    <message>
        <source>Collection status</source>
        <translation>Sammlungsstatus</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Original Title</source>
        <translation>Originaltitel</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Handlung</translation>
    </message>
    <message>
        <source>Director</source>
        <translation>Regie</translation>
    </message>
    <message>
        <source>Actors</source>
        <translation>Darsteller</translation>
    </message>
</context>
<context>
    <name>CollectionFiles</name>
    <message>
        <source>Save as HTML</source>
        <translation>Als HTML speichern</translation>
    </message>
    <message>
        <source>HTML Files (*.html)|*.html|All Files (*.*)|*.*</source>
        <translation>HTML-Dateien (*.html)|*.html|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>!ERROR! This file is not a valid kvr.database</source>
        <translation>!FEHLER! Diese Datei ist keine gültige kvr.database</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Some texts hold characters that a .kvr file cannot store; they will be saved as &quot;?&quot;.</source>
        <translation>Einige Texte enthalten Zeichen, die eine .kvr-Datei nicht speichern kann; sie werden als „?“ gespeichert.</translation>
    </message>
    <message>
        <source>Do you want to save anyway?</source>
        <translation>Möchten Sie trotzdem speichern?</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Reelkeeps (*.kvr)|*.kvr|All Files (*.*)|*.*</source>
        <translation>Reelkeep-Sammlungen (*.kvr)|*.kvr|Alle Dateien (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>CollectionStats</name>
    <message>
        <source>%1s</source>
        <translation>%1er</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>No rating</source>
        <translation>Keine Bewertung</translation>
    </message>
    <message>
        <source>No year</source>
        <translation>Kein Jahr</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Reelkeep keeps a catalogue of a movie collection.</source>
        <translation>Reelkeep führt einen Katalog einer Filmsammlung.</translation>
    </message>
    <message>
        <source>Work in the folder reelkeep of the user&apos;s configuration folder, where Options.INI is kept (the desktop&apos;s menu starts the program so).</source>
        <translation>Im Ordner reelkeep des Konfigurationsordners des Benutzers arbeiten, in dem Options.INI liegt (so startet das Menü der Arbeitsumgebung das Programm).</translation>
    </message>
    <message>
        <source>Only one collection can be opened at a time.</source>
        <translation>Es kann nur eine Sammlung auf einmal geöffnet werden.</translation>
    </message>
    <message>
        <source>A collection (.kvr) to open after start-up, or a movie list (CSV, spreadsheet) or another catalogue program&apos;s collection (GCstar, Tellico, Ant Movie Catalog, Data Crow, Griffith, Movie Collector, Delicious Library) to import. With Reelkeep already running, that copy opens it.</source>
        <translation>Eine Sammlung (.kvr), die nach dem Start geöffnet wird, oder eine Filmliste (CSV, Tabelle) oder die Sammlung eines anderen Katalogprogramms (GCstar, Tellico, Ant Movie Catalog, Data Crow, Griffith, Movie Collector, Delicious Library) zum Importieren. Läuft Reelkeep bereits, öffnet diese Instanz sie.</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>a quoted value is never closed</source>
        <translation>ein Wert in Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>auf ein schließendes Anführungszeichen folgt Text</translation>
    </message>
    <message>
        <source>a quote stands inside a value that is not quoted</source>
        <translation>ein Anführungszeichen steht in einem Wert ohne Anführungszeichen</translation>
    </message>
</context>
<context>
    <name>DialogControls</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Scroll up and down</source>
        <translation>Nach oben und unten blättern</translation>
    </message>
    <message>
        <source>Scroll left and right</source>
        <translation>Nach links und rechts blättern</translation>
    </message>
</context>
<context>
    <name>EditDialog</name>
    <message>
        <source>Genre:</source>
        <translation>Genre:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
</context>
<context>
    <name>EditRules</name>
    <message>
        <source>Do you want to delete: </source>
        <translation>Möchten Sie diesen Film löschen: </translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>Printing the collection...</source>
        <translation>Sammlung wird gedruckt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <translation>Drucken ist nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>Print Preview: %1</source>
        <translation>Druckvorschau: %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Excel Workbooks (*.xlsx)</source>
        <translation>Excel-Arbeitsmappen (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>Import Spreadsheet</source>
        <translation>Tabelle importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>CSV...</source>
        <translation>CSV...</translation>
    </message>
    <message>
        <source>PDF...</source>
        <translation>PDF...</translation>
    </message>
    <message>
        <source>Spreadsheet...</source>
        <translation>Tabelle...</translation>
    </message>
    <message>
        <source>Spreadsheet (.xlsx)...</source>
        <translation>Tabelle (.xlsx)...</translation>
    </message>
    <message>
        <source>Export as Spreadsheet</source>
        <translation>Als Tabelle exportieren</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Import from Another Catalogue</source>
        <translation>Aus einem anderen Katalog importieren</translation>
    </message>
    <message>
        <source>From Another Catalogue...</source>
        <translation>Aus einem anderen Katalog...</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>%1 of %2 movies</source>
        <translation>%1 von %2 Filmen</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <source>Clear the find text</source>
        <translation>Suchtext löschen</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>SortByFormat</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Add Movie</source>
        <translation>Film hinzufügen</translation>
    </message>
    <message>
        <source>Modify Movie</source>
        <translation>Film ändern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>SortByName</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>SortByYear</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>SortByRegion</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>SortByRating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>SortByGenre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Speichern unter...</translation>
    </message>
    <message>
        <source>Save as HTML</source>
        <translation>Als HTML speichern</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Contributions</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Program is already running!</source>
        <translation>Das Programm läuft bereits!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Reelkeep could not check whether another copy is running (%1). Unsaved work of this copy is protected only if no other copy runs.</source>
        <translation>Reelkeep konnte nicht prüfen, ob bereits eine andere Instanz läuft (%1). Nicht gespeicherte Änderungen dieser Instanz sind nur geschützt, wenn keine andere Instanz läuft.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
</context>
<context>
    <name>GridData</name>
    <message>
        <source>Unable to remove fixed rows</source>
        <translation>Feste Zeilen können nicht entfernt werden</translation>
    </message>
</context>
<context>
    <name>GridModel</name>
    <message>
        <source>unknown medium</source>
        <translation>unbekanntes Medium</translation>
    </message>
    <message>
        <source>no rating</source>
        <translation>keine Bewertung</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Reg.</source>
        <translation>Reg.</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
</context>
<context>
    <name>GridOptions</name>
    <message>
        <source> OPTIONS.INI corrupted or not found! </source>
        <translation> OPTIONS.INI beschädigt oder nicht gefunden! </translation>
    </message>
</context>
<context>
    <name>ImportFormats</name>
    <message>
        <source>Import from %2 - %1</source>
        <translation>Aus %2 importieren - %1</translation>
    </message>
    <message>
        <source>GCstar Collections (*.gcs;*.gcf)</source>
        <translation>GCstar-Sammlungen (*.gcs;*.gcf)</translation>
    </message>
    <message>
        <source>Tellico Collections (*.tc;*.bc;*.xml)</source>
        <translation>Tellico-Sammlungen (*.tc;*.bc;*.xml)</translation>
    </message>
    <message>
        <source>Ant Movie Catalog Files (*.amc;*.xml)</source>
        <translation>Ant-Movie-Catalog-Dateien (*.amc;*.xml)</translation>
    </message>
    <message>
        <source>Data Crow Exports (*.xml)</source>
        <translation>Data-Crow-Exporte (*.xml)</translation>
    </message>
    <message>
        <source>Griffith Exports (*.xml)</source>
        <translation>Griffith-Exporte (*.xml)</translation>
    </message>
    <message>
        <source>Movie Collector Exports (*.xml)</source>
        <translation>Movie-Collector-Exporte (*.xml)</translation>
    </message>
    <message>
        <source>Delicious Library Files (*.xml)</source>
        <translation>Delicious-Library-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>Import Spreadsheet - %1</source>
        <translation>Tabelle importieren - %1</translation>
    </message>
    <message>
        <source>Spreadsheets (*.xlsx;*.ods)</source>
        <translation>Tabellen (*.xlsx;*.ods)</translation>
    </message>
    <message>
        <source>Import CSV - %1</source>
        <translation>CSV importieren - %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Movie Catalogues (%1)</source>
        <translation>Filmkataloge (%1)</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Columns of the file</source>
        <translation>Spalten der Datei</translation>
    </message>
    <message>
        <source>Medium for movies without one</source>
        <translation>Medium für Filme ohne Medium</translation>
    </message>
    <message>
        <source>Medium for movies without one:</source>
        <translation>Medium für Filme ohne Medium:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Movies that change</source>
        <translation>Filme, die sich ändern</translation>
    </message>
    <message>
        <source>Movies to add</source>
        <translation>Hinzuzufügende Filme</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Columns of the file:</source>
        <translation>Spalten der Datei:</translation>
    </message>
    <message>
        <source>Movies that change:</source>
        <translation>Filme, die sich ändern:</translation>
    </message>
    <message>
        <source>Movies to add:</source>
        <translation>Hinzuzufügende Filme:</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Fills</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Column %1 fills</source>
        <translation>Feld der Spalte %1</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Beispiel: %1</translation>
    </message>
    <message>
        <source>Remove the 1 movie missing from the file</source>
        <translation>Den 1 in der Datei fehlenden Film entfernen</translation>
    </message>
    <message>
        <source>Remove the %1 movies missing from the file</source>
        <translation>Die %1 in der Datei fehlenden Filme entfernen</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message>
        <source>Notes (%1):</source>
        <translation>Hinweise (%1):</translation>
    </message>
</context>
<context>
    <name>ImportPreviewModel</name>
    <message>
        <source>Nothing can be imported from this file.</source>
        <translation>Aus dieser Datei kann nichts importiert werden.</translation>
    </message>
    <message>
        <source>No movie will change</source>
        <translation>Kein Film wird geändert</translation>
    </message>
    <message>
        <source>1 movie will change</source>
        <translation>1 Film wird geändert</translation>
    </message>
    <message>
        <source>%1 movies will change</source>
        <translation>%1 Filme werden geändert</translation>
    </message>
    <message>
        <source>, none will be added</source>
        <translation>, keiner wird hinzugefügt</translation>
    </message>
    <message>
        <source>, 1 will be added</source>
        <translation>, 1 wird hinzugefügt</translation>
    </message>
    <message>
        <source>, %1 will be added</source>
        <translation>, %1 werden hinzugefügt</translation>
    </message>
    <message>
        <source>, 1 missing from the file will be removed</source>
        <translation>, 1 in der Datei fehlender wird entfernt</translation>
    </message>
    <message>
        <source>, 1 missing from the file stays</source>
        <translation>, 1 in der Datei fehlender bleibt</translation>
    </message>
    <message>
        <source>, %1 missing from the file will be removed</source>
        <translation>, %1 in der Datei fehlende werden entfernt</translation>
    </message>
    <message>
        <source>, %1 missing from the file stay</source>
        <translation>, %1 in der Datei fehlende bleiben</translation>
    </message>
    <message>
        <source>No movie will be added.</source>
        <translation>Kein Film wird hinzugefügt.</translation>
    </message>
    <message>
        <source>1 movie will be added.</source>
        <translation>1 Film wird hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 movies will be added.</source>
        <translation>%1 Filme werden hinzugefügt.</translation>
    </message>
    <message>
        <source>1 movie will be added after the %1 in the collection.</source>
        <translation>1 Film wird nach den %1 Filmen der Sammlung hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 movies will be added after the %2 in the collection.</source>
        <translation>%1 Filme werden nach den %2 Filmen der Sammlung hinzugefügt.</translation>
    </message>
    <message>
        <source> 1 movie already in the collection is left out unless you tick it.</source>
        <translation> 1 Film, der bereits in der Sammlung ist, wird ausgelassen, sofern Sie ihn nicht ankreuzen.</translation>
    </message>
    <message>
        <source> %1 movies already in the collection are left out unless you tick them.</source>
        <translation> %1 Filme, die bereits in der Sammlung sind, werden ausgelassen, sofern Sie sie nicht ankreuzen.</translation>
    </message>
    <message>
        <source> 1 do not fit: a collection holds %1 movies at most.</source>
        <translation> 1 Film passt nicht mehr hinein: Eine Sammlung fasst höchstens %1 Filme.</translation>
    </message>
    <message>
        <source> %1 do not fit: a collection holds %2 movies at most.</source>
        <translation> %1 Filme passen nicht mehr hinein: Eine Sammlung fasst höchstens %2 Filme.</translation>
    </message>
    <message>
        <source>Changed on the way in:</source>
        <translation>Beim Einlesen geändert:</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Ausgelassen:</translation>
    </message>
    <message>
        <source>No. %1  %2: %3</source>
        <translation>Nr. %1  %2: %3</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>No. %1  %2</source>
        <translation>Nr. %1  %2</translation>
    </message>
    <message>
        <source>Already in the collection as No. %1</source>
        <translation>Bereits in der Sammlung als Nr. %1</translation>
    </message>
    <message>
        <source>Already No. %1</source>
        <translation>Bereits Nr. %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzu</translation>
    </message>
</context>
<context>
    <name>MSFlexGrid</name>
    <message>
        <source>unrated</source>
        <translation>unbewertet</translation>
    </message>
</context>
<context>
    <name>Medium</name>
    <message>
        <source>DVDs:</source>
        <translation>DVDs:</translation>
    </message>
    <message>
        <source>Remove all DVDs</source>
        <translation>Alle DVDs entfernen</translation>
    </message>
    <message>
        <source>DVD</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>LDs</source>
        <translation>LDs</translation>
    </message>
    <message>
        <source>Remove all LDs</source>
        <translation>Alle LDs entfernen</translation>
    </message>
    <message>
        <source>LD</source>
        <translation>LD</translation>
    </message>
    <message>
        <source>VHSs:</source>
        <translation>VHS:</translation>
    </message>
    <message>
        <source>Remove all VHSs</source>
        <translation>Alle VHS entfernen</translation>
    </message>
    <message>
        <source>VHS</source>
        <translation>VHS</translation>
    </message>
    <message>
        <source>VHSCs:</source>
        <translation>VHS-Kop.:</translation>
    </message>
    <message>
        <source>Remove all VHSCs</source>
        <translation>Alle VHS-Kopien entfernen</translation>
    </message>
    <message>
        <source>VHS-Copy</source>
        <translation>VHS-Kopie</translation>
    </message>
    <message>
        <source>VHS copy</source>
        <translation>VHS-Kopie</translation>
    </message>
    <message>
        <source>DivXs:</source>
        <translation>DivX:</translation>
    </message>
    <message>
        <source>Remove all DIVXs</source>
        <translation>Alle DivX entfernen</translation>
    </message>
    <message>
        <source>DivX</source>
        <translation>DivX</translation>
    </message>
    <message>
        <source>VCDs:</source>
        <translation>VCDs:</translation>
    </message>
    <message>
        <source>Remove all VCDs</source>
        <translation>Alle VCDs entfernen</translation>
    </message>
    <message>
        <source>VCD</source>
        <translation>VCD</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Andere:</translation>
    </message>
    <message>
        <source>Remove all OTHERs</source>
        <translation>Alle anderen entfernen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>other</source>
        <translation>andere</translation>
    </message>
    <message>
        <source>TVs:</source>
        <translation>TV:</translation>
    </message>
    <message>
        <source>Remove all TVs</source>
        <translation>Alle TV-Aufnahmen entfernen</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
</context>
<context>
    <name>MovieImport</name>
    <message>
        <source>further values of other kinds</source>
        <translation>weitere Werte anderer Art</translation>
    </message>
    <message>
        <source>%1; the row is read as it stands</source>
        <translation>%1; die Zeile wird gelesen, wie sie ist</translation>
    </message>
    <message>
        <source>(ignored)</source>
        <translation>(ignoriert)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB; nothing is imported</source>
        <translation>die Datei ist größer als %1 MiB; es wird nichts importiert</translation>
    </message>
    <message>
        <source>the file has more than %1 rows, and a collection holds %2 movies at most; nothing is imported</source>
        <translation>die Datei hat mehr als %1 Zeilen, und eine Sammlung fasst höchstens %2 Filme; es wird nichts importiert</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>lines %1</source>
        <translation>Zeilen %1</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>%1 is a site&apos;s average, not your rating; left out</source>
        <translation>%1 ist der Durchschnitt einer Website, nicht Ihre Bewertung; ausgelassen</translation>
    </message>
    <message>
        <source>columns no field takes, left out: %1</source>
        <translation>Spalten, die kein Feld übernimmt, ausgelassen: %1</translation>
    </message>
    <message>
        <source>more values than the header has columns; the rest are left out</source>
        <translation>mehr Werte, als die Kopfzeile Spalten hat; der Rest wird ausgelassen</translation>
    </message>
    <message>
        <source>the name is empty; the row is left out</source>
        <translation>der Name ist leer; die Zeile wird ausgelassen</translation>
    </message>
    <message>
        <source>commas in regions become &apos;_&apos;</source>
        <translation>Kommas in Regionen werden zu &apos;_&apos;</translation>
    </message>
    <message>
        <source>years taken from dates</source>
        <translation>Jahre aus Datumsangaben übernommen</translation>
    </message>
    <message>
        <source>the year is out of range; the movie gets no year</source>
        <translation>das Jahr liegt außerhalb des gültigen Bereichs; der Film erhält kein Jahr</translation>
    </message>
    <message>
        <source>the year is not a number; the movie gets no year</source>
        <translation>das Jahr ist keine Zahl; der Film erhält kein Jahr</translation>
    </message>
    <message>
        <source>lists of genres joined with &apos;/&apos;</source>
        <translation>Genrelisten mit &apos;/&apos; verbunden</translation>
    </message>
    <message>
        <source>genre lists cut to %1 characters, whole genres kept</source>
        <translation>Genrelisten auf %1 Zeichen gekürzt, ganze Genres behalten</translation>
    </message>
    <message>
        <source>the rating is not on a scale of 0.5 to 5 or 1 to 10; the movie gets no rating</source>
        <translation>die Bewertung liegt nicht auf einer Skala von 0,5 bis 5 oder 1 bis 10; der Film erhält keine Bewertung</translation>
    </message>
    <message>
        <source>ratings on a scale of 1 to 10 halved</source>
        <translation>Bewertungen auf einer Skala von 1 bis 10 halbiert</translation>
    </message>
    <message>
        <source>ratings rounded to the nearest half step</source>
        <translation>Bewertungen auf den nächsten halben Schritt gerundet</translation>
    </message>
    <message>
        <source>ratings below 1 become 1, the lowest</source>
        <translation>Bewertungen unter 1 werden zu 1, der niedrigsten</translation>
    </message>
    <message>
        <source>no medium given; the movies get %1</source>
        <translation>kein Medium angegeben; die Filme erhalten %1</translation>
    </message>
    <message>
        <source>%1 read as %2</source>
        <translation>%1 gelesen als %2</translation>
    </message>
    <message>
        <source>the file is empty; nothing is imported</source>
        <translation>die Datei ist leer; es wird nichts importiert</translation>
    </message>
    <message>
        <source>no column is called Name or Title; nothing is imported</source>
        <translation>keine Spalte heißt Name oder Titel; es wird nichts importiert</translation>
    </message>
    <message>
        <source>movie %1</source>
        <translation>Film %1</translation>
    </message>
    <message>
        <source>movies %1</source>
        <translation>Filme %1</translation>
    </message>
    <message>
        <source>1 movie</source>
        <translation>1 Film</translation>
    </message>
    <message>
        <source>%1 movies</source>
        <translation>%1 Filme</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>unrated</source>
        <translation>nicht bewertet</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 Stern</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 Sterne</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Seitennummer</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>The file %1 no longer exists; it has been removed from Open Recent.</source>
        <translation>Die Datei %1 ist nicht mehr vorhanden; sie wurde aus „Zuletzt geöffnet“ entfernt.</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>a new collection</source>
        <translation>einer neuen Sammlung</translation>
    </message>
    <message>
        <source>Reelkeep did not close properly. Restore your unsaved changes to %1 (1 movie) from %2?</source>
        <translation>Reelkeep wurde nicht ordnungsgemäß beendet. Möchten Sie die nicht gespeicherten Änderungen an %1 (1 Film) vom %2 wiederherstellen?</translation>
    </message>
    <message>
        <source>Reelkeep did not close properly. Restore your unsaved changes to %1 (%2 movies) from %3?</source>
        <translation>Reelkeep wurde nicht ordnungsgemäß beendet. Möchten Sie die nicht gespeicherten Änderungen an %1 (%2 Filme) vom %3 wiederherstellen?</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery: %1 cannot be written (%2). Save your work often.</source>
        <translation>Nicht gespeicherte Änderungen können nicht für eine Wiederherstellung aufbewahrt werden: In %1 kann nicht geschrieben werden (%2). Speichern Sie Ihre Arbeit häufig.</translation>
    </message>
    <message>
        <source>Another copy of Reelkeep is keeping unsaved work in %1; changes made in this copy are not kept for recovery.</source>
        <translation>Eine andere laufende Instanz von Reelkeep bewahrt nicht gespeicherte Arbeit in %1 auf; Änderungen in dieser Instanz werden nicht für eine Wiederherstellung aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 is %2, not a recovery copy; it has been left as it is.</source>
        <translation>%1 ist %2, keine Wiederherstellungskopie; es wurde unverändert belassen.</translation>
    </message>
    <message>
        <source>The recovery copy of an earlier session was damaged and has been deleted.</source>
        <translation>Die Wiederherstellungskopie einer früheren Sitzung war beschädigt und wurde gelöscht.</translation>
    </message>
    <message>
        <source>The recovery copy of an earlier session</source>
        <translation>Die Wiederherstellungskopie einer früheren Sitzung</translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <source>File %1 already exists.</source>
        <translation>Die Datei %1 ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Geräte-E/A-Fehler</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Abbrechen wurde gewählt.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
    </message>
</context>
<context>
    <name>SafeXml</name>
    <message>
        <source>it declares entities of its own, which Reelkeep does not expand</source>
        <translation>sie deklariert eigene Entitäten, die Reelkeep nicht auflöst</translation>
    </message>
    <message>
        <source>its elements nest more than %1 levels deep</source>
        <translation>ihre Elemente sind mehr als %1 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %1: %2)</source>
        <translation>sie ist kein wohlgeformtes XML (Zeile %1: %2)</translation>
    </message>
    <message>
        <source>an element holds more than %1 others</source>
        <translation>ein Element enthält mehr als %1 andere</translation>
    </message>
    <message>
        <source>the document ends inside an element</source>
        <translation>das Dokument endet innerhalb eines Elements</translation>
    </message>
</context>
<context>
    <name>SheetFile</name>
    <message>
        <source>the file is not a spreadsheet Reelkeep can read: %1</source>
        <translation>die Datei ist keine Tabelle, die Reelkeep lesen kann: %1</translation>
    </message>
    <message>
        <source>the spreadsheet unpacks to more than %1 MB; nothing is imported</source>
        <translation>die Tabelle ist entpackt größer als %1 MB; es wird nichts importiert</translation>
    </message>
    <message>
        <source>the sheet has more than %1 columns; nothing is imported</source>
        <translation>das Tabellenblatt hat mehr als %1 Spalten; es wird nichts importiert</translation>
    </message>
    <message>
        <source>the sheet has more than %1 rows; nothing is imported</source>
        <translation>das Tabellenblatt hat mehr als %1 Zeilen; es wird nichts importiert</translation>
    </message>
    <message>
        <source>the sheet has more than %1 cells; nothing is imported</source>
        <translation>das Tabellenblatt hat mehr als %1 Zellen; es wird nichts importiert</translation>
    </message>
    <message>
        <source>its part %1 is not well-formed (line %2: %3)</source>
        <translation>ihr Teil %1 ist nicht wohlgeformt (Zeile %2: %3)</translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation>das Archiv ist beschädigt</translation>
    </message>
    <message>
        <source>its part %1 is damaged</source>
        <translation>ihr Teil %1 ist beschädigt</translation>
    </message>
    <message>
        <source>the cell reference &quot;%1&quot; names no column</source>
        <translation>der Zellbezug „%1“ nennt keine Spalte</translation>
    </message>
    <message>
        <source>it holds no workbook</source>
        <translation>sie enthält keine Arbeitsmappe</translation>
    </message>
    <message>
        <source>the workbook names no sheet</source>
        <translation>die Arbeitsmappe nennt kein Tabellenblatt</translation>
    </message>
    <message>
        <source>a cell refers to shared text %1, but there are %2</source>
        <translation>eine Zelle verweist auf den gemeinsamen Text %1, es gibt aber nur %2</translation>
    </message>
    <message>
        <source>its first sheet %1 is missing</source>
        <translation>ihr erstes Tabellenblatt %1 fehlt</translation>
    </message>
    <message>
        <source>a row is numbered &quot;%1&quot;</source>
        <translation>eine Zeile hat die Nummer „%1“</translation>
    </message>
    <message>
        <source>it is an OpenDocument file, but not a spreadsheet</source>
        <translation>sie ist eine OpenDocument-Datei, aber keine Tabelle</translation>
    </message>
    <message>
        <source>it is an old Excel file (.xls) or a protected one</source>
        <translation>sie ist eine alte Excel-Datei (.xls) oder eine geschützte</translation>
    </message>
    <message>
        <source>it is neither an .xlsx nor an .ods file</source>
        <translation>sie ist weder eine .xlsx- noch eine .ods-Datei</translation>
    </message>
    <message>
        <source>it holds neither an .xlsx workbook nor an .ods sheet</source>
        <translation>sie enthält weder eine .xlsx-Arbeitsmappe noch eine .ods-Tabelle</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Spreadsheets cannot be written: %1</source>
        <translation>Tabellen können nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The %1 of movie %2 is %3 characters long; a spreadsheet cell holds at most %4. Nothing is exported.</source>
        <translation>Das Feld „%1“ von Film %2 ist %3 Zeichen lang; eine Tabellenzelle fasst höchstens %4. Es wird nichts exportiert.</translation>
    </message>
</context>
<context>
    <name>StaticBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>StatisticsMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>eine Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>%1 was too large to be one (%2 MB) and has been left as it is.</source>
        <translation>%1 war zu groß, um echt zu sein (%2 MB), und wurde unverändert belassen.</translation>
    </message>
    <message>
        <source>%1 was too large to be one (%2 MB) and has been set aside as %3.</source>
        <translation>%1 war zu groß, um echt zu sein (%2 MB), und wurde als %3 beiseitegelegt.</translation>
    </message>
</context>
<context>
    <name>UndoItems</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 &amp;rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1 &amp;wiederholen</translation>
    </message>
</context>
<context>
    <name>UndoStep</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Add Movie</source>
        <translation>Film hinzufügen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Nach Name sortieren</translation>
    </message>
    <message>
        <source>Sort by Format</source>
        <translation>Nach Format sortieren</translation>
    </message>
    <message>
        <source>Sort by Year</source>
        <translation>Nach Jahr sortieren</translation>
    </message>
    <message>
        <source>Sort by Region</source>
        <translation>Nach Region sortieren</translation>
    </message>
    <message>
        <source>Sort by Rating</source>
        <translation>Nach Bewertung sortieren</translation>
    </message>
    <message>
        <source>Sort by Genre</source>
        <translation>Nach Genre sortieren</translation>
    </message>
    <message>
        <source>Remove DVDs</source>
        <translation>DVDs entfernen</translation>
    </message>
    <message>
        <source>Remove LDs</source>
        <translation>LDs entfernen</translation>
    </message>
    <message>
        <source>Remove VHSs</source>
        <translation>VHS-Kassetten entfernen</translation>
    </message>
    <message>
        <source>Remove VHSCs</source>
        <translation>VHS-Kopien entfernen</translation>
    </message>
    <message>
        <source>Remove DIVXs</source>
        <translation>DivX-Filme entfernen</translation>
    </message>
    <message>
        <source>Remove VCDs</source>
        <translation>VCDs entfernen</translation>
    </message>
    <message>
        <source>Remove OTHERs</source>
        <translation>Andere entfernen</translation>
    </message>
    <message>
        <source>Remove TVs</source>
        <translation>TV-Aufnahmen entfernen</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Reelkeep</source>
        <translation>Über Reelkeep</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>A catalogue of your own movie collection:
DVD, LD, VHS, DivX, VCD, TV recordings and more.</source>
        <translation>Ein Katalog Ihrer eigenen Filmsammlung:
DVD, LD, VHS, DivX, VCD, TV-Aufnahmen und mehr.</translation>
    </message>
</context>
<context>
    <name>frmAdd</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Other CD</source>
        <translation>Andere CD</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> Add Movie</source>
        <translation> Film hinzufügen</translation>
    </message>
    <message>
        <source>The collection is full: it holds 10000 movies, and no more can be added.</source>
        <translation>Die Sammlung ist voll: Sie enthält 10000 Filme, weitere können nicht hinzugefügt werden.</translation>
    </message>
</context>
<context>
    <name>frmContributors</name>
    <message>
        <source>Contributions</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Reelkeep is made by:</source>
        <translation>Reelkeep wird entwickelt von:</translation>
    </message>
    <message>
        <source>The Reelkeep developers: program, design and pictures</source>
        <translation>Den Reelkeep-Entwicklern: Programm, Gestaltung und Bilder</translation>
    </message>
    <message>
        <source>The Reelkeep testers: every release, tried by hand</source>
        <translation>Den Reelkeep-Testern: jede Version, von Hand erprobt</translation>
    </message>
    <message>
        <source>Everyone who reported a bug or suggested an idea</source>
        <translation>Allen, die einen Fehler gemeldet oder eine Idee vorgeschlagen haben</translation>
    </message>
</context>
<context>
    <name>frmModify</name>
    <message>
        <source>Movie No.</source>
        <translation>Film Nr.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source> Modify Record</source>
        <translation> Eintrag ändern</translation>
    </message>
    <message>
        <source>Modified... OK!</source>
        <translation>Geändert... OK!</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Rows :</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>HTML :</source>
        <translation>HTML:</translation>
    </message>
    <message>
        <source>Background color :</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Background color preview</source>
        <translation>Vorschau der Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Optionen speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> Options</source>
        <translation> Optionen</translation>
    </message>
    <message>
        <source>Options.INI could not be saved.</source>
        <translation>Options.INI konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>Save %1 as PNG</source>
        <translation>„%1“ als PNG speichern</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Movies per medium</source>
        <translation>Filme pro Medium</translation>
    </message>
    <message>
        <source>Movies per rating</source>
        <translation>Filme pro Bewertung</translation>
    </message>
    <message>
        <source>Movies per decade</source>
        <translation>Filme pro Jahrzehnt</translation>
    </message>
    <message>
        <source>The ten most common genres</source>
        <translation>Die zehn häufigsten Genres</translation>
    </message>
    <message>
        <source>Save as PNG...</source>
        <translation>Als PNG speichern...</translation>
    </message>
    <message>
        <source>Save Chart as PNG</source>
        <translation>Diagramm als PNG speichern</translation>
    </message>
    <message>
        <source>PNG Images (*.png)|*.png|All Files (*.*)|*.*</source>
        <translation>PNG-Bilder (*.png)|*.png|Alle Dateien (*.*)|*.*</translation>
    </message>
</context>
</TS>
