// The panel's embedded resources (pictures under ":/Resource/" and the
// licence text ":/Resource/LICENSE.txt"), from the kxresources library.
#ifndef KX_RESOURCES_H
#define KX_RESOURCES_H

// Registers the resources. An executable that links kxresources has them
// registered before main(); calling this is harmless and only needed where
// the linker could have left the resource object out. Safe to call repeatedly.
void kx_init_resources();

#endif
