// The sheet of labels without its dialog: the places of the labels on the
// pages, the makers' sheets of planches.txt measured in the PDF, the
// settings file, the footer under each label and the nicotine warning.

#include "label/AvertissementNicotine.h"
#include "label/EcriturePdf.h"
#include "planche/DessinPlanche.h"
#include "planche/ModelesPlanche.h"
#include "planche/Planche.h"
#include "planche/ReglagesPlanche.h"
#include "support/ContenuEtiquetteType.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/Fichiers.h"
#include "support/ImagesPdf.h"
#include "support/LimiteTaille.h"
#include "support/RenduPdf.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>


namespace {

const QSizeF a4(210, 297);

GeometriePlanche geometrie(qreal largeur, qreal hauteur, int colonnes, int lignes, qreal gauche, qreal haut,
                           qreal pasH, qreal pasV)
{
    GeometriePlanche g;
    g.etiquette = QSizeF(largeur, hauteur);
    g.colonnes = colonnes;
    g.lignes = lignes;
    g.margeGauche = gauche;
    g.margeHaut = haut;
    g.pasHorizontal = pasH;
    g.pasVertical = pasV;
    return g;
}

// The sheets as their makers publish them, typed here from their data
// sheets, not read from planches.txt.
struct Publiee
{
    const char* nom;
    GeometriePlanche geometrie;
};

const QVector<Publiee>& publiees()
{
    static const QVector<Publiee> liste = {
        {"Avery L7160", geometrie(63.5, 38.1, 3, 7, 7.2, 15.15, 66.04, 38.1)},
        {"Avery L7163", geometrie(99.06, 38.1, 2, 7, 4.67, 15.15, 101.6, 38.1)},
        {"Avery L7651", geometrie(38.1, 21.17, 5, 13, 4.67, 10.9, 40.64, 21.17)},
        {"Avery L7159", geometrie(64, 33.86, 3, 8, 6.46, 13.06, 66.54, 33.86)},
        {"Zweckform 3474", geometrie(70, 37, 3, 8, 0, 0, 70, 37)},
        {"Zweckform 3490", geometrie(70, 36, 3, 8, 0, 4.43, 70, 36)},
        {"Herma 4103", geometrie(63.5, 38.1, 3, 7, 6.75, 15.5, 66.5, 38.1)},
        {"Herma 4608", geometrie(48.3, 25.4, 4, 11, 8.5, 8.5, 48.3, 25.4)},
        {"Herma 4607", geometrie(48.3, 16.9, 4, 16, 8.5, 14.0, 48.3, 16.9)},
        {"Apli 1271", geometrie(70, 30, 3, 9, 0, 13.5, 70, 30)},
    };
    return liste;
}

QString enTexte(const GeometriePlanche& g)
{
    return QStringLiteral("%1 x %2, %3 x %4, marges %5 / %6, pas %7 x %8")
        .arg(g.etiquette.width())
        .arg(g.etiquette.height())
        .arg(g.colonnes)
        .arg(g.lignes)
        .arg(g.margeGauche)
        .arg(g.margeHaut)
        .arg(g.pasHorizontal)
        .arg(g.pasVertical);
}

QString enTexte(const ReglagesPlanche& r)
{
    return QStringLiteral("modèle « %1 », à la main %2, %3 étiquettes, départ %4, décalage %5 / %6, traits %7, "
                          "pied %8%9%10%11")
        .arg(r.modele, enTexte(r.personnalisee))
        .arg(r.nombre)
        .arg(r.depart)
        .arg(r.decalageX)
        .arg(r.decalageY)
        .arg(r.traits)
        .arg(r.pied.dateMelange)
        .arg(r.pied.lot)
        .arg(r.pied.prete)
        .arg(r.pied.avertissement);
}

EtiquetteComposee etiquetteDe(const ContenuEtiquette& contenu)
{
    EtiquetteComposee etiquette;
    etiquette.nue = false;
    etiquette.contenu = contenu;
    return etiquette;
}

Planche plancheDe(const GeometriePlanche& geometrie, int nombre, const ChoixPied& pied, int depart = 1)
{
    Planche planche;
    planche.geometrie = geometrie;
    planche.depart = depart;
    planche.pied = pied;
    planche.lignes.append(LignePlanche{etiquetteDe(contenuEtiquetteType(0)), nombre, PiedEtiquette()});
    return planche;
}

bool ecrirePlanche(const QString& chemin, const Planche& planche)
{
    const QPageLayout miseEnPage(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    return ecrirePdf(chemin, miseEnPage, QStringLiteral("Planche"),
                     [&](QPainter& peintre, QPdfWriter& pdf) { return DessinPlanche::peindre(peintre, pdf, planche); });
}

// The pictures of a page that are labels: as wide as `largeur` mm.
QVector<QRectF> etiquettesDe(const QVector<QRectF>& images, qreal largeur)
{
    QVector<QRectF> resultat;
    for (const QRectF& image : images)
        if (qAbs(image.width() - largeur) < 0.01)
            resultat.append(image);
    return resultat;
}

EntreesMelange melange(double nicotineBase, int tauxPG, double pourcentageArome)
{
    EntreesMelange entrees;
    entrees.quantite = 30;
    entrees.nicotineBase = nicotineBase;
    entrees.tauxPGBase = tauxPG;
    entrees.tauxVGBase = 100 - tauxPG;
    entrees.pourcentageArome = pourcentageArome;
    return entrees;
}

} // namespace

Q_DECLARE_METATYPE(GeometriePlanche)
Q_DECLARE_METATYPE(ReglagesPlanche)
Q_DECLARE_METATYPE(AvertissementNicotine::Classe)

class TestPlancheDessin : public QObject
{
    Q_OBJECT

private slots:
    void disposition_data();
    void disposition();
    void modelesDOrigine();
    void placesMesureesDansLePdf_data();
    void placesMesureesDansLePdf();
    void fichierDesModeles_data();
    void fichierDesModeles();
    void fichierDesModelesPose_data();
    void fichierDesModelesPose();
    void reglagesLus_data();
    void reglagesLus();
    void ecritureDesReglages_data();
    void ecritureDesReglages();
    void avertissement_data();
    void avertissement();
    void piedOmisDansLOrdre();
    void piedSuitLaListe();
    void piedDansLePdf();
};

void TestPlancheDessin::disposition_data()
{
    QTest::addColumn<GeometriePlanche>("geometrie");
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<int>("depart");
    QTest::addColumn<int>("colonnes");
    QTest::addColumn<int>("lignes");
    QTest::addColumn<QVector<int>>("parPage"); // labels on each page
    QTest::addColumn<QRectF>("premiere");      // place of the first label
    QTest::addColumn<QRectF>("derniere");      // place of the last label

    const GeometriePlanche main = GeometriePlanche(); // 52.4 x 18.8, 10 mm margins, 2 mm gaps
    QTest::newRow("à la main, une page") << main << a4 << 39 << 1 << 3 << 13 << QVector<int>{39}
                                         << QRectF(10, 10, 52.4, 18.8) << QRectF(118.8, 259.6, 52.4, 18.8);
    QTest::newRow("à la main, 200 sur six pages") << main << a4 << 200 << 1 << 3 << 13
                                                  << QVector<int>{39, 39, 39, 39, 39, 5} << QRectF(10, 10, 52.4, 18.8)
                                                  << QRectF(64.4, 30.8, 52.4, 18.8);
    QTest::newRow("à la main, A4 paysage") << main << QSizeF(297, 210) << 45 << 1 << 5 << 9 << QVector<int>{45}
                                           << QRectF(10, 10, 52.4, 18.8) << QRectF(227.6, 176.4, 52.4, 18.8);
    const GeometriePlanche l7160 = publiees().at(0).geometrie;
    QTest::newRow("planche entamée : de la place 20, sur la page suivante")
        << l7160 << a4 << 5 << 20 << 3 << 7 << QVector<int>{2, 3} << QRectF(73.24, 243.75, 63.5, 38.1)
        << QRectF(139.28, 15.15, 63.5, 38.1);
    QTest::newRow("départ au-delà de la page : la dernière place")
        << l7160 << a4 << 2 << 99 << 3 << 7 << QVector<int>{1, 1} << QRectF(139.28, 243.75, 63.5, 38.1)
        << QRectF(7.2, 15.15, 63.5, 38.1);
    QTest::newRow("aucune étiquette") << l7160 << a4 << 0 << 1 << 3 << 7 << QVector<int>{} << QRectF() << QRectF();
    QTest::newRow("plus de colonnes que la page n'en tient")
        << geometrie(63.5, 38.1, 4, 7, 7.2, 15.15, 66.04, 38.1) << a4 << 3 << 1 << 0 << 0 << QVector<int>{}
        << QRectF() << QRectF();
    QTest::newRow("pas plus court que l'étiquette") << geometrie(63.5, 38.1, 3, 7, 7.2, 15.15, 60, 38.1) << a4 << 3
                                                    << 1 << 0 << 0 << QVector<int>{} << QRectF() << QRectF();
    QTest::newRow("étiquette plus large que la page") << geometrie(300, 18.8, 0, 0, 10, 10, 302, 20.8) << a4 << 3
                                                      << 1 << 0 << 0 << QVector<int>{} << QRectF() << QRectF();
}

// Row by row from the first free place, then from the first place of each
// next page; a sheet that cannot lie on the paper gives its reason and no
// page.
void TestPlancheDessin::disposition()
{
    QFETCH(GeometriePlanche, geometrie);
    QFETCH(QSizeF, page);
    QFETCH(int, nombre);
    QFETCH(int, depart);
    QFETCH(QVector<int>, parPage);
    QFETCH(QRectF, premiere);
    QFETCH(QRectF, derniere);

    const DispositionPlanche disposition = disposerPlanche(geometrie, page, nombre, depart);
    QTEST(disposition.colonnes, "colonnes");
    QTEST(disposition.lignes, "lignes");
    QCOMPARE(disposition.erreur.isEmpty(), disposition.parPage() > 0);
    // Each page's labels follow those of the pages before it.
    QVector<int> trouves;
    int avant = 0;
    for (int page = 0; page < disposition.nombrePages(); ++page) {
        QCOMPARE(disposition.premiereDePage(page), avant);
        QCOMPARE(disposition.placesDePage(page).size(), disposition.nombreSurPage(page));
        trouves.append(disposition.nombreSurPage(page));
        avant += trouves.last();
    }
    QCOMPARE(trouves, parPage);
    QCOMPARE(disposition.placesDePage(disposition.nombrePages()), QVector<QRectF>());
    if (parPage.isEmpty())
        return;
    QCOMPARE(avant, disposition.nombre);
    auto proche = [](const QRectF& a, const QRectF& b) {
        return qAbs(a.x() - b.x()) < 1e-6 && qAbs(a.y() - b.y()) < 1e-6 && a.size() == b.size();
    };
    const QRectF a = disposition.placesDePage(0).first();
    const QRectF b = disposition.placesDePage(disposition.nombrePages() - 1).last();
    QVERIFY2(proche(a, premiere), qPrintable(QStringLiteral("%1, %2").arg(a.x()).arg(a.y())));
    QVERIFY2(proche(b, derniere), qPrintable(QStringLiteral("%1, %2").arg(b.x()).arg(b.y())));
}

// The starter sheets are the makers' published geometry, in the order of
// the table; a new user starts on the Avery L7160, a full page of it.
void TestPlancheDessin::modelesDOrigine()
{
    const ModelesPlanche::Catalogue origine = ModelesPlanche::dOrigine();
    QVERIFY2(origine.remarques.isEmpty(), qPrintable(origine.remarques.join(QLatin1Char('\n'))));
    QStringList trouves;
    QStringList attendus;
    for (const ModelePlanche& modele : origine.modeles)
        trouves << modele.nom + QStringLiteral(" : ") + enTexte(modele.geometrie);
    for (const Publiee& publiee : publiees())
        attendus << QString::fromUtf8(publiee.nom) + QStringLiteral(" : ") + enTexte(publiee.geometrie);
    QCOMPARE(trouves, attendus);

    const ReglagesPlanche defaut = reglagesPlancheParDefaut();
    QCOMPARE(defaut.modele, QStringLiteral("Avery L7160"));
    QCOMPARE(defaut.nombre, 21);
    QCOMPARE(defaut.depart, 1);
}

void TestPlancheDessin::placesMesureesDansLePdf_data()
{
    QTest::addColumn<GeometriePlanche>("publiee");
    QTest::addColumn<bool>("avecPied");
    for (const Publiee& publiee : publiees()) {
        QTest::addRow("%s", publiee.nom) << publiee.geometrie << true;
        QTest::addRow("%s, sans pied", publiee.nom) << publiee.geometrie << false;
    }
}

// Every place of each starter sheet, measured in the PDF where the label's
// picture lies, is where its maker puts it, within 0.1 mm; the label keeps
// its proportions (198 x 71) and, with a footer, stands in the top left
// corner of its place, centred in it without.
void TestPlancheDessin::placesMesureesDansLePdf()
{
    QFETCH(GeometriePlanche, publiee);
    QFETCH(bool, avecPied);
    const QString nom = QString::fromUtf8(QTest::currentDataTag()).section(QLatin1Char(','), 0, 0);
    const ModelesPlanche::Catalogue origine = ModelesPlanche::dOrigine();
    const int indice = origine.indice(nom);
    QVERIFY(indice >= 0);

    const int parPage = publiee.colonnes * publiee.lignes;
    const ChoixPied pied = avecPied ? ChoixPied() : ChoixPied{false, false, false, false};
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("planche.pdf"));
    QVERIFY(ecrirePlanche(chemin, plancheDe(origine.modeles.at(indice).geometrie, parPage, pied)));

    QString erreur;
    const QVector<QVector<QRectF>> pages = imagesPdf(chemin, &erreur);
    QVERIFY2(pages.size() == 1, qPrintable(erreur));
    const QSizeF place = publiee.etiquette;
    const qreal echelle = qMin(place.width() / 198, place.height() / 71);
    const QSizeF taille(198 * echelle, 71 * echelle);
    const QVector<QRectF> etiquettes = etiquettesDe(pages.first(), taille.width());
    QCOMPARE(etiquettes.size(), parPage);
    for (int i = 0; i < parPage; ++i) {
        const QPointF coin(publiee.margeGauche + (i % publiee.colonnes) * publiee.pasHorizontal,
                           publiee.margeHaut + (i / publiee.colonnes) * publiee.pasVertical);
        const QPointF attendu = avecPied ? coin : coin + QPointF(place.width() - taille.width(), place.height() - taille.height()) / 2;
        const QRectF& trouvee = etiquettes.at(i);
        QVERIFY2(qAbs(trouvee.x() - attendu.x()) <= 0.1 && qAbs(trouvee.y() - attendu.y()) <= 0.1
                     && qAbs(trouvee.height() - taille.height()) <= 0.01,
                 qPrintable(QStringLiteral("place %1 : %2, %3 (%4 x %5), attendue %6, %7")
                                .arg(i + 1)
                                .arg(trouvee.x())
                                .arg(trouvee.y())
                                .arg(trouvee.width())
                                .arg(trouvee.height())
                                .arg(attendu.x())
                                .arg(attendu.y())));
    }
}

void TestPlancheDessin::fichierDesModeles_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<QStringList>("remarques");

    const QByteArray mienne = "[NOM]=Ma planche\n[LARGEUR]=50,5\n[HAUTEUR]=20\n[COLONNES]=3\n[LIGNES]=12\n"
                              "[MARGE GAUCHE]=10\n[MARGE HAUT]=12.25\n[PAS HORIZONTAL]=60\n[PAS VERTICAL]=22\n\n";
    QTest::newRow("une planche de l'utilisateur, virgule décimale")
        << mienne << QStringList{QStringLiteral("Ma planche")} << QStringList();
    QTest::newRow("fins de ligne Windows") << QByteArray(mienne).replace("\n", "\r\n")
                                           << QStringList{QStringLiteral("Ma planche")} << QStringList();
    QTest::newRow("nom déjà pris, nom réservé, sans nom")
        << mienne + mienne + QByteArray(mienne).replace("Ma planche", "Personnalisée")
               + QByteArray(mienne).replace("[NOM]=Ma planche\n", "")
        << QStringList{QStringLiteral("Ma planche")}
        << QStringList{QStringLiteral("« Ma planche » est ignorée : une planche plus haut porte déjà ce nom."),
                       QStringLiteral("« Personnalisée » est ignorée : ce nom est celui des réglages saisis à la "
                                      "main."),
                       QStringLiteral("Une planche sans nom est ignorée.")};
    QTest::newRow("mesures manquantes ou hors limites")
        << QByteArray(mienne).replace("[LARGEUR]=50,5", "[LARGEUR]=4") + "\n"
               + QByteArray(mienne).replace("[COLONNES]=3\n", "").replace("Ma planche", "Autre")
        << QStringList()
        << QStringList{QStringLiteral("« Ma planche » est ignorée : [LARGEUR] doit être une longueur de 5 à 400 mm."),
                       QStringLiteral("« Autre » est ignorée : [COLONNES] doit être un nombre entier de 1 à 99.")};
}

// The user's sheets are read as the catalogues are; a sheet that would make
// no sense is left out, and the dialog says which and why.
void TestPlancheDessin::fichierDesModeles()
{
    QFETCH(QByteArray, octets);
    const ModelesPlanche::Catalogue lu = ModelesPlanche::lireOctets(octets);
    QStringList noms;
    for (const ModelePlanche& modele : lu.modeles)
        noms << modele.nom;
    QTEST(noms, "noms");
    QTEST(lu.remarques, "remarques");
    if (noms == QStringList{QStringLiteral("Ma planche")})
        QCOMPARE(enTexte(lu.modeles.first().geometrie),
                 enTexte(geometrie(50.5, 20, 3, 12, 10, 12.25, 60, 22)));
}

void TestPlancheDessin::fichierDesModelesPose_data()
{
    QTest::addColumn<QByteArray>("contenu"); // null: no file; "/": a folder at its name
    QTest::addColumn<int>("modeles");
    QTest::addColumn<QString>("remarque"); // the start of the first remark
    QTest::addColumn<bool>("pose");        // the starter file laid in the data folder

    QTest::newRow("absent : posé avec les planches d'origine") << QByteArray() << 10 << QString() << true;
    QTest::newRow("un dossier à son nom") << QByteArray("/") << 10 << QStringLiteral("est illisible") << false;
    QByteArray tropGrand;
    for (int i = 0; tropGrand.size() <= ModelesPlanche::tailleMaximale; ++i)
        tropGrand += "[NOM]=Planche " + QByteArray::number(i) + "\n[LARGEUR]=50\n[HAUTEUR]=20\n[COLONNES]=3\n"
                                                                "[LIGNES]=12\n[MARGE GAUCHE]=10\n[MARGE HAUT]=12\n[PAS HORIZONTAL]=60\n[PAS VERTICAL]=22\n\n";
    QTest::newRow("plus de 1 Mio") << tropGrand << 10
                                   << QStringLiteral(" dépasse la taille maximale de 1 Mo : les planches d'origine sont "
                                                     "proposées.")
                                   << false;
    QTest::newRow("aucune planche") << QByteArray("# rien\n") << 10 << QStringLiteral("ne décrit aucune planche")
                                    << false;
    QTest::newRow("octets quelconques") << QByteArray("\x00\xff\xfe[NOM\x01\n\n", 9) << 10
                                        << QStringLiteral("ne décrit aucune planche") << false;
}

// A missing file is laid from the starter sheets, so that the user finds
// where to add their own; a file that gives no sheet gives the starter ones.
void TestPlancheDessin::fichierDesModelesPose()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QString, remarque);
    QFETCH(bool, pose);

    DossierApplicationTemporaire dossier;
    const QString chemin = ModelesPlanche::chemin();
    QCOMPARE(chemin, dossier.cheminDe(QStringLiteral("ressources/bases/planches.txt")));
    if (contenu == "/")
        QVERIFY(QDir().mkpath(chemin));
    else if (!contenu.isNull())
        dossier.ecrire(QStringLiteral("ressources/bases/planches.txt"), contenu);

    const ModelesPlanche::Catalogue lu = ModelesPlanche::charger(chemin);
    QTEST(int(lu.modeles.size()), "modeles");
    QCOMPARE(lu.remarques.value(0).contains(remarque), true);
    QCOMPARE(remarque.isEmpty(), lu.remarques.isEmpty());
    if (pose)
        QCOMPARE(ModelesPlanche::lireOctets(lireFichier(chemin)).modeles.size(), 10);
    else if (contenu != "/")
        QCOMPARE(lireFichier(chemin), contenu);
}

void TestPlancheDessin::reglagesLus_data()
{
    QTest::addColumn<QByteArray>("contenu"); // null: no file; "/": a folder at its name
    QTest::addColumn<ReglagesPlanche>("attendus");

    const ReglagesPlanche defaut = reglagesPlancheParDefaut();
    QTest::newRow("pas de fichier") << QByteArray() << defaut;
    QTest::newRow("un dossier à son nom") << QByteArray("/") << defaut;
    QTest::newRow("fichier abîmé") << QByteArray("\x00\x01\xff\xfe=\x80\n\n\x02", 9) << defaut;

    ReglagesPlanche complets = defaut;
    complets.modele = QStringLiteral("Herma 4103");
    complets.nombre = 12;
    complets.depart = 4;
    complets.decalageX = -1.5;
    complets.decalageY = 0.5;
    complets.traits = true;
    complets.pied = ChoixPied{true, false, true, false};
    complets.personnalisee = geometrie(70, 36, 3, 8, 0, 4.43, 70, 36);
    QTest::newRow("tous les réglages")
        << QByteArray("colonnes=3\ndecalage_x=-1.5\ndecalage_y=0.5\ndepart=4\nhauteur=36\nlargeur=70\nlignes=8\n"
                      "marge_gauche=0\nmarge_haut=4.43\nmodele=Herma 4103\nnombre=12\npas_horizontal=70\n"
                      "pas_vertical=36\npied_avertissement=0\npied_date=1\npied_lot=0\npied_prete=1\ntraits=1\n")
        << complets;

    ReglagesPlanche ancien = defaut;
    ancien.modele.clear();
    ancien.nombre = 24;
    ancien.personnalisee = geometrie(70, 36, 0, 0, 0, 4.5, 70, 36);
    QTest::newRow("fichier d'une version précédente : la planche à la main")
        << QByteArray("# Planche d'étiquettes de Brumelle\necart_colonnes=0\necart_lignes=0\nhauteur=36\n"
                      "largeur=70\nmarge_cotes=0\nmarge_haut_bas=4.5\nnombre=24\ntraits=0\n")
        << ancien;

    ReglagesPlanche bornes = defaut;
    bornes.nombre = 200;
    bornes.depart = 1;
    bornes.decalageX = 10;
    bornes.decalageY = -10;
    bornes.personnalisee.etiquette = QSizeF(5, 400);
    bornes.personnalisee.margeGauche = 100;
    // A width with no pitch keeps the gap of 2 mm.
    bornes.personnalisee.pasHorizontal = 7;
    bornes.personnalisee.pasVertical = 402;
    QTest::newRow("hors limites ramenés aux bornes")
        << QByteArray("nombre=5000\nlargeur=-3\nhauteur=1e9\nmarge_gauche=250\ndepart=-2\ndecalage_x=12\n"
                      "decalage_y=-99\nmodele=Avery L7160\n")
        << bornes;

    // A decimal comma, as a file edited by hand on a French keyboard has it,
    // reads as a point.
    ReglagesPlanche autres = defaut;
    autres.decalageX = 1.3;
    autres.decalageY = -0.5;
    autres.personnalisee.margeHaut = 4.43;
    QTest::newRow("valeurs étrangères, virgule décimale")
        << QByteArray("\r\n  decalage_x = 1.26 \r\n# nombre=12\nnombre=abc\ntraits=oui\npied_lot=2\ninconnu=3\n=7\n"
                      "sans egal\ndecalage_y=-0,5\nmarge_haut=4,43\n")
        << autres;
}

// What the file says, within the dialog's ranges; the defaults for the rest
// and for a file that is not there, not a file, or damaged.
void TestPlancheDessin::reglagesLus()
{
    QFETCH(QByteArray, contenu);
    QFETCH(ReglagesPlanche, attendus);

    DossierApplicationTemporaire dossier;
    const QString chemin = cheminReglagesPlanche();
    QCOMPARE(chemin, dossier.cheminDe(QStringLiteral("ressources/planche.ini")));
    if (contenu == "/")
        QVERIFY(QDir().mkpath(chemin));
    else if (!contenu.isNull())
        dossier.ecrire(QStringLiteral("ressources/planche.ini"), contenu);

    QCOMPARE(enTexte(lireReglagesPlanche(chemin)), enTexte(attendus));
}

void TestPlancheDessin::ecritureDesReglages_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("dossier manquant") << QStringLiteral("manquant");
    QTest::newRow("un dossier à ce nom") << QStringLiteral("dossier");
#ifdef Q_OS_UNIX
    QTest::newRow("disque plein") << QStringLiteral("plein");
#endif
    QTest::newRow("possible") << QStringLiteral("possible");
}

// The settings file is replaced whole or not at all, and reads back to what
// was written.
void TestPlancheDessin::ecritureDesReglages()
{
    QFETCH(QString, cas);

    QTemporaryDir dossier;
    QString chemin = dossier.filePath(QStringLiteral("planche.ini"));
    const QByteArray ancien = QByteArrayLiteral("nombre=12\n");
    if (cas == QLatin1String("manquant"))
        chemin = dossier.filePath(QStringLiteral("absent/planche.ini"));
    else if (cas == QLatin1String("dossier"))
        QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("planche.ini")));
    else
        ecrireFichier(chemin, ancien);
    const QStringList avant = QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    ReglagesPlanche reglages = reglagesPlancheParDefaut();
    reglages.modele = QStringLiteral("Apli 1271");
    reglages.nombre = 24;
    reglages.depart = 7;
    reglages.decalageX = -0.7;
    reglages.pied.lot = false;
    reglages.personnalisee.etiquette = QSizeF(63.5, 33.9);
    bool ecrit = false;
    if (cas == QLatin1String("plein")) {
#ifdef Q_OS_UNIX
        // A file size limit below the file's size stands for a full disk.
        const LimiteTaille limite(40);
        ecrit = ecrireReglagesPlanche(chemin, reglages);
#endif
    } else {
        ecrit = ecrireReglagesPlanche(chemin, reglages);
    }

    QCOMPARE(ecrit, cas == QLatin1String("possible"));
    QCOMPARE(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), avant);
    if (ecrit)
        QCOMPARE(enTexte(lireReglagesPlanche(chemin)), enTexte(reglages));
    else if (cas == QLatin1String("plein"))
        QCOMPARE(lireFichier(chemin), ancien);
}

void TestPlancheDessin::avertissement_data()
{
    using AvertissementNicotine::Classe;
    QTest::addColumn<double>("nicotineBase");
    QTest::addColumn<int>("tauxPG");
    QTest::addColumn<double>("arome");
    QTest::addColumn<Classe>("classe");

    // w = N / (10 rho), N the base's nicotine times (1 - flavour), rho from
    // the PG (the base's and the flavour's) at 1.036 and the VG at 1.261.
    QTest::newRow("sans nicotine") << 0.0 << 50 << 10.0 << Classe::SansNicotine;
    QTest::newRow("0,01 mg/ml : sous les seuils, mais la précaution") << 1.0 << 100 << 99.0 << Classe::SousLesSeuils;
    // All PG: rho = 1.036; 7 x 0.37 = 2.59 = 0.25 % of 1036 mg exactly.
    QTest::newRow("0,25 % tout juste") << 7.0 << 100 << 63.0 << Classe::Nocif;
    QTest::newRow("0,25 % moins 0,0007") << 7.0 << 100 << 63.01 << Classe::SousLesSeuils;
    QTest::newRow("0,25 % plus 0,0007") << 7.0 << 100 << 62.99 << Classe::Nocif;
    // 20 x (1 - 0.1366) = 17.268 mg: 1.66680 %; 17.266 mg: 1.66660 %.
    QTest::newRow("5/3 % plus 0,0001") << 20.0 << 100 << 13.66 << Classe::Toxique;
    QTest::newRow("5/3 % moins 0,0001") << 20.0 << 100 << 13.67 << Classe::Nocif;
    // 259 x 0.4 = 103.6 mg = 10 % of 1036 mg exactly.
    QTest::newRow("10 % tout juste") << 259.0 << 100 << 60.0 << Classe::Mortel;
    QTest::newRow("10 % moins 0,0026") << 259.0 << 100 << 60.01 << Classe::Toxique;
    QTest::newRow("10 % plus 0,0026") << 259.0 << 100 << 59.99 << Classe::Mortel;
    // 3 / 11.485 = 0.261 %; 1.5 / 10.9225 = 0.137 %; 20 / 11.485 = 1.741 %.
    QTest::newRow("3 mg/ml en 50/50") << 3.0 << 50 << 0.0 << Classe::Nocif;
    QTest::newRow("1,5 mg/ml") << 3.0 << 50 << 50.0 << Classe::SousLesSeuils;
    QTest::newRow("booster de 20 mg/ml") << 20.0 << 50 << 0.0 << Classe::Toxique;
    // All VG: rho = 1.261; 3 / 12.61 = 0.238 %.
    QTest::newRow("3 mg/ml tout VG") << 3.0 << 0 << 0.0 << Classe::SousLesSeuils;
    // A base's nicotine with decimals, all PG and no flavour: w = N / 10.36.
    // 2.59 / 10.36 = 0.25 % and 103.6 / 10.36 = 10 % exactly;
    // 17.2 / 10.36 = 1.6602 % and 17.3 / 10.36 = 1.6699 %, around 5/3 %.
    QTest::newRow("2,59 mg/ml : 0,25 % tout juste") << 2.59 << 100 << 0.0 << Classe::Nocif;
    QTest::newRow("2,58 mg/ml : sous 0,25 %") << 2.58 << 100 << 0.0 << Classe::SousLesSeuils;
    QTest::newRow("17,2 mg/ml : sous 5/3 %") << 17.2 << 100 << 0.0 << Classe::Nocif;
    QTest::newRow("17,3 mg/ml : au-dessus de 5/3 %") << 17.3 << 100 << 0.0 << Classe::Toxique;
    QTest::newRow("103,6 mg/ml : 10 % tout juste") << 103.6 << 100 << 0.0 << Classe::Mortel;
    QTest::newRow("103,5 mg/ml : sous 10 %") << 103.5 << 100 << 0.0 << Classe::Toxique;
    // 1.5 / 11.485 = 0.131 %: a base of 1.5 mg/ml itself.
    QTest::newRow("base de 1,5 mg/ml en 50/50") << 1.5 << 50 << 0.0 << Classe::SousLesSeuils;
    // 1.5 x 0.9 = 1.35 mg/ml; 0.05 x 0.5 = 0.025 mg/ml: some nicotine still.
    QTest::newRow("1,5 mg/ml à 10 %") << 1.5 << 50 << 10.0 << Classe::SousLesSeuils;
    QTest::newRow("0,05 mg/ml à 50 %") << 0.05 << 50 << 50.0 << Classe::SousLesSeuils;
    // A nicotine that cannot be worked out (a flavour share beyond any
    // bottle, from a journal edited by hand) is no proof that there is none.
    QTest::newRow("nicotine incalculable") << 20.0 << 50 << 1e300 << Classe::Mortel;
}

// The class, its pictogram and its words, at and around each threshold.
void TestPlancheDessin::avertissement()
{
    using namespace AvertissementNicotine;
    QFETCH(double, nicotineBase);
    QFETCH(int, tauxPG);
    QFETCH(double, arome);
    QFETCH(Classe, classe);

    const Avertissement trouve = pour(melange(nicotineBase, tauxPG, arome));
    QCOMPARE(trouve.classe, classe);
    const QString precaution = QStringLiteral("Contient de la nicotine. Tenir hors de portée des enfants.");
    QCOMPARE(trouve.precaution, classe == Classe::SansNicotine ? QString() : precaution);
    struct Attendu
    {
        Pictogramme pictogramme;
        const char* mention;
        const char* danger;
    };
    const Attendu attendu = classe == Classe::Mortel    ? Attendu{Pictogramme::TeteDeMort, "Danger",
                                                               "Mortel en cas d'ingestion."}
                            : classe == Classe::Toxique ? Attendu{Pictogramme::TeteDeMort, "Danger",
                                                                  "Toxique en cas d'ingestion."}
                            : classe == Classe::Nocif   ? Attendu{Pictogramme::PointExclamation, "Attention",
                                                                "Nocif en cas d'ingestion."}
                                                        : Attendu{Pictogramme::Aucun, "", ""};
    QCOMPARE(trouve.pictogramme, attendu.pictogramme);
    QCOMPARE(trouve.mention, QString::fromUtf8(attendu.mention));
    QCOMPARE(trouve.danger, QString::fromUtf8(attendu.danger));
}

// As the band shrinks, the footer's text shrinks down to 6 points, never
// less, then items go, the least important first (the ready date, the
// mixing date, the batch, the warning last), each kept while it fits with
// the more important ones: a warning too large for its band does not take
// the batch with it. The pictogram is square, 8 mm wide or more while the
// band is 9 mm high, and never outside the band.
void TestPlancheDessin::piedOmisDansLOrdre()
{
    ContenuPied contenu;
    contenu.pied.lot = QStringLiteral("2026-117");
    contenu.pied.dateMelange = QDate(2026, 12, 17);
    contenu.pied.datePrete = QDate(2026, 12, 31);
    contenu.avertissement = AvertissementNicotine::pour(melange(20, 50, 0));
    const QVector<ElementPied> ordre = {ElementPied::Prete, ElementPied::DateMelange, ElementPied::Lot,
                                        ElementPied::Avertissement};

    for (qreal hauteur = 20; hauteur >= 1; hauteur -= 0.5) {
        const MiseEnPagePied mise = disposerPied(QSizeF(63.5, hauteur), contenu);
        const QString cas = QStringLiteral("bande de %1 mm : %2 omis").arg(hauteur).arg(mise.omis.size());
        // Named in their order, each once.
        int avant = -1;
        for (const ElementPied element : mise.omis) {
            QVERIFY2(int(element) > avant, qPrintable(cas));
            avant = int(element);
        }
        QCOMPARE(mise.vide(), mise.omis.size() == ordre.size());
        if (!mise.lignes.isEmpty()) {
            QVERIFY2(mise.taillePoints >= taillePiedMinimale && mise.taillePoints <= taillePiedMaximale,
                     qPrintable(cas));
            QVERIFY2(mise.lignes.last().ligneDeBase <= hauteur, qPrintable(cas));
        }
        const bool avecPictogramme = mise.pictogramme != AvertissementNicotine::Pictogramme::Aucun;
        QCOMPARE(avecPictogramme, !mise.omis.contains(ElementPied::Avertissement));
        if (avecPictogramme) {
            const QRectF cadre = mise.cadrePictogramme;
            QCOMPARE(cadre.width(), cadre.height());
            QVERIFY2(QRectF(QPointF(0, 0), mise.bande).contains(cadre), qPrintable(cas));
            if (hauteur >= 9)
                QVERIFY2(cadre.width() >= 8, qPrintable(cas));
        }
    }
    // Everything fits in the band of an Avery L7160 (15.3 mm); nothing in
    // 1 mm; in 4.5 mm no pictogram (5 mm at least), so no warning; whether
    // both dates still share the batch's line of 6 points depends on the
    // font's widths, which differ from one system to another.
    QVERIFY(disposerPied(QSizeF(63.5, 15.3), contenu).omis.isEmpty());
    QCOMPARE(disposerPied(QSizeF(63.5, 1), contenu).omis, ordre);
    QVERIFY(disposerPied(QSizeF(63.5, 4.5), contenu).omis.contains(ElementPied::Avertissement));
}

// What the footers of `planche` lose, worked out label by label: each line's
// footer laid out in the band of its sheet, its losses counted as many
// times as its labels. "sans place" when the boxes ask for a footer and
// the labels leave no band.
QString omisLabelParLabel(const Planche& planche)
{
    if (planche.pied.aucun())
        return QStringLiteral("0 0 0 0");
    const QRectF bande = DessinPlanche::partager(QRectF(QPointF(0, 0), planche.geometrie.etiquette), true).bande;
    if (bande.isEmpty())
        return QStringLiteral("sans place");
    int omis[nombreElementsPied] = {};
    for (const LignePlanche& ligne : planche.lignes) {
        ContenuPied contenu;
        contenu.pied = ligne.pied;
        contenu.choix = planche.pied;
        if (!ligne.etiquette.nue)
            contenu.avertissement = AvertissementNicotine::pour(ligne.etiquette.contenu.melange);
        const MiseEnPagePied mise = disposerPied(bande.size(), contenu);
        for (int n = 0; n < ligne.nombre; ++n)
            for (const ElementPied element : mise.omis)
                ++omis[int(element)];
    }
    return QStringLiteral("%1 %2 %3 %4").arg(omis[0]).arg(omis[1]).arg(omis[2]).arg(omis[3]);
}

QString enTexte(const DessinPlanche::BilanPied& bilan)
{
    if (bilan.sansPlace)
        return QStringLiteral("sans place");
    return QStringLiteral("%1 %2 %3 %4").arg(bilan.omis[0]).arg(bilan.omis[1]).arg(bilan.omis[2]).arg(bilan.omis[3]);
}

// The footers' losses followed as the list and the sheet change, a line at
// a time (a budget of 0), are what laying out every label again gives:
// after lines added and removed (one while the lines were not all known
// yet), a count changed, another sheet, other boxes.
void TestPlancheDessin::piedSuitLaListe()
{
    auto ligne = [](int nicotine, const QString& lot, int nombre) {
        LignePlanche resultat{etiquetteDe(contenuEtiquetteType(0)), nombre,
                              PiedEtiquette{lot, QDate(2026, 12, 1), QDate(2026, 12, 15)}};
        resultat.etiquette.contenu.melange.nicotineBase = nicotine;
        return resultat;
    };
    Planche planche;
    planche.geometrie = publiees().at(7).geometrie; // Herma 4608: a band of 8 mm
    for (int i = 0; i < 6; ++i)
        planche.lignes << ligne(i % 3 ? 6 * i : 0, QStringLiteral("20261201-%1").arg(i), i + 1);
    planche.lignes << ligne(0, QStringLiteral("lot au numéro si long qu'il ne tient nulle part sur une ligne"), 2);
    planche.lignes << planche.lignes.at(1);
    planche.lignes.append(LignePlanche{EtiquetteComposee(), 4, PiedEtiquette{}});

    DessinPlanche::SuiviPied suivi;
    suivi.ajouter(planche.lignes.size());
    QStringList etapes;
    auto suivre = [&](const QString& etape) {
        int appels = 1;
        while (!suivi.avancer(planche, 0))
            ++appels;
        const QString attendu = omisLabelParLabel(planche);
        const QString suivis = enTexte(suivi.bilan(planche));
        if (suivis != attendu)
            etapes << etape + QStringLiteral(" : ") + suivis + QStringLiteral(" au lieu de ") + attendu;
        return appels;
    };
    // A line at a time, each once.
    QCOMPARE(suivre(QStringLiteral("départ")), planche.lignes.size());
    QVERIFY(omisLabelParLabel(planche) != QStringLiteral("0 0 0 0"));
    planche.lignes[2].nombre = 40;
    QCOMPARE(suivre(QStringLiteral("nombre")), 1);
    planche.lignes << ligne(12, QStringLiteral("L-9"), 3) << ligne(0, QString(), 1);
    suivi.ajouter(2);
    QCOMPARE(suivre(QStringLiteral("ajout")), 2);
    planche.lignes.remove(3);
    suivi.retirer(3);
    suivre(QStringLiteral("retrait"));
    planche.geometrie = publiees().at(8).geometrie; // Herma 4607: the band beside the label
    suivi.avancer(planche, 0);
    suivi.avancer(planche, 0);
    planche.lignes.remove(0);
    suivi.retirer(0);
    planche.lignes.remove(4);
    suivi.retirer(4);
    suivre(QStringLiteral("retrait pendant le calcul"));
    planche.geometrie = publiees().at(0).geometrie;
    suivre(QStringLiteral("L7160"));
    planche.geometrie = publiees().at(7).geometrie;
    planche.pied.avertissement = false;
    suivre(QStringLiteral("sans avertissement"));
    planche.pied = ChoixPied{false, false, false, false};
    suivre(QStringLiteral("aucun pied"));
    planche.pied = ChoixPied();
    planche.geometrie = GeometriePlanche();
    suivre(QStringLiteral("sans bande"));
    QVERIFY2(etapes.isEmpty(), qPrintable(etapes.join(QLatin1Char('\n'))));
}

// On a sheet whose labels leave a band, the footer prints the warning's
// words as text and its pictogram as vector shapes (no picture beside the
// label's own two); a sheet with no band says what it cannot print.
void TestPlancheDessin::piedDansLePdf()
{
    const GeometriePlanche l7160 = publiees().at(0).geometrie;
    Planche planche = plancheDe(l7160, 3, ChoixPied());
    planche.lignes.first().etiquette.contenu.melange.nicotineBase = 20;
    planche.lignes.first().etiquette.contenu.melange.pourcentageArome = 0;
    planche.lignes.first().pied = PiedEtiquette{QStringLiteral("L-42"), QDate(2026, 12, 17), QDate(2027, 1, 7)};
    QVERIFY(DessinPlanche::bilanPied(planche).rien());

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("pied.pdf"));
    QVERIFY(ecrirePlanche(chemin, planche));
    const QVector<QVector<QRectF>> pages = imagesPdf(chemin);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.first().size(), 3); // the labels' templates (they have no picture here)

    // Herma 4607: a band of 1.2 mm beside the label holds nothing; the
    // label at its own size (52.4 x 18.8 mm) leaves no band at all.
    planche.geometrie = publiees().at(8).geometrie;
    QCOMPARE(DessinPlanche::texteBilanPied(DessinPlanche::bilanPied(planche)),
             QStringLiteral("Faute de place dans le pied (texte de 6 pt au moins), sont omis : « prête le … » "
                            "(3 étiquettes), la date du mélange (3 étiquettes), le numéro de lot (3 étiquettes), "
                            "l'avertissement nicotine (3 étiquettes)."));
    planche.geometrie = GeometriePlanche();
    QCOMPARE(DessinPlanche::texteBilanPied(DessinPlanche::bilanPied(planche)),
             QStringLiteral("Pas de place pour le pied : l'étiquette remplit sa place sur cette planche."));

    SAUTER_SANS_RELECTURE_PDF();
    // The skull's red diamond fills the square the footer laid out for it,
    // in the band under the first label, as large as it says.
    const qreal hauteurEtiquette = 63.5 * 71 / 198;
    const QRectF bande(7.2, 15.15 + hauteurEtiquette, 63.5, 38.1 - hauteurEtiquette);
    ContenuPied contenu;
    contenu.pied = planche.lignes.first().pied;
    contenu.avertissement = AvertissementNicotine::pour(planche.lignes.first().etiquette.contenu.melange);
    const QRectF carre = disposerPied(bande.size(), contenu).cadrePictogramme.translated(bande.topLeft());
    QVERIFY(carre.width() >= 8);
    const int dpi = 150;
    const QVector<QImage> rendues = pagesPdf(chemin, dpi, false);
    QCOMPARE(rendues.size(), 1);
    const qreal pixelsParMm = dpi / 25.4;
    QRect rouge;
    const QRect place(QPointF(7.2 * pixelsParMm, 15.15 * pixelsParMm).toPoint(),
                      QSizeF(66 * pixelsParMm, 40 * pixelsParMm).toSize());
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x) {
            const QRgb pixel = rendues.first().pixel(x, y);
            if (qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90)
                rouge |= QRect(x, y, 1, 1);
        }
    const QRectF trouve(rouge.x() / pixelsParMm, rouge.y() / pixelsParMm, rouge.width() / pixelsParMm,
                        rouge.height() / pixelsParMm);
    QVERIFY2(qAbs(trouve.left() - carre.left()) < 0.3 && qAbs(trouve.top() - carre.top()) < 0.3
                 && qAbs(trouve.width() - carre.width()) < 0.4 && qAbs(trouve.height() - carre.height()) < 0.4,
             qPrintable(QStringLiteral("rouge en %1, %2 (%3 x %4) ; attendu en %5, %6 (%7 x %8)")
                            .arg(trouve.x())
                            .arg(trouve.y())
                            .arg(trouve.width())
                            .arg(trouve.height())
                            .arg(carre.x())
                            .arg(carre.y())
                            .arg(carre.width())
                            .arg(carre.height())));

    const QString texte = textePdf(chemin).simplified();
    for (const QString& attendu :
         {QStringLiteral("Danger – Toxique en cas d'ingestion."),
          QStringLiteral("Contient de la nicotine. Tenir hors de portée des enfants."), QStringLiteral("Lot L-42"),
          QStringLiteral("mélange du 17/12/2026"), QStringLiteral("prête le 07/01/2027")})
        QVERIFY2(texte.count(attendu) == 3, qPrintable(attendu + QStringLiteral(" dans : ") + texte));
}

QTEST_MAIN(TestPlancheDessin)
#include "test_planche_dessin.moc"
