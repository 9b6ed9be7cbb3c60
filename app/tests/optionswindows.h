// A program over a home folder of its own (so its settings folder and the
// version-2 folder are the test's), its settings read as at start, for the
// tests of the Options menu's windows; and the helpers that read the
// settings files.
#pragma once

#include "app/tests/hubfixture.h"
#include "core/framework/appnames.h"
#include "core/framework/krxml.h"
#include "tests/support/homefolderscope.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>

class TOptionsFixture : public THubFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FHome.isValid());
        THubFixture::SetUp();
        App.SetFixedPaths();
        App.LoadSettings();
        ASSERT_TRUE(App.SaveSettings());
    }

    QString Home(const QString& Name) const { return QDir(FHome.path()).filePath(Name); }
    static QString PathOf(const QString& Name) { return QDir(kr::SettingsDir()).filePath(Name); }

    // The windows' own places left out: every window stores its own as it
    // closes.
    static QByteArray WithoutWindows(QByteArray Bytes)
    {
        qsizetype Start = Bytes.indexOf("<Windows>");
        qsizetype End = Bytes.indexOf("</Windows>");
        if (Start < 0 || End < Start)
            return Bytes;
        Start = Bytes.lastIndexOf('\n', Start) + 1;
        End = Bytes.indexOf('\n', End);
        Bytes.remove(Start, (End < 0 ? Bytes.size() : End + 1) - Start);
        return Bytes;
    }

    // Every file of the settings folder with its bytes.
    static QMap<QString, QByteArray> Snapshot()
    {
        QMap<QString, QByteArray> Files;
        QDirIterator It(kr::SettingsDir(), QDir::Files);
        while (It.hasNext()) {
            QFile File(It.next());
            if (File.open(QIODevice::ReadOnly))
                Files[It.fileName()] = WithoutWindows(File.readAll());
        }
        return Files;
    }

    // What the live settings would write.
    QByteArray LiveSettings()
    {
        TXmlDocument Doc;
        App.Options().SaveSettings(Doc.CreateRoot("LocalSettings"));
        return WithoutWindows(Doc.SaveToBytes());
    }

    // Each element under the roots of the two local settings files, by
    // name, with its text and that of its children.
    static QMap<QString, QString> Elements(const QString& LocalSettings)
    {
        QMap<QString, QString> Out;
        for (const QString& Path : {LocalSettings, PathOf(QStringLiteral("File Settings.xml"))}) {
            TXmlDocument Doc;
            Doc.LoadFromFile(Path);
            for (const TXmlNode& Child : Doc.Root().Children())
                Out[Child.Name()] = Flatten(Child);
        }
        return Out;
    }

private:
    static QString Flatten(const TXmlNode& Node)
    {
        QString Text = Node.Text();
        for (const TXmlNode& Child : Node.Children())
            Text += u'|' + Child.Name() + u'=' + Flatten(Child);
        return Text;
    }

    THomeFolderScope FHome;
};
