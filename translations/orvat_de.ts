<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>.Orvat project</source>
        <translation>Projekt .Orvat</translation>
    </message>
    <message>
        <source>License аgreement</source>
        <translation>Lizenzvertrag</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Lizenzvertrag</translation>
    </message>
    <message>
        <source>%1 is &quot;freeware&quot;: you may play it, copy it and give it away without paying anyone. It comes &quot;AS IS&quot;, just as you find it.</source>
        <translation>%1 ist „Freeware“: Du darfst es spielen, kopieren und weitergeben, ohne jemandem etwas zu zahlen. Es kommt „WIE ES IST“, so wie du es vorfindest.</translation>
    </message>
    <message>
        <source>It is free software under the GNU General Public License, version 3 or any later version you choose. That licence lets you run, study, change and share %1.</source>
        <translation>Es ist freie Software unter der GNU General Public License, Version 3 oder nach deiner Wahl jeder späteren Version. Diese Lizenz erlaubt dir, %1 auszuführen, zu untersuchen, zu ändern und weiterzugeben.</translation>
    </message>
    <message>
        <source>If you pass on copies of %1 to others, changed or not, pass on the same freedoms with them: the licence and the source code.</source>
        <translation>Wenn du Kopien von %1 weitergibst, verändert oder nicht, gib dieselben Freiheiten mit: die Lizenz und den Quelltext.</translation>
    </message>
    <message>
        <source>There is no warranty of any kind, as far as the law allows. The whole licence and the source code are at:</source>
        <translation>Soweit das Gesetz es zulässt, gibt es keinerlei Gewährleistung. Die vollständige Lizenz und der Quelltext liegen unter:</translation>
    </message>
</context>
<context>
    <name>BackStack</name>
    <message numerus="yes">
        <source>Deck, %n card(s) left</source>
        <translation>
            <numerusform>Stapel, %n Karte übrig</numerusform>
            <numerusform>Stapel, %n Karten übrig</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BalanceChart</name>
    <message>
        <source>Balance chart</source>
        <translation>Guthabenverlauf</translation>
    </message>
    <message>
        <source>No hand played yet</source>
        <translation>Noch keine Runde gespielt</translation>
    </message>
    <message>
        <source>From %1 to %2 coins over %3 hands</source>
        <translation>Von %1 auf %2 Münzen in %3 Runden</translation>
    </message>
    <message>
        <source>The balance shows here after the first hand.</source>
        <translation>Der Verlauf erscheint hier nach der ersten Runde.</translation>
    </message>
</context>
<context>
    <name>CardTable</name>
    <message>
        <source>Jacks or better</source>
        <translation>Ab Buben</translation>
    </message>
    <message>
        <source>Kings or better</source>
        <translation>Ab Königen</translation>
    </message>
    <message>
        <source>Wild royal flush</source>
        <comment>deuces-wild</comment>
        <translation>Royal mit Joker</translation>
    </message>
    <message>
        <source>Wild royal flush</source>
        <comment>joker</comment>
        <translation>Royal mit Joker</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: its rank, then its suit (&quot;Ace of spades&quot;).</extracomment>
        <translation>%2-%1</translation>
    </message>
    <message>
        <source>%1, wild</source>
        <translation>%1, Joker</translation>
    </message>
    <message>
        <source>Face down card</source>
        <translation>Verdeckte Karte</translation>
    </message>
    <message>
        <source>%1, held</source>
        <translation>%1, gehalten</translation>
    </message>
    <message>
        <source>None held</source>
        <translation>Keine gehalten</translation>
    </message>
    <message>
        <source>%1, held</source>
        <comment>the cards held</comment>
        <translation>%1, gehalten</translation>
    </message>
    <message>
        <source>none drawn</source>
        <translation>keine getauscht</translation>
    </message>
    <message numerus="yes">
        <source>%n drawn</source>
        <translation>
            <numerusform>%n getauscht</numerusform>
            <numerusform>%n getauscht</numerusform>
        </translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Kein Gewinn</translation>
    </message>
    <message>
        <source>%1, wins %2</source>
        <translation>%1, gewinnt %2</translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>%n Münze</numerusform>
            <numerusform>%n Münzen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 coins</source>
        <translation>%1 Münzen</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Royal flash</source>
        <translation>Royal Flush</translation>
    </message>
    <message>
        <source>Street flash</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>Double pair</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>Two of a kind</source>
        <translation>Ein Paar</translation>
    </message>
    <message>
        <source>Royal flush</source>
        <translation>Royal Flush</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Two pair</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>Jacks or better</source>
        <translation>Buben oder besser</translation>
    </message>
    <message>
        <source>Kings or better</source>
        <translation>Könige oder besser</translation>
    </message>
    <message>
        <source>Four aces</source>
        <translation>Vier Asse</translation>
    </message>
    <message>
        <source>Four 2s-4s</source>
        <translation>Vier 2-4</translation>
    </message>
    <message>
        <source>Four 5s-Ks</source>
        <translation>Vier 5-K</translation>
    </message>
    <message>
        <source>Four aces with a 2, 3 or 4</source>
        <translation>Vier Asse mit 2, 3 oder 4</translation>
    </message>
    <message>
        <source>Four aces + 2-4</source>
        <translation>Vier Asse + 2-4</translation>
    </message>
    <message>
        <source>Four 2s-4s with an A, 2, 3 or 4</source>
        <translation>Vier 2-4 mit A, 2, 3 oder 4</translation>
    </message>
    <message>
        <source>Four 2-4s + A-4</source>
        <translation>Vier 2-4 + A-4</translation>
    </message>
    <message>
        <source>Natural royal flush</source>
        <translation>Natürlicher Royal Flush</translation>
    </message>
    <message>
        <source>Natural royal</source>
        <translation>Echter Royal</translation>
    </message>
    <message>
        <source>Four deuces</source>
        <translation>Vier Zweier</translation>
    </message>
    <message>
        <source>Wild royal flush</source>
        <translation>Royal mit Joker</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Fünfling</translation>
    </message>
    <message>
        <source>The table&apos;s own game</source>
        <translation>Das Spiel des Tisches</translation>
    </message>
    <message>
        <source>Jacks or Better 9/6</source>
        <translation>Jacks or Better 9/6</translation>
    </message>
    <message>
        <source>Bonus Poker 8/5</source>
        <translation>Bonus Poker 8/5</translation>
    </message>
    <message>
        <source>Double Double Bonus 9/6</source>
        <translation>Double Double Bonus 9/6</translation>
    </message>
    <message>
        <source>Deuces Wild</source>
        <translation>Deuces Wild</translation>
    </message>
    <message>
        <source>Joker Poker (Kings or better)</source>
        <translation>Joker Poker (Könige oder besser)</translation>
    </message>
    <message>
        <source>A pair of Jacks or better pays. The Ace is high only: A-2-3-4-5 is no straight.</source>
        <translation>Ein Paar Buben oder besser gewinnt. Das Ass zählt nur hoch: A-2-3-4-5 ist keine Straße.</translation>
    </message>
    <message>
        <source>A pair of Jacks or better pays. A-2-3-4-5 is a straight.</source>
        <translation>Ein Paar Buben oder besser gewinnt. A-2-3-4-5 ist eine Straße.</translation>
    </message>
    <message>
        <source>As Jacks or Better, but four of a kind pays more for Aces, and for Twos to Fours.</source>
        <translation>Wie Jacks or Better, aber ein Vierling zahlt mehr bei Assen und bei Zweiern bis Vierern.</translation>
    </message>
    <message>
        <source>Four Aces, and four Twos to Fours, pay more, and more again with an Ace, Two, Three or Four as the fifth card. Two pair pays only the bet back.</source>
        <translation>Vier Asse und vier Zweier bis Vierer zahlen mehr, und noch mehr mit einem Ass, einer Zwei, Drei oder Vier als fünfter Karte. Zwei Paare zahlen nur den Einsatz zurück.</translation>
    </message>
    <message>
        <source>The four Twos are wild: each stands for whatever card makes the best hand. Three of a kind is the least hand that pays.</source>
        <translation>Die vier Zweier sind Joker: Jeder steht für die Karte, die das beste Blatt ergibt. Ein Drilling ist das kleinste Blatt, das zahlt.</translation>
    </message>
    <message>
        <source>53 cards: the joker is wild and stands for whatever card makes the best hand. A pair of Kings or better pays.</source>
        <translation>53 Karten: Der Joker steht für die Karte, die das beste Blatt ergibt. Ein Paar Könige oder besser gewinnt.</translation>
    </message>
    <message>
        <source>Double-up: the hidden card comes from a plain deck of 52 cards in every game, so the joker never comes up there and a Two is a Two.</source>
        <translation>Verdoppeln: Die verdeckte Karte kommt in jedem Spiel aus einem gewöhnlichen Blatt mit 52 Karten; der Joker erscheint dort also nie, und eine Zwei ist eine Zwei.</translation>
    </message>
    <message>
        <source>the file is gone</source>
        <translation>die Datei ist nicht mehr da</translation>
    </message>
    <message>
        <source>the file is far larger than a saved game</source>
        <translation>die Datei ist viel größer als ein gespeichertes Spiel</translation>
    </message>
    <message>
        <source>the file is not a saved game</source>
        <translation>die Datei ist kein gespeichertes Spiel</translation>
    </message>
    <message>
        <source>the file names no game</source>
        <translation>die Datei nennt kein Spiel</translation>
    </message>
    <message>
        <source>the game %1 is not one this program knows</source>
        <translation>dieses Programm kennt das Spiel %1 nicht</translation>
    </message>
    <message>
        <source>the file is of version %1, which this program cannot read</source>
        <translation>die Datei hat die Version %1, die dieses Programm nicht lesen kann</translation>
    </message>
    <message>
        <source>CurrentCard %1 is not a deck position from 1 to %2</source>
        <translation>CurrentCard %1 ist keine Position im Stapel von 1 bis %2</translation>
    </message>
    <message>
        <source>%1 %2 is not a card from 1 to 52</source>
        <translation>%1 %2 ist keine Karte von 1 bis 52</translation>
    </message>
    <message>
        <source>the deck holds %1 cards, not %2</source>
        <translation>der Stapel hat %1 Karten, nicht %2</translation>
    </message>
    <message>
        <source>the balance %1 is not a whole number of coins from 0 to %2</source>
        <translation>das Guthaben %1 ist keine ganze Zahl von Münzen von 0 bis %2</translation>
    </message>
    <message>
        <source>the bet %1 is not a whole number of coins</source>
        <translation>der Einsatz %1 ist keine ganze Zahl von Münzen</translation>
    </message>
    <message>
        <source>the deck position %1 is outside 1 to %2</source>
        <translation>die Position %1 im Stapel liegt nicht zwischen 1 und %2</translation>
    </message>
    <message>
        <source>the card at deck position %1 is %2, not a card</source>
        <translation>an Position %1 im Stapel steht %2, keine Karte</translation>
    </message>
    <message>
        <source>the card %1 is in the deck twice</source>
        <translation>die Karte %1 liegt zweimal im Stapel</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file is far larger than it should be</source>
        <translation>die Datei ist viel größer, als sie sein sollte</translation>
    </message>
    <message>
        <source>the file would grow too large</source>
        <translation>die Datei würde zu groß</translation>
    </message>
    <message>
        <source>The record of your play in %1 could not be read (%2). It was moved to %3, and a fresh record started.</source>
        <translation>Die Bilanz deines Spiels in %1 konnte nicht gelesen werden (%2). Sie wurde nach %3 verschoben, und eine neue Bilanz wurde begonnen.</translation>
    </message>
    <message>
        <source>The record of your play in %1 could not be read (%2) nor moved aside. It is left as it is, and this run&apos;s play is not kept.</source>
        <translation>Die Bilanz deines Spiels in %1 konnte weder gelesen (%2) noch beiseitegelegt werden. Sie bleibt, wie sie ist, und das Spiel dieser Sitzung wird nicht festgehalten.</translation>
    </message>
    <message>
        <source>The record of your play could not be written to %1 (%2). Play goes on; the hands are written with the next hand that can be.</source>
        <translation>Die Bilanz deines Spiels konnte nicht nach %1 geschrieben werden (%2). Das Spiel geht weiter; die Runden werden mit der nächsten Runde geschrieben, bei der es gelingt.</translation>
    </message>
    <message>
        <source>no record of this game, or another version</source>
        <translation>keine Bilanz dieses Spiels, oder eine andere Version</translation>
    </message>
    <message>
        <source>the file is larger than any record</source>
        <translation>die Datei ist größer als jede Bilanz</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the line is not ended (the file is cut)</source>
        <translation>die Zeile ist nicht abgeschlossen (die Datei ist abgeschnitten)</translation>
    </message>
    <message>
        <source>an empty item</source>
        <translation>ein leerer Eintrag</translation>
    </message>
    <message>
        <source>%1 expected</source>
        <translation>%1 erwartet</translation>
    </message>
    <message>
        <source>not %1 items</source>
        <translation>nicht %1 Einträge</translation>
    </message>
    <message>
        <source>not a whole number from %1 to %2</source>
        <translation>keine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>not a number from %1 to %2</source>
        <translation>keine Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>a card twice in a hand</source>
        <translation>eine Karte zweimal in einem Blatt</translation>
    </message>
    <message>
        <source>no warning of the trainer</source>
        <translation>keine Warnung des Trainers</translation>
    </message>
    <message>
        <source>the record of another table</source>
        <translation>die Bilanz eines anderen Tisches</translation>
    </message>
    <message>
        <source>a draw cannot follow that warning</source>
        <translation>auf diese Warnung kann kein Tausch folgen</translation>
    </message>
    <message>
        <source>more wins than hands</source>
        <translation>mehr Gewinne als Runden</translation>
    </message>
    <message>
        <source>too many spans</source>
        <translation>zu viele Abschnitte</translation>
    </message>
    <message>
        <source>the chart&apos;s spans do not fit together</source>
        <translation>die Abschnitte des Verlaufs passen nicht zusammen</translation>
    </message>
    <message>
        <source>more mistakes than are kept</source>
        <translation>mehr Fehler, als festgehalten werden</translation>
    </message>
    <message>
        <source>more holds waiting than are kept</source>
        <translation>mehr offene Wahlen, als festgehalten werden</translation>
    </message>
    <message>
        <source>&quot;draw&quot; or &quot;back&quot;, as the warning allows</source>
        <translation>„draw“ oder „back“, wie die Warnung es zulässt</translation>
    </message>
    <message>
        <source>more after the end</source>
        <translation>noch etwas nach dem Ende</translation>
    </message>
    <message>
        <source>The folder could not be made:</source>
        <translation>Der Ordner konnte nicht angelegt werden:</translation>
    </message>
    <message>
        <source>The shortcut could not be written:</source>
        <translation>Die Verknüpfung konnte nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>The shortcut could not be marked executable:</source>
        <translation>Die Verknüpfung konnte nicht als ausführbar markiert werden:</translation>
    </message>
</context>
<context>
    <name>CostlyDrawBox</name>
    <message>
        <source>(draw five)</source>
        <translation>(alle fünf tauschen)</translation>
    </message>
    <message>
        <source>Costly draw</source>
        <translation>Teurer Tausch</translation>
    </message>
    <message>
        <source>Your holds:  %1
return %2 coins on average for the bet of %3.

The best holds:  %4
return %5 coins.

This draw gives away %6 coins on average.</source>
        <translation>Deine Wahl:  %1
bringt im Schnitt %2 Münzen bei einem Einsatz von %3.

Die beste Wahl:  %4
bringt %5 Münzen.

Dieser Tausch verschenkt im Schnitt %6 Münzen.</translation>
    </message>
    <message>
        <source>Your holds: %1. They return %2 coins on average for the bet of %3. The best holds: %4. They return %5 coins. This draw gives away %6 coins on average.</source>
        <translation>Deine Wahl: %1. Sie bringt im Schnitt %2 Münzen bei einem Einsatz von %3. Die beste Wahl: %4. Sie bringt %5 Münzen. Dieser Tausch verschenkt im Schnitt %6 Münzen.</translation>
    </message>
    <message>
        <source>&amp;Draw anyway</source>
        <translation>Trotzdem &amp;tauschen</translation>
    </message>
    <message>
        <source>&amp;Hold the best</source>
        <translation>Das &amp;Beste halten</translation>
    </message>
    <message>
        <source>&amp;Change holds</source>
        <translation>Wahl ä&amp;ndern</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Hold %1</source>
        <translation>%1 halten</translation>
    </message>
    <message>
        <source>Hold card %1</source>
        <translation>Karte %1 halten</translation>
    </message>
    <message>
        <source>%1, held</source>
        <translation>%1, gehalten</translation>
    </message>
    <message>
        <source>%1, not held</source>
        <translation>%1, nicht gehalten</translation>
    </message>
    <message>
        <source>Coins: %1</source>
        <translation>Münzen: %1</translation>
    </message>
    <message>
        <source>You coins</source>
        <translation>Deine Münzen</translation>
    </message>
    <message>
        <source>Your coins</source>
        <translation>Deine Münzen</translation>
    </message>
    <message>
        <source>You rate</source>
        <translation>Dein Einsatz</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Coins on the next hand, 1 to 100</source>
        <translation>Münzen für die nächste Runde, 1 bis 100</translation>
    </message>
    <message>
        <source>Press key &apos;%1&apos;</source>
        <translation>Taste „%1“ drücken</translation>
    </message>
    <message>
        <source>Deals five cards, then replaces those not held (Enter)</source>
        <translation>Gibt fünf Karten und tauscht dann die nicht gehaltenen (Eingabe)</translation>
    </message>
    <message>
        <source>Last hand: %1.</source>
        <translation>Letzte Runde: %1.</translation>
    </message>
    <message>
        <source>Coins: %1.</source>
        <translation>Münzen: %1.</translation>
    </message>
    <message>
        <source>You take %1.</source>
        <translation>Du nimmst %1.</translation>
    </message>
    <message>
        <source>You take nothing.</source>
        <translation>Du nimmst nichts.</translation>
    </message>
    <message>
        <source>Your choices could not be saved in %1 (%2). They hold until the game ends.</source>
        <translation>Deine Einstellungen konnten nicht in %1 gespeichert werden (%2). Sie gelten bis zum Ende des Spiels.</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>You lose. Start new game?</source>
        <translation>Verloren. Neues Spiel starten?</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Start new game?</source>
        <translation>Neues Spiel starten?</translation>
    </message>
    <message>
        <source>Save this game?</source>
        <translation>Dieses Spiel speichern?</translation>
    </message>
    <message>
        <source>Game loaded</source>
        <translation>Spiel geladen</translation>
    </message>
    <message>
        <source>Game saved.</source>
        <translation>Spiel gespeichert.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Load game...</source>
        <translation>Spiel laden...</translation>
    </message>
    <message>
        <source>Save game...</source>
        <translation>Spiel speichern...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Make shortcut...</source>
        <translation>Verknüpfung anlegen...</translation>
    </message>
    <message>
        <source>...to desktop</source>
        <translation>...auf dem Schreibtisch</translation>
    </message>
    <message>
        <source>...to menu &quot;START&quot;</source>
        <translation>...im Menü „START“</translation>
    </message>
    <message>
        <source>Hint...</source>
        <translation>Tipp...</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistik...</translation>
    </message>
    <message>
        <source>Warn before a costly draw</source>
        <translation>Vor teurem Tausch warnen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Desktop&apos;s language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Rules...</source>
        <translation>Regeln...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>%1. Coins: %2.</source>
        <translation>%1. Münzen: %2.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Double</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>You won:</source>
        <translation>Gewonnen:</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Press key &apos;Page Up&apos;</source>
        <translation>Taste „Bild auf“ drücken</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Tief</translation>
    </message>
    <message>
        <source>Press key &apos;Page Down&apos;</source>
        <translation>Taste „Bild ab“ drücken</translation>
    </message>
    <message>
        <source>Take coins</source>
        <translation>Kassieren</translation>
    </message>
    <message>
        <source>Press key &apos;Esc&apos;</source>
        <translation>Taste „Esc“ drücken</translation>
    </message>
    <message>
        <source>%1. You win: %2.</source>
        <translation>%1. Gewonnen: %2.</translation>
    </message>
    <message>
        <source>%1. You lose.</source>
        <translation>%1. Verloren.</translation>
    </message>
    <message>
        <source>You won: %1</source>
        <translation>Gewonnen: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Rules: %1</source>
        <translation>Regeln: %1</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Kombination</translation>
    </message>
    <message>
        <source>Times the bet</source>
        <translation>Vielfaches des Einsatzes</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Save slots</source>
        <translation>Speicherplätze</translation>
    </message>
    <message>
        <source>Chosen slot</source>
        <translation>Gewählter Platz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Guthaben:</translation>
    </message>
    <message>
        <source>Cash: none</source>
        <translation>Guthaben: keins</translation>
    </message>
    <message>
        <source>Game:</source>
        <translation>Spiel:</translation>
    </message>
    <message>
        <source>Game: none</source>
        <translation>Spiel: keins</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>Slot %1 (Empty)</source>
        <translation>Platz %1 (leer)</translation>
    </message>
    <message>
        <source>%1, cash: %2</source>
        <translation>%1, Guthaben: %2</translation>
    </message>
    <message>
        <source>Cash: %1</source>
        <translation>Guthaben: %1</translation>
    </message>
    <message>
        <source>unknown %1</source>
        <translation>unbekannt: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Spiel: %1</translation>
    </message>
    <message>
        <source>Resave this slot?</source>
        <translation>Diesen Platz überschreiben?</translation>
    </message>
    <message>
        <source>Slot %1 could not be saved in %2</source>
        <translation>Platz %1 konnte nicht in %2 gespeichert werden</translation>
    </message>
    <message>
        <source>Slot %1 could not be loaded</source>
        <translation>Platz %1 konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>the game in it does not fit the table</source>
        <translation>das Spiel darin passt nicht zum Tisch</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>HintWindow</name>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Dealt %1, bet %2
Working out the holds...</source>
        <translation>Ausgeteilt: %1, Einsatz %2
Die Möglichkeiten werden berechnet...</translation>
    </message>
    <message>
        <source>Dealt %1. Bet %2. Working out the holds.</source>
        <translation>Ausgeteilt: %1. Einsatz %2. Die Möglichkeiten werden berechnet.</translation>
    </message>
    <message>
        <source>Holds, best first</source>
        <translation>Möglichkeiten, die beste zuerst</translation>
    </message>
    <message>
        <source>Cards held</source>
        <translation>Gehaltene Karten</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Ertrag</translation>
    </message>
    <message>
        <source>Hold the best</source>
        <translation>Das Beste halten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Dealt %1, bet %2
Best: %3, %4 coins on average</source>
        <translation>Ausgeteilt: %1, Einsatz %2
Am besten: %3, im Schnitt %4 Münzen</translation>
    </message>
    <message>
        <source>Dealt %1. Bet %2. Best: %3, %4 coins on average.</source>
        <translation>Ausgeteilt: %1. Einsatz %2. Am besten: %3, im Schnitt %4 Münzen.</translation>
    </message>
    <message>
        <source>(draw five)</source>
        <translation>(alle fünf tauschen)</translation>
    </message>
    <message>
        <source>held now</source>
        <translation>jetzt gehalten</translation>
    </message>
    <message>
        <source>best</source>
        <translation>die beste</translation>
    </message>
    <message>
        <source>held now</source>
        <comment>the list&apos;s short marker</comment>
        <translation>jetzt gehalten</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Five-card draw video poker: hold, draw and double up</source>
        <translation>Video-Poker mit fünf Karten: halten, tauschen und verdoppeln</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Webseite</translation>
    </message>
</context>
<context>
    <name>PayTablePage</name>
    <message>
        <source>This game</source>
        <translation>Dieses Spiel</translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation>Gewinntabelle</translation>
    </message>
    <message>
        <source>Your own</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>%1 pays</source>
        <translation>%1 zahlt</translation>
    </message>
    <message>
        <source>A pair of Jacks or better</source>
        <translation>Ein Paar Buben oder besser</translation>
    </message>
    <message>
        <source>A-2-3-4-5 counts as a straight</source>
        <translation>A-2-3-4-5 zählt als Straße</translation>
    </message>
    <message>
        <source>This game counts the Ace high only: A-2-3-4-5 is no straight, and in one suit a Flash. Published tables count it as a straight, and in one suit as a straight flush.</source>
        <translation>Dieses Spiel zählt das Ass nur hoch: A-2-3-4-5 ist keine Straße und in einer Farbe ein Flush. Veröffentlichte Tabellen zählen es als Straße und in einer Farbe als Straight Flush.</translation>
    </message>
    <message>
        <source>Working out every deal</source>
        <translation>Alle Blätter werden berechnet</translation>
    </message>
    <message>
        <source>Final hands with best play</source>
        <translation>Endblätter bei bestem Spiel</translation>
    </message>
    <message>
        <source>Working out every deal...</source>
        <translation>Alle Blätter werden berechnet...</translation>
    </message>
    <message>
        <source>Return with best play: %1 % of the bet (%2 coins per coin).</source>
        <translation>Rückfluss bei bestem Spiel: %1 % des Einsatzes (%2 Münzen je Münze).</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Kein Gewinn</translation>
    </message>
    <message>
        <source>Final hand</source>
        <translation>Endblatt</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Zahlt</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Rückfluss</translation>
    </message>
</context>
<context>
    <name>Pravila</name>
    <message>
        <source>Payout table</source>
        <translation>Gewinntabelle</translation>
    </message>
    <message>
        <source>Win: %1</source>
        <translation>Gewinn: %1</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <source>Drew anyway</source>
        <translation>Trotzdem getauscht</translation>
    </message>
    <message>
        <source>Changed the holds</source>
        <translation>Wahl geändert</translation>
    </message>
    <message>
        <source>Held the best</source>
        <translation>Bestes gehalten</translation>
    </message>
    <message>
        <source>Statistics report</source>
        <translation>Statistikbericht</translation>
    </message>
    <message>
        <source>This pay table with best play</source>
        <translation>Diese Gewinntabelle bei bestem Spiel</translation>
    </message>
    <message>
        <source>Working out every deal...</source>
        <translation>Alle Blätter werden berechnet...</translation>
    </message>
    <message>
        <source>Long-run return with best play: %1 of the bet (%2 coins per coin).</source>
        <translation>Langfristiger Rückfluss bei bestem Spiel: %1 des Einsatzes (%2 Münzen je Münze).</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Kein Gewinn</translation>
    </message>
    <message>
        <source>Final hands</source>
        <translation>Endblätter</translation>
    </message>
    <message>
        <source>Final hand</source>
        <translation>Endblatt</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Zahlt</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Double-up</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>A guess wins on 7 of the 13 ranks and doubles the stake: on average it returns 14/13 of it, %1 coins per coin (%2 more than taking the coins).</source>
        <translation>Ein Rateversuch gewinnt bei 7 der 13 Ränge und verdoppelt den Einsatz: Im Schnitt bringt er 14/13 davon zurück, %1 Münzen je Münze (%2 mehr als Kassieren).</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Gespielte Runden</translation>
    </message>
    <message>
        <source>Coins bet</source>
        <translation>Eingesetzte Münzen</translation>
    </message>
    <message>
        <source>Coins won by the table</source>
        <translation>Am Tisch gewonnene Münzen</translation>
    </message>
    <message>
        <source>Coins paid after the double-up</source>
        <translation>Nach dem Verdoppeln ausgezahlt</translation>
    </message>
    <message>
        <source>Your return</source>
        <translation>Dein Rückfluss</translation>
    </message>
    <message>
        <source>Return of your holds</source>
        <translation>Rückfluss deiner Wahl</translation>
    </message>
    <message>
        <source>Return of the best holds on these deals</source>
        <translation>Rückfluss der besten Wahl bei diesen Blättern</translation>
    </message>
    <message>
        <source>Expected coins of your holds</source>
        <translation>Erwartete Münzen deiner Wahl</translation>
    </message>
    <message>
        <source>Expected coins of the best holds</source>
        <translation>Erwartete Münzen der besten Wahl</translation>
    </message>
    <message>
        <source>Given away by other holds</source>
        <translation>Durch andere Wahl verschenkt</translation>
    </message>
    <message>
        <source>Hands not held the best way</source>
        <translation>Runden ohne beste Wahl</translation>
    </message>
    <message>
        <source>Holds not played best (the last %1, latest first)</source>
        <translation>Nicht die beste Wahl (die letzten %1, neueste zuerst)</translation>
    </message>
    <message>
        <source>None yet.</source>
        <translation>Noch keine.</translation>
    </message>
    <message>
        <source>Holds not played best</source>
        <translation>Nicht die beste Wahl</translation>
    </message>
    <message>
        <source>Dealt</source>
        <translation>Ausgeteilt</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Gehalten</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Given away</source>
        <translation>Verschenkt</translation>
    </message>
</context>
<context>
    <name>StartingForm</name>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Lädt...</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Statistics: %1</source>
        <translation>Statistik: %1</translation>
    </message>
    <message>
        <source>Statistics pages</source>
        <translation>Statistikseiten</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Diese Sitzung</translation>
    </message>
    <message>
        <source>All runs</source>
        <translation>Alle Sitzungen</translation>
    </message>
    <message>
        <source>Pay tables</source>
        <translation>Gewinntabellen</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Reset record...</source>
        <translation>Bilanz löschen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reset record</source>
        <translation>Bilanz löschen</translation>
    </message>
    <message>
        <source>Clear the record of all runs? Its file starts afresh; this run&apos;s figures stay.</source>
        <translation>Die Bilanz aller Sitzungen löschen? Die Datei beginnt von vorn; die Zahlen dieser Sitzung bleiben erhalten.</translation>
    </message>
    <message>
        <source>Kept in %1 across runs.</source>
        <translation>Über alle Sitzungen in %1 gespeichert.</translation>
    </message>
    <message>
        <source>The record could not be written there: %1.</source>
        <translation>Die Bilanz konnte dort nicht geschrieben werden: %1.</translation>
    </message>
</context>
<context>
    <name>ucButton</name>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
</context>
<context>
    <name>ucDeal</name>
    <message>
        <source>Deal</source>
        <translation>Geben</translation>
    </message>
</context>
</TS>
