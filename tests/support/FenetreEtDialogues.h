#ifndef FENETREETDIALOGUES_H
#define FENETREETDIALOGUES_H

class DossierApplicationTemporaire;
class MaFenetre;

// The main window as the tests that walk all of it (the keyboard, the
// screen reader) open it, and the dialogs it opens from its buttons.
namespace FenetreEtDialogues {

// One flavour, one base, one additive in `dossier`'s catalogues. The flavour
// is to order, so that the order list is a list and not a box saying it is
// empty.
void preparer(const DossierApplicationTemporaire& dossier);

// Shows `fenetre` with its additive panel open; false when it never shows.
bool montrer(MaFenetre& fenetre);

// The column "bouton" (QByteArray) and a row for each dialog of its own that
// the window opens from a button, the button's objectName. A new dialog goes
// here.
void lignesDialogues();

} // namespace FenetreEtDialogues

#endif
