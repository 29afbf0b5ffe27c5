<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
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
        <source>A collection (.kvr) to open after start-up, or a movie list (CSV, spreadsheet) to import. With Reelkeep already running, that copy opens it.</source>
        <translation>Käynnistyksen jälkeen avattava kokoelma (.kvr) tai tuotava elokuvaluettelo (CSV, laskentataulukko). Jos Reelkeep on jo käynnissä, se avaa tiedoston.</translation>
    </message>
    <message>
        <source>Only one collection can be opened at a time.</source>
        <translation>Vain yksi kokoelma voi olla auki kerrallaan.</translation>
    </message>
</context>
</TS>
