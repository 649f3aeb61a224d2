#ifndef HAUTEDENSITE_H
#define HAUTEDENSITE_H

// Makes the program follow the screen's scale (125 %, 150 %, 200 %...): Qt
// scales every window by the screen's own factor, unrounded, so that the
// window keeps the same physical size whatever the scale, and pixmaps may
// carry more pixels than their logical size (the label preview is drawn at
// the screen's pixel ratio). Must run before the application object is made.
void activerHauteDensite();

#endif
