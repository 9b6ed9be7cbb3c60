// Pictures of windows as the user sees them, kept in the test output, and the
// check that goes with them: no named box of a window lies outside it (a
// fixed-size window that cuts off a row, a layout that pushes a button out).
#pragma once

#include <QtCore/QDir>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace kr::test {

// Each visible named child of the window lies wholly inside it.
inline void ExpectNamedChildrenInside(QWidget& W, const std::string& Context)
{
    const QRect Inside = W.rect();
    for (QWidget* Child : W.findChildren<QWidget*>()) {
        if (!Child->isVisible() || Child->isWindow() || Child->objectName().isEmpty() ||
            Child->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QRect Shown(Child->mapTo(&W, QPoint(0, 0)), Child->size());
        EXPECT_TRUE(Inside.contains(Shown)) << Context << ": " << Child->objectName().toStdString();
    }
}

// Saves a picture of the shown window as test-output/<Folder>/<Name>-<platform>.png
// and says where it is.
inline bool KeepPicture(QWidget& W, const QString& Folder, const QString& Name)
{
    const QPixmap Shot = W.grab();
    if (Shot.isNull())
        return false;
    const QString Dir =
        qEnvironmentVariable("KARVELL_BINARY_DIR", QStringLiteral(".")) + QStringLiteral("/test-output/") + Folder;
    QDir().mkpath(Dir);
    const QString File = Dir + QLatin1Char('/') + Name + QLatin1Char('-') + QGuiApplication::platformName() +
                         QStringLiteral(".png");
    if (!Shot.save(File))
        return false;
    std::cout << "Screenshot: " << File.toStdString() << std::endl;
    return true;
}

} // namespace kr::test
