#!/usr/bin/env python3
"""Fails when a text the user sees is missing from a catalogue, or translated badly.

Runs lupdate over the sources into copies of translations/reelkeep_*.ts: a copy that differs
from its catalogue means a text in the code is not in the catalogue yet (or one is there that
the code no longer has); scripts/update-translations brings it in. Then every message must be
translated, keep the placeholders (%1, %2, ...) of its source, keep a keyboard accelerator
(&) where the source has one, and keep the blanks at its ends (the designed texts line up by
them)."""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def lupdate_copy(lupdate, root, catalogue, folder):
    copy = Path(folder) / catalogue.name
    shutil.copyfile(catalogue, copy)
    subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete",
                    "-extensions", "cpp,h", str(root / "src"), "-ts", str(copy)],
                   check=True)
    return copy


def accelerator(text):
    return re.search(r"&[^&\s]", text.replace("&&", "")) is not None


def problems_of(message, context):
    source = message.findtext("source") or ""
    translation = message.find("translation")
    where = f"{context}: \"{source}\""
    if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
        return [f"{where} is not translated"]
    text = translation.text or ""
    if not text.strip():
        return [f"{where} has an empty translation"]
    found = []
    if sorted(set(re.findall(r"%\d", source))) != sorted(set(re.findall(r"%\d", text))):
        found.append(f"{where}: placeholders differ in \"{text}\"")
    if accelerator(source) and not accelerator(text):
        found.append(f"{where}: no accelerator (&) in \"{text}\"")
    lead = len(source) - len(source.lstrip(" "))
    trail = len(source) - len(source.rstrip(" "))
    if text[:lead] != " " * lead or len(text) - len(text.lstrip(" ")) != lead or \
            len(text) - len(text.rstrip(" ")) != trail:
        found.append(f"{where}: blanks at the ends differ in \"{text}\"")
    return found


def main():
    lupdate, root = sys.argv[1], Path(sys.argv[2])
    catalogues = sorted((root / "translations").glob("reelkeep_*.ts"))
    if not catalogues:
        print("no catalogues in translations/")
        return 1
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        for catalogue in catalogues:
            copy = lupdate_copy(lupdate, root, catalogue, folder)
            if copy.read_bytes() != catalogue.read_bytes():
                problems.append(f"{catalogue.name} is not up to date with the code: run "
                                "scripts/update-translations and translate what it adds")
            tree = ET.parse(copy)
            count = 0
            for context in tree.getroot().iter("context"):
                name = context.findtext("name")
                for message in context.iter("message"):
                    count += 1
                    problems += [f"{catalogue.name}: {p}" for p in problems_of(message, name)]
            print(f"{catalogue.name}: {count} texts")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
