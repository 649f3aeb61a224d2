// The collection compiled into the program: every entry is there under both
// forms of its path, with the size and format its readers rely on.

#include "support/DossierApplicationTemporaire.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSize>
#include <QTemporaryDir>
#include <QtTest>

class TestRessources : public QObject
{
    Q_OBJECT

private slots:
    void imagesPresentes_data();
    void imagesPresentes();
    void etiquetteVierge();
    void parametresParDefautExacts();
};

void TestRessources::imagesPresentes_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<bool>("transparence");

    QTest::newRow("etiquette") << QStringLiteral("etiquette.png") << QSize(198, 71) << false;
    QTest::newRow("eliquid") << QStringLiteral("eliquid.png") << QSize(100, 100) << true;
    QTest::newRow("base") << QStringLiteral("base.png") << QSize(178, 178) << true;
    QTest::newRow("alcool") << QStringLiteral("alcool.png") << QSize(178, 178) << true;
    QTest::newRow("eliquid2") << QStringLiteral("eliquid2.png") << QSize(70, 70) << true;
    QTest::newRow("add") << QStringLiteral("add.png") << QSize(32, 32) << true;
    QTest::newRow("delete") << QStringLiteral("delete.png") << QSize(32, 32) << true;
    QTest::newRow("save") << QStringLiteral("save.png") << QSize(32, 32) << true;
    QTest::newRow("apply") << QStringLiteral("apply.png") << QSize(32, 32) << true;
    QTest::newRow("order") << QStringLiteral("order.png") << QSize(32, 32) << true;
    QTest::newRow("preparation") << QStringLiteral("preparation.png") << QSize(32, 32) << true;
}

// Each picture is a PNG of its size, reached the same way with or without the
// slash after the colon, as the buttons and panels load them.
void TestRessources::imagesPresentes()
{
    QFETCH(QString, nom);
    QFETCH(QSize, taille);
    QFETCH(bool, transparence);

    const QString avecBarre = QStringLiteral(":/") + nom;
    const QString sansBarre = QStringLiteral(":") + nom;
    QVERIFY2(QFile::exists(avecBarre), qPrintable(avecBarre));
    QVERIFY2(QFile::exists(sansBarre), qPrintable(sansBarre));

    QImageReader lecteur(avecBarre);
    QCOMPARE(lecteur.format(), QByteArray("png"));
    const QImage image = lecteur.read();
    QVERIFY2(!image.isNull(), qPrintable(lecteur.errorString()));
    QCOMPARE(image.size(), taille);
    QCOMPARE(image.hasAlphaChannel(), transparence);

    const QPixmap parBarre(avecBarre);
    const QPixmap sansLaBarre(sansBarre);
    QCOMPARE(sansLaBarre.size(), taille);
    QCOMPARE(sansLaBarre.toImage(), parBarre.toImage());
}

// The label is drawn on the template at fixed coordinates, from (1, 1) on:
// it must be a white field inside a one-pixel black frame, and nothing else.
void TestRessources::etiquetteVierge()
{
    const QImage etiquette(QStringLiteral(":/etiquette.png"));
    QCOMPARE(etiquette.size(), QSize(198, 71));
    QVERIFY(!etiquette.hasAlphaChannel());

    int fautes = 0;
    QString premiereFaute;
    for (int y = 0; y < etiquette.height(); ++y) {
        for (int x = 0; x < etiquette.width(); ++x) {
            const bool bord = x == 0 || y == 0 || x == etiquette.width() - 1 || y == etiquette.height() - 1;
            const QRgb attendu = bord ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            if (etiquette.pixel(x, y) != attendu) {
                if (fautes++ == 0)
                    premiereFaute = QStringLiteral("(%1, %2) is #%3").arg(x).arg(y).arg(etiquette.pixel(x, y), 8, 16, QLatin1Char('0'));
            }
        }
    }
    QVERIFY2(fautes == 0, qPrintable(QStringLiteral("%1 wrong pixels, first at %2").arg(fautes).arg(premiereFaute)));
}

// The default options file is copied to disk as it is when PARAM.INI is
// missing: exactly 59 bytes with CR LF line ends, under both path forms.
void TestRessources::parametresParDefautExacts()
{
    QCOMPARE(parametresParDefaut.size(), 59);

    QFile ressource(QStringLiteral(":/PARAM.INI"));
    QVERIFY(ressource.open(QIODevice::ReadOnly));
    QCOMPARE(ressource.readAll(), parametresParDefaut);

    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString copie = dossier.filePath(QStringLiteral("PARAM.INI"));
    QVERIFY(QFile::copy(QStringLiteral(":PARAM.INI"), copie));
    QFile surDisque(copie);
    QVERIFY(surDisque.open(QIODevice::ReadOnly));
    QCOMPARE(surDisque.readAll(), parametresParDefaut);
}

QTEST_MAIN(TestRessources)
#include "test_ressources.moc"
