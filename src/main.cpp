#include "main_window/frmdiary.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    frmDiary window;
    window.show();
    return app.exec();
}
