<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message>
        <source>.Orvat project</source>
        <translation>Projet .Orvat</translation>
    </message>
    <message>
        <source>License аgreement</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>%1 is &quot;freeware&quot;: you may play it, copy it and give it away without paying anyone. It comes &quot;AS IS&quot;, just as you find it.</source>
        <translation>%1 est un « graticiel »&#xa0;: vous pouvez y jouer, le copier et le donner sans rien payer à personne. Il est fourni « TEL QUEL », tel que vous le trouvez.</translation>
    </message>
    <message>
        <source>It is free software under the GNU General Public License, version 3 or any later version you choose. That licence lets you run, study, change and share %1.</source>
        <translation>C&apos;est un logiciel libre sous la licence publique générale GNU, version 3 ou toute version ultérieure de votre choix. Cette licence vous permet d&apos;exécuter, d&apos;étudier, de modifier et de partager %1.</translation>
    </message>
    <message>
        <source>If you pass on copies of %1 to others, changed or not, pass on the same freedoms with them: the licence and the source code.</source>
        <translation>Si vous transmettez des copies de %1, modifiées ou non, transmettez avec elles les mêmes libertés&#xa0;: la licence et le code source.</translation>
    </message>
    <message>
        <source>There is no warranty of any kind, as far as the law allows. The whole licence and the source code are at:</source>
        <translation>Il n&apos;y a aucune garantie d&apos;aucune sorte, dans la mesure permise par la loi. La licence complète et le code source se trouvent à l&apos;adresse&#xa0;:</translation>
    </message>
</context>
<context>
    <name>BackStack</name>
    <message numerus="yes">
        <source>Deck, %n card(s) left</source>
        <translation>
            <numerusform>Paquet, %n carte restante</numerusform>
            <numerusform>Paquet, %n cartes restantes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BalanceChart</name>
    <message>
        <source>Balance chart</source>
        <translation>Courbe du solde</translation>
    </message>
    <message>
        <source>No hand played yet</source>
        <translation>Aucune main jouée</translation>
    </message>
    <message>
        <source>From %1 to %2 coins over %3 hands</source>
        <translation>De %1 à %2 pièces en %3 mains</translation>
    </message>
    <message>
        <source>The balance shows here after the first hand.</source>
        <translation>Le solde s&apos;affiche ici après la première main.</translation>
    </message>
</context>
<context>
    <name>CardTable</name>
    <message>
        <source>Jacks or better</source>
        <translation>Valets et +</translation>
    </message>
    <message>
        <source>Kings or better</source>
        <translation>Rois et +</translation>
    </message>
    <message>
        <source>Wild royal flush</source>
        <comment>deuces-wild</comment>
        <translation>Royale + joker</translation>
    </message>
    <message>
        <source>Wild royal flush</source>
        <comment>joker</comment>
        <translation>Royale + joker</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: its rank, then its suit (&quot;Ace of spades&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1, wild</source>
        <translation>%1, joker</translation>
    </message>
    <message>
        <source>Face down card</source>
        <translation>Carte face cachée</translation>
    </message>
    <message>
        <source>%1, held</source>
        <translation>%1, gardée</translation>
    </message>
    <message>
        <source>None held</source>
        <translation>Aucune gardée</translation>
    </message>
    <message>
        <source>%1, held</source>
        <comment>the cards held</comment>
        <translation>%1, gardées</translation>
    </message>
    <message>
        <source>none drawn</source>
        <translation>aucune échangée</translation>
    </message>
    <message numerus="yes">
        <source>%n drawn</source>
        <translation>
            <numerusform>%n échangée</numerusform>
            <numerusform>%n échangées</numerusform>
        </translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Pas de gain</translation>
    </message>
    <message>
        <source>%1, wins %2</source>
        <translation>%1, gagne %2</translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>%n pièce</numerusform>
            <numerusform>%n pièces</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 coins</source>
        <translation>%1 pièces</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Royal flash</source>
        <translation>Quinte royale</translation>
    </message>
    <message>
        <source>Street flash</source>
        <translation>Quinte flush</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Quinte</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Double pair</source>
        <translation>Deux paires</translation>
    </message>
    <message>
        <source>Two of a kind</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Royal flush</source>
        <translation>Quinte royale</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Quinte flush</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Quinte</translation>
    </message>
    <message>
        <source>Two pair</source>
        <translation>Deux paires</translation>
    </message>
    <message>
        <source>Jacks or better</source>
        <translation>Valets ou mieux</translation>
    </message>
    <message>
        <source>Kings or better</source>
        <translation>Rois ou mieux</translation>
    </message>
    <message>
        <source>Four aces</source>
        <translation>Carré d&apos;as</translation>
    </message>
    <message>
        <source>Four 2s-4s</source>
        <translation>Carré de 2-4</translation>
    </message>
    <message>
        <source>Four 5s-Ks</source>
        <translation>Carré de 5-K</translation>
    </message>
    <message>
        <source>Four aces with a 2, 3 or 4</source>
        <translation>Carré d&apos;as avec un 2, 3 ou 4</translation>
    </message>
    <message>
        <source>Four aces + 2-4</source>
        <translation>Carré d&apos;as + 2-4</translation>
    </message>
    <message>
        <source>Four 2s-4s with an A, 2, 3 or 4</source>
        <translation>Carré de 2-4 avec un A, 2, 3 ou 4</translation>
    </message>
    <message>
        <source>Four 2-4s + A-4</source>
        <translation>Carré 2-4 + A-4</translation>
    </message>
    <message>
        <source>Natural royal flush</source>
        <translation>Quinte royale naturelle</translation>
    </message>
    <message>
        <source>Natural royal</source>
        <translation>Royale pure</translation>
    </message>
    <message>
        <source>Four deuces</source>
        <translation>Carré de 2</translation>
    </message>
    <message>
        <source>Wild royal flush</source>
        <translation>Quinte royale avec joker</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Cinq identiques</translation>
    </message>
    <message>
        <source>The table&apos;s own game</source>
        <translation>Le jeu de la table</translation>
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
        <translation>Joker Poker (rois ou mieux)</translation>
    </message>
    <message>
        <source>A pair of Jacks or better pays. The Ace is high only: A-2-3-4-5 is no straight.</source>
        <translation>Une paire de valets ou mieux paie. L&apos;as est seulement haut&#xa0;: A-2-3-4-5 n&apos;est pas une quinte.</translation>
    </message>
    <message>
        <source>A pair of Jacks or better pays. A-2-3-4-5 is a straight.</source>
        <translation>Une paire de valets ou mieux paie. A-2-3-4-5 est une quinte.</translation>
    </message>
    <message>
        <source>As Jacks or Better, but four of a kind pays more for Aces, and for Twos to Fours.</source>
        <translation>Comme Jacks or Better, mais le carré paie plus avec des as, et avec des 2 à 4.</translation>
    </message>
    <message>
        <source>Four Aces, and four Twos to Fours, pay more, and more again with an Ace, Two, Three or Four as the fifth card. Two pair pays only the bet back.</source>
        <translation>Le carré d&apos;as et les carrés de 2 à 4 paient plus, et plus encore avec un as, un 2, un 3 ou un 4 en cinquième carte. Deux paires ne rendent que la mise.</translation>
    </message>
    <message>
        <source>The four Twos are wild: each stands for whatever card makes the best hand. Three of a kind is the least hand that pays.</source>
        <translation>Les quatre 2 sont des jokers&#xa0;: chacun remplace la carte qui donne la meilleure main. Le brelan est la plus petite main payante.</translation>
    </message>
    <message>
        <source>53 cards: the joker is wild and stands for whatever card makes the best hand. A pair of Kings or better pays.</source>
        <translation>53 cartes&#xa0;: le joker remplace la carte qui donne la meilleure main. Une paire de rois ou mieux paie.</translation>
    </message>
    <message>
        <source>Double-up: the hidden card comes from a plain deck of 52 cards in every game, so the joker never comes up there and a Two is a Two.</source>
        <translation>Double&#xa0;: dans tous les jeux, la carte cachée vient d&apos;un jeu ordinaire de 52 cartes&#xa0;; le joker n&apos;y sort donc jamais et un 2 reste un 2.</translation>
    </message>
    <message>
        <source>the file is gone</source>
        <translation>le fichier a disparu</translation>
    </message>
    <message>
        <source>the file is far larger than a saved game</source>
        <translation>le fichier est bien plus gros qu&apos;une partie enregistrée</translation>
    </message>
    <message>
        <source>the file is not a saved game</source>
        <translation>le fichier n&apos;est pas une partie enregistrée</translation>
    </message>
    <message>
        <source>the file names no game</source>
        <translation>le fichier ne nomme aucun jeu</translation>
    </message>
    <message>
        <source>the game %1 is not one this program knows</source>
        <translation>ce programme ne connaît pas le jeu %1</translation>
    </message>
    <message>
        <source>the file is of version %1, which this program cannot read</source>
        <translation>le fichier est de la version %1, que ce programme ne sait pas lire</translation>
    </message>
    <message>
        <source>CurrentCard %1 is not a deck position from 1 to %2</source>
        <translation>CurrentCard %1 n&apos;est pas une position du paquet de 1 à %2</translation>
    </message>
    <message>
        <source>%1 %2 is not a card from 1 to 52</source>
        <translation>%1 %2 n&apos;est pas une carte de 1 à 52</translation>
    </message>
    <message>
        <source>the deck holds %1 cards, not %2</source>
        <translation>le paquet contient %1 cartes, et non %2</translation>
    </message>
    <message>
        <source>the balance %1 is not a whole number of coins from 0 to %2</source>
        <translation>le solde %1 n&apos;est pas un nombre entier de pièces de 0 à %2</translation>
    </message>
    <message>
        <source>the bet %1 is not a whole number of coins</source>
        <translation>la mise %1 n&apos;est pas un nombre entier de pièces</translation>
    </message>
    <message>
        <source>the deck position %1 is outside 1 to %2</source>
        <translation>la position %1 dans le paquet n&apos;est pas comprise entre 1 et %2</translation>
    </message>
    <message>
        <source>the card at deck position %1 is %2, not a card</source>
        <translation>à la position %1 du paquet se trouve %2, qui n&apos;est pas une carte</translation>
    </message>
    <message>
        <source>the card %1 is in the deck twice</source>
        <translation>la carte %1 figure deux fois dans le paquet</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the file is far larger than it should be</source>
        <translation>le fichier est bien plus gros qu&apos;il ne devrait</translation>
    </message>
    <message>
        <source>the file would grow too large</source>
        <translation>le fichier deviendrait trop gros</translation>
    </message>
    <message>
        <source>The record of your play in %1 could not be read (%2). It was moved to %3, and a fresh record started.</source>
        <translation>Le bilan de votre jeu dans %1 n&apos;a pas pu être lu (%2). Il a été déplacé vers %3, et un nouveau bilan a été commencé.</translation>
    </message>
    <message>
        <source>The record of your play in %1 could not be read (%2) nor moved aside. It is left as it is, and this run&apos;s play is not kept.</source>
        <translation>Le bilan de votre jeu dans %1 n&apos;a pu être ni lu (%2) ni mis de côté. Il reste tel quel, et le jeu de cette session n&apos;est pas conservé.</translation>
    </message>
    <message>
        <source>The record of your play could not be written to %1 (%2). Play goes on; the hands are written with the next hand that can be.</source>
        <translation>Le bilan de votre jeu n&apos;a pas pu être écrit dans %1 (%2). Le jeu continue&#xa0;; les mains seront écrites avec la prochaine main qui pourra l&apos;être.</translation>
    </message>
    <message>
        <source>no record of this game, or another version</source>
        <translation>pas un bilan de ce jeu, ou d&apos;une autre version</translation>
    </message>
    <message>
        <source>the file is larger than any record</source>
        <translation>le fichier est plus gros que n&apos;importe quel bilan</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the line is not ended (the file is cut)</source>
        <translation>la ligne n&apos;est pas terminée (le fichier est tronqué)</translation>
    </message>
    <message>
        <source>an empty item</source>
        <translation>un élément vide</translation>
    </message>
    <message>
        <source>%1 expected</source>
        <translation>%1 attendu</translation>
    </message>
    <message>
        <source>not %1 items</source>
        <translation>pas %1 éléments</translation>
    </message>
    <message>
        <source>not a whole number from %1 to %2</source>
        <translation>pas un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>not a number from %1 to %2</source>
        <translation>pas un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>a card twice in a hand</source>
        <translation>une carte deux fois dans une main</translation>
    </message>
    <message>
        <source>no warning of the trainer</source>
        <translation>pas un avertissement de l&apos;entraîneur</translation>
    </message>
    <message>
        <source>the record of another table</source>
        <translation>le bilan d&apos;une autre table</translation>
    </message>
    <message>
        <source>a draw cannot follow that warning</source>
        <translation>un échange ne peut pas suivre cet avertissement</translation>
    </message>
    <message>
        <source>more wins than hands</source>
        <translation>plus de gains que de mains</translation>
    </message>
    <message>
        <source>too many spans</source>
        <translation>trop de tranches</translation>
    </message>
    <message>
        <source>the chart&apos;s spans do not fit together</source>
        <translation>les tranches du graphique ne se raccordent pas</translation>
    </message>
    <message>
        <source>more mistakes than are kept</source>
        <translation>plus d&apos;erreurs qu&apos;il n&apos;en est conservé</translation>
    </message>
    <message>
        <source>more holds waiting than are kept</source>
        <translation>plus de choix en attente qu&apos;il n&apos;en est conservé</translation>
    </message>
    <message>
        <source>&quot;draw&quot; or &quot;back&quot;, as the warning allows</source>
        <translation>« draw » ou « back », selon ce que permet l&apos;avertissement</translation>
    </message>
    <message>
        <source>more after the end</source>
        <translation>du contenu après la fin</translation>
    </message>
    <message>
        <source>The folder could not be made:</source>
        <translation>Le dossier n&apos;a pas pu être créé&#xa0;:</translation>
    </message>
    <message>
        <source>The shortcut could not be written:</source>
        <translation>Le raccourci n&apos;a pas pu être écrit&#xa0;:</translation>
    </message>
    <message>
        <source>The shortcut could not be marked executable:</source>
        <translation>Le raccourci n&apos;a pas pu être rendu exécutable&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CostlyDrawBox</name>
    <message>
        <source>(draw five)</source>
        <translation>(échanger les cinq)</translation>
    </message>
    <message>
        <source>Costly draw</source>
        <translation>Échange coûteux</translation>
    </message>
    <message>
        <source>Your holds:  %1
return %2 coins on average for the bet of %3.

The best holds:  %4
return %5 coins.

This draw gives away %6 coins on average.</source>
        <translation>Vos cartes gardées&#xa0;:  %1
rapportent en moyenne %2 pièces pour une mise de %3.

Le meilleur choix&#xa0;:  %4
rapporte %5 pièces.

Cet échange perd en moyenne %6 pièces.</translation>
    </message>
    <message>
        <source>Your holds: %1. They return %2 coins on average for the bet of %3. The best holds: %4. They return %5 coins. This draw gives away %6 coins on average.</source>
        <translation>Vos cartes gardées&#xa0;: %1. Elles rapportent en moyenne %2 pièces pour une mise de %3. Le meilleur choix&#xa0;: %4. Il rapporte %5 pièces. Cet échange perd en moyenne %6 pièces.</translation>
    </message>
    <message>
        <source>&amp;Draw anyway</source>
        <translation>É&amp;changer quand même</translation>
    </message>
    <message>
        <source>&amp;Hold the best</source>
        <translation>&amp;Garder le meilleur</translation>
    </message>
    <message>
        <source>&amp;Change holds</source>
        <translation>&amp;Modifier le choix</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Hold %1</source>
        <translation>Garder %1</translation>
    </message>
    <message>
        <source>Hold card %1</source>
        <translation>Garder la carte %1</translation>
    </message>
    <message>
        <source>%1, held</source>
        <translation>%1, gardée</translation>
    </message>
    <message>
        <source>%1, not held</source>
        <translation>%1, non gardée</translation>
    </message>
    <message>
        <source>Coins: %1</source>
        <translation>Pièces&#xa0;: %1</translation>
    </message>
    <message>
        <source>You coins</source>
        <translation>Vos pièces</translation>
    </message>
    <message>
        <source>Your coins</source>
        <translation>Vos pièces</translation>
    </message>
    <message>
        <source>You rate</source>
        <translation>Votre mise</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Coins on the next hand, 1 to 100</source>
        <translation>Pièces misées sur la prochaine main, de 1 à 100</translation>
    </message>
    <message>
        <source>Press key &apos;%1&apos;</source>
        <translation>Appuyez sur la touche « %1 »</translation>
    </message>
    <message>
        <source>Deals five cards, then replaces those not held (Enter)</source>
        <translation>Distribue cinq cartes, puis remplace celles qui ne sont pas gardées (Entrée)</translation>
    </message>
    <message>
        <source>Last hand: %1.</source>
        <translation>Dernière main&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Coins: %1.</source>
        <translation>Pièces&#xa0;: %1.</translation>
    </message>
    <message>
        <source>You take %1.</source>
        <translation>Vous encaissez %1.</translation>
    </message>
    <message>
        <source>You take nothing.</source>
        <translation>Vous n&apos;encaissez rien.</translation>
    </message>
    <message>
        <source>Your choices could not be saved in %1 (%2). They hold until the game ends.</source>
        <translation>Vos choix n&apos;ont pas pu être enregistrés dans %1 (%2). Ils restent valables jusqu&apos;à la fin du jeu.</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>You lose. Start new game?</source>
        <translation>Perdu. Commencer une nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Start new game?</source>
        <translation>Commencer une nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <source>Save this game?</source>
        <translation>Enregistrer cette partie&#xa0;?</translation>
    </message>
    <message>
        <source>Game loaded</source>
        <translation>Partie chargée</translation>
    </message>
    <message>
        <source>Game saved.</source>
        <translation>Partie enregistrée.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Load game...</source>
        <translation>Charger une partie...</translation>
    </message>
    <message>
        <source>Save game...</source>
        <translation>Enregistrer la partie...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Make shortcut...</source>
        <translation>Créer un raccourci...</translation>
    </message>
    <message>
        <source>...to desktop</source>
        <translation>...sur le bureau</translation>
    </message>
    <message>
        <source>...to menu &quot;START&quot;</source>
        <translation>...dans le menu « DÉMARRER »</translation>
    </message>
    <message>
        <source>Hint...</source>
        <translation>Conseil...</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistiques...</translation>
    </message>
    <message>
        <source>Warn before a costly draw</source>
        <translation>Avertir avant un échange coûteux</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Desktop&apos;s language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Rules...</source>
        <translation>Règles...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>%1. Coins: %2.</source>
        <translation>%1. Pièces&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Double</source>
        <translation>Doubler</translation>
    </message>
    <message>
        <source>You won:</source>
        <translation>Gain&#xa0;:</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Press key &apos;Page Up&apos;</source>
        <translation>Appuyez sur la touche « Page précédente »</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Press key &apos;Page Down&apos;</source>
        <translation>Appuyez sur la touche « Page suivante »</translation>
    </message>
    <message>
        <source>Take coins</source>
        <translation>Encaisser</translation>
    </message>
    <message>
        <source>Press key &apos;Esc&apos;</source>
        <translation>Appuyez sur la touche « Échap »</translation>
    </message>
    <message>
        <source>%1. You win: %2.</source>
        <translation>%1. Gagné&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1. You lose.</source>
        <translation>%1. Perdu.</translation>
    </message>
    <message>
        <source>You won: %1</source>
        <translation>Gain&#xa0;: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Rules: %1</source>
        <translation>Règles&#xa0;: %1</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Combinaison</translation>
    </message>
    <message>
        <source>Times the bet</source>
        <translation>Multiple de la mise</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Save slots</source>
        <translation>Emplacements de sauvegarde</translation>
    </message>
    <message>
        <source>Chosen slot</source>
        <translation>Emplacement choisi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Crédit&#xa0;:</translation>
    </message>
    <message>
        <source>Cash: none</source>
        <translation>Crédit&#xa0;: aucun</translation>
    </message>
    <message>
        <source>Game:</source>
        <translation>Jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Game: none</source>
        <translation>Jeu&#xa0;: aucun</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Emplacement %1</translation>
    </message>
    <message>
        <source>Slot %1 (Empty)</source>
        <translation>Emplacement %1 (vide)</translation>
    </message>
    <message>
        <source>%1, cash: %2</source>
        <translation>%1, crédit&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cash: %1</source>
        <translation>Crédit&#xa0;: %1</translation>
    </message>
    <message>
        <source>unknown %1</source>
        <translation>inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Resave this slot?</source>
        <translation>Écraser cet emplacement&#xa0;?</translation>
    </message>
    <message>
        <source>Slot %1 could not be saved in %2</source>
        <translation>L&apos;emplacement %1 n&apos;a pas pu être enregistré dans %2</translation>
    </message>
    <message>
        <source>Slot %1 could not be loaded</source>
        <translation>L&apos;emplacement %1 n&apos;a pas pu être chargé</translation>
    </message>
    <message>
        <source>the game in it does not fit the table</source>
        <translation>la partie qu&apos;il contient ne convient pas à la table</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>HintWindow</name>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Dealt %1, bet %2
Working out the holds...</source>
        <translation>Donne&#xa0;: %1, mise %2
Calcul des cartes à garder...</translation>
    </message>
    <message>
        <source>Dealt %1. Bet %2. Working out the holds.</source>
        <translation>Donne&#xa0;: %1. Mise %2. Calcul des cartes à garder.</translation>
    </message>
    <message>
        <source>Holds, best first</source>
        <translation>Choix, le meilleur d&apos;abord</translation>
    </message>
    <message>
        <source>Cards held</source>
        <translation>Cartes gardées</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Gain moyen</translation>
    </message>
    <message>
        <source>Hold the best</source>
        <translation>Garder le meilleur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Dealt %1, bet %2
Best: %3, %4 coins on average</source>
        <translation>Donne&#xa0;: %1, mise %2
Meilleur choix&#xa0;: %3, %4 pièces en moyenne</translation>
    </message>
    <message>
        <source>Dealt %1. Bet %2. Best: %3, %4 coins on average.</source>
        <translation>Donne&#xa0;: %1. Mise %2. Meilleur choix&#xa0;: %3, %4 pièces en moyenne.</translation>
    </message>
    <message>
        <source>(draw five)</source>
        <translation>(échanger les cinq)</translation>
    </message>
    <message>
        <source>held now</source>
        <translation>gardées maintenant</translation>
    </message>
    <message>
        <source>best</source>
        <translation>le meilleur</translation>
    </message>
    <message>
        <source>held now</source>
        <comment>the list&apos;s short marker</comment>
        <translation>actuel</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Five-card draw video poker: hold, draw and double up</source>
        <translation>Vidéo poker à cinq cartes&#xa0;: garder, échanger et doubler</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Site web</translation>
    </message>
</context>
<context>
    <name>PayTablePage</name>
    <message>
        <source>This game</source>
        <translation>Ce jeu</translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation>Table de gains</translation>
    </message>
    <message>
        <source>Your own</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>%1 pays</source>
        <translation>%1 paie</translation>
    </message>
    <message>
        <source>A pair of Jacks or better</source>
        <translation>Une paire de valets ou mieux</translation>
    </message>
    <message>
        <source>A-2-3-4-5 counts as a straight</source>
        <translation>A-2-3-4-5 compte comme quinte</translation>
    </message>
    <message>
        <source>This game counts the Ace high only: A-2-3-4-5 is no straight, and in one suit a Flash. Published tables count it as a straight, and in one suit as a straight flush.</source>
        <translation>Ce jeu ne compte l&apos;as que haut&#xa0;: A-2-3-4-5 n&apos;est pas une quinte, et dans une seule couleur c&apos;est une couleur. Les tables publiées le comptent comme quinte, et dans une seule couleur comme quinte flush.</translation>
    </message>
    <message>
        <source>Working out every deal</source>
        <translation>Calcul de toutes les donnes</translation>
    </message>
    <message>
        <source>Final hands with best play</source>
        <translation>Mains finales avec le meilleur jeu</translation>
    </message>
    <message>
        <source>Working out every deal...</source>
        <translation>Calcul de toutes les donnes...</translation>
    </message>
    <message>
        <source>Return with best play: %1 % of the bet (%2 coins per coin).</source>
        <translation>Retour avec le meilleur jeu&#xa0;: %1 % de la mise (%2 pièces par pièce).</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Pas de gain</translation>
    </message>
    <message>
        <source>Final hand</source>
        <translation>Main finale</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Paie</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilité</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>Pravila</name>
    <message>
        <source>Payout table</source>
        <translation>Table des gains</translation>
    </message>
    <message>
        <source>Win: %1</source>
        <translation>Gain&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <source>Drew anyway</source>
        <translation>Échangé quand même</translation>
    </message>
    <message>
        <source>Changed the holds</source>
        <translation>Choix modifié</translation>
    </message>
    <message>
        <source>Held the best</source>
        <translation>Meilleur gardé</translation>
    </message>
    <message>
        <source>Statistics report</source>
        <translation>Rapport statistique</translation>
    </message>
    <message>
        <source>This pay table with best play</source>
        <translation>Cette table de gains avec le meilleur jeu</translation>
    </message>
    <message>
        <source>Working out every deal...</source>
        <translation>Calcul de toutes les donnes...</translation>
    </message>
    <message>
        <source>Long-run return with best play: %1 of the bet (%2 coins per coin).</source>
        <translation>Retour à long terme avec le meilleur jeu&#xa0;: %1 de la mise (%2 pièces par pièce).</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Pas de gain</translation>
    </message>
    <message>
        <source>Final hands</source>
        <translation>Mains finales</translation>
    </message>
    <message>
        <source>Final hand</source>
        <translation>Main finale</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Paie</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilité</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Double-up</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>A guess wins on 7 of the 13 ranks and doubles the stake: on average it returns 14/13 of it, %1 coins per coin (%2 more than taking the coins).</source>
        <translation>Un pari gagne sur 7 des 13 rangs et double l&apos;enjeu&#xa0;: en moyenne, il en rend les 14/13, soit %1 pièces par pièce (%2 de plus qu&apos;en encaissant).</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Indicateur</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Mains jouées</translation>
    </message>
    <message>
        <source>Coins bet</source>
        <translation>Pièces misées</translation>
    </message>
    <message>
        <source>Coins won by the table</source>
        <translation>Pièces gagnées à la table</translation>
    </message>
    <message>
        <source>Coins paid after the double-up</source>
        <translation>Pièces payées après le double</translation>
    </message>
    <message>
        <source>Your return</source>
        <translation>Votre retour</translation>
    </message>
    <message>
        <source>Return of your holds</source>
        <translation>Retour de vos choix</translation>
    </message>
    <message>
        <source>Return of the best holds on these deals</source>
        <translation>Retour des meilleurs choix sur ces donnes</translation>
    </message>
    <message>
        <source>Expected coins of your holds</source>
        <translation>Pièces attendues de vos choix</translation>
    </message>
    <message>
        <source>Expected coins of the best holds</source>
        <translation>Pièces attendues des meilleurs choix</translation>
    </message>
    <message>
        <source>Given away by other holds</source>
        <translation>Perdu par d&apos;autres choix</translation>
    </message>
    <message>
        <source>Hands not held the best way</source>
        <translation>Mains sans le meilleur choix</translation>
    </message>
    <message>
        <source>Holds not played best (the last %1, latest first)</source>
        <translation>Choix non optimaux (les %1 derniers, le plus récent d&apos;abord)</translation>
    </message>
    <message>
        <source>None yet.</source>
        <translation>Aucun pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Holds not played best</source>
        <translation>Choix non optimaux</translation>
    </message>
    <message>
        <source>Dealt</source>
        <translation>Donne</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Gardées</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Entraîneur</translation>
    </message>
    <message>
        <source>Given away</source>
        <translation>Perdu</translation>
    </message>
</context>
<context>
    <name>StartingForm</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Statistics: %1</source>
        <translation>Statistiques&#xa0;: %1</translation>
    </message>
    <message>
        <source>Statistics pages</source>
        <translation>Pages de statistiques</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Cette session</translation>
    </message>
    <message>
        <source>All runs</source>
        <translation>Toutes les sessions</translation>
    </message>
    <message>
        <source>Pay tables</source>
        <translation>Tables de gains</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Reset record...</source>
        <translation>Effacer le bilan...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Reset record</source>
        <translation>Effacer le bilan</translation>
    </message>
    <message>
        <source>Clear the record of all runs? Its file starts afresh; this run&apos;s figures stay.</source>
        <translation>Effacer le bilan de toutes les sessions&#xa0;? Son fichier repart de zéro&#xa0;; les chiffres de cette session restent.</translation>
    </message>
    <message>
        <source>Kept in %1 across runs.</source>
        <translation>Conservé dans %1 d&apos;une session à l&apos;autre.</translation>
    </message>
    <message>
        <source>The record could not be written there: %1.</source>
        <translation>Le bilan n&apos;a pas pu y être écrit&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>ucButton</name>
    <message>
        <source>Hold</source>
        <translation>Garder</translation>
    </message>
</context>
<context>
    <name>ucDeal</name>
    <message>
        <source>Deal</source>
        <translation>Distribuer</translation>
    </message>
</context>
</TS>
