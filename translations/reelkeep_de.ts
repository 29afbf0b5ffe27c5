<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <source>A collection (.kvr) to open after start-up, or a movie list (CSV, spreadsheet) to import. With Reelkeep already running, that copy opens it.</source>
        <translation>Eine Sammlung (.kvr), die nach dem Start geöffnet wird, oder eine Filmliste (CSV, Tabelle) zum Importieren. Läuft Reelkeep bereits, öffnet das laufende Programm sie.</translation>
    </message>
    <message>
        <source>Only one collection can be opened at a time.</source>
        <translation>Es kann nur eine Sammlung auf einmal geöffnet werden.</translation>
    </message>
</context>
</TS>
