#include "programme.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    prepareApplication();
    Programme programme(QDir::currentPath());
    return QApplication::exec();
}
