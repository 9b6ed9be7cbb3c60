// Writes the icons of both editions into the icon theme folder given
// ("hicolor"), as the desktop looks for them: a picture at each size under
// "<size>x<size>/apps" and the drawing under "scalable/apps". Run at build
// time.

#include "windows/splash/editionicon.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <icon theme folder>\n", argv[0]);
        return 2;
    }
    // No display is needed to draw the pictures.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    const QDir Theme(QString::fromLocal8Bit(argv[1]));
    for (const bool Budgeting : {false, true}) {
        const QString Name = Budgeting ? QStringLiteral("karvell-brevane") : QStringLiteral("karvell-pellord");
        for (const int Size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString Folder = Theme.filePath(QStringLiteral("%1x%1/apps").arg(Size));
            if (!QDir().mkpath(Folder) || !kr::EditionIcon(Budgeting, Size).save(Folder + '/' + Name + ".png"))
                return 1;
        }
        const QString Folder = Theme.filePath(QStringLiteral("scalable/apps"));
        QFile Svg(Folder + '/' + Name + ".svg");
        if (!QDir().mkpath(Folder) || !Svg.open(QIODevice::WriteOnly) || Svg.write(kr::EditionIconSvg(Budgeting)) < 0)
            return 1;
    }
    return 0;
}
