/*
 * Sets up the main window's form and can force its late page styling at once.
 */
#include "kxform.h"

#include "kxresources.h"
#include "latepagesheets.h"

void kxSetupMainWindowForm(Ui_MainWindow &ui, QMainWindow *window)
{
    kx_init_resources();
    LatePageSheets::holdBackPictures();
    ui.setupUi(window);
    new LatePageSheets(ui, window);
}

void kxApplyLatePageSheets(QMainWindow *window)
{
    for (LatePageSheets *late :
         window->findChildren<LatePageSheets *>(QString(), Qt::FindDirectChildrenOnly))
        late->applyAll();
}
