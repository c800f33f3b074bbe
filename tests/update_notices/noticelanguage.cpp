// Prints the record index (0..6, translation.h) that the update checker takes
// for the language of the locale this process was started with, as the panel
// does at start: the language-from-environment test runs it under each
// environment it checks.
#include "translation.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("%d\n", languageIndexOf(QLocale()));
    return 0;
}
