#!/usr/bin/python3
"""The window and its dialogs as a screen reader finds them, through AT-SPI.

Starts the real program in a virtual X server, with Qt's accessibility bridge
on, from a temporary folder of its own (one flavour, one base, one additive),
and reads its tree on the accessibility bus as Orca would:
- every focusable control has a name: its own, or the label that names it
  (a combo box's name, on Linux, is its current entry; what it is for comes
  from its label);
- the label preview reads the label's lines, and follows the quantity and
  the additive switch;
- each dialog the window opens, pressed through the bus as a screen reader's
  user presses it, has a name and names its controls the same way.

Run under a session bus of its own (accessibilite.sh):
    dbus-run-session -- /usr/bin/python3 accessibilite.py EXECUTABLE OUTPUT_FOLDER
Exit status 1 with the list of controls without a name, 0 when all have one.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

# pyatspi is imported once the program's window shows (see principal).
pyatspi = None
GLib = None

AROMES = """[NUMERO]=7\r
[NOM]=Abricot\r
[FABRICANT]=Verger\r
[POURCENTAGE]=10\r
[IMAGE]=eliquid.png\r
[0STOCK]=0\r
[COMMANDE]=1\r
[NOTE]=3\r
"""
BASES = """[NUMERO]=0\r
[NOM]=Base 50/50 3 mg\r
[TAUXPG]=50\r
[TAUXNICO]=3\r
[0STOCK]=0\r
[COMMANDE]=0\r
"""
ALCOOLS = """[NOM]=Sucralose\r
[POURCENTAGE]=1\r
[0STOCK]=0\r
[COMMANDE]=0\r
"""
PARAM = "[QUANTITE]=30\r\n\r\n[VOLGOUTTE]=0.025\r\n\r\n[AFFICHAGE AROME]=0\r\n"

# The buttons of the window that open a dialog, and the button that closes it.
DIALOGUES = [
    ("Ajouter l'arôme", "Fermer"),
    ("Ajouter la base", "Fermer"),
    ("Ajouter l'additif", "Fermer"),
    ("Afficher la liste de commande", "Fermer"),
    ("Planche d'étiquettes", "Fermer"),
    ("Fiche de préparation", "Fermer"),
    ("Carnet de préparations", "Fermer"),
    ("Options", "Fermer"),
    ("À propos", "OK"),
]

echecs = []


def echec(message):
    echecs.append(message)
    print("ÉCHEC : " + message, file=sys.stderr)


def attendre(secondes, condition):
    """condition() until it gives something true, for at most `secondes`;
    the bus's events are handled in between."""
    fin = time.monotonic() + secondes
    while True:
        if GLib is not None:
            contexte = GLib.MainContext.default()
            while contexte.iteration(False):
                pass
        resultat = condition()
        if resultat or time.monotonic() > fin:
            return resultat
        time.sleep(0.1)


def frais(acc):
    """`acc`, its cached name, children and states forgotten: the library
    keeps them up to date only from events, which this script does not
    listen to."""
    acc.clearCache()
    return acc


def enfants(acc):
    for i in range(acc.childCount):
        enfant = acc.getChildAtIndex(i)
        if enfant is not None:
            yield enfant


def parcourir(acc):
    yield acc
    for enfant in enfants(acc):
        yield from parcourir(enfant)


def chemin(acc):
    noms = []
    while acc is not None and acc.getRole() != pyatspi.ROLE_APPLICATION:
        noms.append("%s « %s »" % (acc.getRoleName(), acc.name))
        acc = acc.parent
    return " / ".join(reversed(noms))


def libelles(acc):
    """The names of the objects that label `acc` (labelled-by relation)."""
    noms = []
    for relation in acc.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                noms.append(relation.getTarget(i).name.strip())
    return [nom for nom in noms if nom]


def nom_entendu(acc):
    """What a screen reader says the control is: its label, else its name."""
    if acc.getRole() == pyatspi.ROLE_COMBO_BOX:
        # Qt on Linux names a combo box after its current entry, as GTK
        # does: its label is what says what it is for.
        noms = libelles(acc)
        return noms[0] if noms else ""
    noms = libelles(acc)
    return acc.name.strip() or (noms[0] if noms else "")


def verifier_noms(racine, ou):
    """Fails on every focusable control under `racine` that has no name."""
    controles = 0
    for acc in parcourir(racine):
        etats = acc.getState()
        if not etats.contains(pyatspi.STATE_FOCUSABLE):
            continue
        role = acc.getRole()
        # The entries of a list are read by their text; Qt lists a combo
        # box's entries even while it is closed.
        if role in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_MENU_ITEM):
            continue
        controles += 1
        if not nom_entendu(acc):
            echec("%s : contrôle sans nom : %s" % (ou, chemin(acc)))
    return controles


def trouver(racine, role, nom):
    """The first object under `racine` of this role and name; Qt's own name
    for a field ("Nom : ", from its label) will do."""
    for acc in parcourir(racine):
        if acc.getRole() == role and acc.name.rstrip(" :") == nom:
            return acc
    return None


def agir(acc, *actions):
    """Does the first of `actions` that `acc` offers (Qt's "Press", "Toggle")."""
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in actions:
            action.doAction(i)
            return
    raise RuntimeError("%s n'offre aucune des actions %s" % (chemin(acc), actions))


def fenetres(appli):
    """The dialogs and message boxes the application shows now."""
    ouvertes = []
    for acc in enfants(frais(appli)):
        try:
            if acc.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
                ouvertes.append(acc)
        except GLib.GError:
            pass  # a window closed meanwhile
    return ouvertes


def description_apercu(fenetre):
    apercu = trouver(fenetre, pyatspi.ROLE_IMAGE, "Aperçu de l'étiquette")
    return frais(apercu).description if apercu is not None else None


def verifier_description(fenetre, lignes, quand):
    attendues = "\n".join(lignes)
    lue = attendre(5, lambda: description_apercu(fenetre) == attendues and attendues)
    if not lue:
        echec("l'aperçu de l'étiquette %s se lit « %s » au lieu de « %s »"
              % (quand, description_apercu(fenetre), attendues))


def principal(programme, sortie):
    temporaire = tempfile.mkdtemp()
    processus = []
    try:
        dossier = os.path.join(temporaire, "Brumelle")
        os.makedirs(os.path.join(dossier, "ressources", "bases"))
        os.makedirs(os.path.join(dossier, "ressources", "img"))
        shutil.copy(programme, os.path.join(dossier, "Brumelle"))
        for nom, texte in (("PARAM.INI", PARAM), ("ressources/bases/aromes.txt", AROMES),
                           ("ressources/bases/bases.txt", BASES), ("ressources/bases/alcools.txt", ALCOOLS)):
            with open(os.path.join(dossier, nom), "w", encoding="utf-8", newline="") as fichier:
                fichier.write(texte)
        profil = os.path.join(temporaire, "profil")
        execution = os.path.join(temporaire, "execution")
        os.makedirs(profil)
        os.makedirs(execution, mode=0o700)
        environnement = dict(os.environ, HOME=profil, XDG_CONFIG_HOME=profil + "/.config",
                             XDG_DATA_HOME=profil + "/.local/share", XDG_CACHE_HOME=profil + "/.cache",
                             XDG_RUNTIME_DIR=execution, LC_ALL="C.UTF-8", LANG="C.UTF-8",
                             QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        environnement.pop("USERPROFILE", None)

        lecture, ecriture = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(ecriture), "-screen", "0", "1280x900x24", "-nolisten", "tcp"],
                                pass_fds=(ecriture,), stderr=subprocess.DEVNULL)
        processus.append(xvfb)
        os.close(ecriture)
        # Xvfb writes its display's number, then a new line, once it is ready.
        ecran = b""
        while not ecran.endswith(b"\n"):
            morceau = os.read(lecture, 16)
            if not morceau:
                break
            ecran += morceau
        ecran = ecran.decode().strip()
        os.close(lecture)
        if not ecran:
            echec("Xvfb n'a pas démarré")
            return 1
        environnement["DISPLAY"] = ":" + ecran

        journal = open(os.path.join(temporaire, "programme.log"), "w")
        brumelle = subprocess.Popen([os.path.join(dossier, "Brumelle")], env=environnement,
                                    stdout=journal, stderr=subprocess.STDOUT)
        processus.append(brumelle)

        # The accessibility bus starts once the window shows. Qt 5.15 finds a
        # bus that is already there as it starts, but may register the
        # program before it has connected to it, and then never does (a
        # desktop's bus tells its address on the screen, which Qt reads
        # first); a bus that starts later, Qt connects to, then registers.
        def fenetre_montree():
            trouvees = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "^Brumelle$"],
                                      env=environnement, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            return trouvees.returncode == 0 and trouvees.stdout.strip()
        if not attendre(20, fenetre_montree):
            echec("la fenêtre de Brumelle ne s'affiche pas")
            return 1
        global pyatspi, GLib
        import pyatspi
        from gi.repository import GLib
        # The library keeps its view of the programs from the bus's events.
        pyatspi.Registry.registerEventListener(lambda evenement: None, "object:children-changed",
                                               "object:property-change")
        bureau = pyatspi.Registry.getDesktop(0)

        appli = attendre(20, lambda: next((a for a in enfants(frais(bureau)) if a.name == "Brumelle"), None))
        fenetre = appli and attendre(10, lambda: next(enfants(frais(appli)), None))
        if not fenetre:
            echec("la fenêtre de Brumelle n'apparaît pas sur le bus d'accessibilité")
            print("programme : %s" % ("en cours" if brumelle.poll() is None else "fini (%d)" % brumelle.returncode),
                  file=sys.stderr)
            with open(os.path.join(temporaire, "programme.log")) as sortie_programme:
                print(sortie_programme.read(), file=sys.stderr)
            return 1

        if frais(fenetre).name != "Brumelle":
            echec("la fenêtre s'appelle « %s » au lieu de « Brumelle »" % fenetre.name)

        # The additive's panel shows, and so does its line on the label.
        quantite = trouver(fenetre, pyatspi.ROLE_SPIN_BUTTON, "Millilitres à produire")
        additif = trouver(fenetre, pyatspi.ROLE_CHECK_BOX, "Additif")
        if quantite is None or additif is None:
            echec("pas de champ « Millilitres à produire » ou de case « Additif » dans la fenêtre")
            return 1
        # 30 ml at 10 %: 3 ml of flavour (PG), 120 drops of 0.025 ml; the base,
        # 50/50, makes the other 27 ml: 16.5 ml of PG in 30, 55 %; its 3 mg/ml
        # of nicotine are diluted by the flavour's 10 %: 2.7.
        verifier_description(fenetre, ["Abricot", "Numéro 7", "10% = 3.00ml ≈ 120gts", "PG/VG 55/45", "Nicotine 2.7"],
                             "au départ")
        quantite.queryValue().currentValue = 60
        # 60 ml: 6 ml of flavour, 240 drops, past the 199 the label counts;
        # 33 ml of PG in 60, 55 % again.
        verifier_description(fenetre, ["Abricot", "Numéro 7", "10% = 6.00ml", "PG/VG 55/45", "Nicotine 2.7"],
                             "après 60 ml")
        # A screen reader's own action ticks the box, as a click would.
        agir(additif, "Toggle")
        # 1 % of 60 ml: 0.6 ml of additive, 24 drops; the ratio leaves it out.
        verifier_description(fenetre, ["Abricot", "Numéro 7", "10% = 6.00ml", "Sucralose 24gts", "PG/VG 55/45",
                                       "Nicotine 2.7"], "avec l'additif")

        controles = verifier_noms(fenetre, "fenêtre")
        print("Fenêtre : %d contrôles." % controles)

        for bouton_ouvrir, bouton_fermer in DIALOGUES:
            bouton = trouver(fenetre, pyatspi.ROLE_PUSH_BUTTON, bouton_ouvrir)
            if bouton is None:
                echec("pas de bouton « %s » dans la fenêtre" % bouton_ouvrir)
                continue
            agir(bouton, "Press")
            dialogue = attendre(10, lambda: next(iter(fenetres(appli)), None))
            if dialogue is None:
                echec("« %s » n'ouvre aucun dialogue" % bouton_ouvrir)
                continue
            if not dialogue.name.strip():
                echec("le dialogue ouvert par « %s » n'a pas de nom" % bouton_ouvrir)
            controles = verifier_noms(dialogue, "dialogue « %s »" % dialogue.name)
            print("Dialogue « %s » : %d contrôles." % (dialogue.name, controles))
            fermer = trouver(dialogue, pyatspi.ROLE_PUSH_BUTTON, bouton_fermer)
            if fermer is None:
                echec("pas de bouton « %s » dans le dialogue « %s »" % (bouton_fermer, dialogue.name))
                return 1
            agir(fermer, "Press")
            if not attendre(10, lambda: not fenetres(appli)):
                echec("le dialogue « %s » ne se ferme pas" % dialogue.name)
                return 1
    finally:
        for p in reversed(processus):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
        shutil.rmtree(temporaire, ignore_errors=True)

    if echecs:
        print("%d contrôle(s) ou lecture(s) en défaut." % len(echecs), file=sys.stderr)
        return 1
    print("Tous les contrôles ont un nom.")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(principal(os.path.realpath(sys.argv[1]), sys.argv[2]))
