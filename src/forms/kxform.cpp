#include "kxform.h"

#include "kxresources.h"

void kxSetupMainWindowForm(Ui_MainWindow &ui, QMainWindow *window)
{
    kx_init_resources();
    ui.setupUi(window);
}
