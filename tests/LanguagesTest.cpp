// SPDX-License-Identifier: GPL-3.0-or-later
// The game in German, French, Spanish and Russian: the translations complete, every window
// opened in each language with no English left where the language has its own word, every
// text within its control, and a change of language taking effect at once on an open table.
// The suite runs this at scale 1 and 2.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include "TableFixture.h"
#include "TempFolder.h"
#include "WrittenCards.h"
#include "art/BevelButton.h"
#include "art/LineControl.h"
#include "art/Translations.h"
#include "cards/CoreTexts.h"
#include "cards/FinalHandTable.h"
#include "cards/GameGuide.h"
#include "cards/Games.h"
#include "cards/HoldAnalysis.h"
#include "cards/LanguageChoice.h"
#include "cards/PayoutTable.h"
#include "cards/TableReturn.h"
#include "saves/Form4.h"
#include "saves/GameRecords.h"
#include "saves/RecordFile.h"
#include "saves/SaveFile.h"
#include "side/About.h"
#include "side/Form3.h"
#include "side/HintWindow.h"
#include "side/ShortcutMenu.h"
#include "side/Shortcuts.h"
#include "side/StatisticsWindow.h"
#include "table/CostlyDrawBox.h"
#include "table/Form2.h"
#include "table/StartingForm.h"

namespace {
const QStringList kLanguages{"de", "fr", "es", "ru"};

// What a window shows or says, by the place of the control in the window and the kind of text.
using Texts = std::map<QString, QString>;

QString placeOf(const QObject* object) {
    QStringList path;
    for (const QObject* o = object; o; o = o->parent()) {
        const QObject* parent = o->parent();
        const int index = parent ? int(parent->children().indexOf(const_cast<QObject*>(o))) : 0;
        path.prepend(QStringLiteral("%1#%2").arg(o->objectName()).arg(index));
    }
    return path.join('/');
}

void add(Texts& texts, const QString& where, const QString& text) {
    if (!text.isEmpty()) texts[where] = text;
}

Texts textsOf(QWidget* window) {
    Texts texts;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        // What a screen reader was told a moment ago is of that moment, in its language.
        if (w->objectName() == "spokenNotice" || w->objectName() == "waitingAnnouncement") continue;
        const QString at = placeOf(w);
        if (w->isWindow()) add(texts, at + ":title", w->windowTitle());
        add(texts, at + ":tip", w->toolTip());
        add(texts, at + ":name", w->accessibleName());
        add(texts, at + ":description", w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w)) add(texts, at + ":text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            add(texts, at + ":text", button->text());
        }
        if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
            add(texts, at + ":text", edit->toPlainText());
        }
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                add(texts, at + ":item" + QString::number(i), combo->itemText(i));
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(texts, at + ":tab" + QString::number(i), tabs->tabText(i));
        }
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                add(texts, at + ":item" + QString::number(i), list->item(i)->text());
        }
        if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            for (int c = 0; c < tree->columnCount(); ++c) {
                add(texts, at + ":head" + QString::number(c), tree->headerItem()->text(c));
            }
        }
        if (auto* table = qobject_cast<QTableWidget*>(w)) {
            for (int c = 0; c < table->columnCount(); ++c) {
                add(texts, at + ":head" + QString::number(c),
                    table->horizontalHeaderItem(c)->text());
                for (int r = 0; r < table->rowCount(); ++r) {
                    add(texts, at + QStringLiteral(":cell%1,%2").arg(r).arg(c),
                        table->item(r, c)->text());
                }
            }
        }
        if (auto* menu = qobject_cast<QMenu*>(w)) add(texts, at + ":menu", menu->title());
        for (QAction* action : w->actions()) {
            add(texts, placeOf(action) + ":action", action->text());
        }
    }
    return texts;
}

// A text the languages keep as English has: names (of the product, the games, the keys, the
// files) and the numbers. Anything else with a word of two letters or more is English left.
bool englishLeft(const QString& lang, QString text) {
    static const QRegularExpression kNames(QStringLiteral(
        "\\.orvat Poker|\\.Orvat|Jacks or Better|Double Double Bonus|Bonus Poker|Deuces Wild|"
        "Joker Poker|https?://\\S+|Save\\d+|Alt\\+F4|Page Up|Page Down|Esc|Enter|GNU|Orvat "
        "Games|Copyright|English|Deutsch|Fran\u00E7ais|Espa\u00F1ol"));
    // The words a language shares with English, as its players say them.
    static const std::map<QString, QStringList> kShared{
        {"de",
         {"Flush", "Full House", "Royal Flush", "Straight Flush", "Trainer", "Joker", "Version",
          "Menu bar"}},
        {"fr", {"Menu", "Page", "Version", "Joker"}},
        {"es", {}},
        {"ru", {}}};
    text.remove(kNames);
    for (const QString& word : kShared.at(lang)) {
        text.remove(QRegularExpression("\\b" + QRegularExpression::escape(word) + "\\b"));
    }
    static const QRegularExpression kWord(QStringLiteral("[A-Za-z]{2,}"));
    return text.contains(kWord);
}

// Every text within its control: a label's lines within its room, a button's caption within
// its face, a list box's items within its field, and each control within its window.
void expectTextsFit(QWidget* window) {
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(window) || w->isWindow()) continue;
        const std::string at = placeOf(w).toStdString();
        // A label of no words (the coins' "$", an amount) is the design's in every language.
        static const QRegularExpression kLetter(QStringLiteral("\\p{L}"));
        if (auto* label = qobject_cast<QLabel*>(w); label && label->text().contains(kLetter)) {
            const QFontMetrics metrics = label->fontMetrics();
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(label->width()), label->height())
                    << at << " " << label->text().toStdString();
            } else {
                const QStringList lines = label->text().split('\n');
                for (const QString& line : lines) {
                    EXPECT_LE(metrics.horizontalAdvance(line), room.width())
                        << at << " " << line.toStdString();
                }
                EXPECT_LE(metrics.height() * lines.size(), room.height() + metrics.leading())
                    << at << " " << label->text().toStdString();
            }
            // A label the window places by hand stays within it.
            if (!label->parentWidget()->layout()) {
                EXPECT_LE(label->geometry().right(), label->parentWidget()->width() - 1)
                    << at << " " << label->text().toStdString();
                EXPECT_GE(label->x(), 0) << at << " " << label->text().toStdString();
            }
        }
        if (auto* button = qobject_cast<QPushButton*>(w); button && !button->text().isEmpty()) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect face =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            QString shown = button->text();
            shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            EXPECT_LE(button->fontMetrics().horizontalAdvance(shown), face.width())
                << at << " " << shown.toStdString();
        }
        if (auto* box = qobject_cast<QCheckBox*>(w)) {
            EXPECT_LE(box->sizeHint().width(), box->width()) << at;
        }
        if (auto* bevel = qobject_cast<BevelButton*>(w)) {
            const QRect caption = bevel->caption()->geometry();
            EXPECT_GE(caption.left(), 2) << at << " " << bevel->caption()->text().toStdString();
            EXPECT_LE(caption.right(), bevel->width() - 4)
                << at << " " << bevel->caption()->text().toStdString();
        }
        if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            // An item's text between the margins the style keeps on either side of a cell.
            const int margins =
                2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = tree->topLevelItem(i);
                for (int c = 0; c < tree->columnCount(); ++c) {
                    const QFont font =
                        item->data(c, Qt::FontRole).isValid() ? item->font(c) : tree->font();
                    EXPECT_LE(QFontMetrics(font).horizontalAdvance(item->text(c)) + margins,
                              tree->header()->sectionSize(c))
                        << at << " " << item->text(c).toStdString();
                }
            }
        }
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, combo);
            for (int i = 0; i < combo->count(); ++i) {
                EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->itemText(i)), field.width())
                    << at << " " << combo->itemText(i).toStdString();
            }
        }
    }
}

class LanguagesTest : public TableFixture {
protected:
    void TearDown() override {
        translations::use({});
        TableFixture::TearDown();
    }

    // Each window of the game, as a player opens it, with a hand dealt on the table.
    struct Window {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> open;
    };
    std::vector<Window> windows() {
        return {
            {"hint",
             [this] {
                 // With its holds listed: the marker of the holds held now among them.
                 auto hint =
                     std::make_unique<HintWindow>(play.cardsShown(), 1, 0, nullptr, form.get());
                 QSignalSpy analysed(hint.get(), &HintWindow::analysed);
                 EXPECT_TRUE(hint->ready() || analysed.wait(60000));
                 return hint;
             }},
            {"statistics",
             [this] { return std::make_unique<StatisticsWindow>(records, &none, form.get()); }},
            {"Deuces Wild statistics",
             [this] {
                 return std::make_unique<StatisticsWindow>(games.of(Games::get(GameId::DeucesWild)),
                                                           &none, form.get());
             }},
            {"rules", [this] { return std::make_unique<Form3>(pictures, form.get()); }},
            {"Joker Poker rules",
             [this] {
                 return std::make_unique<Form3>(pictures, Games::get(GameId::Joker), form.get());
             }},
            {"Double Double Bonus rules",
             [this] {
                 return std::make_unique<Form3>(pictures, Games::get(GameId::DoubleDoubleBonus),
                                                form.get());
             }},
            {"about", [this] { return std::make_unique<About>(form.get()); }},
            {"save", [this] { return slotWindow(Form4::saveCaption()); }},
            {"load", [this] { return slotWindow(Form4::loadCaption()); }},
            {"double-up",
             [this] {
                 auto window = std::make_unique<Form2>(services, pictures.Jacket(0), form.get());
                 window->setAmount("2000");
                 return window;
             }},
            {"costly draw",
             [this] {
                 CostlyDraw costly;
                 costly.dealt = play.cardsShown();
                 costly.bestMask = 0b11111;
                 return std::make_unique<CostlyDrawBox>(costly, form.get());
             }},
            {"splash",
             [this] {
                 auto splash = std::make_unique<StartingForm>(services, play, rig.games);
                 splash->findChild<QTimer*>("Timer1")->stop();  // it brings up no table here
                 return splash;
             }},
        };
    }

    std::unique_ptr<QWidget> slotWindow(const QString& caption) {
        auto window =
            std::make_unique<Form4>(play, (saveFolder.path() + "/").toStdString(), form.get());
        window->setWindowTitle(caption);
        auto* list = window->findChild<QListWidget*>("List1");
        EXPECT_TRUE(QTest::qWaitFor([list] { return list->count() == kSlotCount; }, 5000));
        return window;
    }

    // Every window's texts in the language spoken, each text checked to fit its control.
    std::map<std::string, Texts> walk() {
        std::map<std::string, Texts> seen;
        {
            SCOPED_TRACE("table");
            expectTextsFit(form.get());
            seen["table"] = textsOf(form.get());
        }
        for (const Window& w : windows()) {
            SCOPED_TRACE(w.name);
            std::unique_ptr<QWidget> window = w.open();
            window->show();
            QApplication::processEvents();
            expectTextsFit(window.get());
            seen[w.name] = textsOf(window.get());
            window->hide();
        }
        return seen;
    }

    GameRecords& games = rig.games;
    const TableReturnResult none{};
};

TEST_F(LanguagesTest, EachTsFileIsCompleteWithTheSourcesPlaceMarkers) {
    for (const QString& lang : kLanguages) {
        SCOPED_TRACE(lang.toStdString());
        QFile file(QStringLiteral(ORVAT_TRANSLATIONS_DIR "/orvat_%1.ts").arg(lang));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString source;
        int messages = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("TS")) {
                EXPECT_EQ(xml.attributes().value("language"), lang);
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
                ++messages;
            } else if (xml.name() == QLatin1String("translation")) {
                // Unfinished, vanished and obsolete entries are marked by their type.
                EXPECT_TRUE(xml.attributes().value("type").isEmpty())
                    << xml.attributes().value("type").toString().toStdString() << ": "
                    << source.toStdString();
                const QString translated =
                    xml.readElementText(QXmlStreamReader::IncludeChildElements);
                EXPECT_FALSE(translated.trimmed().isEmpty()) << source.toStdString();
                for (const char* marker : {"%1", "%2", "%3", "%4", "%5", "%6", "%n"}) {
                    EXPECT_EQ(source.contains(marker), translated.contains(marker))
                        << marker << " in " << source.toStdString();
                }
                EXPECT_EQ(source.count('&') > 0, translated.count('&') > 0) << source.toStdString();
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_GT(messages, 200);
    }
}

// The core's texts are English; the windows translate those they show from one list. A text
// the core gains and the list lacks fails here, and so does one a translation lacks.
TEST_F(LanguagesTest, EveryCoreTextTheWindowsShowIsListedAndTranslated) {
    std::vector<std::string_view> shown(kRowNames.begin(), kRowNames.end());
    for (const Game& game : Games::all()) {
        shown.push_back(game.name);
        for (const GameRow& row : game.rows) {
            shown.push_back(row.name);
            shown.push_back(row.tableName());
        }
        shown.push_back(gameRules(game));
    }
    shown.push_back(doubleUpRule());
    // Each message the core's sources make, by its English literal (a layout of places alone,
    // "%1\n%2", has no words to translate).
    std::vector<std::string> messages;
    const QRegularExpression literal(R"re(\bMessage\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re");
    const QRegularExpression letter("[A-Za-z]");
    for (const char* folder : {"cards", "saves", "side", "table"}) {
        const QDir sources(QStringLiteral(ORVAT_TRANSLATIONS_DIR "/../%1").arg(folder));
        for (const QString& name : sources.entryList({"*.cpp"})) {
            QFile file(sources.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            const QString code = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch& m : literal.globalMatch(code)) {
                QString english;
                for (const QRegularExpressionMatch& part :
                     QRegularExpression(R"re("((?:[^"\\]|\\.)*)")re").globalMatch(m.captured(1))) {
                    english += part.captured(1);
                }
                english.replace("\\n", "\n").replace("\\\"", "\"");
                if (english.contains(letter)) messages.push_back(english.toStdString());
            }
        }
    }
    EXPECT_GT(messages.size(), 30u) << "the sources' messages are found";
    shown.insert(shown.end(), messages.begin(), messages.end());
    const std::span<const char* const> listed = coreTexts();
    for (std::string_view text : shown) {
        EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [text](const char* entry) {
            return text == entry;
        })) << text;
    }
    // The card table's shorter forms: each of a row the table shows, in its game if it names one.
    for (const TableForm& form : tableForms()) {
        bool shown = false;
        for (const Game& game : Games::all()) {
            if (form.game && game.key != form.game) continue;
            for (const GameRow& row : game.rows) shown = shown || row.tableName() == form.text;
        }
        EXPECT_TRUE(shown) << form.text << " " << (form.game ? form.game : "");
    }
    for (const QString& lang : kLanguages) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(":/i18n/orvat_" + lang)) << lang.toStdString();
        for (const char* text : listed) {
            EXPECT_FALSE(translator.translate("CoreTexts", text).isEmpty())
                << lang.toStdString() << ": " << text;
        }
        for (const TableForm& form : tableForms()) {
            EXPECT_FALSE(translator.translate("CardTable", form.text, form.game).isEmpty())
                << lang.toStdString() << ": " << form.text;
        }
    }
}

// The core's messages as the game meets them: their English as it always was, and in a language
// their words translated, the messages within them too, the paths, numbers, words of a file and
// the system's words as they are.
TEST_F(LanguagesTest, TheCoresMessagesAreSaidInTheLanguageSpokenWithTheirValues) {
    TempFolder folder;
    const std::string dir = folder.path();
    writeBytes(dir + "/plain", "");  // a file where a folder is needed
    const std::string notAFolder = std::strerror(ENOTDIR);
    auto readOnly = [](const std::string& path, const std::string& bytes) {
        writeBytes(path, bytes);
        std::filesystem::permissions(path, std::filesystem::perms::owner_read);
        return path;
    };
    auto played = [](RecordKeeper& records) {
        const Hand dealt = hand("Jh Jd 2h 3d 4c");
        records.handDealt(1, 2000);
        records.handDrawn(dealt, 0, dealt, 1, 1, 2000);
        return records.takeNotice();
    };
    struct Case {
        const char* what;
        std::function<Message()> make;
        std::string english;
        QString language;
        std::string translated;
    };
    const std::vector<Case> cases{
        {"a slot's deck position",
         [&] {
             writeBytes(dir + "/Save1.psv", "[Poker]\r\nCurrentCard=77\r\n");
             return readSlot(dir + "/Save1.psv").problem;
         },
         R"(CurrentCard "77" is not a deck position from 1 to 53)", "de",
         R"(CurrentCard "77" ist keine Position im Stapel von 1 bis 53)"},
        {"a slot's game",
         [&] {
             writeBytes(dir + "/Save2.psv", "[Poker]\r\nVersion=2\r\nGame=mars\r\n");
             return readSlot(dir + "/Save2.psv").problem;
         },
         R"(the game "mars" is not one this program knows)", "fr",
         R"(ce programme ne connaît pas le jeu "mars")"},
        {"a slot that cannot be saved",
         [&] { return writeSlot(readOnly(dir + "/Save3.psv", ""), StoredGame{}); },
         "the file is read-only", "es", "el archivo es de solo lectura"},
        {"the settings that cannot be saved", [&] { return PlayerSettings(dir).setSound(true); },
         "it is not a regular file", "fr", "ce n'est pas un fichier ordinaire"},
        {"a damaged record set aside",
         [&] {
             writeBytes(dir + "/record.txt", "orvat-poker record 1\nhands 1\n");
             return RecordKeeper(dir + "/record.txt").takeNotice();
         },
         "The record of your play in " + dir +
             R"(/record.txt could not be read (line 2: "table" )" + "expected). It was moved to " +
             dir + "/record.bad-1, and a fresh record started.",
         "ru",
         "Не удалось прочитать историю вашей игры в " + dir + R"(/record.txt (строка 2: )" +
             R"(ожидалось "table"). Она перемещена в )" + dir +
             "/record.bad-1, и начата новая история."},
        {"a damaged record that stays",
         [&] { return RecordKeeper(dir + "/plain/record.txt").takeNotice(); },
         "The record of your play in " + dir + "/plain/record.txt could not be read (" +
             notAFolder +
             ") nor moved aside. It is left as it is, and this run's play is not kept.",
         "es",
         "No se pudo leer el historial de tu juego en " + dir + "/plain/record.txt (" + notAFolder +
             ") ni apartarlo. Se deja como está, y el juego de esta sesión no se guarda."},
        {"a record that cannot be written",
         [&] {
             RecordKeeper records(readOnly(dir + "/kept.txt", recordFileText(PlayRecord())));
             return played(records);
         },
         "The record of your play could not be written to " + dir +
             "/kept.txt (the file is read-only). Play goes on; the hands are written with the "
             "next hand that can be.",
         "de",
         "Die Bilanz deines Spiels konnte nicht nach " + dir +
             "/kept.txt geschrieben werden (die Datei ist schreibgeschützt). Das Spiel geht "
             "weiter; die Runden werden mit der nächsten Runde geschrieben, bei der es gelingt."},
        {"a shortcut's folder",
         [&] {
             const shortcuts::Folders folders{dir + "/plain/Desktop", dir + "/plain/programs"};
             return shortcuts::make(shortcuts::kDesktop, folders, {}).value_or(Message());
         },
         "The folder could not be made:\n" + dir + "/plain/Desktop\n" + notAFolder, "ru",
         "Не удалось создать папку:\n" + dir + "/plain/Desktop\n" + notAFolder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Message message = c.make();
        EXPECT_EQ(static_cast<const std::string&>(message), c.english);
        translations::use(c.language);
        EXPECT_EQ(coreText(message).toStdString(), c.translated);
        translations::use({});
        EXPECT_EQ(coreText(message).toStdString(), c.english);
    }
}

// The windows in English as the baseline: their texts fit too. Then each language: every
// window opened, no English left where the language has a word of its own, every text fitting.
// The table stays open, a hand dealt, through the changes of language.
TEST_F(LanguagesTest, EveryWindowSpeaksEachLanguageAndItsTextsFit) {
    clickDeal();
    const std::map<std::string, Texts> english = walk();
    for (const QString& lang : kLanguages) {
        SCOPED_TRACE(lang.toStdString());
        translations::use(lang);
        QApplication::processEvents();
        ASSERT_EQ(translations::inUse(), lang);
        const std::map<std::string, Texts> translated = walk();
        for (const auto& [window, texts] : translated) {
            for (const auto& [where, text] : texts) {
                const auto before = english.at(window).find(where);
                if (before == english.at(window).end() || before->second != text) continue;
                EXPECT_FALSE(englishLeft(lang, text))
                    << window << " " << where.toStdString() << ": " << text.toStdString();
            }
        }
    }
}

// The payout table on the card table, in each game as the Game menu brings it: every name ends
// a few pixels short of the line before the amounts, in English and in each language.
TEST_F(LanguagesTest, EveryGamesNamesEndShortOfTheLineInEachLanguage) {
    QStringList languages = kLanguages;
    languages.prepend(QString());
    for (const QString& lang : languages) {
        SCOPED_TRACE(lang.toStdString());
        translations::use(lang);
        QApplication::processEvents();
        for (const Game& game : Games::all()) {
            SCOPED_TRACE(game.key);
            child<QAction>(QStringLiteral("Mnu_Games(%1)").arg(int(game.id)))->trigger();
            ASSERT_EQ(&play.game(), &game);
            expectNamesShortOfTheLine(3);
        }
    }
}

// The figures the windows work out, with the decimal sign of the language spoken and no
// grouping; English as it always was. One figure a window, known before it is shown.
TEST_F(LanguagesTest, TheWindowsFiguresHaveTheLanguagesDecimalSign) {
    clickDeal();
    CostlyDraw costly;
    costly.dealt = play.cardsShown();
    costly.bestMask = 0b11111;
    costly.bet = 1;
    costly.heldReturn = 1234.5;
    costly.bestReturn = 1236;
    const Game& table = Games::table();
    const double best = HoldAnalysis(table.fullPay(), FinalHandTable::shared(table))
                            .ranked(play.cardsShown())
                            .front()
                            .expected();
    struct Figure {
        const char* window;
        std::function<QString()> shown;
        double value;
        int decimals;
    };
    const std::vector<Figure> figures{
        {"hint",
         [this] {
             HintWindow hint(play.cardsShown(), 1, 0, nullptr, form.get());
             QSignalSpy analysed(&hint, &HintWindow::analysed);
             EXPECT_TRUE(hint.ready() || analysed.wait(60000));
             return hint.findChild<QLabel*>("caption")->text();
         },
         best, 4},
        {"trainer's question", [&] { return CostlyDrawBox(costly, form.get()).text(); }, 1234.5, 4},
        {"statistics, the double-up's return",
         [this] { return StatisticsWindow(records, &none, form.get()).reportText(); }, 14.0 / 13,
         8},
    };
    const struct {
        const char* language;
        QString point;
    } languages[] = {{"", "."}, {"de", ","}, {"ru", ","}};
    for (const auto& [language, point] : languages) {
        translations::use(QString::fromLatin1(language));
        for (const Figure& figure : figures) {
            SCOPED_TRACE(std::string(language) + " " + figure.window);
            QString expected = QString::number(figure.value, 'f', figure.decimals);
            expected.replace('.', point);
            const QString shown = figure.shown();
            EXPECT_TRUE(shown.contains(expected))
                << expected.toStdString() << " in " << shown.toStdString();
        }
    }
}

// The Language menu: the choice is written to the settings and speaks at once, the table, its
// menus and what a screen reader reads of them; back in English the table is as it was.
TEST_F(LanguagesTest, AChoiceOfLanguageRetranslatesTheOpenTableAtOnce) {
    auto* menu = child<QMenu>("Mnu1");
    auto* languages = child<QMenu>("Mnu_Language");
    auto item = [this](int i) {
        return form->findChild<QAction*>(QStringLiteral("Mnu_Languages(%1)").arg(i));
    };
    const QImage before = form->grab().toImage();
    ASSERT_EQ(menu->title(), "Menu");
    EXPECT_TRUE(item(0)->isChecked());  // the desktop's, the tests' being English

    item(2)->trigger();  // Deutsch
    EXPECT_EQ(settings.language(), "de");
    EXPECT_TRUE(item(2)->isChecked());
    QApplication::processEvents();
    EXPECT_EQ(menu->title(), QString::fromUtf8("Menü"));
    EXPECT_EQ(languages->title(), "Sprache");
    EXPECT_EQ(child<QAction>("Mnu_New")->text(), "Neues Spiel");
    EXPECT_EQ(child<QAction>("Mnu_Exit")->text(), "Beenden\tAlt+F4");
    EXPECT_EQ(deal()->caption()->text(), "Geben");
    EXPECT_EQ(hold(0)->caption()->text(), "Halten");
    EXPECT_EQ(child<QLabel>("Label1(2)")->text(), "Vierling");
    EXPECT_EQ(betBox()->accessibleName(), "Einsatz");
    EXPECT_EQ(card(0)->accessibleName(), "Verdeckte Karte");
    EXPECT_EQ(child<QWidget>("BackStack")->accessibleName(),
              QString::fromUtf8("Stapel, %1 Karten übrig").arg(play.deck().cardsLeft()));
    EXPECT_EQ(item(4)->text(), QString::fromUtf8("Español"));  // each in its own language

    item(5)->trigger();  // Русский
    QApplication::processEvents();
    EXPECT_EQ(menu->title(), QString::fromUtf8("Меню"));
    EXPECT_EQ(child<QLabel>("Label1(0)")->text(), QString::fromUtf8("Роял-флеш"));

    item(1)->trigger();  // English, whatever the desktop speaks
    QApplication::processEvents();
    EXPECT_EQ(settings.language(), "en");
    EXPECT_EQ(menu->title(), "Menu");
    EXPECT_EQ(deal()->caption()->text(), "Deal");
    EXPECT_EQ(form->grab().toImage(), before);

    // The desktop's language, as the environment names it when the choice is made.
    const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<std::string, QByteArray> kept;
    for (const char* name : kVariables) {
        kept[name] = qgetenv(name);
        qunsetenv(name);
    }
    qputenv("LANG", "fr_FR.UTF-8");
    item(0)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(settings.language(), "");
    EXPECT_EQ(menu->title(), "Menu");  // French has the word too
    EXPECT_EQ(child<QAction>("Mnu_New")->text(), "Nouvelle partie");
    for (const char* name : kVariables) {
        if (kept[name].isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, kept[name]);
        }
    }
}

// A language without a translation, or whose translation cannot be loaded, is English without
// a word; so is an unknown choice in the settings.
TEST_F(LanguagesTest, ALanguageWithoutATranslationIsEnglishSilently) {
    for (const char* code : {"it", "xx", "de_DE", ""}) {
        translations::use(QString::fromLatin1(code));
        QApplication::processEvents();
        EXPECT_EQ(translations::inUse(), "") << code;
        EXPECT_EQ(child<QMenu>("Mnu1")->title(), "Menu") << code;
    }
    translations::use("de");
    translations::use("it");
    QApplication::processEvents();
    EXPECT_EQ(translations::inUse(), "");
    EXPECT_EQ(child<QMenu>("Mnu1")->title(), "Menu");
}

// The launchers carry the comment and the web launcher's name in each language, whatever the
// game speaks, so the desktop shows them in its own.
TEST_F(LanguagesTest, TheLaunchersCarryEveryLanguage) {
    const std::vector<shortcuts::Translation> found = launcherTranslations();
    ASSERT_EQ(found.size(), kGameLanguages.size());
    const std::string entry = shortcuts::webEntry(thisProgram());
    EXPECT_NE(entry.find("\nName[de]=Webseite\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nName[ru]=Веб-сайт\n"), std::string::npos) << entry;
    const std::string program = shortcuts::programEntry(thisProgram());
    EXPECT_NE(program.find("\nComment[fr]=Vidéo poker"), std::string::npos) << program;
}
}  // namespace
