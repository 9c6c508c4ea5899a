<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Versión %1.%2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>.Orvat project</source>
        <translation>Proyecto .Orvat</translation>
    </message>
    <message>
        <source>License аgreement</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>%1 is &quot;freeware&quot;: you may play it, copy it and give it away without paying anyone. It comes &quot;AS IS&quot;, just as you find it.</source>
        <translation>%1 es «freeware»: puedes jugarlo, copiarlo y regalarlo sin pagar a nadie. Se ofrece «TAL CUAL», tal como lo encuentras.</translation>
    </message>
    <message>
        <source>It is free software under the GNU General Public License, version 3 or any later version you choose. That licence lets you run, study, change and share %1.</source>
        <translation>Es software libre bajo la Licencia Pública General de GNU, versión 3 o cualquier versión posterior que elijas. Esa licencia te permite ejecutar, estudiar, modificar y compartir %1.</translation>
    </message>
    <message>
        <source>If you pass on copies of %1 to others, changed or not, pass on the same freedoms with them: the licence and the source code.</source>
        <translation>Si pasas copias de %1 a otros, modificadas o no, pasa con ellas las mismas libertades: la licencia y el código fuente.</translation>
    </message>
    <message>
        <source>There is no warranty of any kind, as far as the law allows. The whole licence and the source code are at:</source>
        <translation>No hay garantía de ningún tipo, en la medida en que la ley lo permita. La licencia completa y el código fuente están en:</translation>
    </message>
</context>
<context>
    <name>BackStack</name>
    <message numerus="yes">
        <source>Deck, %n card(s) left</source>
        <translation>
            <numerusform>Mazo, queda %n carta</numerusform>
            <numerusform>Mazo, quedan %n cartas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BalanceChart</name>
    <message>
        <source>Balance chart</source>
        <translation>Gráfico del saldo</translation>
    </message>
    <message>
        <source>No hand played yet</source>
        <translation>Aún no se ha jugado ninguna mano</translation>
    </message>
    <message>
        <source>From %1 to %2 coins over %3 hands</source>
        <translation>De %1 a %2 monedas en %3 manos</translation>
    </message>
    <message>
        <source>The balance shows here after the first hand.</source>
        <translation>El saldo aparece aquí tras la primera mano.</translation>
    </message>
</context>
<context>
    <name>CardTable</name>
    <message>
        <source>Jacks or better</source>
        <translation>Jotas o mejor</translation>
    </message>
    <message>
        <source>Kings or better</source>
        <translation>Reyes o mejor</translation>
    </message>
    <message>
        <source>Wild royal flush</source>
        <comment>deuces-wild</comment>
        <translation>Real + comodín</translation>
    </message>
    <message>
        <source>Wild royal flush</source>
        <comment>joker</comment>
        <translation>Real + comodín</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Diez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Comodín</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: its rank, then its suit (&quot;Ace of spades&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1, wild</source>
        <translation>%1, comodín</translation>
    </message>
    <message>
        <source>Face down card</source>
        <translation>Carta boca abajo</translation>
    </message>
    <message>
        <source>%1, held</source>
        <translation>%1, mantenida</translation>
    </message>
    <message>
        <source>None held</source>
        <translation>Ninguna mantenida</translation>
    </message>
    <message>
        <source>%1, held</source>
        <comment>the cards held</comment>
        <translation>%1, mantenidas</translation>
    </message>
    <message>
        <source>none drawn</source>
        <translation>ninguna cambiada</translation>
    </message>
    <message numerus="yes">
        <source>%n drawn</source>
        <translation>
            <numerusform>%n cambiada</numerusform>
            <numerusform>%n cambiadas</numerusform>
        </translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Sin premio</translation>
    </message>
    <message>
        <source>%1, wins %2</source>
        <translation>%1, gana %2</translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>%n moneda</numerusform>
            <numerusform>%n monedas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 coins</source>
        <translation>%1 monedas</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Royal flash</source>
        <translation>Escalera real</translation>
    </message>
    <message>
        <source>Street flash</source>
        <translation>Escalera color</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Póker</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Double pair</source>
        <translation>Doble pareja</translation>
    </message>
    <message>
        <source>Two of a kind</source>
        <translation>Pareja</translation>
    </message>
    <message>
        <source>Royal flush</source>
        <translation>Escalera real</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Escalera color</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>Two pair</source>
        <translation>Doble pareja</translation>
    </message>
    <message>
        <source>Jacks or better</source>
        <translation>Jotas o mejor</translation>
    </message>
    <message>
        <source>Kings or better</source>
        <translation>Reyes o mejor</translation>
    </message>
    <message>
        <source>Four aces</source>
        <translation>Póker de ases</translation>
    </message>
    <message>
        <source>Four 2s-4s</source>
        <translation>Póker de 2-4</translation>
    </message>
    <message>
        <source>Four 5s-Ks</source>
        <translation>Póker de 5-K</translation>
    </message>
    <message>
        <source>Four aces with a 2, 3 or 4</source>
        <translation>Póker de ases con un 2, 3 o 4</translation>
    </message>
    <message>
        <source>Four aces + 2-4</source>
        <translation>4 ases + 2-4</translation>
    </message>
    <message>
        <source>Four 2s-4s with an A, 2, 3 or 4</source>
        <translation>Póker de 2-4 con un A, 2, 3 o 4</translation>
    </message>
    <message>
        <source>Four 2-4s + A-4</source>
        <translation>Póker 2-4 + A-4</translation>
    </message>
    <message>
        <source>Natural royal flush</source>
        <translation>Escalera real natural</translation>
    </message>
    <message>
        <source>Natural royal</source>
        <translation>Real natural</translation>
    </message>
    <message>
        <source>Four deuces</source>
        <translation>Póker de doses</translation>
    </message>
    <message>
        <source>Wild royal flush</source>
        <translation>Escalera real con comodín</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Repóker</translation>
    </message>
    <message>
        <source>The table&apos;s own game</source>
        <translation>El juego de la mesa</translation>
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
        <translation>Joker Poker (reyes o mejor)</translation>
    </message>
    <message>
        <source>A pair of Jacks or better pays. The Ace is high only: A-2-3-4-5 is no straight.</source>
        <translation>Paga una pareja de jotas o mejor. El as solo vale alto: A-2-3-4-5 no es escalera.</translation>
    </message>
    <message>
        <source>A pair of Jacks or better pays. A-2-3-4-5 is a straight.</source>
        <translation>Paga una pareja de jotas o mejor. A-2-3-4-5 es escalera.</translation>
    </message>
    <message>
        <source>As Jacks or Better, but four of a kind pays more for Aces, and for Twos to Fours.</source>
        <translation>Como Jacks or Better, pero el póker paga más con ases, y con doses a cuatros.</translation>
    </message>
    <message>
        <source>Four Aces, and four Twos to Fours, pay more, and more again with an Ace, Two, Three or Four as the fifth card. Two pair pays only the bet back.</source>
        <translation>El póker de ases y los de doses a cuatros pagan más, y más aún con un as, un dos, un tres o un cuatro como quinta carta. La doble pareja solo devuelve la apuesta.</translation>
    </message>
    <message>
        <source>The four Twos are wild: each stands for whatever card makes the best hand. Three of a kind is the least hand that pays.</source>
        <translation>Los cuatro doses son comodines: cada uno vale por la carta que dé la mejor mano. El trío es la mano más baja que paga.</translation>
    </message>
    <message>
        <source>53 cards: the joker is wild and stands for whatever card makes the best hand. A pair of Kings or better pays.</source>
        <translation>53 cartas: el comodín vale por la carta que dé la mejor mano. Paga una pareja de reyes o mejor.</translation>
    </message>
    <message>
        <source>Double-up: the hidden card comes from a plain deck of 52 cards in every game, so the joker never comes up there and a Two is a Two.</source>
        <translation>Doblar: en todos los juegos la carta oculta sale de una baraja normal de 52 cartas, así que el comodín nunca aparece y un dos es un dos.</translation>
    </message>
    <message>
        <source>the file is gone</source>
        <translation>el archivo ya no existe</translation>
    </message>
    <message>
        <source>the file is far larger than a saved game</source>
        <translation>el archivo es mucho mayor que una partida guardada</translation>
    </message>
    <message>
        <source>the file is not a saved game</source>
        <translation>el archivo no es una partida guardada</translation>
    </message>
    <message>
        <source>the file names no game</source>
        <translation>el archivo no indica ningún juego</translation>
    </message>
    <message>
        <source>the game %1 is not one this program knows</source>
        <translation>este programa no conoce el juego %1</translation>
    </message>
    <message>
        <source>the file is of version %1, which this program cannot read</source>
        <translation>el archivo es de la versión %1, que este programa no puede leer</translation>
    </message>
    <message>
        <source>CurrentCard %1 is not a deck position from 1 to %2</source>
        <translation>CurrentCard %1 no es una posición del mazo entre 1 y %2</translation>
    </message>
    <message>
        <source>%1 %2 is not a card from 1 to 52</source>
        <translation>%1 %2 no es una carta entre 1 y 52</translation>
    </message>
    <message>
        <source>the deck holds %1 cards, not %2</source>
        <translation>el mazo tiene %1 cartas, no %2</translation>
    </message>
    <message>
        <source>the balance %1 is not a whole number of coins from 0 to %2</source>
        <translation>el saldo %1 no es un número entero de monedas entre 0 y %2</translation>
    </message>
    <message>
        <source>the bet %1 is not a whole number of coins</source>
        <translation>la apuesta %1 no es un número entero de monedas</translation>
    </message>
    <message>
        <source>the deck position %1 is outside 1 to %2</source>
        <translation>la posición %1 del mazo no está entre 1 y %2</translation>
    </message>
    <message>
        <source>the card at deck position %1 is %2, not a card</source>
        <translation>en la posición %1 del mazo hay un %2, que no es una carta</translation>
    </message>
    <message>
        <source>the card %1 is in the deck twice</source>
        <translation>la carta %1 está dos veces en el mazo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the file is far larger than it should be</source>
        <translation>el archivo es mucho mayor de lo que debería</translation>
    </message>
    <message>
        <source>the file would grow too large</source>
        <translation>el archivo crecería demasiado</translation>
    </message>
    <message>
        <source>The record of your play in %1 could not be read (%2). It was moved to %3, and a fresh record started.</source>
        <translation>No se pudo leer el historial de tu juego en %1 (%2). Se ha movido a %3 y se ha empezado un historial nuevo.</translation>
    </message>
    <message>
        <source>The record of your play in %1 could not be read (%2) nor moved aside. It is left as it is, and this run&apos;s play is not kept.</source>
        <translation>No se pudo leer el historial de tu juego en %1 (%2) ni apartarlo. Se deja como está, y el juego de esta sesión no se guarda.</translation>
    </message>
    <message>
        <source>The record of your play could not be written to %1 (%2). Play goes on; the hands are written with the next hand that can be.</source>
        <translation>No se pudo escribir el historial de tu juego en %1 (%2). El juego sigue; las manos se escribirán con la próxima mano que se pueda.</translation>
    </message>
    <message>
        <source>no record of this game, or another version</source>
        <translation>no es un historial de este juego, o es de otra versión</translation>
    </message>
    <message>
        <source>the file is larger than any record</source>
        <translation>el archivo es mayor que cualquier historial</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>the line is not ended (the file is cut)</source>
        <translation>la línea no termina (el archivo está cortado)</translation>
    </message>
    <message>
        <source>an empty item</source>
        <translation>un elemento vacío</translation>
    </message>
    <message>
        <source>%1 expected</source>
        <translation>se esperaba %1</translation>
    </message>
    <message>
        <source>not %1 items</source>
        <translation>no hay %1 elementos</translation>
    </message>
    <message>
        <source>not a whole number from %1 to %2</source>
        <translation>no es un número entero entre %1 y %2</translation>
    </message>
    <message>
        <source>not a number from %1 to %2</source>
        <translation>no es un número entre %1 y %2</translation>
    </message>
    <message>
        <source>a card twice in a hand</source>
        <translation>una carta repetida en una mano</translation>
    </message>
    <message>
        <source>no warning of the trainer</source>
        <translation>no es un aviso del entrenador</translation>
    </message>
    <message>
        <source>the record of another table</source>
        <translation>el historial de otra mesa</translation>
    </message>
    <message>
        <source>a draw cannot follow that warning</source>
        <translation>un cambio no puede seguir a ese aviso</translation>
    </message>
    <message>
        <source>more wins than hands</source>
        <translation>más premios que manos</translation>
    </message>
    <message>
        <source>too many spans</source>
        <translation>demasiados tramos</translation>
    </message>
    <message>
        <source>the chart&apos;s spans do not fit together</source>
        <translation>los tramos del gráfico no encajan</translation>
    </message>
    <message>
        <source>more mistakes than are kept</source>
        <translation>más errores de los que se guardan</translation>
    </message>
    <message>
        <source>more holds waiting than are kept</source>
        <translation>más elecciones pendientes de las que se guardan</translation>
    </message>
    <message>
        <source>&quot;draw&quot; or &quot;back&quot;, as the warning allows</source>
        <translation>«draw» o «back», según lo que permita el aviso</translation>
    </message>
    <message>
        <source>more after the end</source>
        <translation>hay algo más después del final</translation>
    </message>
    <message>
        <source>The folder could not be made:</source>
        <translation>No se pudo crear la carpeta:</translation>
    </message>
    <message>
        <source>The shortcut could not be written:</source>
        <translation>No se pudo escribir el acceso directo:</translation>
    </message>
    <message>
        <source>The shortcut could not be marked executable:</source>
        <translation>No se pudo marcar como ejecutable el acceso directo:</translation>
    </message>
</context>
<context>
    <name>CostlyDrawBox</name>
    <message>
        <source>(draw five)</source>
        <translation>(cambiar las cinco)</translation>
    </message>
    <message>
        <source>Costly draw</source>
        <translation>Cambio costoso</translation>
    </message>
    <message>
        <source>Your holds:  %1
return %2 coins on average for the bet of %3.

The best holds:  %4
return %5 coins.

This draw gives away %6 coins on average.</source>
        <translation>Tu elección:  %1
devuelve de media %2 monedas con una apuesta de %3.

La mejor elección:  %4
devuelve %5 monedas.

Este cambio pierde de media %6 monedas.</translation>
    </message>
    <message>
        <source>Your holds: %1. They return %2 coins on average for the bet of %3. The best holds: %4. They return %5 coins. This draw gives away %6 coins on average.</source>
        <translation>Tu elección: %1. Devuelve de media %2 monedas con una apuesta de %3. La mejor elección: %4. Devuelve %5 monedas. Este cambio pierde de media %6 monedas.</translation>
    </message>
    <message>
        <source>&amp;Draw anyway</source>
        <translation>&amp;Cambiar de todos modos</translation>
    </message>
    <message>
        <source>&amp;Hold the best</source>
        <translation>&amp;Mantener lo mejor</translation>
    </message>
    <message>
        <source>&amp;Change holds</source>
        <translation>&amp;Volver a elegir</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Hold %1</source>
        <translation>Mantener %1</translation>
    </message>
    <message>
        <source>Hold card %1</source>
        <translation>Mantener la carta %1</translation>
    </message>
    <message>
        <source>%1, held</source>
        <translation>%1, mantenida</translation>
    </message>
    <message>
        <source>%1, not held</source>
        <translation>%1, no mantenida</translation>
    </message>
    <message>
        <source>Coins: %1</source>
        <translation>Monedas: %1</translation>
    </message>
    <message>
        <source>You coins</source>
        <translation>Tus monedas</translation>
    </message>
    <message>
        <source>Your coins</source>
        <translation>Tus monedas</translation>
    </message>
    <message>
        <source>You rate</source>
        <translation>Tu apuesta</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Coins on the next hand, 1 to 100</source>
        <translation>Monedas para la próxima mano, de 1 a 100</translation>
    </message>
    <message>
        <source>Press key &apos;%1&apos;</source>
        <translation>Pulsa la tecla «%1»</translation>
    </message>
    <message>
        <source>Deals five cards, then replaces those not held (Enter)</source>
        <translation>Reparte cinco cartas y luego cambia las no mantenidas (Intro)</translation>
    </message>
    <message>
        <source>Last hand: %1.</source>
        <translation>Última mano: %1.</translation>
    </message>
    <message>
        <source>Coins: %1.</source>
        <translation>Monedas: %1.</translation>
    </message>
    <message>
        <source>You take %1.</source>
        <translation>Te llevas %1.</translation>
    </message>
    <message>
        <source>You take nothing.</source>
        <translation>No te llevas nada.</translation>
    </message>
    <message>
        <source>Your choices could not be saved in %1 (%2). They hold until the game ends.</source>
        <translation>Tus preferencias no se pudieron guardar en %1 (%2). Valen hasta que cierres el juego.</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>Has perdido</translation>
    </message>
    <message>
        <source>You lose. Start new game?</source>
        <translation>Has perdido. ¿Empezar una nueva partida?</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Start new game?</source>
        <translation>¿Empezar una nueva partida?</translation>
    </message>
    <message>
        <source>Save this game?</source>
        <translation>¿Guardar esta partida?</translation>
    </message>
    <message>
        <source>Game loaded</source>
        <translation>Partida cargada</translation>
    </message>
    <message>
        <source>Game saved.</source>
        <translation>Partida guardada.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Load game...</source>
        <translation>Cargar partida...</translation>
    </message>
    <message>
        <source>Save game...</source>
        <translation>Guardar partida...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Make shortcut...</source>
        <translation>Crear acceso directo...</translation>
    </message>
    <message>
        <source>...to desktop</source>
        <translation>...en el escritorio</translation>
    </message>
    <message>
        <source>...to menu &quot;START&quot;</source>
        <translation>...en el menú «INICIO»</translation>
    </message>
    <message>
        <source>Hint...</source>
        <translation>Consejo...</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Estadísticas...</translation>
    </message>
    <message>
        <source>Warn before a costly draw</source>
        <translation>Avisar antes de un cambio costoso</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Desktop&apos;s language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Rules...</source>
        <translation>Reglas...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>%1. Coins: %2.</source>
        <translation>%1. Monedas: %2.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Double</source>
        <translation>Doblar</translation>
    </message>
    <message>
        <source>You won:</source>
        <translation>Ganancia:</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Press key &apos;Page Up&apos;</source>
        <translation>Pulsa la tecla «Re Pág»</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Press key &apos;Page Down&apos;</source>
        <translation>Pulsa la tecla «Av Pág»</translation>
    </message>
    <message>
        <source>Take coins</source>
        <translation>Cobrar</translation>
    </message>
    <message>
        <source>Press key &apos;Esc&apos;</source>
        <translation>Pulsa la tecla «Esc»</translation>
    </message>
    <message>
        <source>%1. You win: %2.</source>
        <translation>%1. Ganas: %2.</translation>
    </message>
    <message>
        <source>%1. You lose.</source>
        <translation>%1. Pierdes.</translation>
    </message>
    <message>
        <source>You won: %1</source>
        <translation>Ganancia: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Rules: %1</source>
        <translation>Reglas: %1</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Combinación</translation>
    </message>
    <message>
        <source>Times the bet</source>
        <translation>Veces la apuesta</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Save slots</source>
        <translation>Ranuras de guardado</translation>
    </message>
    <message>
        <source>Chosen slot</source>
        <translation>Ranura elegida</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Saldo:</translation>
    </message>
    <message>
        <source>Cash: none</source>
        <translation>Saldo: ninguno</translation>
    </message>
    <message>
        <source>Game:</source>
        <translation>Juego:</translation>
    </message>
    <message>
        <source>Game: none</source>
        <translation>Juego: ninguno</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Cargar partida</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Ranura %1</translation>
    </message>
    <message>
        <source>Slot %1 (Empty)</source>
        <translation>Ranura %1 (vacía)</translation>
    </message>
    <message>
        <source>%1, cash: %2</source>
        <translation>%1, saldo: %2</translation>
    </message>
    <message>
        <source>Cash: %1</source>
        <translation>Saldo: %1</translation>
    </message>
    <message>
        <source>unknown %1</source>
        <translation>desconocido: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Juego: %1</translation>
    </message>
    <message>
        <source>Resave this slot?</source>
        <translation>¿Sobrescribir esta ranura?</translation>
    </message>
    <message>
        <source>Slot %1 could not be saved in %2</source>
        <translation>No se pudo guardar la ranura %1 en %2</translation>
    </message>
    <message>
        <source>Slot %1 could not be loaded</source>
        <translation>No se pudo cargar la ranura %1</translation>
    </message>
    <message>
        <source>the game in it does not fit the table</source>
        <translation>la partida que contiene no encaja con la mesa</translation>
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
        <translation>Consejo</translation>
    </message>
    <message>
        <source>Dealt %1, bet %2
Working out the holds...</source>
        <translation>Reparto: %1, apuesta %2
Calculando qué mantener...</translation>
    </message>
    <message>
        <source>Dealt %1. Bet %2. Working out the holds.</source>
        <translation>Reparto: %1. Apuesta %2. Calculando qué mantener.</translation>
    </message>
    <message>
        <source>Holds, best first</source>
        <translation>Opciones, la mejor primero</translation>
    </message>
    <message>
        <source>Cards held</source>
        <translation>Cartas mantenidas</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Hold the best</source>
        <translation>Mantener lo mejor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Dealt %1, bet %2
Best: %3, %4 coins on average</source>
        <translation>Reparto: %1, apuesta %2
Mejor: %3, %4 monedas de media</translation>
    </message>
    <message>
        <source>Dealt %1. Bet %2. Best: %3, %4 coins on average.</source>
        <translation>Reparto: %1. Apuesta %2. Mejor: %3, %4 monedas de media.</translation>
    </message>
    <message>
        <source>(draw five)</source>
        <translation>(cambiar las cinco)</translation>
    </message>
    <message>
        <source>held now</source>
        <translation>mantenidas ahora</translation>
    </message>
    <message>
        <source>best</source>
        <translation>la mejor</translation>
    </message>
    <message>
        <source>held now</source>
        <comment>the list&apos;s short marker</comment>
        <translation>actual</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Five-card draw video poker: hold, draw and double up</source>
        <translation>Videopóquer de cinco cartas: mantener, cambiar y doblar</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Sitio web</translation>
    </message>
</context>
<context>
    <name>PayTablePage</name>
    <message>
        <source>This game</source>
        <translation>Este juego</translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation>Tabla de pagos</translation>
    </message>
    <message>
        <source>Your own</source>
        <translation>Propia</translation>
    </message>
    <message>
        <source>%1 pays</source>
        <translation>%1 paga</translation>
    </message>
    <message>
        <source>A pair of Jacks or better</source>
        <translation>Una pareja de jotas o mejor</translation>
    </message>
    <message>
        <source>A-2-3-4-5 counts as a straight</source>
        <translation>A-2-3-4-5 cuenta como escalera</translation>
    </message>
    <message>
        <source>This game counts the Ace high only: A-2-3-4-5 is no straight, and in one suit a Flash. Published tables count it as a straight, and in one suit as a straight flush.</source>
        <translation>Este juego cuenta el as solo alto: A-2-3-4-5 no es escalera, y de un solo palo es color. Las tablas publicadas lo cuentan como escalera, y de un solo palo como escalera de color.</translation>
    </message>
    <message>
        <source>Working out every deal</source>
        <translation>Calculando todos los repartos</translation>
    </message>
    <message>
        <source>Final hands with best play</source>
        <translation>Manos finales con el mejor juego</translation>
    </message>
    <message>
        <source>Working out every deal...</source>
        <translation>Calculando todos los repartos...</translation>
    </message>
    <message>
        <source>Return with best play: %1 % of the bet (%2 coins per coin).</source>
        <translation>Retorno con el mejor juego: %1 % de la apuesta (%2 monedas por moneda).</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Sin premio</translation>
    </message>
    <message>
        <source>Final hand</source>
        <translation>Mano final</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Paga</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilidad</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retorno</translation>
    </message>
</context>
<context>
    <name>Pravila</name>
    <message>
        <source>Payout table</source>
        <translation>Tabla de premios</translation>
    </message>
    <message>
        <source>Win: %1</source>
        <translation>Premio: %1</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <source>Drew anyway</source>
        <translation>Cambió igualmente</translation>
    </message>
    <message>
        <source>Changed the holds</source>
        <translation>Elección cambiada</translation>
    </message>
    <message>
        <source>Held the best</source>
        <translation>Mantuvo lo mejor</translation>
    </message>
    <message>
        <source>Statistics report</source>
        <translation>Informe estadístico</translation>
    </message>
    <message>
        <source>This pay table with best play</source>
        <translation>Esta tabla de pagos con el mejor juego</translation>
    </message>
    <message>
        <source>Working out every deal...</source>
        <translation>Calculando todos los repartos...</translation>
    </message>
    <message>
        <source>Long-run return with best play: %1 of the bet (%2 coins per coin).</source>
        <translation>Retorno a largo plazo con el mejor juego: %1 de la apuesta (%2 monedas por moneda).</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Sin premio</translation>
    </message>
    <message>
        <source>Final hands</source>
        <translation>Manos finales</translation>
    </message>
    <message>
        <source>Final hand</source>
        <translation>Mano final</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Paga</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilidad</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Double-up</source>
        <translation>Doblar</translation>
    </message>
    <message>
        <source>A guess wins on 7 of the 13 ranks and doubles the stake: on average it returns 14/13 of it, %1 coins per coin (%2 more than taking the coins).</source>
        <translation>Una apuesta gana con 7 de los 13 valores y dobla lo apostado: de media devuelve 14/13, %1 monedas por moneda (%2 más que cobrar).</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Manos jugadas</translation>
    </message>
    <message>
        <source>Coins bet</source>
        <translation>Monedas apostadas</translation>
    </message>
    <message>
        <source>Coins won by the table</source>
        <translation>Monedas ganadas en la mesa</translation>
    </message>
    <message>
        <source>Coins paid after the double-up</source>
        <translation>Monedas pagadas tras doblar</translation>
    </message>
    <message>
        <source>Your return</source>
        <translation>Tu retorno</translation>
    </message>
    <message>
        <source>Return of your holds</source>
        <translation>Retorno de tus elecciones</translation>
    </message>
    <message>
        <source>Return of the best holds on these deals</source>
        <translation>Retorno de las mejores elecciones en estos repartos</translation>
    </message>
    <message>
        <source>Expected coins of your holds</source>
        <translation>Monedas esperadas de tus elecciones</translation>
    </message>
    <message>
        <source>Expected coins of the best holds</source>
        <translation>Monedas esperadas de las mejores elecciones</translation>
    </message>
    <message>
        <source>Given away by other holds</source>
        <translation>Perdido por otras elecciones</translation>
    </message>
    <message>
        <source>Hands not held the best way</source>
        <translation>Manos sin la mejor elección</translation>
    </message>
    <message>
        <source>Holds not played best (the last %1, latest first)</source>
        <translation>Elecciones no óptimas (las últimas %1, la más reciente primero)</translation>
    </message>
    <message>
        <source>None yet.</source>
        <translation>Ninguna todavía.</translation>
    </message>
    <message>
        <source>Holds not played best</source>
        <translation>Elecciones no óptimas</translation>
    </message>
    <message>
        <source>Dealt</source>
        <translation>Reparto</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Mantenidas</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Entrenador</translation>
    </message>
    <message>
        <source>Given away</source>
        <translation>Perdido</translation>
    </message>
</context>
<context>
    <name>StartingForm</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Statistics: %1</source>
        <translation>Estadísticas: %1</translation>
    </message>
    <message>
        <source>Statistics pages</source>
        <translation>Páginas de estadísticas</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Esta sesión</translation>
    </message>
    <message>
        <source>All runs</source>
        <translation>Todas las sesiones</translation>
    </message>
    <message>
        <source>Pay tables</source>
        <translation>Tablas de pagos</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Reset record...</source>
        <translation>Borrar historial...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Reset record</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Clear the record of all runs? Its file starts afresh; this run&apos;s figures stay.</source>
        <translation>¿Borrar el historial de todas las sesiones? El archivo empieza de cero; las cifras de esta sesión se mantienen.</translation>
    </message>
    <message>
        <source>Kept in %1 across runs.</source>
        <translation>Se guarda en %1 entre sesiones.</translation>
    </message>
    <message>
        <source>The record could not be written there: %1.</source>
        <translation>No se pudo escribir allí el historial: %1.</translation>
    </message>
</context>
<context>
    <name>ucButton</name>
    <message>
        <source>Hold</source>
        <translation>Mantener</translation>
    </message>
</context>
<context>
    <name>ucDeal</name>
    <message>
        <source>Deal</source>
        <translation>Repartir</translation>
    </message>
</context>
</TS>
