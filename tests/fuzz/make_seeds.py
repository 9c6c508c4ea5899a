#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the seed corpus: saves of both versions as the game writes and reads them, the
# damaged cases the loader must refuse, and profile files with the section, key and value the
# profile target takes first (each ended by a backslash and one more byte).
import os

here = os.path.dirname(os.path.abspath(__file__))
deck = [(5 * p) % 52 + 1 for p in range(1, 53)]


def cards(codes):
    return bytes(c + 128 for c in codes)


def v11(cash=b"2150", rate=b"5", current=b"6", deck_bytes=None):
    d = cards(deck) if deck_bytes is None else deck_bytes
    return (b"[Poker]\r\nVersion=1.1\r\nCash=" + cash + b"\r\nRate=" + rate +
            b"\r\nCurrentCard=" + current + b"\r\nCards=" + d + b"\r\n")


def v1(codes=deck, extra=b""):
    text = b"[Poker]\r\nVersion=1\r\nCash=300\r\nRate=7\r\nCurrentCard=11\r\n" + extra
    for p, c in enumerate(codes, 1):
        text += b"Card%d=%d\r\n" % (p, c)
    return text


repeated = bytearray(cards(deck))
repeated[10] = repeated[20]
saves = {
    "v11": v11(),
    "v11-new-game": v11(b"2000", b"1", b"1", b"0"),
    "v11-end-of-deck": v11(b"12.5", b"100", b"53"),
    "v1": v1(),
    "v1-no-deck": b"[Poker]\r\nVersion=1\r\nCash=40\r\nRate=2\r\nCurrentCard=1\r\nCard1=0\r\n",
    "damaged-short-deck": v11(deck_bytes=cards(deck)[:51]),
    "damaged-repeated-card": v11(deck_bytes=bytes(repeated)),
    "damaged-position": v11(current=b"54"),
    "damaged-cash": v11(cash=b"lots"),
    "damaged-version": b"[Poker]\r\nVersion=2\r\nCash=1\r\n",
    "damaged-v1-card": v1(extra=b"Card1=53\r\n"),
    "damaged-no-section": b"[Game]\r\nCash=5\r\n",
    "damaged-nul": v11()[:20] + b"\0" + v11()[21:],
    "damaged-cut": v11()[:70],
}


def field(text):
    return text.replace(b"\\", b"\\\\") + b"\\ "


profiles = {
    "set-existing": field(b"Poker") + field(b"Cash") + field(b"Rate") + field(b"1999") + v11(),
    "add-key": field(b"Poker") + field(b"Bet") + field(b"Cash") + field(b"5") + v11(),
    "add-section": field(b"Other") + field(b"Key") + field(b"Cash") + field(b"x y") + v1(),
    "empty-file": field(b"Poker") + field(b"Version") + field(b"Cash") + field(b"1.1"),
    "multi-line-value": field(b"Poker") + field(b"Cash") + field(b"Rate") + field(b"1\r\n[Poker]") +
    b"[poker]\nRate = 3\n; note\n\n[Poker]\nCash=9",
    "no-line-end": field(b"Poker") + field(b"Rate") + field(b"Cash") + field(b"4") +
    b"[Poker]\r\nCash=7",
}



def record(hands=b"2", chart=b"chart 3 1 100 102\nspan 0 100 0 100\nspan 1 99 1 99\nspan 2 102 2 102\n",
           mistakes=b"", unweighed=b""):
    return (b"orvat-poker record 1\ntable 1000 500 100 35 8 5 3 2 1\nhands " + hands +
            b"\nplay 2 none\ncoins 3 2 4\nwins 0 0 0 0 0 0 0 0 1\nweighed 1.25 2.5 1\n" + chart +
            mistakes + unweighed + b"end\n")


mistake = b"mistake 10 23 1 15 29 0 3 0.4375 drew-anyway\n"
waiting = (b"unweighed 10 23 1 15 29 0 2 changed-holds back\n"
           b"unweighed 10 23 1 15 29 16 2 drew-anyway draw\n")
records = {
    "two-hands": record(mistakes=mistake),
    "holds-waiting": record(mistakes=mistake, unweighed=waiting),
    "thinned-chart": record(hands=b"9", chart=b"chart 10 4 50 48\nspan 2 40 1 60\n"
                            b"span 4 45 7 70\nspan 9 48 8 49\n"),
    "fresh": record(hands=b"0", chart=b"chart 0 1 0 0\n").replace(b"wins 0 0 0 0 0 0 0 0 1",
                                                                    b"wins 0 0 0 0 0 0 0 0 0")
                                                           .replace(b"weighed 1.25 2.5 1",
                                                                    b"weighed 0 0 0"),
    "damaged-cut": record(mistakes=mistake)[:120],
    "damaged-other-table": record().replace(b"table 1000", b"table 800"),
    # One more hand took the count past what a reader of an int allowed.
    "hands-one-short-of-an-int": record(hands=b"2147483646", mistakes=mistake),
    # At the largest count and amount the game keeps: full, and written back as it was read.
    "hands-at-the-largest": record(hands=b"9007199254740992", mistakes=mistake),
    "coins-at-the-largest": record(mistakes=mistake).replace(
        b"coins 3 2 4", b"coins 9007199254740992 2 4"),
    "damaged-too-many-coins": record().replace(b"coins 3 2 4", b"coins 1e300 2 4"),
}

for folder, files in (("save", saves), ("profile", profiles), ("record", records)):
    os.makedirs(os.path.join(here, "corpus", folder), exist_ok=True)
    for name, data in files.items():
        with open(os.path.join(here, "corpus", folder, name), "wb") as out:
            out.write(data)
