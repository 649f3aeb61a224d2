// The window on a high-density screen (QT_SCALE_FACTOR, 2 unless the run
// gives another), with the program's high-DPI settings: the label preview is
// drawn at the screen's pixel ratio, while the saved JPEG stays the
// 198 x 71 label.

#include "app/HauteDensite.h"
#include "app/MaFenetre.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/ProfilTemporaire.h"
#include "support/RepondeurDialogues.h"
#include "support/TrouverWidget.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

void preparer(const DossierApplicationTemporaire& dossier)
{
    dossier.ecrire(QStringLiteral("ressources/bases/aromes.txt"),
                   "[NUMERO]=12\n[NOM]=Fraise des bois\n[FABRICANT]=Verger d'Odile\n[POURCENTAGE]=10\n"
                   "[IMAGE]=eliquid.png\n[0STOCK]=0\n[COMMANDE]=0\n[NOTE]=4\n\n");
    dossier.ecrire(QStringLiteral("ressources/bases/bases.txt"),
                   "[NUMERO]=0\n[NOM]=Base 50/50\n[TAUXPG]=50\n[TAUXNICO]=6\n[0STOCK]=0\n[COMMANDE]=0\n\n");
}

// Share of the pixels that differ noticeably between two pictures of the
// same size.
double partDifferente(const QImage& a, const QImage& b)
{
    int differents = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 60)
                ++differents;
    return double(differents) / (a.width() * a.height());
}

} // namespace

class TestHauteDensite : public QObject
{
    Q_OBJECT

private slots:
    void apercuAuRatioDeLEcran();
};

// The preview carries ratio times the label's pixels, drawn at that density
// (not the 198 x 71 label enlarged); the JPEG saved from the same window is
// the 198 x 71 label, which the preview shows.
void TestHauteDensite::apercuAuRatioDeLEcran()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier);
    ProfilTemporaire profil;
    MaFenetre fenetre;
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));

    auto* apercu = trouver<QLabel>(&fenetre, "apercuEtiquette");
    const qreal ratio = apercu->devicePixelRatioF();
    QVERIFY2(ratio > 1.4, qPrintable(QString::number(ratio)));
    const QPixmap montree = apercu->pixmap(Qt::ReturnByValue);
    QCOMPARE(montree.devicePixelRatio(), ratio);
    QCOMPARE(montree.size(), QSize(qRound(198 * ratio), qRound(71 * ratio)));
    // On screen it takes the label's place, in logical pixels.
    QVERIFY(qAbs(apercu->sizeHint().width() - 198) <= 1 && qAbs(apercu->sizeHint().height() - 71) <= 1);

    const QString chemin = profil.exports() + QStringLiteral("/Fraise.jpg");
    RepondeurDialogues repondeur;
    repondeur.attendreEnregistrementSous(chemin);
    fenetre.enregistrer();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    const QImage jpeg(chemin);
    QCOMPARE(jpeg.size(), QSize(198, 71));

    // The same label: brought down to 198 x 71, the preview is the JPEG up
    // to the rendering of the edges (a few per cent of the pixels, up to 9 %
    // with the Windows font engine at 150 %, whose glyph edges fall
    // elsewhere; the bare template differs by more than a third).
    const QImage dense = montree.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage reduite = dense.scaled(198, 71, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY2(partDifferente(reduite, jpeg) < 0.12, qPrintable(QString::number(partDifferente(reduite, jpeg))));
    // Drawn at the screen's density: the 198 x 71 label enlarged differs
    // from it all along the edges of the texts and the picture.
    const QImage agrandie = jpeg.scaled(dense.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY2(partDifferente(agrandie, dense) > 0.03, qPrintable(QString::number(partDifferente(agrandie, dense))));
}

int main(int argc, char* argv[])
{
    // A screen at twice the density, unless the run asks for another one.
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    activerHauteDensite();
    QApplication application(argc, argv);
    TestHauteDensite test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_haute_densite.moc"
