#ifndef ACCESSIBILITE_H
#define ACCESSIBILITE_H

#include <QString>

class QApplication;
class QWidget;

// What a screen reader says of a control: its accessible name. A sighted
// user reads what a field is for in the label beside it, and what an icon
// button does in its tooltip; Qt hands neither to assistive technology as it
// should (a form label comes with its colon, a button that shows only an
// icon has no name at all). These functions give each control the name a
// sighted user reads, from the window's own widgets, so that every window
// and dialog, those added later included, is named the same way without a
// line of its own.
namespace Accessibilite {

// A label's text as a name: "Nom : " gives "Nom". Mnemonic ampersands go
// ("&&" stays as one "&"), and so do blanks and colons at the end.
QString nomDepuisLibelle(const QString& libelle);

// The name a sighted user reads for `widget`, or an empty string:
// - a window without a title: the application's display name, which the
//   platform shows as its title;
// - a button showing no caption: its tooltip;
// - a control in a row of a form layout (QFormLayout), directly or within
//   a layout that is the row's field: the row's label;
// - a control that a QLabel names as its buddy: that label;
// - a part of a control, the field of an editable combo box or the viewport
//   of a scrolled view: the control's name;
// - the one control within a named widget that takes no focus itself (the
//   view of a print preview): the widget's name.
// Labels and widgets that take no focus are not controls: empty. A button
// with a caption is named by it already: empty too.
QString nomLu(const QWidget* widget);

// Sets `nom` as what a screen reader calls `widget`, for a widget that no
// label beside it names (a selector, a picture, a panel); an empty `nom`
// changes nothing. Here and below, nothing is done where Qt is built without
// accessibility.
void nommer(QWidget* widget, const QString& nom);

// Sets what a screen reader reads of `widget` after its name; assistive
// technology is told only when it changes.
void decrire(QWidget* widget, const QString& description);

// Gives `racine` and every widget under it that has no accessible name yet
// the name nomLu finds for it, if any. A name already set is kept. On Linux,
// where assistive technology reads a combo box's label rather than its name
// (Qt's name for it is its current entry), a combo box named by hand with no
// label beside it gets a hidden label holding its name.
void nommerControles(QWidget* racine);

// From now on, each time a window of `application` is shown, names its
// controls (nommerControles); a control shown later within a window already
// shown is named as it shows.
void nommerAChaqueAffichage(QApplication& application);

} // namespace Accessibilite

#endif
