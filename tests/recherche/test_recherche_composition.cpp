/*
 * Checks where the heading falls in a text built from successive answers, and how many pages a
 * number of images takes. ajouter appends an answer and returns its position, then titre or titres
 * turns positions into a start, a length and a point size. The rows compare the selected
 * characters themselves, separators included.
 */
#include "CompositionReponses.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

Q_DECLARE_METATYPE(std::optional<TitreReponse>)

namespace
{
// Eight words of nine letters: blanks at positions 10, 20, ... (1-based).
const QString k80 = QStringLiteral("aaaaaaaaa ").repeated(8);
} // namespace

class TestComposition : public QObject
{
    Q_OBJECT

private slots:
    void titre_data()
    {
        QTest::addColumn<QString>("avant"); // earlier answers, "" for a first answer
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<QString>("selection"); // "" = no heading
        QTest::addColumn<int>("taille");
        QTest::newRow("first line") << QString() << QStringLiteral("Les volcans\nIls crachent.")
                                    << QStringLiteral("Les volcans\n") << 20;
        // Blanks stand at 10, 20, ... 50, so the cut falls on the one at 50 and the 49 characters
        // before it make the heading.
        QTest::newRow("long first sentence") << QString() << k80 << k80.left(49) << 14;
        QTest::newRow("one long word") << QString() << QString(60, QLatin1Char('m')) << QString() << 0;
        QTest::newRow("later first line")
            << QStringLiteral("A b.") << QStringLiteral("Titre\nsuite") << QStringLiteral("\n\nTitre\n") << 20;
        // Separators count in the 50: words up to the blank at scan 42.
        QTest::newRow("later long sentence")
            << QStringLiteral("Premier.") << k80 << QStringLiteral("\n\n") + k80.left(40) << 14;
        // The blank in "Un mot" belongs to the earlier answer and must not serve as a cut for this
        // one.
        QTest::newRow("later long word, earlier blank")
            << QStringLiteral("Un mot") << QString(60, QLatin1Char('m')) << QString() << 0;
    }
    void titre()
    {
        QFETCH(QString, avant);
        QFETCH(QString, reponse);
        QFETCH(QString, selection);
        QFETCH(int, taille);
        QString texte;
        if (!avant.isEmpty())
            CompositionReponses::ajouter(texte, avant);
        const int p = CompositionReponses::ajouter(texte, reponse);
        // A first answer gives 1, which leaves 0 free for an empty slot; a later one gives the
        // length of the text before it, 4 after "A b.", where its two newlines begin.
        QCOMPARE(p, avant.isEmpty() ? 1 : int(avant.size()));
        const auto t = CompositionReponses::titre(texte, p);
        QCOMPARE(t.has_value(), !selection.isEmpty());
        if (!t)
            return;
        QCOMPARE(t->taillePoints, taille);
        QCOMPARE(texte.mid(t->debut, t->longueur), selection);
        // The rich-text box selects the same characters by these positions.
        QTextDocument doc;
        doc.setPlainText(texte);
        QTextCursor c(&doc);
        c.setPosition(t->debut);
        c.setPosition(t->debut + t->longueur, QTextCursor::KeepAnchor);
        QCOMPARE(c.selectedText(), QString(selection).replace(QLatin1Char('\n'), QChar::ParagraphSeparator));
    }

    void titres()
    {
        QString texte;
        QList<int> positions;
        for (const QString &r : { QStringLiteral("Un\nx"), QString(60, QLatin1Char('m')), QStringLiteral("Trois\ny") })
            positions << CompositionReponses::ajouter(texte, r);
        positions << 0; // an empty slot is skipped
        const QList<TitreReponse> t = CompositionReponses::titres(texte, positions);
        // The 60 letters offer no blank to cut at, so t[1] belongs to the third answer. QCOMPARE
        // returns on failure, which keeps t[1] in range.
        QCOMPARE(t.size(), 2);
        QCOMPARE(texte.mid(t[1].debut, t[1].longueur), QStringLiteral("\n\nTrois\n"));
    }

    void pages_data()
    {
        QTest::addColumn<int>("images");
        QTest::addColumn<int>("pages");
        // Six images fill a page and a partial page counts: 13 is two full pages and 1 over, so 3;
        // 100 is 16 full pages and 4 over, so 17.
        for (const auto &[i, p] : std::initializer_list<std::pair<int, int>> {
                 { 0, 0 }, { 1, 1 }, { 6, 1 }, { 7, 2 }, { 13, 3 }, { 100, 17 } })
            QTest::addRow("%d", i) << i << p;
    }
    void pages()
    {
        QFETCH(int, images);
        QFETCH(int, pages);
        QCOMPARE(CompositionReponses::nombrePages(images), pages);
    }
};

QTEST_MAIN(TestComposition)
#include "test_recherche_composition.moc"
