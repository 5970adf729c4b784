#include <QApplication>
#include <QMainWindow>
#include <QStyleFactory>

// An empty main window until the application's frame is built.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QMainWindow window;
    window.setWindowTitle("Plavora");
    window.show();
    return application.exec();
}
