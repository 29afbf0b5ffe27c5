#!/usr/bin/env python3
"""Writes the Ant Movie Catalog fixtures of tst_amc_reader beside this script.

The binary catalogues follow the layout of each version: the 65-byte header, the owner's
strings (with the ICQ number before 3.5), from 4.0 on the definitions of the user's own
fields, then the movie records. Integers are four bytes little-endian (-1 empty), strings a
four-byte length and Windows-1252 bytes. Run it again after changing it; the files are
committed as they come out.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

HEADERS = {
    31: " AMC_3.1 Ant Movie Catalog 3.1.x   www.buypin.com  www.ant.be.tf ",
    33: " AMC_3.3 Ant Movie Catalog 3.3.x   www.buypin.com  www.ant.be.tf ",
    35: " AMC_3.5 Ant Movie Catalog 3.5.x   www.buypin.com    www.antp.be ",
    40: " AMC_4.0 Ant Movie Catalog 4.0.x   antp/soulsnake    www.antp.be ",
    41: " AMC_4.1 Ant Movie Catalog 4.1.x   antp/soulsnake    www.antp.be ",
    42: " AMC_4.2 Ant Movie Catalog 4.2.x   antp/soulsnake    www.antp.be ",
}

# The movie record: name, type, the first version that holds it.
RECORD = [
    ("Number", "int", 31), ("Date", "int", 31), ("DateWatched", "int", 42),
    ("UserRating", "int", 42), ("Rating", "int", 31), ("Year", "int", 31),
    ("Length", "int", 31), ("VideoBitrate", "int", 31), ("AudioBitrate", "int", 31),
    ("Disks", "int", 31), ("ColorTag", "int", 41), ("Checked", "bool", 31),
    ("Media", "str", 31), ("MediaType", "str", 33), ("Source", "str", 33),
    ("Borrower", "str", 31), ("OriginalTitle", "str", 31), ("TranslatedTitle", "str", 31),
    ("Director", "str", 31), ("Producer", "str", 31), ("Writer", "str", 42),
    ("Composer", "str", 42), ("Country", "str", 31), ("Category", "str", 31),
    ("Certification", "str", 42), ("Actors", "str", 31), ("URL", "str", 31),
    ("Description", "str", 31), ("Comments", "str", 31), ("FilePath", "str", 42),
    ("VideoFormat", "str", 31), ("AudioFormat", "str", 31), ("Resolution", "str", 31),
    ("Framerate", "str", 31), ("Languages", "str", 31), ("Subtitles", "str", 31),
    ("Size", "str", 31),
]


def i32(n):
    return struct.pack("<i", n)


def boolean(b):
    return b"\x01" if b else b"\x00"


def string(text):
    data = text if isinstance(text, bytes) else text.encode("cp1252")
    return i32(len(data)) + data


def picture(pic):
    name, data = pic
    return string(name) + i32(len(data)) + data


def owner(version, name="", mail="", icq="", site="", description=""):
    fields = [name, mail] + ([icq] if version < 35 else []) + [site, description]
    return b"".join(string(f) for f in fields)


# A definition of the user's own field: tag, name, type, list choices.
def definition(version, tag, name, kind, choices=()):
    out = string(tag) + string(name)
    if version >= 41:
        out += string("")  # FieldExt
    out += string(kind) + string("")  # DefaultValue
    if version >= 41:
        out += string("")  # MediaInfo
    out += boolean(False)  # MultiValues
    if version >= 41:
        out += b",\x00\x00\x00" + boolean(False) + boolean(False)
    out += boolean(False) + string("")  # ExcludedInScripts, GUIProperties
    if kind.lower() == "ftlist":
        out += i32(len(choices)) + b"".join(string(c) for c in choices)
        if version >= 41:
            out += boolean(True) + boolean(True) + boolean(False) + boolean(False)
    return out


def definitions(version, defs):
    if version < 40:
        return b""
    out = string("0,1,2,3") + string("") + i32(len(defs))
    return out + b"".join(definition(version, *d) for d in defs)


def record(version, number, movie, defs=()):
    values = {"Number": number, "Date": 37401, "Checked": True}
    values.update(movie)
    out = b""
    for name, kind, since in RECORD:
        if version < since:
            continue
        if kind == "int":
            out += i32(values.get(name, -1))
        elif kind == "bool":
            out += boolean(values.get(name, False))
        else:
            out += string(values.get(name, ""))
    out += picture(values.get("Picture", ("", b"")))
    if version >= 40:
        custom = values.get("Custom", [""] * len(defs))
        assert len(custom) == len(defs)
        out += b"".join(string(c) for c in custom)
    if version >= 42:
        extras = values.get("Extras", [])
        out += i32(len(extras))
        for title in extras:
            out += boolean(True) + string("trailer") + string(title) + string("Trailer")
            out += string("") + string("") + string("") + string("")
            out += picture(("", b""))
    return out


def catalog(version, movies, defs=(), header=None, **owner_fields):
    out = (header or HEADERS[version]).encode("ascii")
    out += owner(version, **owner_fields) + definitions(version, defs)
    return out + b"".join(record(version, n, m, defs) for n, m in enumerate(movies, 1))


FAKE_JPEG = b"\xff\xd8\xff\xe0\x00\x10JFIF\x00" + bytes(range(32)) + b"\xff\xd9"

CATALOGS = {
    "amc_3.1.amc": catalog(31, [
        {"Rating": 8, "Year": 1979, "Length": 117, "OriginalTitle": "Alien",
         "Director": "Ridley Scott", "Country": "United States", "Category": "Horror, Sci-Fi",
         "Actors": "Sigourney Weaver, Tom Skerritt\r\nJohn Hurt",
         "Description": "The crew of a towing ship meets a stowaway.",
         "Comments": "Seen twice,\r\nthe second time in 70 mm",
         "VideoFormat": "DivX 4 Region 2", "Borrower": "Anna",
         "Picture": ("C:\\Covers\\alien.jpg", b"")},
        {"Checked": False, "OriginalTitle": "The Graduate",
         "TranslatedTitle": "Die Reifepr\u00fcfung", "Media": "Box 3"},
    ], name="Jo", mail="jo@example.org", icq="123456", site="", description="Mine"),
    "amc_3.3.amc": catalog(33, [
        {"Rating": 10, "Year": 1985, "OriginalTitle": "Brazil", "MediaType": "DVD",
         "Source": "Friend", "Category": "Comedy/Drama", "Disks": 1},
        {"Rating": 0, "Year": 1979, "OriginalTitle": "Stalker", "MediaType": "VHS",
         "Category": "Drama / Sci-Fi", "Disks": 0, "Length": 0},
    ], icq="7"),
    "amc_3.5.amc": catalog(35, [
        {"Rating": 85, "Year": 2001, "OriginalTitle": "Am\u00e9lie",
         "TranslatedTitle": "Le Fabuleux Destin d'Am\u00e9lie Poulain", "MediaType": "CD-ROM",
         "VideoFormat": "XviD", "Languages": "French", "Subtitles": "English",
         "Picture": (".jpg", FAKE_JPEG)},
        {"Rating": 100, "Year": 1927, "OriginalTitle": "Metropolis", "Category": "Sci-Fi",
         "Comments": "Restored print"},
        {},
    ], name="Jo", mail="jo@example.org", site="https://example.org", description="Films"),
    "amc_4.0.amc": catalog(40, [
        {"Rating": 70, "Year": 1995, "OriginalTitle": "Heat", "MediaType": "DVD",
         "Custom": ["A", "", "2014-04-08"]},
        {"Rating": 40, "Year": 1998, "OriginalTitle": "Ronin", "Custom": ["", "9.99", ""]},
    ], defs=[("Shelf", "Shelf", "ftList", ["A", "B"]), ("Price", "", "ftReal"),
             ("Bought", "Bought on", "ftDate")]),
    "amc_4.1.amc": catalog(41, [
        {"Rating": 90, "Year": 1996, "OriginalTitle": "Fargo", "ColorTag": 3,
         "Director": "Joel Coen, Ethan Coen", "Custom": ["True", "B"]},
        {"Year": 1984, "OriginalTitle": "Blood Simple", "ColorTag": 0,
         "Category": "Crime, Thriller", "Custom": ["", ""]},
    ], defs=[("Fav", "Favourite", "ftBoolean"), ("Shelf", "Shelf", "FTLIST", ["A", "B"])]),
    "amc_4.2.amc": catalog(42, [
        {"UserRating": 95, "Rating": 70, "DateWatched": 39931, "Year": 1958,
         "OriginalTitle": "Vertigo", "TranslatedTitle": "Sueurs froides",
         "MediaType": "Blu-ray", "Writer": "Samuel A. Taylor", "Composer": "Bernard Herrmann",
         "Certification": "PG", "FilePath": "D:\\Movies\\vertigo.mkv",
         "Comments": "Caf\u00e9 scene!", "Extras": ["Trailer", "Making of"],
         "Custom": ["Hall"]},
        {"UserRating": -1, "Rating": 60, "Year": 1954, "OriginalTitle": "Rear Window",
         "VideoFormat": "MPEG2 region 1", "Custom": [""]},
        {"UserRating": 0, "Rating": 80, "Year": 1963, "OriginalTitle": "The Birds",
         "DateWatched": 0, "Custom": [""]},
    ], defs=[("Loc", "Location", "ftString")]),
}

# Files that cannot be read.
good = CATALOGS["amc_4.2.amc"]
CATALOGS["amc_4.3.amc"] = catalog(
    42, [{"OriginalTitle": "Vertigo", "Custom": []}],
    header=" AMC_4.3 Ant Movie Catalog 4.3.x   antp/soulsnake    www.antp.be ")
CATALOGS["amc_3.0.amc"] = (b" Ant Movie Catalog www.buypin.com www.ant.be.tf/software"
                           + bytes(200))
CATALOGS["amc_2.1.amc"] = (b"\x36ANSYsoft Movie Catalog http://moviecatalog.ansysoft.com"
                           + bytes(200))
CATALOGS["amc_cut.amc"] = good[:-20]
# The second movie's first string claims far more bytes than the file has.
second = good.index(b"Rear Window") - 4
CATALOGS["amc_long_string.amc"] = good[:second] + b"\xf0\xff\xff\x7f" + good[second + 4:]
# A count of definitions no file could hold.
defs_at = 65 + len(owner(42)) + len(string("0,1,2,3")) + len(string(""))
CATALOGS["amc_many_fields.amc"] = good[:defs_at] + i32(0x7fffffff) + good[defs_at + 4:]

# The XML the program saves: every value an attribute of <Movie>, line breaks as "|", the
# ratings on 0-10, the encoding the one the declaration names.
XML_42 = """<?xml version="1.0" encoding="windows-1252"?>
<AntMovieCatalog Format="42" Version="4.2.0 (2012-10-19)" Date="20/05/2013 18:01:02">
  <Catalog>
    <Properties Owner="Jo" Mail="jo@example.org" Site="" Description="Films"/>
    <CustomFieldsProperties ColumnSettings="0,1,2" GUIProperties="">
      <CustomField Tag="Loc" Name="Location" Type="ftString"/>
      <CustomField Tag="Shelf" Name="" Type="ftList"><ListValue Text="A"/><ListValue Text="B"/></CustomField>
    </CustomFieldsProperties>
    <Contents>
      <Movie Number="1" Checked="True" ColorTag="2" MediaLabel="Box 1" MediaType="DVD" Source="Shop" Date="2009-04-28" Borrower="Jos&#233; &amp; Ana" DateWatched="2010-01-02" UserRating="9.5" Rating="7.0" OriginalTitle="Amélie" TranslatedTitle="Le Fabuleux Destin d&apos;Amélie Poulain" FormattedTitle="Le Fabuleux Destin (Amélie)" Director="Jean-Pierre Jeunet" Actors="Audrey Tautou|Mathieu Kassovitz, Rufus" Country="France" Year="2001" Length="122" Category="Comedy, Romance" Description="Paris.|A shy waitress." Comments="&quot;Lovely&quot;|Again soon" VideoFormat="MPEG2 Region 2" Languages="French" Picture="Amélie.jpg">
        <CustomFields Loc="Shelf 2" Shelf="B"/>
        <Extras><Extra ENumber="1" ETag="t" ETitle="Trailer"/></Extras>
      </Movie>
      <Movie Number="2" Checked="False" OriginalTitle="Brazil" Year="1985" Rating="8" MediaType="VHS" Tagline="Suspicion breeds confidence"/>
      <Movie Number="3" Rating="0.0" UserRating="" Year="-1" Length="-1" OriginalTitle="Stalker" Category="Drama/Sci-Fi">
        <CustomFields Loc=""/>
      </Movie>
    </Contents>
  </Catalog>
</AntMovieCatalog>
"""
XML_FILES = {
    "amc_42.xml": XML_42.encode("cp1252"),
    "amc_utf8.xml": XML_42.replace("windows-1252", "UTF-8").encode("utf-8"),
    "amc_43.xml": b'<?xml version="1.0" encoding="UTF-8"?>\n'
                  b'<AntMovieCatalog Format="43"><Catalog><Contents>'
                  b'<Movie OriginalTitle="Vertigo"/></Contents></Catalog></AntMovieCatalog>\n',
    "amc_empty.xml": b'<?xml version="1.0"?>\n<AntMovieCatalog Format="42">'
                     b'<Catalog><Contents/></Catalog></AntMovieCatalog>\n',
    "amc_no_catalog.xml": b'<?xml version="1.0"?>\n<AntMovieCatalog Format="42"/>\n',
    "amc_entities.xml": b'<?xml version="1.0"?>\n<!DOCTYPE AntMovieCatalog [\n'
                        b'<!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">\n'
                        b'<!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">\n'
                        b']>\n<AntMovieCatalog Format="42"><Catalog><Contents>'
                        b'<Movie OriginalTitle="&b;"/></Contents></Catalog></AntMovieCatalog>\n',
    "amc_outside_dtd.xml": b'<?xml version="1.0"?>\n<!DOCTYPE AntMovieCatalog SYSTEM '
                           b'"http://example.invalid/amc.dtd">\n<AntMovieCatalog Format="42">'
                           b'<Catalog><Contents><Movie OriginalTitle="Vertigo" Year="1958"/>'
                           b'</Contents></Catalog></AntMovieCatalog>\n',
    "amc_deep.xml": b'<?xml version="1.0"?>\n<AntMovieCatalog Format="42"><Catalog><Contents>'
                    b'<Movie OriginalTitle="Vertigo">' + b"<x>" * 70 + b"</x>" * 70
                    + b"</Movie></Contents></Catalog></AntMovieCatalog>\n",
    "amc_unclosed.xml": b'<?xml version="1.0"?>\n<AntMovieCatalog Format="42"><Catalog>'
                        b'<Contents><Movie OriginalTitle="Vertigo"/><Movie Original',
}
CATALOGS.update(XML_FILES)

for name, data in CATALOGS.items():
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)
