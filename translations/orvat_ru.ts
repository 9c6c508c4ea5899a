<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Версия %1.%2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>.Orvat project</source>
        <translation>Проект .Orvat</translation>
    </message>
    <message>
        <source>License аgreement</source>
        <translation>Лицензия</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message>
        <source>%1 is &quot;freeware&quot;: you may play it, copy it and give it away without paying anyone. It comes &quot;AS IS&quot;, just as you find it.</source>
        <translation>%1 — бесплатная программа: в неё можно играть, копировать её и раздавать, никому не платя. Она предоставляется «КАК ЕСТЬ», в том виде, в каком вы её нашли.</translation>
    </message>
    <message>
        <source>It is free software under the GNU General Public License, version 3 or any later version you choose. That licence lets you run, study, change and share %1.</source>
        <translation>Это свободная программа под Стандартной общественной лицензией GNU версии 3 или, на ваш выбор, любой более поздней версии. Эта лицензия позволяет запускать, изучать, изменять и распространять %1.</translation>
    </message>
    <message>
        <source>If you pass on copies of %1 to others, changed or not, pass on the same freedoms with them: the licence and the source code.</source>
        <translation>Передавая копии %1 другим, изменённые или нет, передавайте вместе с ними те же свободы: лицензию и исходный код.</translation>
    </message>
    <message>
        <source>There is no warranty of any kind, as far as the law allows. The whole licence and the source code are at:</source>
        <translation>Никаких гарантий нет, насколько это допускает закон. Полный текст лицензии и исходный код находятся по адресу:</translation>
    </message>
</context>
<context>
    <name>BackStack</name>
    <message numerus="yes">
        <source>Deck, %n card(s) left</source>
        <translation>
            <numerusform>Колода, осталась %n карта</numerusform>
            <numerusform>Колода, осталось %n карты</numerusform>
            <numerusform>Колода, осталось %n карт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BalanceChart</name>
    <message>
        <source>Balance chart</source>
        <translation>График баланса</translation>
    </message>
    <message>
        <source>No hand played yet</source>
        <translation>Ещё не сыграно ни одной раздачи</translation>
    </message>
    <message>
        <source>From %1 to %2 coins over %3 hands</source>
        <translation>Баланс: от %1 до %2, раздач: %3</translation>
    </message>
    <message>
        <source>The balance shows here after the first hand.</source>
        <translation>Баланс появится здесь после первой раздачи.</translation>
    </message>
</context>
<context>
    <name>CardTable</name>
    <message>
        <source>Jacks or better</source>
        <translation>От валетов</translation>
    </message>
    <message>
        <source>Kings or better</source>
        <translation>От королей</translation>
    </message>
    <message>
        <source>Wild royal flush</source>
        <comment>deuces-wild</comment>
        <translation>Роял с двойкой</translation>
    </message>
    <message>
        <source>Wild royal flush</source>
        <comment>joker</comment>
        <translation>Роял + джокер</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Two</source>
        <translation>Двойка</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Тройка</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Четвёрка</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Пятёрка</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Шестёрка</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Семёрка</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Восьмёрка</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Девятка</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Десятка</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Валет</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Дама</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Король</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Туз</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>червей</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>бубён</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>треф</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>пик</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Джокер</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: its rank, then its suit (&quot;Ace of spades&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, wild</source>
        <translation>%1, дикая</translation>
    </message>
    <message>
        <source>Face down card</source>
        <translation>Карта рубашкой вверх</translation>
    </message>
    <message>
        <source>%1, held</source>
        <translation>%1, удерживается</translation>
    </message>
    <message>
        <source>None held</source>
        <translation>Ничего не удерживается</translation>
    </message>
    <message>
        <source>%1, held</source>
        <comment>the cards held</comment>
        <translation>%1, удерживаются</translation>
    </message>
    <message>
        <source>none drawn</source>
        <translation>ничего не меняется</translation>
    </message>
    <message numerus="yes">
        <source>%n drawn</source>
        <translation>
            <numerusform>%n меняется</numerusform>
            <numerusform>%n меняются</numerusform>
            <numerusform>%n меняются</numerusform>
        </translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Нет выигрыша</translation>
    </message>
    <message>
        <source>%1, wins %2</source>
        <translation>%1, выигрыш %2</translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>%n монета</numerusform>
            <numerusform>%n монеты</numerusform>
            <numerusform>%n монет</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 coins</source>
        <translation>%1 монеты</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Royal flash</source>
        <translation>Роял-флеш</translation>
    </message>
    <message>
        <source>Street flash</source>
        <translation>Стрит-флеш</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Каре</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Фулл-хаус</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Флеш</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Стрит</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Тройка</translation>
    </message>
    <message>
        <source>Double pair</source>
        <translation>Две пары</translation>
    </message>
    <message>
        <source>Two of a kind</source>
        <translation>Пара</translation>
    </message>
    <message>
        <source>Royal flush</source>
        <translation>Роял-флеш</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Стрит-флеш</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Флеш</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Стрит</translation>
    </message>
    <message>
        <source>Two pair</source>
        <translation>Две пары</translation>
    </message>
    <message>
        <source>Jacks or better</source>
        <translation>Валеты и выше</translation>
    </message>
    <message>
        <source>Kings or better</source>
        <translation>Короли и выше</translation>
    </message>
    <message>
        <source>Four aces</source>
        <translation>Каре тузов</translation>
    </message>
    <message>
        <source>Four 2s-4s</source>
        <translation>Каре 2–4</translation>
    </message>
    <message>
        <source>Four 5s-Ks</source>
        <translation>Каре 5–К</translation>
    </message>
    <message>
        <source>Four aces with a 2, 3 or 4</source>
        <translation>Каре тузов с 2, 3 или 4</translation>
    </message>
    <message>
        <source>Four aces + 2-4</source>
        <translation>4 туза + 2–4</translation>
    </message>
    <message>
        <source>Four 2s-4s with an A, 2, 3 or 4</source>
        <translation>Каре 2–4 с тузом, 2, 3 или 4</translation>
    </message>
    <message>
        <source>Four 2-4s + A-4</source>
        <translation>Каре 2–4 + A–4</translation>
    </message>
    <message>
        <source>Natural royal flush</source>
        <translation>Натуральный роял-флеш</translation>
    </message>
    <message>
        <source>Natural royal</source>
        <translation>Чистый роял</translation>
    </message>
    <message>
        <source>Four deuces</source>
        <translation>Четыре двойки</translation>
    </message>
    <message>
        <source>Wild royal flush</source>
        <translation>Роял-флеш с дикой картой</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Покер</translation>
    </message>
    <message>
        <source>The table&apos;s own game</source>
        <translation>Собственная игра стола</translation>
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
        <translation>Joker Poker (короли и выше)</translation>
    </message>
    <message>
        <source>A pair of Jacks or better pays. The Ace is high only: A-2-3-4-5 is no straight.</source>
        <translation>Выигрывает пара валетов и выше. Туз только старший: A-2-3-4-5 — не стрит.</translation>
    </message>
    <message>
        <source>A pair of Jacks or better pays. A-2-3-4-5 is a straight.</source>
        <translation>Выигрывает пара валетов и выше. A-2-3-4-5 — стрит.</translation>
    </message>
    <message>
        <source>As Jacks or Better, but four of a kind pays more for Aces, and for Twos to Fours.</source>
        <translation>Как Jacks or Better, но каре тузов и каре от двоек до четвёрок платят больше.</translation>
    </message>
    <message>
        <source>Four Aces, and four Twos to Fours, pay more, and more again with an Ace, Two, Three or Four as the fifth card. Two pair pays only the bet back.</source>
        <translation>Каре тузов и каре от двоек до четвёрок платят больше, и ещё больше, если пятая карта — туз, двойка, тройка или четвёрка. Две пары лишь возвращают ставку.</translation>
    </message>
    <message>
        <source>The four Twos are wild: each stands for whatever card makes the best hand. Three of a kind is the least hand that pays.</source>
        <translation>Четыре двойки — дикие карты: каждая заменяет ту карту, что даёт лучшую комбинацию. Тройка — младшая выигрышная комбинация.</translation>
    </message>
    <message>
        <source>53 cards: the joker is wild and stands for whatever card makes the best hand. A pair of Kings or better pays.</source>
        <translation>53 карты: джокер заменяет ту карту, что даёт лучшую комбинацию. Выигрывает пара королей и выше.</translation>
    </message>
    <message>
        <source>Double-up: the hidden card comes from a plain deck of 52 cards in every game, so the joker never comes up there and a Two is a Two.</source>
        <translation>Удвоение: во всех играх скрытая карта берётся из обычной колоды в 52 карты, поэтому джокер там не выпадает, а двойка — просто двойка.</translation>
    </message>
    <message>
        <source>the file is gone</source>
        <translation>файла больше нет</translation>
    </message>
    <message>
        <source>the file is far larger than a saved game</source>
        <translation>файл намного больше сохранённой игры</translation>
    </message>
    <message>
        <source>the file is not a saved game</source>
        <translation>файл не является сохранённой игрой</translation>
    </message>
    <message>
        <source>the file names no game</source>
        <translation>в файле не указана игра</translation>
    </message>
    <message>
        <source>the game %1 is not one this program knows</source>
        <translation>эта программа не знает игру %1</translation>
    </message>
    <message>
        <source>the file is of version %1, which this program cannot read</source>
        <translation>файл версии %1, которую эта программа не умеет читать</translation>
    </message>
    <message>
        <source>CurrentCard %1 is not a deck position from 1 to %2</source>
        <translation>CurrentCard %1 — не позиция в колоде от 1 до %2</translation>
    </message>
    <message>
        <source>%1 %2 is not a card from 1 to 52</source>
        <translation>%1 %2 — не карта от 1 до 52</translation>
    </message>
    <message>
        <source>the deck holds %1 cards, not %2</source>
        <translation>число карт в колоде — %1, а не %2</translation>
    </message>
    <message>
        <source>the balance %1 is not a whole number of coins from 0 to %2</source>
        <translation>сумма %1 — не целое число монет от 0 до %2</translation>
    </message>
    <message>
        <source>the bet %1 is not a whole number of coins</source>
        <translation>ставка %1 — не целое число монет</translation>
    </message>
    <message>
        <source>the deck position %1 is outside 1 to %2</source>
        <translation>позиция %1 в колоде лежит вне промежутка от 1 до %2</translation>
    </message>
    <message>
        <source>the card at deck position %1 is %2, not a card</source>
        <translation>на позиции %1 в колоде стоит %2, а это не карта</translation>
    </message>
    <message>
        <source>the card %1 is in the deck twice</source>
        <translation>карта %1 лежит в колоде дважды</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступен только для чтения</translation>
    </message>
    <message>
        <source>the file is far larger than it should be</source>
        <translation>файл намного больше, чем должен быть</translation>
    </message>
    <message>
        <source>the file would grow too large</source>
        <translation>файл стал бы слишком большим</translation>
    </message>
    <message>
        <source>The record of your play in %1 could not be read (%2). It was moved to %3, and a fresh record started.</source>
        <translation>Не удалось прочитать историю вашей игры в %1 (%2). Она перемещена в %3, и начата новая история.</translation>
    </message>
    <message>
        <source>The record of your play in %1 could not be read (%2) nor moved aside. It is left as it is, and this run&apos;s play is not kept.</source>
        <translation>Историю вашей игры в %1 не удалось ни прочитать (%2), ни отложить. Она оставлена как есть, и игра этого сеанса не сохраняется.</translation>
    </message>
    <message>
        <source>The record of your play could not be written to %1 (%2). Play goes on; the hands are written with the next hand that can be.</source>
        <translation>Историю вашей игры не удалось записать в %1 (%2). Игра продолжается; раздачи будут записаны вместе со следующей раздачей, когда это удастся.</translation>
    </message>
    <message>
        <source>no record of this game, or another version</source>
        <translation>это не история этой игры или другая её версия</translation>
    </message>
    <message>
        <source>the file is larger than any record</source>
        <translation>файл больше любой истории</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>the line is not ended (the file is cut)</source>
        <translation>строка не завершена (файл обрезан)</translation>
    </message>
    <message>
        <source>an empty item</source>
        <translation>пустой элемент</translation>
    </message>
    <message>
        <source>%1 expected</source>
        <translation>ожидалось %1</translation>
    </message>
    <message>
        <source>not %1 items</source>
        <translation>число элементов не %1</translation>
    </message>
    <message>
        <source>not a whole number from %1 to %2</source>
        <translation>не целое число от %1 до %2</translation>
    </message>
    <message>
        <source>not a number from %1 to %2</source>
        <translation>не число от %1 до %2</translation>
    </message>
    <message>
        <source>a card twice in a hand</source>
        <translation>одна карта дважды в руке</translation>
    </message>
    <message>
        <source>no warning of the trainer</source>
        <translation>не предупреждение тренера</translation>
    </message>
    <message>
        <source>the record of another table</source>
        <translation>история другого стола</translation>
    </message>
    <message>
        <source>a draw cannot follow that warning</source>
        <translation>после такого предупреждения обмена быть не может</translation>
    </message>
    <message>
        <source>more wins than hands</source>
        <translation>выигрышей больше, чем раздач</translation>
    </message>
    <message>
        <source>too many spans</source>
        <translation>слишком много отрезков</translation>
    </message>
    <message>
        <source>the chart&apos;s spans do not fit together</source>
        <translation>отрезки графика не сходятся</translation>
    </message>
    <message>
        <source>more mistakes than are kept</source>
        <translation>ошибок больше, чем хранится</translation>
    </message>
    <message>
        <source>more holds waiting than are kept</source>
        <translation>ожидающих выборов больше, чем хранится</translation>
    </message>
    <message>
        <source>&quot;draw&quot; or &quot;back&quot;, as the warning allows</source>
        <translation>«draw» или «back», как допускает предупреждение</translation>
    </message>
    <message>
        <source>more after the end</source>
        <translation>ещё что-то после конца</translation>
    </message>
    <message>
        <source>The folder could not be made:</source>
        <translation>Не удалось создать папку:</translation>
    </message>
    <message>
        <source>The shortcut could not be written:</source>
        <translation>Не удалось записать ярлык:</translation>
    </message>
    <message>
        <source>The shortcut could not be marked executable:</source>
        <translation>Не удалось сделать ярлык исполняемым:</translation>
    </message>
</context>
<context>
    <name>CostlyDrawBox</name>
    <message>
        <source>(draw five)</source>
        <translation>(сменить все пять)</translation>
    </message>
    <message>
        <source>Costly draw</source>
        <translation>Невыгодный обмен</translation>
    </message>
    <message>
        <source>Your holds:  %1
return %2 coins on average for the bet of %3.

The best holds:  %4
return %5 coins.

This draw gives away %6 coins on average.</source>
        <translation>Ваш выбор:  %1
приносит в среднем %2 монеты при ставке %3.

Лучший выбор:  %4
приносит %5 монеты.

Этот обмен в среднем теряет %6 монеты.</translation>
    </message>
    <message>
        <source>Your holds: %1. They return %2 coins on average for the bet of %3. The best holds: %4. They return %5 coins. This draw gives away %6 coins on average.</source>
        <translation>Ваш выбор: %1. Он приносит в среднем %2 монеты при ставке %3. Лучший выбор: %4. Он приносит %5 монеты. Этот обмен в среднем теряет %6 монеты.</translation>
    </message>
    <message>
        <source>&amp;Draw anyway</source>
        <translation>&amp;Всё равно менять</translation>
    </message>
    <message>
        <source>&amp;Hold the best</source>
        <translation>&amp;Удержать лучшее</translation>
    </message>
    <message>
        <source>&amp;Change holds</source>
        <translation>&amp;Изменить выбор</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Hold %1</source>
        <translation>Удержать: %1</translation>
    </message>
    <message>
        <source>Hold card %1</source>
        <translation>Удержать карту %1</translation>
    </message>
    <message>
        <source>%1, held</source>
        <translation>%1, удерживается</translation>
    </message>
    <message>
        <source>%1, not held</source>
        <translation>%1, не удерживается</translation>
    </message>
    <message>
        <source>Coins: %1</source>
        <translation>Монеты: %1</translation>
    </message>
    <message>
        <source>You coins</source>
        <translation>Ваши монеты</translation>
    </message>
    <message>
        <source>Your coins</source>
        <translation>Ваши монеты</translation>
    </message>
    <message>
        <source>You rate</source>
        <translation>Ваша ставка</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Coins on the next hand, 1 to 100</source>
        <translation>Монеты на следующую раздачу, от 1 до 100</translation>
    </message>
    <message>
        <source>Press key &apos;%1&apos;</source>
        <translation>Нажмите клавишу «%1»</translation>
    </message>
    <message>
        <source>Deals five cards, then replaces those not held (Enter)</source>
        <translation>Сдаёт пять карт, затем меняет неудержанные (Enter)</translation>
    </message>
    <message>
        <source>Last hand: %1.</source>
        <translation>Последняя раздача: %1.</translation>
    </message>
    <message>
        <source>Coins: %1.</source>
        <translation>Монеты: %1.</translation>
    </message>
    <message>
        <source>You take %1.</source>
        <translation>Вы забираете %1.</translation>
    </message>
    <message>
        <source>You take nothing.</source>
        <translation>Вы ничего не забираете.</translation>
    </message>
    <message>
        <source>Your choices could not be saved in %1 (%2). They hold until the game ends.</source>
        <translation>Ваш выбор не удалось сохранить в %1 (%2). Он действует до конца игры.</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>Вы проиграли</translation>
    </message>
    <message>
        <source>You lose. Start new game?</source>
        <translation>Вы проиграли. Начать новую игру?</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Start new game?</source>
        <translation>Начать новую игру?</translation>
    </message>
    <message>
        <source>Save this game?</source>
        <translation>Сохранить эту игру?</translation>
    </message>
    <message>
        <source>Game loaded</source>
        <translation>Игра загружена</translation>
    </message>
    <message>
        <source>Game saved.</source>
        <translation>Игра сохранена.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Load game...</source>
        <translation>Загрузить игру...</translation>
    </message>
    <message>
        <source>Save game...</source>
        <translation>Сохранить игру...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Make shortcut...</source>
        <translation>Создать ярлык...</translation>
    </message>
    <message>
        <source>...to desktop</source>
        <translation>...на рабочем столе</translation>
    </message>
    <message>
        <source>...to menu &quot;START&quot;</source>
        <translation>...в меню «ПУСК»</translation>
    </message>
    <message>
        <source>Hint...</source>
        <translation>Подсказка...</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Статистика...</translation>
    </message>
    <message>
        <source>Warn before a costly draw</source>
        <translation>Предупреждать о невыгодном обмене</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Desktop&apos;s language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>Rules...</source>
        <translation>Правила...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Строка меню</translation>
    </message>
    <message>
        <source>%1. Coins: %2.</source>
        <translation>%1. Монеты: %2.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Double</source>
        <translation>Удвоение</translation>
    </message>
    <message>
        <source>You won:</source>
        <translation>Выигрыш:</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Старшая</translation>
    </message>
    <message>
        <source>Press key &apos;Page Up&apos;</source>
        <translation>Нажмите клавишу «Page Up»</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Младшая</translation>
    </message>
    <message>
        <source>Press key &apos;Page Down&apos;</source>
        <translation>Нажмите клавишу «Page Down»</translation>
    </message>
    <message>
        <source>Take coins</source>
        <translation>Забрать</translation>
    </message>
    <message>
        <source>Press key &apos;Esc&apos;</source>
        <translation>Нажмите клавишу «Esc»</translation>
    </message>
    <message>
        <source>%1. You win: %2.</source>
        <translation>%1. Выигрыш: %2.</translation>
    </message>
    <message>
        <source>%1. You lose.</source>
        <translation>%1. Проигрыш.</translation>
    </message>
    <message>
        <source>You won: %1</source>
        <translation>Выигрыш: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Rules: %1</source>
        <translation>Правила: %1</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Комбинация</translation>
    </message>
    <message>
        <source>Times the bet</source>
        <translation>Множитель ставки</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Save slots</source>
        <translation>Ячейки сохранения</translation>
    </message>
    <message>
        <source>Chosen slot</source>
        <translation>Выбранная ячейка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Монеты:</translation>
    </message>
    <message>
        <source>Cash: none</source>
        <translation>Монеты: нет</translation>
    </message>
    <message>
        <source>Game:</source>
        <translation>Игра:</translation>
    </message>
    <message>
        <source>Game: none</source>
        <translation>Игра: нет</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Сохранить игру</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Загрузить игру</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Ячейка %1</translation>
    </message>
    <message>
        <source>Slot %1 (Empty)</source>
        <translation>Ячейка %1 (пусто)</translation>
    </message>
    <message>
        <source>%1, cash: %2</source>
        <translation>%1, сумма: %2</translation>
    </message>
    <message>
        <source>Cash: %1</source>
        <translation>Монеты: %1</translation>
    </message>
    <message>
        <source>unknown %1</source>
        <translation>неизвестная: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Игра: %1</translation>
    </message>
    <message>
        <source>Resave this slot?</source>
        <translation>Перезаписать эту ячейку?</translation>
    </message>
    <message>
        <source>Slot %1 could not be saved in %2</source>
        <translation>Не удалось сохранить ячейку %1 в %2</translation>
    </message>
    <message>
        <source>Slot %1 could not be loaded</source>
        <translation>Не удалось загрузить ячейку %1</translation>
    </message>
    <message>
        <source>the game in it does not fit the table</source>
        <translation>сохранённая в ней игра не подходит к столу</translation>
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
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Dealt %1, bet %2
Working out the holds...</source>
        <translation>Сдача: %1, ставка %2
Подсчёт вариантов...</translation>
    </message>
    <message>
        <source>Dealt %1. Bet %2. Working out the holds.</source>
        <translation>Сдача: %1. Ставка %2. Подсчёт вариантов.</translation>
    </message>
    <message>
        <source>Holds, best first</source>
        <translation>Варианты, лучший первым</translation>
    </message>
    <message>
        <source>Cards held</source>
        <translation>Удерживаемые карты</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Отдача</translation>
    </message>
    <message>
        <source>Hold the best</source>
        <translation>Удержать лучшее</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Dealt %1, bet %2
Best: %3, %4 coins on average</source>
        <translation>Сдача: %1, ставка %2
Лучше всего: %3, в среднем %4 монеты</translation>
    </message>
    <message>
        <source>Dealt %1. Bet %2. Best: %3, %4 coins on average.</source>
        <translation>Сдача: %1. Ставка %2. Лучше всего: %3, в среднем %4 монеты.</translation>
    </message>
    <message>
        <source>(draw five)</source>
        <translation>(сменить все пять)</translation>
    </message>
    <message>
        <source>held now</source>
        <translation>удерживаются сейчас</translation>
    </message>
    <message>
        <source>best</source>
        <translation>лучший</translation>
    </message>
    <message>
        <source>held now</source>
        <comment>the list&apos;s short marker</comment>
        <translation>сейчас</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Five-card draw video poker: hold, draw and double up</source>
        <translation>Пятикарточный видеопокер: удержание, обмен и удвоение</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Веб-сайт</translation>
    </message>
</context>
<context>
    <name>PayTablePage</name>
    <message>
        <source>This game</source>
        <translation>Эта игра</translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation>Таблица выплат</translation>
    </message>
    <message>
        <source>Your own</source>
        <translation>Своя</translation>
    </message>
    <message>
        <source>%1 pays</source>
        <translation>Выплата за «%1»</translation>
    </message>
    <message>
        <source>A pair of Jacks or better</source>
        <translation>Пара валетов и выше</translation>
    </message>
    <message>
        <source>A-2-3-4-5 counts as a straight</source>
        <translation>A-2-3-4-5 считается стритом</translation>
    </message>
    <message>
        <source>This game counts the Ace high only: A-2-3-4-5 is no straight, and in one suit a Flash. Published tables count it as a straight, and in one suit as a straight flush.</source>
        <translation>В этой игре туз только старший: A-2-3-4-5 — не стрит, а в одной масти — флеш. Опубликованные таблицы считают это стритом, а в одной масти — стрит-флешем.</translation>
    </message>
    <message>
        <source>Working out every deal</source>
        <translation>Расчёт всех раздач</translation>
    </message>
    <message>
        <source>Final hands with best play</source>
        <translation>Итоговые комбинации при лучшей игре</translation>
    </message>
    <message>
        <source>Working out every deal...</source>
        <translation>Расчёт всех раздач...</translation>
    </message>
    <message>
        <source>Return with best play: %1 % of the bet (%2 coins per coin).</source>
        <translation>Отдача при лучшей игре: %1 % ставки (%2 монеты на монету).</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Нет выигрыша</translation>
    </message>
    <message>
        <source>Final hand</source>
        <translation>Комбинация</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Выплата</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Вероятность</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Отдача</translation>
    </message>
</context>
<context>
    <name>Pravila</name>
    <message>
        <source>Payout table</source>
        <translation>Таблица выплат</translation>
    </message>
    <message>
        <source>Win: %1</source>
        <translation>Выигрыш: %1</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <source>Drew anyway</source>
        <translation>Обменяно всё равно</translation>
    </message>
    <message>
        <source>Changed the holds</source>
        <translation>Выбор изменён</translation>
    </message>
    <message>
        <source>Held the best</source>
        <translation>Лучшее удержано</translation>
    </message>
    <message>
        <source>Statistics report</source>
        <translation>Отчёт статистики</translation>
    </message>
    <message>
        <source>This pay table with best play</source>
        <translation>Эта таблица выплат при лучшей игре</translation>
    </message>
    <message>
        <source>Working out every deal...</source>
        <translation>Расчёт всех раздач...</translation>
    </message>
    <message>
        <source>Long-run return with best play: %1 of the bet (%2 coins per coin).</source>
        <translation>Долгосрочная отдача при лучшей игре: %1 ставки (%2 монеты на монету).</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Нет выигрыша</translation>
    </message>
    <message>
        <source>Final hands</source>
        <translation>Итоговые комбинации</translation>
    </message>
    <message>
        <source>Final hand</source>
        <translation>Комбинация</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Выплата</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Вероятность</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Ожидается</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Выиграно</translation>
    </message>
    <message>
        <source>Double-up</source>
        <translation>Удвоение</translation>
    </message>
    <message>
        <source>A guess wins on 7 of the 13 ranks and doubles the stake: on average it returns 14/13 of it, %1 coins per coin (%2 more than taking the coins).</source>
        <translation>Угадывание выигрывает на 7 из 13 рангов и удваивает ставку: в среднем оно возвращает 14/13 ставки, %1 монеты на монету (на %2 больше, чем если забрать).</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Показатель</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Сыграно раздач</translation>
    </message>
    <message>
        <source>Coins bet</source>
        <translation>Поставлено монет</translation>
    </message>
    <message>
        <source>Coins won by the table</source>
        <translation>Выиграно монет за столом</translation>
    </message>
    <message>
        <source>Coins paid after the double-up</source>
        <translation>Выплачено монет после удвоения</translation>
    </message>
    <message>
        <source>Your return</source>
        <translation>Ваша отдача</translation>
    </message>
    <message>
        <source>Return of your holds</source>
        <translation>Отдача вашего выбора</translation>
    </message>
    <message>
        <source>Return of the best holds on these deals</source>
        <translation>Отдача лучшего выбора на этих раздачах</translation>
    </message>
    <message>
        <source>Expected coins of your holds</source>
        <translation>Ожидаемые монеты вашего выбора</translation>
    </message>
    <message>
        <source>Expected coins of the best holds</source>
        <translation>Ожидаемые монеты лучшего выбора</translation>
    </message>
    <message>
        <source>Given away by other holds</source>
        <translation>Упущено из-за другого выбора</translation>
    </message>
    <message>
        <source>Hands not held the best way</source>
        <translation>Раздачи без лучшего выбора</translation>
    </message>
    <message>
        <source>Holds not played best (the last %1, latest first)</source>
        <translation>Неоптимальный выбор (последние %1, сначала новые)</translation>
    </message>
    <message>
        <source>None yet.</source>
        <translation>Пока нет.</translation>
    </message>
    <message>
        <source>Holds not played best</source>
        <translation>Неоптимальный выбор</translation>
    </message>
    <message>
        <source>Dealt</source>
        <translation>Сдача</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Удержано</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Лучшее</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Тренер</translation>
    </message>
    <message>
        <source>Given away</source>
        <translation>Упущено</translation>
    </message>
</context>
<context>
    <name>StartingForm</name>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Statistics: %1</source>
        <translation>Статистика: %1</translation>
    </message>
    <message>
        <source>Statistics pages</source>
        <translation>Страницы статистики</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Этот сеанс</translation>
    </message>
    <message>
        <source>All runs</source>
        <translation>Все сеансы</translation>
    </message>
    <message>
        <source>Pay tables</source>
        <translation>Таблицы выплат</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Reset record...</source>
        <translation>Сбросить историю...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Reset record</source>
        <translation>Сбросить историю</translation>
    </message>
    <message>
        <source>Clear the record of all runs? Its file starts afresh; this run&apos;s figures stay.</source>
        <translation>Очистить историю всех сеансов? Её файл начнётся заново; данные этого сеанса останутся.</translation>
    </message>
    <message>
        <source>Kept in %1 across runs.</source>
        <translation>Хранится в %1 между сеансами.</translation>
    </message>
    <message>
        <source>The record could not be written there: %1.</source>
        <translation>Историю не удалось туда записать: %1.</translation>
    </message>
</context>
<context>
    <name>ucButton</name>
    <message>
        <source>Hold</source>
        <translation>Держать</translation>
    </message>
</context>
<context>
    <name>ucDeal</name>
    <message>
        <source>Deal</source>
        <translation>Сдать</translation>
    </message>
</context>
</TS>
