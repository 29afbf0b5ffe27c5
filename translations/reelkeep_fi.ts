<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>BarChart</name>
    <message>
        <source>1 movie</source>
        <translation>1 elokuva</translation>
    </message>
    <message>
        <source>%1 movies</source>
        <translation>%1 elokuvaa</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No movies</source>
        <translation>Ei elokuvia</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>it is of format version %1, older than Reelkeep can read</source>
        <translation>sen muotoversio on %1, vanhempi kuin Reelkeep osaa lukea</translation>
    </message>
    <message>
        <source>books</source>
        <translation>kirjoja</translation>
    </message>
    <message>
        <source>music</source>
        <translation>musiikkia</translation>
    </message>
    <message>
        <source>comics</source>
        <translation>sarjakuvia</translation>
    </message>
    <message>
        <source>wines</source>
        <translation>viinejä</translation>
    </message>
    <message>
        <source>coins</source>
        <translation>kolikoita</translation>
    </message>
    <message>
        <source>stamps</source>
        <translation>postimerkkejä</translation>
    </message>
    <message>
        <source>cards</source>
        <translation>keräilykortteja</translation>
    </message>
    <message>
        <source>video games</source>
        <translation>videopelejä</translation>
    </message>
    <message>
        <source>board games</source>
        <translation>lautapelejä</translation>
    </message>
    <message>
        <source>TV series</source>
        <translation>TV-sarjoja</translation>
    </message>
    <message>
        <source>TV episodes</source>
        <translation>TV-jaksoja</translation>
    </message>
    <message>
        <source>model cars</source>
        <translation>pienoisautoja</translation>
    </message>
    <message>
        <source>periodicals</source>
        <translation>aikakauslehtiä</translation>
    </message>
    <message>
        <source>smart cards</source>
        <translation>älykortteja</translation>
    </message>
    <message>
        <source>software</source>
        <translation>ohjelmistoja</translation>
    </message>
    <message>
        <source>references</source>
        <translation>lähdeviitteitä</translation>
    </message>
    <message>
        <source>files</source>
        <translation>tiedostoja</translation>
    </message>
    <message>
        <source>items of another kind</source>
        <translation>muunlaisia kohteita</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> ja %1 muuta</translation>
    </message>
    <message>
        <source>This %1 file holds a collection of %2, not movies.</source>
        <translation>Tämä %1-tiedosto sisältää kokoelman, jossa on %2, ei elokuvia.</translation>
    </message>
    <message>
        <source>This %1 file holds a collection of its own kind (%2), not movies.</source>
        <translation>Tämä %1-tiedosto sisältää omanlaisensa kokoelman (%2), ei elokuvia.</translation>
    </message>
    <message>
        <source>This %1 file is of format version %2, newer than Reelkeep can read.</source>
        <translation>Tämän %1-tiedoston muotoversio on %2, uudempi kuin Reelkeep osaa lukea.</translation>
    </message>
    <message>
        <source>This %1 file cannot be read: %2.</source>
        <translation>Tätä %1-tiedostoa ei voi lukea: %2.</translation>
    </message>
    <message>
        <source>it holds no collection</source>
        <translation>siinä ei ole kokoelmaa</translation>
    </message>
    <message>
        <source>a record runs past the end of the file</source>
        <translation>tietue jatkuu tiedoston lopun yli</translation>
    </message>
    <message>
        <source>it unpacks to more than %1 MB</source>
        <translation>purettuna se on yli %1 Mt</translation>
    </message>
    <message>
        <source>regions written as the pick list writes them (&apos;Region 2&apos; as &apos;R2&apos;)</source>
        <translation>alueet kirjoitettu kuten valintaluettelo ne kirjoittaa (&apos;Region 2&apos; muotoon &apos;R2&apos;)</translation>
    </message>
    <message>
        <source>ratings on a scale of 0 to 10 halved</source>
        <translation>asteikon 0–10 arvosanat puolitettu</translation>
    </message>
    <message>
        <source>ratings on a scale of 0 to 100 divided by 20</source>
        <translation>asteikon 0–100 arvosanat jaettu 20:llä</translation>
    </message>
    <message>
        <source>ratings on a scale of 0 to %1 brought to 5 stars</source>
        <translation>asteikon 0–%1 arvosanat muunnettu viiteen tähteen</translation>
    </message>
    <message>
        <source>it holds more than %1 movies, and a collection holds %2 at most</source>
        <translation>siinä on yli %1 elokuvaa, ja kokoelmaan mahtuu enintään %2</translation>
    </message>
    <message>
        <source>pictures of %1 left behind</source>
        <translation>kuvat (%1) jätetty pois</translation>
    </message>
    <message>
        <source>seen marks of %1 left behind</source>
        <translation>katsottu-merkinnät (%1) jätetty pois</translation>
    </message>
    <message>
        <source>%1 lent: to %2; the loans are left behind</source>
        <translation>%1 lainassa: %2; lainoja ei tuoda</translation>
    </message>
    <message>
        <source>fields of your own of %1 left behind: %2</source>
        <translation>omat kentät (%1) jätetty pois: %2</translation>
    </message>
    <message>
        <source>values Reelkeep has no field for, left behind: %1</source>
        <translation>arvot, joille Reelkeepissä ei ole kenttää, jätetty pois: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Maa</translation>
    </message>
    <message>
        <source>Running time</source>
        <translation>Kesto</translation>
    </message>
    <message>
        <source>Certification</source>
        <translation>Ikäraja</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Verkkosivu</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Sarja</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tunnisteet</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ääniraidat</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Tekstitykset</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Sijainti</translation>
    </message>
    <message>
        <source>Loaned</source>
        <translation>Lainassa</translation>
    </message>
    <message>
        <source>Store rating</source>
        <translation>Kaupan arvio</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Ominaisuudet</translation>
    </message>
    <message>
        <source>Shelf</source>
        <translation>Hylly</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Loan history</source>
        <translation>Lainahistoria</translation>
    </message>
    <message>
        <source>Video format</source>
        <translation>Videomuoto</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Traileri</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Tunniste</translation>
    </message>
    <message>
        <source>Press rating</source>
        <translation>Lehdistön arvio</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Suosikki</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>Roolit</translation>
    </message>
    <message>
        <source>Online rating</source>
        <translation>Verkkoarvio</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Julkaisupäivä</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Osto</translation>
    </message>
    <message>
        <source>Viewing date</source>
        <translation>Katselupäivä</translation>
    </message>
    <message>
        <source>Other regions</source>
        <translation>Muut alueet</translation>
    </message>
    <message>
        <source>Crew</source>
        <translation>Työryhmä</translation>
    </message>
    <message>
        <source>Collection status</source>
        <translation>Kokoelman tila</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Vuosi</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Tallenne</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Alue</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Lajityyppi</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Arvosana</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentti</translation>
    </message>
    <message>
        <source>Original Title</source>
        <translation>Alkuperäinen nimi</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Juoni</translation>
    </message>
    <message>
        <source>Director</source>
        <translation>Ohjaaja</translation>
    </message>
    <message>
        <source>Actors</source>
        <translation>Näyttelijät</translation>
    </message>
</context>
<context>
    <name>CollectionFiles</name>
    <message>
        <source>Save as HTML</source>
        <translation>Tallenna HTML-sivuna</translation>
    </message>
    <message>
        <source>HTML Files (*.html)|*.html|All Files (*.*)|*.*</source>
        <translation>HTML-tiedostot (*.html)|*.html|Kaikki tiedostot (*.*)|*.*</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Avaa tiedosto</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>!ERROR! This file is not a valid kvr.database</source>
        <translation>!VIRHE! Tämä tiedosto ei ole kelvollinen kvr.database</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>se on kansio eikä tiedosto</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>se ei ole tavallinen tiedosto</translation>
    </message>
    <message>
        <source>Some texts hold characters that a .kvr file cannot store; they will be saved as &quot;?&quot;.</source>
        <translation>Joissakin teksteissä on merkkejä, joita .kvr-tiedostoon ei voi tallentaa; ne tallennetaan merkkinä &quot;?&quot;.</translation>
    </message>
    <message>
        <source>Do you want to save anyway?</source>
        <translation>Haluatko silti tallentaa?</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Tiedostoa &quot;%1&quot; ei voi avata: %2</translation>
    </message>
    <message>
        <source>Reelkeeps (*.kvr)|*.kvr|All Files (*.*)|*.*</source>
        <translation>Reelkeep-kokoelmat (*.kvr)|*.kvr|Kaikki tiedostot (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>CollectionStats</name>
    <message>
        <source>%1s</source>
        <translation>%1-luku</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>No rating</source>
        <translation>Ei arvosanaa</translation>
    </message>
    <message>
        <source>No year</source>
        <translation>Ei vuotta</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Reelkeep keeps a catalogue of a movie collection.</source>
        <translation>Reelkeep pitää luetteloa elokuvakokoelmasta.</translation>
    </message>
    <message>
        <source>Work in the folder reelkeep of the user&apos;s configuration folder, where Options.INI is kept (the desktop&apos;s menu starts the program so).</source>
        <translation>Työskentele käyttäjän asetuskansion kansiossa reelkeep, jossa Options.INI säilytetään (työpöydän valikko käynnistää ohjelman näin).</translation>
    </message>
    <message>
        <source>Only one collection can be opened at a time.</source>
        <translation>Vain yksi kokoelma voi olla auki kerrallaan.</translation>
    </message>
    <message>
        <source>A collection (.kvr) to open after start-up, or a movie list (CSV, spreadsheet) or another catalogue program&apos;s collection (GCstar, Tellico, Ant Movie Catalog, Data Crow, Griffith, Movie Collector, Delicious Library) to import. With Reelkeep already running, that copy opens it.</source>
        <translation>Käynnistyksen jälkeen avattava kokoelma (.kvr) tai tuotava elokuvaluettelo (CSV, laskentataulukko) tai toisen luettelo-ohjelman kokoelma (GCstar, Tellico, Ant Movie Catalog, Data Crow, Griffith, Movie Collector, Delicious Library). Jos Reelkeep on jo käynnissä, se avaa tiedoston.</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>a quoted value is never closed</source>
        <translation>lainausmerkeissä olevaa arvoa ei suljeta</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>sulkevan lainausmerkin jälkeen on tekstiä</translation>
    </message>
    <message>
        <source>a quote stands inside a value that is not quoted</source>
        <translation>lainausmerkki on arvossa, joka ei ole lainausmerkeissä</translation>
    </message>
</context>
<context>
    <name>DialogControls</name>
    <message>
        <source>empty</source>
        <translation>tyhjä</translation>
    </message>
    <message>
        <source>Scroll up and down</source>
        <translation>Vieritä ylös ja alas</translation>
    </message>
    <message>
        <source>Scroll left and right</source>
        <translation>Vieritä vasemmalle ja oikealle</translation>
    </message>
</context>
<context>
    <name>EditDialog</name>
    <message>
        <source>Genre:</source>
        <translation>Lajityyppi:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentti:</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Lajityyppi</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentti</translation>
    </message>
</context>
<context>
    <name>EditRules</name>
    <message>
        <source>Do you want to delete: </source>
        <translation>Haluatko poistaa elokuvan: </translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Vahvista poisto</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>Printing the collection...</source>
        <translation>Kokoelmaa tulostetaan...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <translation>Tulostus ei ole käytettävissä: %1</translation>
    </message>
    <message>
        <source>Print Preview: %1</source>
        <translation>Tulostuksen esikatselu: %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Nimetön</translation>
    </message>
    <message>
        <source>Excel Workbooks (*.xlsx)</source>
        <translation>Excel-työkirjat (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-tiedostot (*.csv)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-tiedostot (*.pdf)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Kaikki tiedostot (*.*)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Tuo</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Tuo CSV-tiedosto</translation>
    </message>
    <message>
        <source>Import Spreadsheet</source>
        <translation>Tuo laskentataulukko</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vie</translation>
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
        <translation>Laskentataulukko...</translation>
    </message>
    <message>
        <source>Spreadsheet (.xlsx)...</source>
        <translation>Laskentataulukko (.xlsx)...</translation>
    </message>
    <message>
        <source>Export as Spreadsheet</source>
        <translation>Vie laskentataulukkona</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Tulosta...</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Vie CSV-tiedostona</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Vie PDF-tiedostona</translation>
    </message>
    <message>
        <source>Import from Another Catalogue</source>
        <translation>Tuo toisesta luettelosta</translation>
    </message>
    <message>
        <source>From Another Catalogue...</source>
        <translation>Toisesta luettelosta...</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find</source>
        <translation>Etsi</translation>
    </message>
    <message>
        <source>%1 of %2 movies</source>
        <translation>%1/%2 elokuvaa</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Etsi:</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Sulje hakupalkki</translation>
    </message>
    <message>
        <source>Clear the find text</source>
        <translation>Tyhjennä hakuteksti</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>SortByFormat</source>
        <translation>Formaatti</translation>
    </message>
    <message>
        <source>Add Movie</source>
        <translation>Lisää elokuva</translation>
    </message>
    <message>
        <source>Modify Movie</source>
        <translation>Muokkaa elokuvaa</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>SortByName</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>SortByYear</source>
        <translation>Vuosi</translation>
    </message>
    <message>
        <source>SortByRegion</source>
        <translation>Alue</translation>
    </message>
    <message>
        <source>SortByRating</source>
        <translation>Arvosana</translation>
    </message>
    <message>
        <source>SortByGenre</source>
        <translation>Lajityyppi</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Tallenna &amp;nimellä...</translation>
    </message>
    <message>
        <source>Save as HTML</source>
        <translation>Tallenna HTML-sivuna</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Contributions</source>
        <translation>Tekijät</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Yhteensä:</translation>
    </message>
    <message>
        <source>Program is already running!</source>
        <translation>Ohjelma on jo käynnissä!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Virhe!</translation>
    </message>
    <message>
        <source>Reelkeep could not check whether another copy is running (%1). Unsaved work of this copy is protected only if no other copy runs.</source>
        <translation>Reelkeep ei voinut tarkistaa, onko ohjelman toinen kopio käynnissä (%1). Tämän kopion tallentamattomat muutokset ovat turvassa vain, jos muita kopioita ei ole käynnissä.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Haluatko tallentaa muutokset?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Elokuvat</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Etsi</translation>
    </message>
</context>
<context>
    <name>GridData</name>
    <message>
        <source>Unable to remove fixed rows</source>
        <translation>Kiinteitä rivejä ei voi poistaa</translation>
    </message>
</context>
<context>
    <name>GridModel</name>
    <message>
        <source>unknown medium</source>
        <translation>tuntematon tallenne</translation>
    </message>
    <message>
        <source>no rating</source>
        <translation>ei arvosanaa</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nro</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaatti</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Vuosi</translation>
    </message>
    <message>
        <source>Reg.</source>
        <translation>Alue</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Lajityyppi</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Arvosana</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentti</translation>
    </message>
</context>
<context>
    <name>GridOptions</name>
    <message>
        <source> OPTIONS.INI corrupted or not found! </source>
        <translation> OPTIONS.INI on vioittunut tai sitä ei löydy! </translation>
    </message>
</context>
<context>
    <name>ImportFormats</name>
    <message>
        <source>Import from %2 - %1</source>
        <translation>Tuo ohjelmasta %2 - %1</translation>
    </message>
    <message>
        <source>GCstar Collections (*.gcs;*.gcf)</source>
        <translation>GCstar-kokoelmat (*.gcs;*.gcf)</translation>
    </message>
    <message>
        <source>Tellico Collections (*.tc;*.bc;*.xml)</source>
        <translation>Tellico-kokoelmat (*.tc;*.bc;*.xml)</translation>
    </message>
    <message>
        <source>Ant Movie Catalog Files (*.amc;*.xml)</source>
        <translation>Ant Movie Catalog -tiedostot (*.amc;*.xml)</translation>
    </message>
    <message>
        <source>Data Crow Exports (*.xml)</source>
        <translation>Data Crow -viennit (*.xml)</translation>
    </message>
    <message>
        <source>Griffith Exports (*.xml)</source>
        <translation>Griffith-viennit (*.xml)</translation>
    </message>
    <message>
        <source>Movie Collector Exports (*.xml)</source>
        <translation>Movie Collector -viennit (*.xml)</translation>
    </message>
    <message>
        <source>Delicious Library Files (*.xml)</source>
        <translation>Delicious Library -tiedostot (*.xml)</translation>
    </message>
    <message>
        <source>Import Spreadsheet - %1</source>
        <translation>Tuo laskentataulukko - %1</translation>
    </message>
    <message>
        <source>Spreadsheets (*.xlsx;*.ods)</source>
        <translation>Laskentataulukot (*.xlsx;*.ods)</translation>
    </message>
    <message>
        <source>Import CSV - %1</source>
        <translation>Tuo CSV-tiedosto - %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-tiedostot (*.csv)</translation>
    </message>
    <message>
        <source>Movie Catalogues (%1)</source>
        <translation>Elokuvaluettelot (%1)</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Columns of the file</source>
        <translation>Tiedoston sarakkeet</translation>
    </message>
    <message>
        <source>Medium for movies without one</source>
        <translation>Tallenne elokuville, joilta se puuttuu</translation>
    </message>
    <message>
        <source>Medium for movies without one:</source>
        <translation>Tallenne elokuville, joilta se puuttuu:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Huomautukset</translation>
    </message>
    <message>
        <source>Movies that change</source>
        <translation>Muuttuvat elokuvat</translation>
    </message>
    <message>
        <source>Movies to add</source>
        <translation>Lisättävät elokuvat</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Tuo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Columns of the file:</source>
        <translation>Tiedoston sarakkeet:</translation>
    </message>
    <message>
        <source>Movies that change:</source>
        <translation>Muuttuvat elokuvat:</translation>
    </message>
    <message>
        <source>Movies to add:</source>
        <translation>Lisättävät elokuvat:</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Sarake</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Esimerkki</translation>
    </message>
    <message>
        <source>Fills</source>
        <translation>Kenttä</translation>
    </message>
    <message>
        <source>Column %1 fills</source>
        <translation>Sarakkeen %1 kenttä</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Esimerkki: %1</translation>
    </message>
    <message>
        <source>Remove the 1 movie missing from the file</source>
        <translation>Poista 1 tiedostosta puuttuva elokuva</translation>
    </message>
    <message>
        <source>Remove the %1 movies missing from the file</source>
        <translation>Poista %1 tiedostosta puuttuvaa elokuvaa</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Ongelmia ei löytynyt.</translation>
    </message>
    <message>
        <source>Notes (%1):</source>
        <translation>Huomautukset (%1):</translation>
    </message>
</context>
<context>
    <name>ImportPreviewModel</name>
    <message>
        <source>Nothing can be imported from this file.</source>
        <translation>Tästä tiedostosta ei voi tuoda mitään.</translation>
    </message>
    <message>
        <source>No movie will change</source>
        <translation>Mikään elokuva ei muutu</translation>
    </message>
    <message>
        <source>1 movie will change</source>
        <translation>1 elokuva muuttuu</translation>
    </message>
    <message>
        <source>%1 movies will change</source>
        <translation>%1 elokuvaa muuttuu</translation>
    </message>
    <message>
        <source>, none will be added</source>
        <translation>, yhtään ei lisätä</translation>
    </message>
    <message>
        <source>, 1 will be added</source>
        <translation>, 1 lisätään</translation>
    </message>
    <message>
        <source>, %1 will be added</source>
        <translation>, %1 lisätään</translation>
    </message>
    <message>
        <source>, 1 missing from the file will be removed</source>
        <translation>, 1 tiedostosta puuttuva poistetaan</translation>
    </message>
    <message>
        <source>, 1 missing from the file stays</source>
        <translation>, 1 tiedostosta puuttuva säilyy</translation>
    </message>
    <message>
        <source>, %1 missing from the file will be removed</source>
        <translation>, %1 tiedostosta puuttuvaa poistetaan</translation>
    </message>
    <message>
        <source>, %1 missing from the file stay</source>
        <translation>, %1 tiedostosta puuttuvaa säilyy</translation>
    </message>
    <message>
        <source>No movie will be added.</source>
        <translation>Yhtään elokuvaa ei lisätä.</translation>
    </message>
    <message>
        <source>1 movie will be added.</source>
        <translation>1 elokuva lisätään.</translation>
    </message>
    <message>
        <source>%1 movies will be added.</source>
        <translation>%1 elokuvaa lisätään.</translation>
    </message>
    <message>
        <source>1 movie will be added after the %1 in the collection.</source>
        <translation>1 elokuva lisätään kokoelman %1 elokuvan jälkeen.</translation>
    </message>
    <message>
        <source>%1 movies will be added after the %2 in the collection.</source>
        <translation>%1 elokuvaa lisätään kokoelman %2 elokuvan jälkeen.</translation>
    </message>
    <message>
        <source> 1 movie already in the collection is left out unless you tick it.</source>
        <translation> 1 kokoelmassa jo oleva elokuva jätetään pois, ellet valitse sitä.</translation>
    </message>
    <message>
        <source> %1 movies already in the collection are left out unless you tick them.</source>
        <translation> %1 kokoelmassa jo olevaa elokuvaa jätetään pois, ellet valitse niitä.</translation>
    </message>
    <message>
        <source> 1 do not fit: a collection holds %1 movies at most.</source>
        <translation> 1 elokuva ei mahdu: kokoelmaan mahtuu enintään %1 elokuvaa.</translation>
    </message>
    <message>
        <source> %1 do not fit: a collection holds %2 movies at most.</source>
        <translation> %1 elokuvaa ei mahdu: kokoelmaan mahtuu enintään %2 elokuvaa.</translation>
    </message>
    <message>
        <source>Changed on the way in:</source>
        <translation>Muutettu tuotaessa:</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Jätetty pois:</translation>
    </message>
    <message>
        <source>No. %1  %2: %3</source>
        <translation>Nro %1  %2: %3</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... ja %1 muuta</translation>
    </message>
    <message>
        <source>No. %1  %2</source>
        <translation>Nro %1  %2</translation>
    </message>
    <message>
        <source>Already in the collection as No. %1</source>
        <translation>On jo kokoelmassa numerolla %1</translation>
    </message>
    <message>
        <source>Already No. %1</source>
        <translation>Jo nro %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
</context>
<context>
    <name>MSFlexGrid</name>
    <message>
        <source>unrated</source>
        <translation>ei arviota</translation>
    </message>
</context>
<context>
    <name>Medium</name>
    <message>
        <source>DVDs:</source>
        <translation>DVD:</translation>
    </message>
    <message>
        <source>Remove all DVDs</source>
        <translation>Poista kaikki DVD:t</translation>
    </message>
    <message>
        <source>DVD</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>LDs</source>
        <translation>LD</translation>
    </message>
    <message>
        <source>Remove all LDs</source>
        <translation>Poista kaikki LD:t</translation>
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
        <translation>Poista kaikki VHS:t</translation>
    </message>
    <message>
        <source>VHS</source>
        <translation>VHS</translation>
    </message>
    <message>
        <source>VHSCs:</source>
        <translation>VHS-kop.:</translation>
    </message>
    <message>
        <source>Remove all VHSCs</source>
        <translation>Poista kaikki VHS-kopiot</translation>
    </message>
    <message>
        <source>VHS-Copy</source>
        <translation>VHS-kopio</translation>
    </message>
    <message>
        <source>VHS copy</source>
        <translation>VHS-kopio</translation>
    </message>
    <message>
        <source>DivXs:</source>
        <translation>DivX:</translation>
    </message>
    <message>
        <source>Remove all DIVXs</source>
        <translation>Poista kaikki DivX:t</translation>
    </message>
    <message>
        <source>DivX</source>
        <translation>DivX</translation>
    </message>
    <message>
        <source>VCDs:</source>
        <translation>VCD:</translation>
    </message>
    <message>
        <source>Remove all VCDs</source>
        <translation>Poista kaikki VCD:t</translation>
    </message>
    <message>
        <source>VCD</source>
        <translation>VCD</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Muut:</translation>
    </message>
    <message>
        <source>Remove all OTHERs</source>
        <translation>Poista kaikki muut</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Muu</translation>
    </message>
    <message>
        <source>other</source>
        <translation>muu</translation>
    </message>
    <message>
        <source>TVs:</source>
        <translation>TV:</translation>
    </message>
    <message>
        <source>Remove all TVs</source>
        <translation>Poista kaikki TV-tallenteet</translation>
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
        <translation>muita muunlaisia arvoja</translation>
    </message>
    <message>
        <source>%1; the row is read as it stands</source>
        <translation>%1; rivi luetaan sellaisenaan</translation>
    </message>
    <message>
        <source>(ignored)</source>
        <translation>(ohitetaan)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nro</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Tallenne</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Vuosi</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Alue</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Lajityyppi</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Arvosana</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentti</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB; nothing is imported</source>
        <translation>tiedosto on suurempi kuin %1 MiB; mitään ei tuoda</translation>
    </message>
    <message>
        <source>the file has more than %1 rows, and a collection holds %2 movies at most; nothing is imported</source>
        <translation>tiedostossa on yli %1 riviä, ja kokoelmaan mahtuu enintään %2 elokuvaa; mitään ei tuoda</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>rivi %1</translation>
    </message>
    <message>
        <source>lines %1</source>
        <translation>rivit %1</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> ja %1 muuta</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ei mitään)</translation>
    </message>
    <message>
        <source>%1 is a site&apos;s average, not your rating; left out</source>
        <translation>%1 on sivuston keskiarvo eikä oma arvosanasi; jätetään pois</translation>
    </message>
    <message>
        <source>columns no field takes, left out: %1</source>
        <translation>sarakkeet, joita mikään kenttä ei käytä, jätetään pois: %1</translation>
    </message>
    <message>
        <source>more values than the header has columns; the rest are left out</source>
        <translation>arvoja on enemmän kuin otsikkorivillä sarakkeita; loput jätetään pois</translation>
    </message>
    <message>
        <source>the name is empty; the row is left out</source>
        <translation>nimi on tyhjä; rivi jätetään pois</translation>
    </message>
    <message>
        <source>commas in regions become &apos;_&apos;</source>
        <translation>alueiden pilkuista tulee &apos;_&apos;</translation>
    </message>
    <message>
        <source>years taken from dates</source>
        <translation>vuodet otettu päivämääristä</translation>
    </message>
    <message>
        <source>the year is out of range; the movie gets no year</source>
        <translation>vuosi on sallitun alueen ulkopuolella; elokuva jää ilman vuotta</translation>
    </message>
    <message>
        <source>the year is not a number; the movie gets no year</source>
        <translation>vuosi ei ole luku; elokuva jää ilman vuotta</translation>
    </message>
    <message>
        <source>lists of genres joined with &apos;/&apos;</source>
        <translation>lajityyppiluettelot yhdistetty merkillä &apos;/&apos;</translation>
    </message>
    <message>
        <source>genre lists cut to %1 characters, whole genres kept</source>
        <translation>lajityyppiluettelot lyhennetty %1 merkkiin, kokonaiset lajityypit säilytetty</translation>
    </message>
    <message>
        <source>the rating is not on a scale of 0.5 to 5 or 1 to 10; the movie gets no rating</source>
        <translation>arvosana ei ole asteikolla 0,5–5 tai 1–10; elokuva jää ilman arvosanaa</translation>
    </message>
    <message>
        <source>ratings on a scale of 1 to 10 halved</source>
        <translation>asteikon 1–10 arvosanat puolitettu</translation>
    </message>
    <message>
        <source>ratings rounded to the nearest half step</source>
        <translation>arvosanat pyöristetty lähimpään puolikkaaseen</translation>
    </message>
    <message>
        <source>ratings below 1 become 1, the lowest</source>
        <translation>alle 1:n arvosanoista tulee 1, alin arvosana</translation>
    </message>
    <message>
        <source>no medium given; the movies get %1</source>
        <translation>tallennetta ei annettu; elokuvien tallenteeksi tulee %1</translation>
    </message>
    <message>
        <source>%1 read as %2</source>
        <translation>%1 tulkittu tallenteeksi %2</translation>
    </message>
    <message>
        <source>the file is empty; nothing is imported</source>
        <translation>tiedosto on tyhjä; mitään ei tuoda</translation>
    </message>
    <message>
        <source>no column is called Name or Title; nothing is imported</source>
        <translation>minkään sarakkeen nimi ei ole Nimi tai Nimike; mitään ei tuoda</translation>
    </message>
    <message>
        <source>movie %1</source>
        <translation>elokuva %1</translation>
    </message>
    <message>
        <source>movies %1</source>
        <translation>elokuvat %1</translation>
    </message>
    <message>
        <source>1 movie</source>
        <translation>1 elokuva</translation>
    </message>
    <message>
        <source>%1 movies</source>
        <translation>%1 elokuvaa</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>unrated</source>
        <translation>ei arvosanaa</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 tähti</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 tähteä</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Zoom</source>
        <translation>Zoomaus</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Sivunumero</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Lisää työkaluja</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Sivut</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>The file %1 no longer exists; it has been removed from Open Recent.</source>
        <translation>Tiedostoa %1 ei enää ole; se on poistettu Viimeksi avatut -luettelosta.</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Viimeksi avatut</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>a new collection</source>
        <translation>uusi kokoelma</translation>
    </message>
    <message>
        <source>Reelkeep did not close properly. Restore your unsaved changes to %1 (1 movie) from %2?</source>
        <translation>Reelkeep ei sulkeutunut oikein. Palautetaanko kohteen %1 (1 elokuva) tallentamattomat muutokset ajankohdalta %2?</translation>
    </message>
    <message>
        <source>Reelkeep did not close properly. Restore your unsaved changes to %1 (%2 movies) from %3?</source>
        <translation>Reelkeep ei sulkeutunut oikein. Palautetaanko kohteen %1 (%2 elokuvaa) tallentamattomat muutokset ajankohdalta %3?</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery: %1 cannot be written (%2). Save your work often.</source>
        <translation>Tallentamattomia muutoksia ei voi säilyttää palautusta varten: kansioon %1 ei voi kirjoittaa (%2). Tallenna työsi usein.</translation>
    </message>
    <message>
        <source>Another copy of Reelkeep is keeping unsaved work in %1; changes made in this copy are not kept for recovery.</source>
        <translation>Toinen käynnissä oleva Reelkeep säilyttää tallentamatonta työtä kansiossa %1; tässä ikkunassa tehtyjä muutoksia ei säilytetä palautusta varten.</translation>
    </message>
    <message>
        <source>%1 is %2, not a recovery copy; it has been left as it is.</source>
        <translation>%1 on %2 eikä palautuskopio; se jätettiin ennalleen.</translation>
    </message>
    <message>
        <source>The recovery copy of an earlier session was damaged and has been deleted.</source>
        <translation>Aiemman istunnon palautuskopio oli vioittunut, ja se poistettiin.</translation>
    </message>
    <message>
        <source>The recovery copy of an earlier session</source>
        <translation>Aiemman istunnon palautuskopio</translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <source>File %1 already exists.</source>
        <translation>Tiedosto %1 on jo olemassa.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Haluatko korvata sen?</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Overflow</source>
        <translation>Ylivuoto</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indeksi sallitun alueen ulkopuolella</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tyyppiristiriita</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Tiedostoa ei löydy</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Laitteen I/O-virhe</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Levy täynnä</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Luku tiedoston lopun yli</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Polun tai tiedoston käyttövirhe</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Polkua ei löydy</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Virheellinen ominaisuuden arvo</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Peruuta valittiin.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Sovelluksen tai objektin määrittämä virhe</translation>
    </message>
</context>
<context>
    <name>SafeXml</name>
    <message>
        <source>it declares entities of its own, which Reelkeep does not expand</source>
        <translation>se määrittelee omia entiteettejä, joita Reelkeep ei laajenna</translation>
    </message>
    <message>
        <source>its elements nest more than %1 levels deep</source>
        <translation>sen elementit ovat sisäkkäin yli %1 tasoa syvältä</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %1: %2)</source>
        <translation>se ei ole hyvin muodostettua XML:ää (rivi %1: %2)</translation>
    </message>
    <message>
        <source>an element holds more than %1 others</source>
        <translation>elementissä on yli %1 muuta</translation>
    </message>
    <message>
        <source>the document ends inside an element</source>
        <translation>asiakirja päättyy kesken elementin</translation>
    </message>
</context>
<context>
    <name>SheetFile</name>
    <message>
        <source>the file is not a spreadsheet Reelkeep can read: %1</source>
        <translation>tiedosto ei ole laskentataulukko, jonka Reelkeep osaa lukea: %1</translation>
    </message>
    <message>
        <source>the spreadsheet unpacks to more than %1 MB; nothing is imported</source>
        <translation>laskentataulukko on purettuna yli %1 Mt; mitään ei tuoda</translation>
    </message>
    <message>
        <source>the sheet has more than %1 columns; nothing is imported</source>
        <translation>taulukossa on yli %1 saraketta; mitään ei tuoda</translation>
    </message>
    <message>
        <source>the sheet has more than %1 rows; nothing is imported</source>
        <translation>taulukossa on yli %1 riviä; mitään ei tuoda</translation>
    </message>
    <message>
        <source>the sheet has more than %1 cells; nothing is imported</source>
        <translation>taulukossa on yli %1 solua; mitään ei tuoda</translation>
    </message>
    <message>
        <source>its part %1 is not well-formed (line %2: %3)</source>
        <translation>sen osa %1 ei ole hyvin muodostettu (rivi %2: %3)</translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation>arkisto on vioittunut</translation>
    </message>
    <message>
        <source>its part %1 is damaged</source>
        <translation>sen osa %1 on vioittunut</translation>
    </message>
    <message>
        <source>the cell reference &quot;%1&quot; names no column</source>
        <translation>soluviittaus ”%1” ei nimeä saraketta</translation>
    </message>
    <message>
        <source>it holds no workbook</source>
        <translation>siinä ei ole työkirjaa</translation>
    </message>
    <message>
        <source>the workbook names no sheet</source>
        <translation>työkirja ei nimeä yhtään taulukkoa</translation>
    </message>
    <message>
        <source>a cell refers to shared text %1, but there are %2</source>
        <translation>solu viittaa jaettuun tekstiin %1, mutta niitä on vain %2</translation>
    </message>
    <message>
        <source>its first sheet %1 is missing</source>
        <translation>sen ensimmäinen taulukko %1 puuttuu</translation>
    </message>
    <message>
        <source>a row is numbered &quot;%1&quot;</source>
        <translation>rivin numero on ”%1”</translation>
    </message>
    <message>
        <source>it is an OpenDocument file, but not a spreadsheet</source>
        <translation>se on OpenDocument-tiedosto mutta ei laskentataulukko</translation>
    </message>
    <message>
        <source>it is an old Excel file (.xls) or a protected one</source>
        <translation>se on vanha Excel-tiedosto (.xls) tai suojattu tiedosto</translation>
    </message>
    <message>
        <source>it is neither an .xlsx nor an .ods file</source>
        <translation>se ei ole .xlsx- eikä .ods-tiedosto</translation>
    </message>
    <message>
        <source>it holds neither an .xlsx workbook nor an .ods sheet</source>
        <translation>siinä ei ole .xlsx-työkirjaa eikä .ods-taulukkoa</translation>
    </message>
    <message>
        <source>number</source>
        <translation>numero</translation>
    </message>
    <message>
        <source>format</source>
        <translation>formaatti</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nimi</translation>
    </message>
    <message>
        <source>year</source>
        <translation>vuosi</translation>
    </message>
    <message>
        <source>region</source>
        <translation>alue</translation>
    </message>
    <message>
        <source>genre</source>
        <translation>lajityyppi</translation>
    </message>
    <message>
        <source>rating</source>
        <translation>arvosana</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>kommentti</translation>
    </message>
    <message>
        <source>Spreadsheets cannot be written: %1</source>
        <translation>Laskentataulukoita ei voi kirjoittaa: %1</translation>
    </message>
    <message>
        <source>The %1 of movie %2 is %3 characters long; a spreadsheet cell holds at most %4. Nothing is exported.</source>
        <translation>Elokuvan %2 kentän ”%1” pituus on %3 merkkiä; laskentataulukon soluun mahtuu enintään %4. Mitään ei viedä.</translation>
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
        <translation>&amp;Näytä</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Tilastot</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>a folder</source>
        <translation>kansio</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>putki</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>pistoke</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>laite</translation>
    </message>
    <message>
        <source>%1 was too large to be one (%2 MB) and has been left as it is.</source>
        <translation>%1 oli liian suuri ollakseen aito (%2 Mt), ja se jätettiin ennalleen.</translation>
    </message>
    <message>
        <source>%1 was too large to be one (%2 MB) and has been set aside as %3.</source>
        <translation>%1 oli liian suuri ollakseen aito (%2 Mt), ja se siirrettiin sivuun nimellä %3.</translation>
    </message>
</context>
<context>
    <name>UndoItems</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Kumoa</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Tee uudelleen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Kumoa %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Tee uudelleen %1</translation>
    </message>
</context>
<context>
    <name>UndoStep</name>
    <message>
        <source>Open</source>
        <translation>avaus</translation>
    </message>
    <message>
        <source>New</source>
        <translation>uusi kokoelma</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>tuonti</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>palautus</translation>
    </message>
    <message>
        <source>Add Movie</source>
        <translation>elokuvan lisäys</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>muokkaus</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>poisto</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>lajittelu nimen mukaan</translation>
    </message>
    <message>
        <source>Sort by Format</source>
        <translation>lajittelu formaatin mukaan</translation>
    </message>
    <message>
        <source>Sort by Year</source>
        <translation>lajittelu vuoden mukaan</translation>
    </message>
    <message>
        <source>Sort by Region</source>
        <translation>lajittelu alueen mukaan</translation>
    </message>
    <message>
        <source>Sort by Rating</source>
        <translation>lajittelu arvosanan mukaan</translation>
    </message>
    <message>
        <source>Sort by Genre</source>
        <translation>lajittelu lajityypin mukaan</translation>
    </message>
    <message>
        <source>Remove DVDs</source>
        <translation>DVD:iden poisto</translation>
    </message>
    <message>
        <source>Remove LDs</source>
        <translation>LD:iden poisto</translation>
    </message>
    <message>
        <source>Remove VHSs</source>
        <translation>VHS:ien poisto</translation>
    </message>
    <message>
        <source>Remove VHSCs</source>
        <translation>VHS-kopioiden poisto</translation>
    </message>
    <message>
        <source>Remove DIVXs</source>
        <translation>DivX:ien poisto</translation>
    </message>
    <message>
        <source>Remove VCDs</source>
        <translation>VCD:iden poisto</translation>
    </message>
    <message>
        <source>Remove OTHERs</source>
        <translation>muiden poisto</translation>
    </message>
    <message>
        <source>Remove TVs</source>
        <translation>TV-tallenteiden poisto</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Reelkeep</source>
        <translation>Tietoja Reelkeepistä</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versio 1.0</translation>
    </message>
    <message>
        <source>A catalogue of your own movie collection:
DVD, LD, VHS, DivX, VCD, TV recordings and more.</source>
        <translation>Oman elokuvakokoelmasi luettelo:
DVD, LD, VHS, DivX, VCD, TV-tallenteet ja muuta.</translation>
    </message>
</context>
<context>
    <name>frmAdd</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Vuosi</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Alue</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Arvosana</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaatti</translation>
    </message>
    <message>
        <source>Other CD</source>
        <translation>Muu CD</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source> Add Movie</source>
        <translation> Lisää elokuva</translation>
    </message>
    <message>
        <source>The collection is full: it holds 10000 movies, and no more can be added.</source>
        <translation>Kokoelma on täynnä: siinä on 10000 elokuvaa, eikä enempää voi lisätä.</translation>
    </message>
</context>
<context>
    <name>frmContributors</name>
    <message>
        <source>Contributions</source>
        <translation>Tekijät</translation>
    </message>
    <message>
        <source>Reelkeep is made by:</source>
        <translation>Reelkeepin ovat tehneet:</translation>
    </message>
    <message>
        <source>The Reelkeep developers: program, design and pictures</source>
        <translation>Reelkeepin kehittäjät: ohjelma, suunnittelu ja kuvat</translation>
    </message>
    <message>
        <source>The Reelkeep testers: every release, tried by hand</source>
        <translation>Reelkeepin testaajat: jokainen versio käsin kokeiltuna</translation>
    </message>
    <message>
        <source>Everyone who reported a bug or suggested an idea</source>
        <translation>Kaikki, jotka ilmoittivat virheestä tai ehdottivat ideaa</translation>
    </message>
</context>
<context>
    <name>frmModify</name>
    <message>
        <source>Movie No.</source>
        <translation>Elokuva nro</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Vuosi</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Alue</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Arvosana</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaatti</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Muu</translation>
    </message>
    <message>
        <source> Modify Record</source>
        <translation> Muokkaa tietuetta</translation>
    </message>
    <message>
        <source>Modified... OK!</source>
        <translation>Muokattu... OK!</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Rows :</source>
        <translation>Sarakkeet:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaatti</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Vuosi</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Alue</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Lajityyppi</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Arvosana</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentti</translation>
    </message>
    <message>
        <source>HTML :</source>
        <translation>HTML:</translation>
    </message>
    <message>
        <source>Background color :</source>
        <translation>Taustaväri:</translation>
    </message>
    <message>
        <source>Background color preview</source>
        <translation>Taustavärin esikatselu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Punainen</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vihreä</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Sininen</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Tallenna asetukset</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source> Options</source>
        <translation> Asetukset</translation>
    </message>
    <message>
        <source>Options.INI could not be saved.</source>
        <translation>Options.INI-tiedostoa ei voitu tallentaa.</translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>Save %1 as PNG</source>
        <translation>Tallenna %1 PNG-kuvana</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Tilastot</translation>
    </message>
    <message>
        <source>Movies per medium</source>
        <translation>Elokuvat tallenteittain</translation>
    </message>
    <message>
        <source>Movies per rating</source>
        <translation>Elokuvat arvosanoittain</translation>
    </message>
    <message>
        <source>Movies per decade</source>
        <translation>Elokuvat vuosikymmenittäin</translation>
    </message>
    <message>
        <source>The ten most common genres</source>
        <translation>Kymmenen yleisintä lajityyppiä</translation>
    </message>
    <message>
        <source>Save as PNG...</source>
        <translation>Tallenna PNG-kuvana...</translation>
    </message>
    <message>
        <source>Save Chart as PNG</source>
        <translation>Tallenna kaavio PNG-kuvana</translation>
    </message>
    <message>
        <source>PNG Images (*.png)|*.png|All Files (*.*)|*.*</source>
        <translation>PNG-kuvat (*.png)|*.png|Kaikki tiedostot (*.*)|*.*</translation>
    </message>
</context>
</TS>
