// The shared EQ and compressor editor of the selected channel or pair.
#include "mainwindow.h"

// The gain-reduction meter's colour, as the compressor graph reports it
// while it paints: "GR_Available", "GR_Active" or "GR_Passive".
void MainWindow::slt_changeColorComp(QString) {}
