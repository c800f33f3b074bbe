#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Varnel Quintal Kx-Tova Settings Panel"));
    window.setFixedSize(1260, 724);
    window.show();
    return app.exec();
}
