#include "kxdevice.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    // Finds the units present and follows plugging until the parameter store's
    // device worker, which owns its own handle, takes over here.
    KxDevice device;
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Varnel Quintal Kx-Tova Settings Panel"));
    window.setFixedSize(1260, 724);
    window.show();
    return app.exec();
}
